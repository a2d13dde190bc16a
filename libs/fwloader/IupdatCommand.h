#pragma once

#include "fwloader_export.h"

#include "NCDefine.h"
#include "PackageTagInfo.h"
#include "UpdateStep.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class EventArgs;
class IPaxServerBaseProxy;
class QTimer;
class RequestLane;
struct RequestReply;

namespace Kv {
namespace NLoad {

// One step of a firmware load: sends the requests of one CommandConfig to
// the addressed device, waits for their replies, the configured pauses and,
// for the handshakes, for the device's port to come back, and reports the
// step's end once with signal_updateEnd. What happens after a reply is
// decided by the request's tag (PackageTagInfo).
//
// Every request goes through the command's RequestLane, so each send gets
// exactly one answer: the reply, a refusal or the lane's own time-out; a
// refusal or a time-out fails the step with Load_RequestFailed. A watchdog
// per step ends it the same way when nothing at all comes back (a reconnect
// the proxy never completes).
//
// A discarded command (discard()) receives no further replies or timer
// calls and reports nothing. With the exit flag set (a cancelled load) the
// next reply or timer sends the default special packet end request and the
// command reports nothing further.
class FWLOADER_EXPORT IupdatCommand : public QObject
{
    Q_OBJECT

public:
    enum DeviceKind : int { FirstLevelDevice = 0, ReceivingCard = 1 };
    static constexpr int DefaultPartSize = 512;

    IupdatCommand();
    ~IupdatCommand() override;

    void setup(IPaxServerBaseProxy* proxy, const Kv::NCDEFINE::load_DeviceBase& address, int deviceKind,
               bool addressFixed, const QString& filePath, int deviceCursor, bool broadcast);
    void setPartSize(int size);
    void setExit(bool exit);
    bool exitFlag() const { return m_exit; }
    // No replies, timers or reports from here on; the engine deletes it later.
    void discard();
    bool isDiscarded() const { return m_discarded; }

    virtual void execute(const UpdateStep& step) = 0;

    const UpdateStep& step() const { return m_step; }
    const PackageTagInfo& tags() const { return m_tags; }

    // Bound of one reconnect attempt: the proxy must report its connect
    // within this (plus WaitTime), else the step fails.
    static int reconnectBoundMs();
    static void setReconnectBoundMs(int ms);
    // What a step waits after it is sent: its WaitTime, at most the limit
    // (below 0: none). Tests run a package's settle times at once.
    int stepWaitMs(const UpdateStep& step) const;
    static void setStepWaitLimitMs(int ms);

signals:
    void signal_updateEnd(bool bret, Kv::NCDEFINE::en_load_Error_type errType);
    void signal_updatePercent(Kv::NCDEFINE::ST_DATAPROCESS process);

public slots:
    void on_completeConnectAllController(void* sender, EventArgs* e);
    void slot_timeout_recconnect();
    void slot_timeout_doThing();
    void slot_doNext();

protected:
    // Copies the step into the command's own, unless it is the own one (a repeat).
    void adoptStep(const UpdateStep& step);
    UpdateStep& ownStep() { return m_step; }

    // A write of data to the configuration's Address with its TimeOut and
    // SpecialPackID (the reserved value), tagged tag.
    void sendWrite(const CommandConfig& config, const QByteArray& data, const QString& tag);
    void sendWrite(const QString& tag, int timeOut, int reserved, quint32 address, const QByteArray& data);
    // The special packet start (tag StartSpecialPack_Tag) or end request
    // with the step's SpecialPackID and TimeOut. True when the server
    // answered 1; *refused tells that the proxy took no request at all.
    bool sendSpecialPack(const QString& tag, const UpdateStep& step, bool* refused = nullptr);
    // Special packet id 0 with 1000 ms.
    void sendDefaultEndRequest();
    // The end request with the own step, then the step's failure.
    void failStep(Kv::NCDEFINE::en_load_Error_type code);
    // Reports the step's end, once.
    void finish(bool ok, Kv::NCDEFINE::en_load_Error_type code);
    // After the configuration's WaitTime, once per step.
    void finishAfterWait(void (IupdatCommand::*slot)());

    // The reconnect handshake: waits WaitTime, then asks the proxy to
    // connect its controllers.
    void startHandshake();
    void reconnect();
    // Processes events, then sleeps 2 ms, ms / 2 times. False when the
    // command was discarded meanwhile (the caller returns at once).
    bool waitWithEvents(int ms);

    // The request's reply: what follows is decided by its tag.
    virtual void slot_cmdNotifyEvent(const RequestReply& reply);

    // Restarts the step's watchdog.
    void armWatchdog(int ms);
    int requestBoundMs() const;

    IPaxServerBaseProxy* m_proxy = nullptr;
    quint8 m_deviceIndex = 0xFF;
    quint8 m_portIndex = 0xFF;
    quint16 m_scannerIndex = 0xFFFF;
    QString m_commPortName;
    int m_modelId = 0;
    int m_deviceKind = FirstLevelDevice;
    QString m_filePath;
    bool m_broadcast = false;
    bool m_addressFixed = false;
    QByteArray m_data;
    int m_retryCount = 0;
    int m_deviceCursor = 0;
    bool m_fileLoaded = false;
    QByteArray m_fileBytes;
    int m_partSize = DefaultPartSize;
    qint64 m_fileLength = 0;
    qint64 m_sentOffset = 0;
    PackageTagInfo m_tags;

private:
    void watchdogExpired();
    void disconnectProxy();

    UpdateStep m_step;
    RequestLane* m_lane = nullptr;
    QTimer* m_watchdog = nullptr;
    bool m_exit = false;
    bool m_discarded = false;
    bool m_ended = false;
    bool m_endScheduled = false;
};

} // namespace NLoad
} // namespace Kv
