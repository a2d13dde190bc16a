/*
 * Answers the window messages of client programs on behalf of a Rig. Control codes and copy-data
 * texts come in through the server window; a package line is decoded by RigLineCodec and submitted
 * to the rig, and the reply goes through notify to the outbox kept for that client's window. JSON
 * commands at the control window steer the same rig. start has to succeed before messages can
 * arrive, and stop ends the object's service for good, since m_stopped is never cleared.
 * m_clientsMutex guards the client table, which rig replies use too, and m_generation marks work
 * begun before a restart so that it can be dropped.
 */
#include "LinkServer.h"

#include "ClientOutbox.h"
#include "HalvServerLog.h"
#include "HandlerWindow.h"
#include "LinkMessageTypes.h"
#include "PackageBase.h"
#include "RigLineCodec.h"
#include "SafeFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>

using namespace winmsg;

namespace {

// Control codes of the client (wParam of message 1034).
enum ControlCode {
    HandShake = 2,
    StartSpecialPacket = 15,
    EndSpecialPacket = 16,
    ChangeBaudRate = 17,
    ByteFormQuery = 18,
    OptionQuery = 19
};

// The port name as the table writes it, so that a name holding a comma
// cannot cut "port,table" in the wrong place.
QString escapedPort(const QString& port)
{
    QString s = port;
    s.replace(QLatin1Char('/'), QLatin1String("#*#"));
    s.replace(QLatin1Char(','), QLatin1String("*#*"));
    return s;
}

// The byte count bounds the read, so the sender need not end the text with a zero; one closing
// zero is cut off if it was counted. The four bytes "abc\0" and the three bytes "abc" both give
// "abc". A missing structure, a null pointer or a zero length gives an empty string.
QString copyDataText(const COPYDATASTRUCT* copyData)
{
    if (!copyData || !copyData->lpData || copyData->cbData == 0)
        return QString();
    QByteArray bytes(static_cast<const char*>(copyData->lpData), int(copyData->cbData));
    if (bytes.endsWith('\0'))
        bytes.chop(1);
    return QString::fromUtf8(bytes);
}

} // namespace

LinkServer::LinkServer(QObject* parent) : QObject(parent)
{
    m_tableTimer.setInterval(TableCheckMs);
    // One timer does both jobs: it looks for a changed table and releases the outboxes whose
    // senders have ended.
    connect(&m_tableTimer, &QTimer::timeout, this, [this] {
        checkEquipmentTable(false);
        collectRetired();
    });
}

LinkServer::~LinkServer()
{
    stop();
}

namespace {

// A file the server writes, named relatively, lies in its data folder: the
// program folder the server runs from may be read-only.
QString dataFilePath(const QString& path)
{
    // An empty path has to stay empty, because the callers read it as "not set": the log then
    // stays off and the state path falls back to the rig's own.
    if (path.isEmpty() || QFileInfo(path).isAbsolute())
        return path;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(path);
}

} // namespace

