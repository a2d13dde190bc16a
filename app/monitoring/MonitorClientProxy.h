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
// controller and announces it.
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
    StatusModelController* m_controller = nullptr;
};
