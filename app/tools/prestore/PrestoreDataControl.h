#ifndef PRESTOREDATACONTROL_H
#define PRESTOREDATACONTROL_H

#include "BackInfo.h"
#include "DeviceBase.h"
#include "IPaxServerBaseProxy.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class DeviceBaseInfo;
class PackageBase;
class PortInfo;
class RequestLane;
struct RequestReply;

// The hardware road of the pre-stored picture panel: shows the picture the
// receiving cards keep, stores a new one, sends the start-up and no-signal
// settings and makes them permanent.
//
// Each task is a chain of steps; a step sends all its requests at once and
// ends when every reply, partner retries included, is back. A task ends
// with exactly one outcome: a message through signal_prestorePic (and, for
// the tasks that open the wait dialog, signal_closeLoadDialog), also when a
// request is refused, a card stays silent or the server goes away. A task
// asked for while another runs is refused with a message, except after a
// view, which it waits for. Waits are timer steps: the control may be
// deleted at any time, and nothing of it runs afterwards.
class PrestoreDataControl : public QObject
{
    Q_OBJECT

public:
    enum class Task { None, View, Store, Settings, Save };
    using ProxyProvider = std::function<IPaxServerBaseProxy*()>;

    // The communication server's special sequence that keeps the save
    // commands of all ports together.
    static constexpr int SpecialId = 6;
    static constexpr int SpecialTimeout = 3;
    static constexpr int RequestTimeout = 1000;
    static constexpr int SaveTimeout = 3000;
    static constexpr int DefaultSavePicTimeBase = 154;
    static constexpr int DefaultSolidifyParmTimeBase = 62;
    // The time box's range; the card keeps one byte.
    static constexpr int MaxHoldTime = 180;
    static constexpr char ShowStoredPicture = 0x10;
    static constexpr char NormalDisplay = 0x00;
    static constexpr int StoreHdMode = 5;

    PrestoreDataControl();
    ~PrestoreDataControl() override;

    // The proxy is asked for at the start of every task (default: the
    // process-wide server proxy).
    void setServerProxyProvider(ProxyProvider provider);
    void setMaxScanCardAreaValue(int area);
    void setBackInfoList(QList<BackInfo*> pairs);

    bool checkHWPicture(QList<DeviceBaseInfo*> devices, QList<PortInfo*> ports, bool show);
    bool savePictureToHW(QList<DeviceBaseInfo*> devices, QList<PortInfo*> ports);
    bool sendPrestoreParams(QList<DeviceBaseInfo*> devices, QList<PortInfo*> ports, bool startupPictureOn,
                            int holdTime, int brokenCableMode, int noDviMode);
    bool settingSaveToHW(QStringList commPorts);

    // Steps of the store and settings tasks, started by the replies.
    void sendHDMode(int value, bool restore);
    void sendSavePicture();
    void sendNosignalMode();

    QByteArray intToByteArray(int length, int value);
    QByteArray noSignalModeToByteArray(int length, int brokenCableMode, int noDviMode);
    static int byteArrayToInt(const QByteArray& bytes, int& value);
    // timeBase x area / 1024 ms, truncated; 0 or less means no wait.
    static int waitMs(int timeBase, int area);

    Task currentTask() const { return m_task; }
    bool isBusy() const { return m_task != Task::None; }
    // The pause between setting the HD mode and storing (1000 ms); tests shorten it.
    void setSettleMs(int ms) { m_settleMs = ms; }

public slots:
    // A reply package that reached the control outside its own road is only released.
    void slot_completedPrestorePicture(void* token, PackageBase* package);

signals:
    void signal_prestorePic(QString message, bool failed);
    void signal_saveFunParams();
    void signal_saveEffectParams();
    void signal_closeLoadDialog();
    void signal_openLoadDialog(QString text);
    void signal_hideDataWidget();
    void signal_sendSaveParams();
    // A view that was to show the stored picture failed; its countdown ends.
    void signal_viewFailed();

private:
    // One addressed element of a step: a sending card (port 0xFF) or an output port.
    struct Element
    {
        DeviceBase address;
        bool hasPartner = false;
        DeviceBase partner;
    };
    enum class Step { None, View, ReadHd, SetHd, Store, RestoreHd, HoldTime, NoSignal, Save };
    enum class Retry { PartnerAlways, PartnerOnFailure };

    using Builder = std::function<PackageBase*(const DeviceBase& address, const QString& tag)>;

    bool beginTask(Task task, const std::function<void()>& start, bool closesDialog);
    void finishTask();
    void fail(const QString& message, bool hideDataWidget);
    void startStep(Step step);
    void sendElements(const QString& tagStem, const QList<Element>& elements, Retry retry, const Builder& build);
    void send(PackageBase* package, const QString& tag, const std::function<void(const RequestReply&)>& then);
    void stepReplyBack();
    void stepDone();
    void afterMs(int ms, const std::function<void()>& next);
    IPaxServerBaseProxy* proxy() const;
    QList<Element> elementsOf(const QList<DeviceBaseInfo*>& devices) const;
    QList<Element> elementsOf(const QList<PortInfo*>& ports) const;
    bool partnerOf(const DeviceBase& master, DeviceBase* partner) const;
    void storeDevices(const QList<DeviceBaseInfo*>& devices);
    void closeSpecialSequence();
    int savePicTimeBase() const;
    int solidifyParmTimeBase() const;
    QString busyMessage() const;

    ProxyProvider m_proxyProvider;
    RequestLane* m_lane = nullptr;
    QList<BackInfo> m_backups;
    // Copies: the window's lists change under a running task.
    QList<std::shared_ptr<DeviceBaseInfo>> m_deviceCopies;
    QList<Element> m_deviceElements;
    QList<Element> m_portElements;
    QStringList m_commPorts;
    int m_hdModeTarget = StoreHdMode;
    int m_savedHdMode = 0;
    int m_holdTime = 0;
    int m_brokenCableMode = 0;
    int m_noDviMode = 0;
    int m_maxCardArea = 0;
    int m_settleMs = 1000;
    // The special sequence is open on this proxy until the last save is back.
    QPointer<IPaxServerBaseProxy> m_specialProxy;

    Task m_task = Task::None;
    bool m_taskClosesDialog = false;
    std::function<void()> m_afterView;
    Task m_afterViewTask = Task::None;
    Step m_step = Step::None;
    int m_stepOutstanding = 0;
    bool m_stepFailed = false;
    bool m_storeFailed = false;
    bool m_viewShow = false;
    bool m_viewReports = true;
    // Bumped by every task; a timer or reply of an earlier one does nothing.
    int m_generation = 0;
};

#endif