// Builds the server in order of dependence: log, rig, saved state, and last the windows through
// which messages can arrive. The first failing step is logged as critical, its reason is stored in
// *error if that was given, and false is returned.
bool LinkServer::start(const Options& options, QString* error)
{
    const auto fail = [error](const QString& why) {
        qCCritical(lcHalvServer).noquote() << "HalvServerProvider:" << why;
        if (error)
            *error = why;
        return false;
    };
    if (options.title.isEmpty())
        return fail(QStringLiteral("no window title"));
    m_title = options.title;
    if (!m_log.open(dataFilePath(options.logPath)))
        return fail(QStringLiteral("cannot open the request log %1").arg(options.logPath));

    m_rig = std::make_unique<Rig>();
    QString why;
    if (!m_rig->load(options.rigPath, &why))
        return fail(why);

    QString statePath = dataFilePath(options.statePath);
    if (statePath.isEmpty())
        statePath = m_rig->stateFile();
    if (statePath.isEmpty()) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QDir().mkpath(folder);
        // The title keeps the state files of differently titled servers apart: title "a" uses
        // rig-state-a.json.
        statePath = QDir(folder).filePath(QStringLiteral("rig-state-%1.json").arg(m_title));
    }
    // False is no failure here: the reason is logged as information below and the start goes on.
    const bool restored = m_rig->attachStateFile(statePath, &why);
    if (options.reset) {
        // The reset follows attachStateFile, so it also discards what was just restored from the
        // file.
        m_rig->reset();
        qCInfo(lcHalvServer).noquote() << "HalvServerProvider: starting from the description; state kept in"
                                       << statePath;
    } else if (restored) {
        qCInfo(lcHalvServer).noquote() << "HalvServerProvider: rig state restored from" << statePath;
    } else {
        qCInfo(lcHalvServer).noquote() << "HalvServerProvider:" << why;
    }

    // Queued, so the faults are handled on this object's thread and after the emitting call has
    // moved on; handling one may delete and reopen the server window.
    connect(m_rig.get(), &Rig::serverFaultsDue, this, &LinkServer::serverFaultsDue, Qt::QueuedConnection);
    // Sets the baseline for checkEquipmentTable. Without it the first timer tick would find a
    // difference from the empty string and announce a change that never happened.
    m_lastTable = m_rig->equipmentTableText();

    m_controlWindow = new HandlerWindow(
        m_title + QStringLiteral("-control"),
        [this](const MSG& m, long* result) { return onControlMessage(m, result); }, this);
    if (!m_controlWindow->handle() || !openServerWindow())
        return fail(QStringLiteral("the message windows cannot be opened"));
    m_log.note(QStringLiteral("started, window %1, rig %2").arg(windowHandle(), 0, 16).arg(m_rig->descriptionPath()));
    m_tableTimer.start();
    // Notifications that were due at start (armed in the description).
    serverFaultsDue();
    return true;
}

// Only the first call does the work; the destructor's call after an explicit stop returns at once.
// It also copes with a start that failed early, when the rig or the windows do not exist.
void LinkServer::stop()
{
    if (m_stopped.exchange(true))
        return;
    // From here on a rig reply or a pending enumeration timer carries an outdated generation and
    // is dropped.
    ++m_generation;
    m_tableTimer.stop();
    // The windows go first, so no new message can reach the rig or the client table while they are
    // taken apart.
    delete m_window;
    m_window = nullptr;
    m_windowHandle = 0;
    delete m_controlWindow;
    m_controlWindow = nullptr;
    if (m_rig) {
        QString why;
        // Has to come before m_rig.reset() below, which gives up the state. A failed save is only
        // logged, as stopping cannot be refused.
        if (!m_rig->flushState(&why))
            qCWarning(lcHalvServer).noquote() << "HalvServerProvider: rig state not saved:" << why;
    }
    std::vector<std::shared_ptr<ClientOutbox>> outboxes;
    {
        // The outboxes are only gathered under the mutex. Waiting for their senders happens after
        // it is released, since a rig reply may be in notify at that moment and needs the same
        // mutex.
        QMutexLocker lock(&m_clientsMutex);
        for (const Client& c : qAsConst(m_clients)) {
            if (c.outbox)
                outboxes.push_back(c.outbox);
        }
        m_clients.clear();
        outboxes.insert(outboxes.end(), m_retired.begin(), m_retired.end());
        m_retired.clear();
    }
    // All are told to end before any is waited for, so the senders can wind down side by side
    // instead of one after the other.
    for (const auto& o : outboxes)
        o->retire();
    outboxes.clear(); // waits for each sender
    m_rig.reset();
    m_log.note(QStringLiteral("stopped"));
}

// Used by start and again by restart. The handle is copied into an atomic because the outboxes ask
// for it through the function that ensureClient gives them, without touching m_window.
bool LinkServer::openServerWindow()
{
    m_window = new HandlerWindow(
        m_title, [this](const MSG& m, long* result) { return onServerMessage(m, result); }, this);
    m_windowHandle = m_window->handle();
    return m_window->handle() != 0;
}

