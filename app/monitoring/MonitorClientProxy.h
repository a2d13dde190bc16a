#pragma once

#include "StatusModelEnums.h"

#include <QByteArray>
#include <QElapsedTimer>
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
//
// Received messages wait at most one per kind (command): a newer answer
// replaces the older one, which no page could show any more. More than
// MaxQueuedReplyBytes waiting, or MaxInvalidInARow messages that are no
// answer, is a link fault, as a broken frame is: the link is dropped with
// what it delivered, and reported down until a valid message arrives again.
//
// While the server refreshes on its own cycle it sends something every
// cycle (answers, progress, pause notices): MissedCyclesForStale cycles
// without any message is a server that has stopped (frozen, hung), reported
// down as a broken link is, until it sends again.
class MonitorClientProxy : public QObject
{
    Q_OBJECT

public:
    // Requests beyond this many waiting are dropped, oldest first.
    static constexpr int MaxQueuedRequests = 256;
    // One kind each: the answer commands and the two notices.
    static constexpr int MaxQueuedReplies = 16;
    static constexpr qint64 MaxQueuedReplyBytes = 64 * 1024 * 1024;
    static constexpr int MaxInvalidInARow = 8;
    static constexpr int MissedCyclesForStale = 2;

    MonitorClientProxy();
    ~MonitorClientProxy() override;

    void setModelController(StatusModelController* controller);
    void sendCmd(enum_socket_cmd_Type command);
    QByteArray packRequest(enum_socket_cmd_Type command);
    bool dispatchReply(SocketPackageData* body);
    int queuedRequests() const;
    int queuedReplies() const;
    qint64 queuedReplyBytes() const;
    // The most bytes that waited at once since the proxy was made.
    qint64 peakQueuedReplyBytes() const;
    // False from a link that could not be reached or broke until it is
    // reached again (after a fault: until a valid message arrives).
    bool isLinkLive() const { return !m_linkDown; }
    // The server process at the far end has ended: the link is down from
    // now (not at the next request), until the next server answers.
    void serverEnded();
    // The link stands but the server sent nothing for MissedCyclesForStale
    // refresh cycles; silentForMs() is how long it has been silent.
    bool isServerSilent() const { return m_silent; }
    qint64 silentForMs() const;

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
    struct QueuedReply
    {
        QByteArray body;
        uchar command = 0;
        // Answers of the same kind this one stands for (configuration
        // answers are counted against the requests sent).
        int answers = 1;
    };

    void takeLinkFault();
    // The refresh cycle the server keeps, 0 when it refreshes only on request.
    int refreshCycleMs() const;
    void checkSilence();
    // The link is live from now: silence is counted from here.
    void noteLive();
    // Drops the link the message came on (or, from elsewhere, takes the fault).
    void faultLink(const char* why);

    Kv::COMFUN::KvThread* m_sendThread = nullptr;
    Kv::COMFUN::KvThread* m_receiveThread = nullptr;
    MonitorMsgSocketClient* m_client = nullptr;
    SerializeController* m_serializer = nullptr;
    QList<QByteArray> m_sendQueue;
    mutable QMutex m_sendMutex;
    QList<QueuedReply> m_receiveQueue;
    qint64 m_receiveBytes = 0;
    qint64 m_peakReceiveBytes = 0;
    mutable QMutex m_receiveMutex;
    bool m_busy = false;
    bool m_linkDown = false;
    // The link broke: it is live again only with a valid message.
    bool m_linkFaulted = false;
    int m_invalidInARow = 0;
    // Since the last valid message (or the link becoming live); the last
    // receive tick, to tell a stalled GUI thread from a silent server.
    QElapsedTimer m_sinceMessage;
    QElapsedTimer m_sinceTick;
    bool m_silent = false;
    bool m_wasDisconnected = false;
    // The newest configuration request queued, and the last one sent (GUI
    // thread).
    QByteArray m_latestConfig;
    QByteArray m_lastSentConfig;
    // Configuration requests sent on this connection and not yet answered.
    int m_configAnswersOwed = 0;
    StatusModelController* m_controller = nullptr;
};
