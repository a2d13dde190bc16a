#pragma once

#include "CabinetSendTargets.h"
#include "JobHost.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class CabinetInfo;
class DataSendRes;
class DeviceBaseInfo;
class DeviceDataAdapter;
class HWBinDataBlockInfo;
class HWDeviceBkDataAccessor;
class BackupRecords;
class DeviceControl;
class HWScreenDataAccessor;
class ParametricUpdate;
class PortInfo;
class QPoint;
class QTimer;
class ScannerCardFileAccessor;
class KRelaySendExchange;
class ScreenDataInEditZone;
class ScreenColorParamConfig;
class ScreenDataInSoftSpace;
struct ScreenData;

// The screen send of the main window and the hardware writes that share
// its road: the chain of stages from the checks to the one result, the
// receiving-card configuration files (at the end of a send or as a
// parameter update of selected cabinets) and the solidify.
//
// The chain runs on completions: the software space, the hot-backup
// settings, the colour values, the cabinet base information and the
// configuration files, each started by the end of the one before. Every
// started send ends in showScreenSendResult, which hides the wait dialog
// and lets the monitor server poll again; a stage that stays silent past
// the stage time-out ends it as failed. One send, update or solidify runs
// at a time.
//
// The window's state the send reads (devices, backup pairs, the device
// matching, the colour parameters) stays the window's and is reached through
// the job's Window; what it shows goes through its host. What lives only for
// a send is kept here.
class ScreenSendJob : public QObject
{
    Q_OBJECT

public:
    // The stages of a screen send, in their order; Idle between sends.
    enum class SendStage { Idle, SoftSpace, Backup, Colour, BaseInfo, ConfigFiles };
    // Silence of a stage beyond this ends the send as failed.
    static int setSendStageTimeoutMs(int ms);

    // What the send reads and asks of the window besides what its host shows.
    class Window : public JobDevices, public JobTargets
    {
    public:
        ~Window() override = default;
        // While set, no hardware wait of a refresh runs (a solidify's).
        virtual void setReconnecting(bool busy) = 0;
        // The hot-backup pairs, as the project and the hardware hold them.
        virtual BackupRecords& backupRecords() = 0;
        // The device matching of an offline design before its send.
        virtual bool matchDevicesBeforeSend() = 0;
        virtual bool devicesMatched() const = 0;
        virtual void forgetDeviceMatch() = 0;
        virtual bool takeRefreshAfterSend() = 0;
        virtual void refreshAllDevices() = 0;
        // A device frame's place on the screens, sent as its input offset.
        virtual QPoint updateDeviceScreenOffset(DeviceControl* frame) = 0;
        virtual void sendDviOffset(int x, int y, DeviceBaseInfo* device) = 0;
        // The adapter's results reach the window, which hands the job its part.
        virtual void connectResults(DeviceDataAdapter* adapter) = 0;
        virtual void disconnectResults(DeviceDataAdapter* adapter) = 0;
    };

    ScreenSendJob(JobHost& host, Window& window, QObject* parent = nullptr);
    ~ScreenSendJob() override;

    SendStage sendStage() const { return m_sendStage; }
    bool isSendRunning() const { return m_sendStage != SendStage::Idle; }
    bool isSolidifyRunning() const { return m_solidifyRunning; }
    // The screens of the last successful send (or as read from the hardware).
    QList<ScreenDataInEditZone*>* sentScreenData() const { return m_pSentScreenData; }
    // A project opened with colour parameters sends them after the screens.
    bool isColorParamsPending() const { return m_colorParamsPending; }
    void setColorParamsPending(bool pending) { m_colorParamsPending = pending; }

    // Drops a running send or solidify without reporting and frees its data.
    void release();

    // The send.
    void on_sendToHW();
    void completeScreenDataAccessor(QList<DataSendRes*> results, bool success);
    void completeBkDataAccessor(QList<DataSendRes*> results, bool success);
    void slot_krelaySendResults(uchar result);
    void showScreenSendResult(bool success);
    bool checkBackupPorts(const QList<ScreenDataInEditZone*>& items);
    bool checkPortOverload();
    void keepHardwareScreenData(const QList<ScreenDataInEditZone*>& screens);
    bool buildScreenDataMap(QMap<DeviceBaseInfo*, ScreenData*>& map);
    // Lets go of the send's hold of the monitoring pause.
    void resumeMonitoring();

    // Receiving-card configuration files and the parameter update.
    bool collectCabinetConfigFiles();
    void sendNextCabinetConfigFile();
    bool sendCabinetConfigFile(const QList<CabinetInfo*>& cabinets, const QString& path);
    void sendCabinetConfigFileComplete(bool success);
    void on_setCabinetsPara(const QList<CabinetInfo*>& cabinets);
    void on_sendUpdateParam(const QList<CabinetInfo*>& cabinets, const QString& path);
    void saveUpdatedCabinetParameters();
    void hideParametricUpdate();
    void slot_refreshDeviceInfo(void* sender);
    // The parameter update dialog while it is open, else null.
    ParametricUpdate* parametricUpdate() const;