// A false return lets MessageWindow deal with the message, which is what happens to everything
// except control codes and copy-data, and to everything once the server is stopped.
bool LinkServer::onServerMessage(const MSG& message, long* result)
{
    if (m_stopped)
        return false;
    if (message.message == ControlMessage) {
        *result = control(int(message.wParam), message.lParam);
        return true;
    }
    if (message.message == WM_COPYDATA) {
        const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(message.lParam);
        // The two number fields are used the other way round from the usual WM_COPYDATA
        // convention: dwData carries the client's window and wParam the message id. A null
        // structure counts as sender 0 with an empty text.
        const HWND sender = cds ? HWND(cds->dwData) : 0;
        *result = copyData(int(message.wParam), sender, copyDataText(cds));
        return true;
    }
    return false;
}

// The return value is the direct answer to the sender's message, so nothing here goes through an
// outbox. 0 stands for a missed handshake as well as for an unknown code.
long LinkServer::control(int code, qint64 parameter)
{
    switch (code) {
    case HandShake:
        if (!m_rig->answerHandshake()) {
            m_log.note(QStringLiteral("handshake of %1 missed (scripted)").arg(parameter, 0, 16));
            return 0;
        }
        return 1;
    case StartSpecialPacket:
    case EndSpecialPacket: {
        int id = 0;
        int timeout = 0;
        // One parameter packs both the id and the time-out; the rig's own type knows how to take
        // them apart.
        RigSpecialMode::decodeParameter(int(parameter), &id, &timeout);
        // The control message names no client: all clients share one slot owner.
        const int answer = code == StartSpecialPacket ? m_rig->startSpecialMode(0, id, timeout)
                                                      : m_rig->endSpecialMode(0, id);
        m_log.note(QStringLiteral("special mode %1 id %2 time-out %3: %4")
                       .arg(code == StartSpecialPacket ? QStringLiteral("start") : QStringLiteral("end"))
                       .arg(id)
                       .arg(timeout)
                       .arg(answer));
        return answer;
    }
    case ChangeBaudRate:
        // The top byte is the port and the lower 24 bits are the rate: 0x0301C200 is port 3 at
        // 115200. The change is only logged and always accepted.
        m_log.note(QStringLiteral("baud rate of port %1: %2").arg(quint32(parameter) >> 24).arg(parameter & 0xFFFFFF));
        return 1;
    case ByteFormQuery:
        return m_rig->serverSettings().byteFormQuery;
    case OptionQuery:
        return m_rig->serverSettings().optionQuery;
    default:
        qCWarning(lcHalvServer, "HalvServerProvider: unknown control code %d ignored", code);
        return 0;
    }
}

// The return value says only whether the message was accepted; results travel later as
// notifications to the sender's window. Package lines are handled in the default branch, after the
// fixed message ids.
long LinkServer::copyData(int messageId, HWND sender, const QString& text)
{
    // Logged before any check, so that messages which are ignored or cannot be answered show up in
    // the trace as well.
    m_log.incoming(sender, messageId, text);
    if (!sender && messageId != MessageIDs::requestOrder)
        qCWarning(lcHalvServer, "HalvServerProvider: message %d without a client window; nothing can be answered",
                  messageId);
    switch (messageId) {
    case MessageIDs::registerClient:
        if (!sender)
            return 0;
        // The entry has to exist before the reply is sent, because notify drops a text for a
        // window that has no outbox.
        ensureClient(sender, true);
        notify(sender, NotifyTypes::registerReply,
               m_rig->equipmentTableText() + QLatin1Char(',') + m_rig->serverSettings().version);
        return 1;
    case MessageIDs::connectController:
        connectPorts(sender, text, false);
        return 1;
    case MessageIDs::connectAllController:
        connectPorts(sender, QString(), true);
        return 1;
    case MessageIDs::cancelAllSend:
    case MessageIDs::cancelSend: {
        // An empty port means all ports, so cancelSend with an empty text has the same effect as
        // cancelAllSend. Either way only the sender's own requests are meant.
        const QString port = messageId == MessageIDs::cancelSend ? text : QString();
        const int n = m_rig->cancel(port, qint64(sender));
        m_log.note(QStringLiteral("cancel %1: %2 requests").arg(port.isEmpty() ? QStringLiteral("all") : port).arg(n));
        return 1;
    }
    case MessageIDs::requestOrder:
        qCInfo(lcHalvServer).noquote() << "HalvServerProvider: request order" << text;
        m_log.note(QStringLiteral("request order \"%1\"").arg(text));
        return 1;
    default:
        if (RigLineCodec::isPackageMessage(messageId))
            return submitPackage(messageId, sender, text) ? 1 : 0;
        qCWarning(lcHalvServer, "HalvServerProvider: unknown message %d ignored", messageId);
        return 0;
    }
}

