#pragma once

#include "StatusModelEnums.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>

class MonitorMsgSocketClient;
class SerializeController;
class SocketPackageData;
class StatusModelController;

namespace Kv {
namespace COMFUN {
class KvThread;
}
}

// The main program's side of the monitor connection: queues requests by
// command, sends one per 50 ms tick (keeping it until the server has taken
// it), parses one received message per 50 ms tick into the model
// controller and announces it. The last configuration (command 0) sent goes
// again first on every new connection, so that a server gone while it was
// on the way, or started anew, gets it.
class MonitorClientProxy : public QObject
{
    Q_OBJECT

public:
    // Requests beyond this many waiting are dropped, oldest first.
    static constexpr int MaxQueuedRequests = 256;

    MonitorClientProxy();
    ~MonitorClientProxy() override;

    void setModelController(StatusModelController* controller);
    void sendCmd(enum_socket_cmd_Type command);
    QByteArray packRequest(enum_socket_cmd_Type command);
    bool dispatchReply(SocketPackageData* body);
    int queuedRequests() const;

signals:
    void singal_sendToModel(bool res, enum_socket_cmd_Type type);
    // The server could not be reached with a waiting request (false), or is
    // reached again (true); once per change.
    void linkStateChanged(bool up);

public slots:
    // Send tick.
    void doInfo(bool finished);
    // Receive tick.
    void slot_notifyMsg(bool finished);
    void slot_receiveMsg(QByteArray message);

private:
    Kv::COMFUN::KvThread* m_sendThread = nullptr;
    Kv::COMFUN::KvThread* m_receiveThread = nullptr;
    MonitorMsgSocketClient* m_client = nullptr;
    SerializeController* m_serializer = nullptr;
    QList<QByteArray> m_sendQueue;
    mutable QMutex m_sendMutex;
    QList<QByteArray> m_receiveQueue;
    QMutex m_receiveMutex;
    bool m_busy = false;
    bool m_linkDown = false;
    bool m_wasDisconnected = false;
    // The newest configuration request queued, and the last one sent (GUI
    // thread).
    QByteArray m_latestConfig;
    QByteArray m_lastSentConfig;
    // Configuration requests sent on this connection and not yet answered.
    int m_configAnswersOwed = 0;
    StatusModelController* m_controller = nullptr;
};
