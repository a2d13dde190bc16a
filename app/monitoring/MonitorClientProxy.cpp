#include "MonitorClientProxy.h"

#include "KvThread.h"
#include "MonitorMsgSocketClient.h"
#include "MonitoringLog.h"

#include "MonitorConfigData.h"
#include "SerializeController.h"
#include "SocketPackageData.h"
#include "StatusModelController.h"

#include <QMutexLocker>

namespace {

// The commands the server answers, and its own stop and resume notices.
bool isAnswerCommand(unsigned char code)
{
    return isSocketRequestCommand(code) || code == Cmd_MonitorStopped || code == Cmd_MonitorResumed;
}

// The command byte of a packed request (type, ack, serial, base, command).
bool isConfigRequest(const QByteArray& body)
{
    return body.size() > 7 && uchar(body.at(7)) == Cmd_MonitorConfig;
}

// A receive tick this late means the GUI thread itself stood still: what the
// server sent meanwhile may not have been read yet.
constexpr qint64 StalledTickMs = 500;

} // namespace

MonitorClientProxy::MonitorClientProxy()
    : QObject(nullptr)
{
    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");
    m_sendThread = new Kv::COMFUN::KvThread;
    m_sendThread->setInterval(50);
    m_receiveThread = new Kv::COMFUN::KvThread;
    m_receiveThread->setInterval(50);
    connect(m_sendThread, &Kv::COMFUN::KvThread::doInfo, this, &MonitorClientProxy::doInfo, Qt::QueuedConnection);
    connect(m_receiveThread, &Kv::COMFUN::KvThread::doInfo, this, &MonitorClientProxy::slot_notifyMsg,
            Qt::QueuedConnection);
    m_sendThread->start();
    m_receiveThread->start();
    m_serializer = new SerializeController;
}

MonitorClientProxy::~MonitorClientProxy()
{
    m_sendThread->stop();
    delete m_sendThread;
    m_receiveThread->stop();
    delete m_receiveThread;
    // The send thread's last tick may still be queued: the client goes here.
    delete m_client;
    delete m_serializer;
}

void MonitorClientProxy::setModelController(StatusModelController* controller)
{
    m_controller = controller;
    m_serializer->modelController = controller;
}

void MonitorClientProxy::sendCmd(enum_socket_cmd_Type command)
{
    qCDebug(lcMonitoring) << "sendCmd: " << int(command);
    const QByteArray body = packRequest(command);
    if (command == Cmd_MonitorConfig)
        m_latestConfig = body;
    QMutexLocker lock(&m_sendMutex);
    m_sendQueue.append(body);
    while (m_sendQueue.size() > MaxQueuedRequests)
        m_sendQueue.removeFirst();
}

QByteArray MonitorClientProxy::packRequest(enum_socket_cmd_Type command)
{
    const QByteArray payload = m_controller ? m_serializer->monitorClientPackSendRequest(command) : QByteArray();
    return SocketPackageData::forPayload(uchar(command), payload).packSendRequest(uchar(command));
}

bool MonitorClientProxy::dispatchReply(SocketPackageData* body)
{
    if (m_controller)
        m_serializer->monitorClientDeserializeJsonData(enum_socket_cmd_Type(body->OffsetCode), body->PackageData);
    return true;
}

int MonitorClientProxy::queuedRequests() const
{
    QMutexLocker lock(&m_sendMutex);
    return m_sendQueue.size();
}

int MonitorClientProxy::queuedReplies() const
{
    QMutexLocker lock(&m_receiveMutex);
    return m_receiveQueue.size();
}

qint64 MonitorClientProxy::queuedReplyBytes() const
{
    QMutexLocker lock(&m_receiveMutex);
    return m_receiveBytes;
}

qint64 MonitorClientProxy::peakQueuedReplyBytes() const
{
    QMutexLocker lock(&m_receiveMutex);
    return m_peakReceiveBytes;
}