// Decodes the line, lets the rig refuse it, and otherwise submits it with a callback that sends
// the reply. A malformed line still returns true: the message was taken, and the failure is
// reported by a reply of the matching type.
bool LinkServer::submitPackage(int messageId, HWND sender, const QString& line)
{
    // Gives the sender an outbox even if it never registered; otherwise notify would drop the
    // reply.
    if (sender)
        ensureClient(sender, false);
    const int replyType = RigLineCodec::replyType(messageId);
    auto request = std::make_shared<RigLineCodec::Request>();
    QString why;
    if (!RigLineCodec::decodeRequest(messageId, line, qint64(sender), request.get(), &why)) {
        qCWarning(lcHalvServer).noquote() << "HalvServerProvider:" << why << "-" << line.left(200);
        m_log.note(QStringLiteral("malformed: %1").arg(why));
        // Empty when the line does not even hold a usable serial number; the client then gets no
        // reply, since it could not tell which request failed.
        const QString failure = RigLineCodec::failureLine(messageId, line);
        if (!failure.isEmpty() && sender)
            notify(sender, replyType, failure);
        return true;
    }
    // Asked after decoding, because the rig decides on the fields of the request.
    if (m_rig->refuses(request->rig)) {
        m_log.note(QStringLiteral("request %1 refused (scripted)").arg(request->rig.serial));
        return false;
    }
    // Captured by value, so the callback can compare the generation of the submission with the one
    // current when the reply comes. A request submitted in generation 1 and answered after a
    // restart meets generation 2 and sends nothing.
    const quint64 generation = m_generation.load();
    // The callback outlives this call and shares ownership of the request, whose package is filled
    // in to write the reply line. With sender 0 the rig still carries out the request, but nobody
    // is told.
    m_rig->submit(request->rig, [this, request, sender, replyType, generation](const RigReply& reply) {
        if (generation != m_generation.load() || !sender)
            return;
        QString text = RigLineCodec::replyLine(*request, reply);
        if (text.isEmpty()) {
            // Only a tag or path the text form cannot carry gets here (no
            // proxy of ours writes one): answer without the tag.
            request->package->setTag(QString());
            text = RigLineCodec::replyLine(*request, reply);
            if (text.isEmpty()) {
                qCWarning(lcHalvServer, "HalvServerProvider: reply %u cannot be written; dropped", reply.serial);
                return;
            }
        }
        notify(sender, replyType, text);
    });
    return true;
}