    // Solidify.
    void on_saveToHW();

    // The colour stage and the cabinet base information.
    void sendColorParam(int step);
    void sendNextColorParam(int completedStep);
    void sendCabinetBaseInfoToCards();
    void slot_setCabinetBaseInfo(void* sender, bool success);

    // One of the adapter's results, by its row of the operation table: the
    // colour value awaited moves the colour stage on, the save halves
    // finish a solidify.
    void operationCompleted(int row, bool ok, bool bothSaves);

signals:
    // A started send ended, after its result message.
    void sendFinished(bool success);

private:
    void releaseConfigFileTargets();
    // The adapter is the process's and may be replaced (a reconnect, a
    // test's rig): the job connects to the one it is about to use.
    void connectAdapter();
    void pauseMonitoring();
    void enterSendStage(SendStage stage);
    void sendStageTimedOut();
    // Ends a running send as failed: frees its data, shows the failure, resumes.
    void failScreenSend(const QString& why);
    void freeScreenSendData();
    void freeConfigFileCabinets();
    void freeAllData();
    void reportUpdateFailure();
    void askForConfigFiles();
    void showWait(const QString& text);
    void hideWait();
    void finishSolidify(bool success);
    // The receiving cards of the screens that did not answer a read after
    // the save, named as the cabinet pane names them.
    QStringList cardsNotAnsweringAfterSave();
    // The cards of the list that do not answer; *asked: how many were asked.
    QStringList cardsNotAnswering(const QList<CabinetInfo*>& cards, int* asked);
    static void waitWithEvents(int ms);

    JobHost& m_host;
    Window& m_window;
    SendStage m_sendStage = SendStage::Idle;
    bool m_colorParamsPending = false;
    // The adapter the job's completions are connected to.
    QPointer<DeviceDataAdapter> m_pSendAdapter;
    QTimer* m_pSendStageTimer = nullptr;
    QMap<DeviceBaseInfo*, QList<ScreenDataInSoftSpace*>*> m_softSpaceData;
    QMap<DeviceBaseInfo*, ScreenData*> m_deviceScreenData;
    QMap<QString, DeviceBaseInfo*> m_commPortDevices;
    // The screens of the running send; kept as the hardware's only after success.
    QList<ScreenDataInEditZone*> m_pendingSentScreens;
    QList<ScreenDataInEditZone*>* m_pSentScreenData = nullptr;
    QPointer<HWScreenDataAccessor> m_pScreenDataAccessor;
    QPointer<HWDeviceBkDataAccessor> m_pBkDataAccessor;
    QString m_overloadedDeviceKey;
    int m_overloadedPortIndex = -1;
    bool m_sendConfigFiles = false;
    bool m_colorStageRunning = false;
    int m_colorStepAwaited = -1;
    int m_colorParamIndex = 0;
    // Configuration file (relative path) -> copies of the cabinets using it.
    QMap<QString, QList<CabinetInfo*>> m_configFileCabinets;
    QList<HWBinDataBlockInfo*> m_cabinetConfigBlocks;
    // Copies of the cabinets of the last parameter update (keys of their cards).
    QList<CabinetInfo*> m_updatedCabinets;
    QPointer<ParametricUpdate> m_pParametricUpdate;
    bool m_configFileSendRunning = false;
    // The targets of the file being sent (whole devices, output ports,
    // single cabinets of m_updatedCabinets); the accessor reads them until it
    // ends, the save after it goes to them.
    CabinetSendTargets m_configFileTargets;
    QList<QPointer<DeviceBaseInfo>> m_configFileDevices;
    // The targets of the colour command under way, which the adapter reads.
    CabinetSendTargets m_colourTargets;
    ScannerCardFileAccessor* m_pSendFileAccessor = nullptr;
    bool m_sendCardSaveDone = false;
    bool m_receivingCardSaveDone = false;
    bool m_solidifyRunning = false;
    // The plug-in is asked before a send that concerns a video processor;
    // its answer lets the send go on.
    KRelaySendExchange* m_pKRelayExchange = nullptr;
    bool m_krelayAnswered = false;
    // The device-information text of the send being asked for.
    QString krelayDeviceInfo() const;
    bool shouldAskKRelay() const;
    // The online devices the design changes: those its cabinets are wired
    // to, and the processor named to the plug-in for its parameter file.
    QList<DeviceBaseInfo*> designDevices() const;
};