void MonitorClientProxy::doInfo(bool finished)
{
    if (finished) {
        delete m_client;
        m_client = nullptr;
        return;
    }
    if (!m_client) {
        m_client = new MonitorMsgSocketClient;
        connect(m_client, &MonitorMsgSocketClient::signal_receiveMsg, this, &MonitorClientProxy::slot_receiveMsg);
        connect(m_client, &MonitorMsgSocketClient::signal_linkFault, this, &MonitorClientProxy::takeLinkFault);
        m_client->connectServer();
    }
    QByteArray body;
    {
        QMutexLocker lock(&m_sendMutex);
        if (m_sendQueue.isEmpty() && !m_linkDown && (m_client->isConnected() || m_lastSentConfig.isEmpty()))
            return;
        if (!m_sendQueue.isEmpty())
            body = m_sendQueue.first();
    }
    if (!m_client->isConnected()) {
        m_wasDisconnected = true;
        if (!m_client->connectServer()) {
            // Reported while a request waits or the configuration must go
            // again; once per outage.
            if ((!body.isEmpty() || !m_lastSentConfig.isEmpty()) && !m_linkDown && !m_client->isConnecting()) {
                m_linkDown = true;
                qCWarning(lcMonitoring) << "monitor link: the server cannot be reached; requests wait";
                emit linkStateChanged(false);
            }
            return;
        }
    }
    // Also when the connection completed between two ticks.
    const bool reconnected = m_wasDisconnected;
    m_wasDisconnected = false;
    // A link that broke, or did not stand, is live again only once it
    // delivers.
    if (m_linkDown && !m_linkFaulted && m_client->retryDelayMs() == 0) {
        m_linkDown = false;
        noteLive();
        emit linkStateChanged(true);
    }
    if (reconnected)
        m_configAnswersOwed = 0;
    if (reconnected && !m_lastSentConfig.isEmpty()) {
        // The server on the other end may be a new one, and a configuration
        // written into the connection that broke may never have arrived: the
        // last one goes first, unless a newer one waits already.
        QMutexLocker lock(&m_sendMutex);
        if (!m_sendQueue.contains(m_latestConfig)) {
            m_sendQueue.prepend(m_lastSentConfig);
            body = m_lastSentConfig;
        }
    }
    if (body.isEmpty())
        return;
    // A request the server has not taken stays first in the queue.
    if (!m_client->sendData(body))
        return;
    if (isConfigRequest(body)) {
        m_lastSentConfig = body;
        ++m_configAnswersOwed;
    }
    QMutexLocker lock(&m_sendMutex);
    if (!m_sendQueue.isEmpty())
        m_sendQueue.removeFirst();
}

void MonitorClientProxy::slot_notifyMsg(bool)
{
    if (m_busy)
        return;
    checkSilence();
    QueuedReply reply;
    {
        QMutexLocker lock(&m_receiveMutex);
        if (m_receiveQueue.isEmpty())
            return;
        reply = m_receiveQueue.takeFirst();
        m_receiveBytes -= reply.body.size();
    }
    m_busy = true;
    SocketPackageData body;
    if (!body.unPackageReply(reply.body) || !isAnswerCommand(body.OffsetCode)) {
        // Checked as it came: nothing else waits.
        qCWarning(lcMonitoring) << "monitor link: a message that is no answer was dropped";
    } else {
        bool stale = false;
        if (body.OffsetCode == Cmd_MonitorConfig) {
            // The server's copy must not undo an edit still on its way: one
            // waiting to be sent, or sent after the request this answers.
            m_configAnswersOwed = qMax(0, m_configAnswersOwed - reply.answers);
            QMutexLocker lock(&m_sendMutex);
            stale = m_configAnswersOwed > 0 || (!m_latestConfig.isEmpty() && m_sendQueue.contains(m_latestConfig));
        }
        // The server marks the answer of a command it could not carry out.
        const bool ok = body.PackageACK == 0;
        if (stale)
            qCDebug(lcMonitoring) << "monitor link: a configuration answer older than the edit waiting was not taken";
        else if (!ok)
            // Its body is what the failed pass left (screens cleared, reads
            // half done): the model keeps the last good values, which any
            // page redrawn before the next good answer shows.
            qCDebug(lcMonitoring) << "monitor link: the body of failed answer" << int(body.OffsetCode) << "was not taken";
        else
            dispatchReply(&body);
        emit singal_sendToModel(ok, enum_socket_cmd_Type(body.OffsetCode));
    }
    m_busy = false;
}