// Answers in two steps: the begin notification at once, the complete one with the equipment table
// after the enumeration delay. The table is read when the timer fires, so it shows changes made in
// the meantime.
void LinkServer::connectPorts(HWND sender, const QString& port, bool all)
{
    if (!sender)
        return;
    ensureClient(sender, false);
    notify(sender, all ? NotifyTypes::beginConnectAllController : NotifyTypes::beginConnectEquipment,
           all ? QString() : port);
    const quint64 generation = m_generation.load();
    QTimer::singleShot(enumerationDelayMs(), this, [this, sender, port, all, generation] {
        // Has to precede any use of m_rig, which is null after stop.
        if (generation != m_generation.load() || m_stopped)
            return;
        const QString table = m_rig->equipmentTableText();
        if (all)
            notify(sender, NotifyTypes::completeConnectAllController, table);
        else
            notify(sender, NotifyTypes::completeConnectEquipment, escapedPort(port) + QLatin1Char(',') + table);
    });
}

int LinkServer::enumerationDelayMs() const
{
    // Scaled by the rig's clock and held between 0 and one hour: 2000 ms at scale 0.5 waits 1000
    // ms, and a negative product waits 0.
    return int(qBound(0.0, m_rig->serverSettings().enumerateMs * m_rig->clockScale(), 3600000.0));
}

// Creates the entry and its outbox on first contact. A window known only from a request gets its
// replies but no broadcasts until it registers. Passing false never takes an existing registration
// away.
void LinkServer::ensureClient(HWND client, bool registered)
{
    QMutexLocker lock(&m_clientsMutex);
    Client& c = m_clients[client];
    if (registered)
        c.registered = true;
    // A known client keeps its outbox, so repeated messages do not start a second sender for the
    // same window.
    if (c.outbox)
        return;
    // The server window is passed as a function, not as a value, so the outbox gets the handle
    // valid at the time of asking, or 0 while there is none.
    c.outbox = std::make_shared<ClientOutbox>(
        client, [this] { return HWND(m_windowHandle.load()); },
        [this](HWND gone) {
            // Queued, so the removal runs on the server's thread and not inside the outbox's own
            // call, which would have it taken apart while it is still reporting.
            QMetaObject::invokeMethod(this, [this, gone] { removeClient(gone); }, Qt::QueuedConnection);
        });
    c.outbox->start();
}

// Hands the text to the client's outbox and returns without waiting for delivery. Called from the
// server's thread and from rig callbacks alike.
void LinkServer::notify(HWND client, int notifyType, const QString& text)
{
    {
        QMutexLocker lock(&m_clientsMutex);
        // A pure lookup: operator[] would bring a removed client back as an entry without an
        // outbox.
        const auto it = m_clients.constFind(client);
        if (it == m_clients.constEnd() || !it->outbox || !it->outbox->post(notifyType, text)) {
            // Released before logging, so that writing the log file does not hold up other users
            // of the client table.
            lock.unlock();
            m_log.note(QStringLiteral("notification %1 to %2 dropped: the client is gone").arg(notifyType).arg(client, 0, 16));
            return;
        }
    }
    // An "out" line therefore means that the outbox accepted the text, not that the client has
    // read it.
    m_log.outgoing(client, notifyType, text);
}

// Works in two passes, choosing the windows under the mutex and notifying them after it is
// released. notify takes the same non-recursive mutex and would deadlock if called from the first
// loop.
void LinkServer::notifyRegistered(int notifyType, const QString& text, qint64 onlyClient, bool dropRegistration)
{
    QVector<HWND> targets;
    {
        QMutexLocker lock(&m_clientsMutex);
        for (auto it = m_clients.begin(); it != m_clients.end(); ++it) {
            if (!it->registered || (onlyClient >= 0 && qint64(it.key()) != onlyClient))
                continue;
            targets.append(it.key());
            // Only the flag goes. The outbox stays, as the notification about the lost
            // registration still has to pass through it, and the client can register again later.
            if (dropRegistration)
                it->registered = false;
        }
    }
    for (const HWND client : qAsConst(targets))
        notify(client, notifyType, text);
}

// An unknown window is ignored, so it does no harm if a client is reported gone twice or after a
// restart has emptied the table.
void LinkServer::removeClient(HWND client)
{
    QMutexLocker lock(&m_clientsMutex);
    const auto it = m_clients.find(client);
    if (it == m_clients.end())
        return;
    if (it->outbox) {
        it->outbox->retire();
        // Kept alive instead of released here: destroying an outbox waits for its sender, which
        // would block this thread with the mutex held. collectRetired lets go of it later.
        m_retired.push_back(it->outbox);
    }
    m_clients.erase(it);
}

// Releases only outboxes that report themselves finished, so the destructors have no running
// sender to wait for.
void LinkServer::collectRetired()
{
    QMutexLocker lock(&m_clientsMutex);
    m_retired.erase(std::remove_if(m_retired.begin(), m_retired.end(),
                                   [](const std::shared_ptr<ClientOutbox>& o) { return o->isFinished(); }),
                    m_retired.end());
}

// Runs once from start and then whenever the rig signals. Faults are handled in the order in which
// the rig hands them over: one that follows a ServerRestart in the same batch finds the client
// table empty and reaches nobody.
void LinkServer::serverFaultsDue()
{
    if (m_stopped || !m_rig)
        return;
    for (const RigFault& f : m_rig->takeDueServerFaults()) {
        // Negative means every registered client, otherwise the window of the only one to be told;
        // notifyRegistered reads it that way.
        const qint64 only = f.select.client;
        m_log.note(QStringLiteral("server fault %1").arg(f.toString()));
        switch (f.kind) {
        case RigFault::Unregister:
            notifyRegistered(NotifyTypes::unregistered, QString(), only, true);
            break;
        case RigFault::Disconnect:
            notifyRegistered(NotifyTypes::disconnected, QString(), only, true);
            break;
        case RigFault::RegisterError:
            notifyRegistered(NotifyTypes::registerError, QStringLiteral("3"), only, true);
            break;
        case RigFault::ServerRestart:
            restart();
            break;
        default:
            break;
        }
    }
}

// Compares the whole table text with the last one seen, so a change that is undone between two
// checks goes unnoticed. With force the notification is sent even if nothing changed.
void LinkServer::checkEquipmentTable(bool force)
{
    if (m_stopped || !m_rig)
        return;
    const QString table = m_rig->equipmentTableText();
    if (!force && table == m_lastTable)
        return;
    m_lastTable = table;
    notifyRegistered(NotifyTypes::equipmentChange, table);
}

// Acts out the end and new start of the server program within the same process. Clients get no
// notice: they lose their outboxes and registrations and have to find the new window. The rig
// object, the log and the control window live on, so tools can go on steering.
void LinkServer::restart()
{
    // Comes first, so that a reply arriving during the steps below is already outdated.
    ++m_generation;
    {
        QMutexLocker lock(&m_clientsMutex);
        for (const Client& c : qAsConst(m_clients)) {
            if (c.outbox) {
                c.outbox->retire();
                // Moved to m_retired as in removeClient, so the restart does not wait for the
                // senders.
                m_retired.push_back(c.outbox);
            }
        }
        m_clients.clear();
    }
    // A new program knows neither the requests in hand nor an open special mode.
    m_rig->cancel();
    // A copy, because ending the mode changes the rig's own record. The slot is closed under the
    // owner and id that opened it, whichever client that was.
    const RigSpecialMode special = m_rig->specialMode();
    if (special.open)
        m_rig->endSpecialMode(special.client, special.id);
    m_rig->flushState();
    const HWND old = windowHandle();
    // The old window goes before the new one opens, so that two windows with the same title never
    // exist side by side.
    delete m_window;
    m_window = nullptr;
    m_windowHandle = 0;
    if (!openServerWindow()) {
        qCCritical(lcHalvServer, "HalvServerProvider: no new server window after the restart");
        // Without a server window no client could reach the server any more, so the program is
        // asked to quit.
        emit quitRequested();
        return;
    }
    m_log.note(QStringLiteral("restarted: window %1 replaced by %2").arg(old, 0, 16).arg(windowHandle(), 0, 16));
    emit windowChanged(windowHandle());
}