void MonitorClientProxy::slot_receiveMsg(QByteArray message)
{
    // Looked at as it arrives, without a copy: what is no answer never waits.
    // One such message is dropped, so that it never holds up the rest; a
    // link that sends nothing else is broken.
    const bool framed = SocketPackageData::holdsTogether(message);
    const uchar command = framed ? uchar(message.at(7)) : 0;
    if (!framed || !isAnswerCommand(command)) {
        if (!framed)
            qCWarning(lcMonitoring) << "monitor link: a message that is no frame body was dropped (" << message.size()
                                    << "bytes)";
        else
            // A byte that names no command must not become one.
            qCWarning(lcMonitoring) << "monitor link: an answer to no known command (" << int(command)
                                    << ") was dropped";
        if (++m_invalidInARow >= MaxInvalidInARow)
            faultLink("only messages that are no answers received");
        return;
    }
    m_invalidInARow = 0;
    bool full = false;
    {
        QMutexLocker lock(&m_receiveMutex);
        QueuedReply reply;
        reply.command = command;
        // The newer answer of a kind replaces the one waiting, and goes last:
        // what came after the older one must not be undone by it.
        for (int i = 0; i < m_receiveQueue.size(); ++i) {
            if (m_receiveQueue.at(i).command == command) {
                reply.answers += m_receiveQueue.at(i).answers;
                m_receiveBytes -= m_receiveQueue.at(i).body.size();
                m_receiveQueue.removeAt(i);
                break;
            }
        }
        full = !m_receiveQueue.isEmpty()
               && (m_receiveQueue.size() >= MaxQueuedReplies || m_receiveBytes + message.size() > MaxQueuedReplyBytes);
        if (!full) {
            reply.body = message;
            m_receiveBytes += message.size();
            m_peakReceiveBytes = qMax(m_peakReceiveBytes, m_receiveBytes);
            m_receiveQueue.append(reply);
        }
    }
    if (full) {
        // More than the pages take: the link goes, as a flood of the
        // client's own buffer does.
        faultLink("more answers received than the pages take");
        return;
    }
    if (m_client && sender() == m_client)
        m_client->noteValidFrame();
    m_linkFaulted = false;
    noteLive();
    if (m_linkDown) {
        m_linkDown = false;
        emit linkStateChanged(true);
    }
}

void MonitorClientProxy::noteLive()
{
    if (m_silent)
        qCInfo(lcMonitoring) << "monitor link: the server sends again after" << m_sinceMessage.elapsed() << "ms";
    m_silent = false;
    m_sinceMessage.start();
}

qint64 MonitorClientProxy::silentForMs() const
{
    return m_sinceMessage.isValid() ? m_sinceMessage.elapsed() : 0;
}

int MonitorClientProxy::refreshCycleMs() const
{
    const MonitorConfigData* config = m_controller ? m_controller->getMonitorConfigData() : nullptr;
    if (!config || !config->getIsAutoRefresh())
        return 0;
    return qMax(config->getRefreshCycle(), MonitorConfigData::MinRefreshCycle);
}

void MonitorClientProxy::checkSilence()
{
    const bool stalled = m_sinceTick.isValid() && m_sinceTick.elapsed() > StalledTickMs;
    m_sinceTick.start();
    // Not live for another reason already, or nothing received yet.
    if (m_linkDown || !m_sinceMessage.isValid())
        return;
    if (stalled) {
        // Counted from when the link could be read again.
        m_sinceMessage.start();
        return;
    }
    const int cycle = refreshCycleMs();
    if (cycle <= 0 || m_sinceMessage.elapsed() <= qint64(MissedCyclesForStale) * cycle)
        return;
    // Live again only with a message of the server, as after a broken frame;
    // the connection itself stands and is kept.
    m_silent = true;
    m_linkDown = true;
    m_linkFaulted = true;
    qCWarning(lcMonitoring) << "monitor link: no message from the server for" << m_sinceMessage.elapsed()
                            << "ms, more than" << MissedCyclesForStale << "refresh cycles of" << cycle
                            << "ms; values are not live until it sends again";
    emit linkStateChanged(false);
}

void MonitorClientProxy::faultLink(const char* why)
{
    // The client reports the drop back (takeLinkFault).
    if (m_client && sender() == m_client)
        m_client->dropLink(why);
    else
        takeLinkFault();
}

void MonitorClientProxy::serverEnded()
{
    qCWarning(lcMonitoring) << "monitor link: the monitor server has ended";
    takeLinkFault();
}

void MonitorClientProxy::takeLinkFault()
{
    {
        // What the broken link delivered is not shown as live.
        QMutexLocker lock(&m_receiveMutex);
        m_receiveQueue.clear();
        m_receiveBytes = 0;
    }
    m_linkFaulted = true;
    m_silent = false;
    m_invalidInARow = 0;
    // The next connection is a new one (the configuration goes again).
    m_wasDisconnected = true;
    if (!m_linkDown) {
        m_linkDown = true;
        qCWarning(lcMonitoring) << "monitor link: the link broke; values are not live until a valid answer comes";
        emit linkStateChanged(false);
    }
}