namespace {

// The file a "log" or "state" command names, written whole; false (logged) otherwise.
bool writeCommandFile(const QJsonObject& command, const QByteArray& content)
{
    const QString cmd = command.value(QStringLiteral("cmd")).toString();
    const QString path = command.value(QStringLiteral("path")).toString();
    // Unlike the paths given at start, a relative one is refused: it would otherwise depend on the
    // folder this process happens to run in, not on the sender's.
    if (path.isEmpty() || QFileInfo(path).isRelative()) {
        qCWarning(lcHalvServer).noquote() << "HalvServerProvider: the" << cmd << "command needs an absolute \"path\"";
        return false;
    }
    QString why;
    if (!SafeFile::write(path, content, &why)) {
        qCWarning(lcHalvServer).noquote()
            << "HalvServerProvider: cannot write the" << cmd << "to" << path << "-" << why;
        return false;
    }
    return true;
}

} // namespace

// Returns the number of entries written, so 0 means an empty log and -1 a failed write.
long LinkServer::writeLog(const QJsonObject& command)
{
    const QJsonArray entries = m_rig->logJson();
    if (!writeCommandFile(command, QJsonDocument(entries).toJson(QJsonDocument::Compact)))
        return -1;
    // Reached only after the file was written; a failed write leaves the log in place for another
    // try.
    if (command.value(QStringLiteral("clear")).toBool())
        m_rig->clearLog();
    return entries.size();
}

// Takes nothing but copy-data, and here the text alone matters: wParam and dwData are not looked
// at, so a tool needs no window of its own.
bool LinkServer::onControlMessage(const MSG& message, long* result)
{
    if (m_stopped || message.message != WM_COPYDATA)
        return false;
    *result = command(copyDataText(reinterpret_cast<const COPYDATASTRUCT*>(message.lParam)).toUtf8());
    return true;
}

// Runs one JSON command and returns its answer as the result of the message. -1 stands for text
// that is no JSON object, for an unknown command and for a failed file write; most other refusals
// give 0, while some commands pass on a number from the rig.
long LinkServer::command(const QByteArray& json)
{
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcHalvServer).noquote() << "HalvServerProvider: control command is no JSON object:"
                                          << parseError.errorString();
        return -1;
    }
    const QJsonObject o = document.object();
    const QString cmd = o.value(QStringLiteral("cmd")).toString();
    m_log.note(QStringLiteral("control %1").arg(QString::fromUtf8(json)));
    long answer = -1;
    if (cmd == QLatin1String("arm")) {
        answer = m_rig->armFault(o.value(QStringLiteral("fault")).toObject());
    } else if (cmd == QLatin1String("disarm")) {
        answer = m_rig->disarmFault(o.value(QStringLiteral("id")).toInt()) ? 1 : 0;
    } else if (cmd == QLatin1String("clearFaults")) {
        m_rig->clearFaults();
        answer = 1;
    } else if (cmd == QLatin1String("reset")) {
        m_rig->reset();
        answer = 1;
    } else if (cmd == QLatin1String("status")) {
        RigTarget target;
        QString why;
        // setStatus runs only if the target parsed, and both report through the same text, so the
        // warning below names the step that failed.
        answer = RigTarget::parse(o.value(QStringLiteral("target")).toString(), &target, &why)
                         && m_rig->setStatus(target, o.value(QStringLiteral("status")).toObject(), &why)
                     ? 1
                     : 0;
        if (!answer)
            qCWarning(lcHalvServer).noquote() << "HalvServerProvider: status refused:" << why;
    } else if (cmd == QLatin1String("poke")) {
        // What the device holds changed under its clients (a name set at the
        // device itself): bytes written into the target's RAM, flash or both.
        RigTarget target;
        QString why;
        const QJsonValue at = o.value(QStringLiteral("addr"));
        // The address may be a JSON number or a string. Base 0 lets the string choose its
        // notation: 4096, "4096" and "0x1000" all mean 4096, while "010" is octal and means 8. A
        // missing or negative address is refused.
        bool numbered = at.isDouble() && at.toDouble() >= 0;
        qint64 address = numbered ? qint64(at.toDouble()) : -1;
        if (at.isString())
            address = at.toString().toLongLong(&numbered, 0);
        const QByteArray bytes = QByteArray::fromHex(o.value(QStringLiteral("hex")).toString().toLatin1());
        const QString image = o.value(QStringLiteral("image")).toString(QStringLiteral("ram"));
        const bool ram = image == QLatin1String("ram") || image == QLatin1String("both");
        // An image name other than ram, flash or both sets neither flag, and the poke is refused;
        // a missing one means ram.
        const bool flash = image == QLatin1String("flash") || image == QLatin1String("both");
        answer = 0;
        // The upper limit keeps the cast to quint32 below from cutting off high bits: 0x100000000
        // would otherwise become address 0.
        if (RigTarget::parse(o.value(QStringLiteral("target")).toString(), &target, &why) && numbered && address >= 0
            && address <= 0xFFFFFFFFll && !bytes.isEmpty() && (ram || flash)) {
            // An image that was not asked for counts as done. For both, flash is written only
            // after the rig has accepted the RAM write.
            const bool written = (!ram || m_rig->poke(target, quint32(address), bytes, RigStore::Ram))
                                 && (!flash || m_rig->poke(target, quint32(address), bytes, RigStore::Flash));
            answer = written ? 1 : 0;
        }
        if (!answer)
            qCWarning(lcHalvServer).noquote()
                << "HalvServerProvider: poke refused:" << (why.isEmpty() ? QString::fromUtf8(json) : why);
    } else if (cmd == QLatin1String("log")) {
        answer = writeLog(o);
    } else if (cmd == QLatin1String("state")) {
        answer = writeCommandFile(o, m_rig->changesText().toUtf8()) ? 1 : -1;
    } else if (cmd == QLatin1String("clearLog")) {
        m_rig->clearLog();
        answer = 1;
    } else if (cmd == QLatin1String("powerCycle")) {
        m_rig->powerCycle();
        answer = 1;
    } else if (cmd == QLatin1String("flush")) {
        answer = m_rig->flushState() ? 1 : 0;
    } else if (cmd == QLatin1String("equipmentChange")) {
        checkEquipmentTable(true);
        answer = 1;
    } else if (cmd == QLatin1String("clients")) {
        // The lock ends with this branch, before checkEquipmentTable below, which may need the
        // same mutex to notify the clients.
        QMutexLocker lock(&m_clientsMutex);
        answer = 0;
        for (const Client& c : qAsConst(m_clients))
            answer += c.registered ? 1 : 0;
    } else if (cmd == QLatin1String("special")) {
        // Holds or frees the special packet slot as another program would,
        // so that a client's own start is refused while it is held.
        const int id = o.value(QStringLiteral("id")).toInt();
        // Owner -1 differs from the 0 that control() uses for all clients, so the rig can tell
        // this holder from them.
        answer = o.value(QStringLiteral("open")).toBool()
                     ? m_rig->startSpecialMode(-1, id, o.value(QStringLiteral("timeout")).toInt(3))
                     : m_rig->endSpecialMode(-1, id);
    } else if (cmd == QLatin1String("waiting")) {
        answer = m_rig->waitingCount();
    } else if (cmd == QLatin1String("quit")) {
        // Queued, so that this command is answered before the signal goes out.
        QMetaObject::invokeMethod(this, &LinkServer::quitRequested, Qt::QueuedConnection);
        answer = 1;
    } else {
        qCWarning(lcHalvServer).noquote() << "HalvServerProvider: unknown control command" << cmd;
        return -1;
    }
    // An armed topology fault may have changed what the clients should see.
    if (cmd != QLatin1String("equipmentChange"))
        checkEquipmentTable(false);
    return answer;
}
