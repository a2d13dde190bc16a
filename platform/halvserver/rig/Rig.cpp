/*
 * Guards a simulated rig's core with a lock and runs requests to it on a scheduler's thread. A
 * submitted request passes from the scheduler to process() and its outcome goes back the same way;
 * execute() takes the short way on the caller's thread. Changes mark the state dirty and queue a
 * delayed write on a separate save thread. m_fileMutex covers the state file and is taken before
 * m_mutex, which covers the core and the flags; the methods ending in Locked expect m_mutex to be
 * held. Server faults are announced by timers that are set again when the clock or the faults
 * change.
 */
#include "Rig.h"

#include "HalvRigLog.h"
#include "RigBitErrorReads.h"
#include "RigCabinetInfoWindow.h"
#include "RigCoefficientAreas.h"
#include "RigCore.h"
#include "RigEdidBanks.h"
#include "RigProgramFlash.h"
#include "RigFactoryReset.h"
#include "RigReboot.h"
#include "RigGainImageMirror.h"
#include "RigPortLinks.h"
#include "RigVideoProcessor.h"
#include "RigDeviceBackup.h"
#include "RigPortRedundancy.h"
#include "RigStatus.h"
#include "RigJson.h"
#include "RigSaveCardParameters.h"
#include "RigSaveParameters.h"
#include "RigStorePicture.h"
#include "RigScheduler.h"
#include "RigStateFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSemaphore>
#include <QThread>

#include "SafeFile.h"

namespace {

// Applies to each waitServing() call, so stopping the scheduler and then its thread can take up to
// 20 seconds.
constexpr int ShutdownMs = 10000;

// Waits while still delivering queued calls to this thread: a callback on the
// rig's thread may be blocked on one (the test proxy completes that way).
bool waitServing(const std::function<bool(int)>& tryWait)
{
    QDeadlineTimer deadline(ShutdownMs);
    // Tries of 10 ms alternate with the delivery of queued calls; posted events of other types are
    // left for the event loop.
    while (!tryWait(10)) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        if (deadline.hasExpired())
            return false;
    }
    return true;
}

} // namespace

Rig::Rig(QThread* worker, QObject* parent) : QObject(parent), m_core(new RigCore)
{
    m_core->addBehaviour(std::make_shared<RigSaveParameters>());
    m_core->addBehaviour(std::make_shared<RigSaveCardParameters>());
    m_core->addBehaviour(std::make_shared<RigStorePicture>());
    m_core->addBehaviour(std::make_shared<RigFactoryReset>());
    m_core->addBehaviour(std::make_shared<RigReboot>());
    m_core->addBehaviour(std::make_shared<RigGainImageMirror>());
    m_core->addBehaviour(std::make_shared<RigCoefficientAreas>());
    m_core->addBehaviour(std::make_shared<RigCabinetInfoWindow>());
    m_core->addBehaviour(std::make_shared<RigEdidBanks>());
    m_core->addBehaviour(std::make_shared<RigPortLinks>());
    m_core->addBehaviour(std::make_shared<RigVideoProcessor>());
    m_core->addBehaviour(std::make_shared<RigDeviceBackup>());
    m_core->addBehaviour(std::make_shared<RigBitErrorReads>());
    m_core->addBehaviour(std::make_shared<RigPortRedundancy>());
    m_core->addBehaviour(std::make_shared<RigProgramFlash>(RigProgramFlash::ReceivingCards));
    m_core->addBehaviour(std::make_shared<RigProgramFlash>(RigProgramFlash::SendingDevices));
    // Both callbacks take m_mutex themselves, since the scheduler calls them from its own thread.
    m_scheduler = new RigScheduler([this](const RigRequest& r) { return process(r); },
                                   [this] {
                                       QMutexLocker lock(&m_mutex);
                                       return m_core->scale();
                                   });
    // A thread handed in stays the caller's: it is neither started nor stopped here, and the
    // scheduler works only while its event loop runs.
    if (worker) {
        m_thread = worker;
    } else {
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("halvrig"));
        m_ownsThread = true;
    }
    m_scheduler->moveToThread(m_thread);
    if (m_ownsThread)
        m_thread->start();
    m_saveThread = new QThread;
    m_saveThread->setObjectName(QStringLiteral("halvrig-save"));
    // A bare object that lives on the save thread; calls queued to it run there.
    m_saver = new QObject;
    m_saver->moveToThread(m_saveThread);
    m_saveThread->start();
}

Rig::~Rig()
{
    // The scheduler goes first because it can still queue saves, then the save thread, and the
    // last write is made on this thread when nothing else can change the file.
    stopScheduler();
    // A save in progress ends first; one still queued is the write below.
    m_saveThread->quit();
    m_saveThread->wait();
    if (!m_scheduler) { // a scheduler left behind may still queue a save
        delete m_saver;
        delete m_saveThread;
    }
    saveIfDirty();
}

void Rig::stopScheduler()
{
    RigScheduler* s = m_scheduler;
    bool stopped = true;
    // On the scheduler's own thread a wait for deleteLater() would block the very loop that has to
    // carry it out.
    if (s->thread() == QThread::currentThread()) {
        delete s;
    } else {
        // Shared with the lambda, so a scheduler destroyed after the wait has run out still finds
        // its semaphore.
        auto done = std::make_shared<QSemaphore>();
        // Connected without a receiver object, so the release runs directly on the thread that
        // destroys the scheduler and needs no event loop here.
        connect(s, &QObject::destroyed, [done] { done->release(); });
        s->deleteLater();
        stopped = waitServing([done](int ms) { return done->tryAcquire(1, ms); });
    }
    {
        // Cleared under the lock, because the Locked methods test the pointer before they queue
        // anything.
        QMutexLocker lock(&m_mutex);
        m_scheduler = stopped ? nullptr : m_scheduler;
    }
    if (!stopped) {
        qCWarning(lcHalvRig, "rig: the rig thread did not stop; its scheduler is left behind");
        return;
    }
    if (m_ownsThread) {
        m_thread->quit();
        if (waitServing([this](int ms) { return m_thread->wait(ulong(ms)); }))
            delete m_thread;
        else
            qCWarning(lcHalvRig, "rig: the rig thread did not finish");
    }
}

// A relative path counts from the program's directory, not the working directory. The result tells
// whether the description was loaded; a state file that cannot be restored is only logged.
bool Rig::load(const QString& path, QString* error)
{
    const QString absolute = QFileInfo(path).isRelative()
                                 ? QDir(QCoreApplication::applicationDirPath()).filePath(path)
                                 : path;
    RigDescription d;
    QString why;
    if (!RigDescription::fromFile(absolute, &d, &why)) {
        qCWarning(lcHalvRig).noquote() << "rig:" << why;
        RigJson::fail(error, why);
        return false;
    }
    {
        QMutexLocker lock(&m_mutex);
        if (!m_core->load(d, &why)) {
            why = QStringLiteral("%1: %2").arg(absolute, why);
            qCWarning(lcHalvRig).noquote() << "rig:" << why;
            RigJson::fail(error, why);
            return false;
        }
        // A description that names no state file leaves a path attached earlier in use.
        if (!d.stateFile.isEmpty())
            m_statePath = d.stateFile;
        scheduleServerFaultCheckLocked();
    }
    // Called after the lock is released: attachStateFile() takes m_fileMutex first, and holding
    // m_mutex here would turn the order round and could deadlock with a save.
    if (!stateFile().isEmpty())
        attachStateFile(stateFile());
    return true;
}

// The same steps as for a file, with baseDir passed on to the parser.
bool Rig::load(const QJsonObject& description, const QString& baseDir, QString* error)
{
    RigDescription d;
    QString why;
    if (!RigDescription::fromJson(description, baseDir, &d, &why)) {
        qCWarning(lcHalvRig).noquote() << "rig:" << why;
        RigJson::fail(error, why);
        return false;
    }
    {
        QMutexLocker lock(&m_mutex);
        if (!m_core->load(d, &why)) {
            qCWarning(lcHalvRig).noquote() << "rig:" << why;
            RigJson::fail(error, why);
            return false;
        }
        if (!d.stateFile.isEmpty())
            m_statePath = d.stateFile;
        scheduleServerFaultCheckLocked();
    }
    if (!stateFile().isEmpty())
        attachStateFile(stateFile());
    return true;
}

void Rig::reset()
{
    {
        QMutexLocker lock(&m_mutex);
        m_core->reset();
        m_dirty = true;
        scheduleServerFaultCheckLocked();
    }
    // Written at once instead of after the delay, as the whole state has changed.
    writeState(true, nullptr);
}

QString Rig::descriptionPath() const
{
    QMutexLocker lock(&m_mutex);
    return m_core->description().path;
}

RigDescription::Server Rig::serverSettings() const
{
    QMutexLocker lock(&m_mutex);
    return m_core->description().server;
}

// Returns true only if a stored state was taken over. A missing file gives false as well, with the
// reason in why, and the present state is then written as a new file.
bool Rig::attachStateFile(const QString& path, QString* why)
{
    // Held during the read, so that a save cannot replace the file meanwhile.
    QMutexLocker fileLock(&m_fileMutex);
    bool restored = false;
    QString reason;
    {
        QMutexLocker lock(&m_mutex);
        m_statePath = path;
        if (QFileInfo::exists(path)) {
            RigTopology& topology = m_core->topology();
            bool unreadable = false;
            restored = RigStateFile::read(path, m_core->description().fingerprint, &topology, &reason, &unreadable);
            if (!restored)
                qCWarning(lcHalvRig).noquote() << "rig:" << reason << "- starting from the description";
            // The fresh state written below must not replace a state that
            // may be whole behind a passing read error: kept aside, or no
            // state file at all this time.
            QString failed;
            if (unreadable && SafeFile::setAside(path, &failed).isEmpty()) {
                qCWarning(lcHalvRig).noquote() << "rig: the state file" << path << "cannot be set aside (" << failed
                                               << "); the rig's state is not saved";
                // With an empty path later saves do nothing and report success, so the file stays
                // untouched.
                m_statePath.clear();
            }
        } else {
            reason = QStringLiteral("no rig state %1 yet").arg(path);
        }
        // A restored state equals the file and needs no write.
        m_dirty = !restored;
    }
    // writeState() takes this lock itself.
    fileLock.unlock();
    if (!restored)
        writeState(true, nullptr);
    if (why)
        *why = restored ? QString() : reason;
    return restored;
}

QString Rig::stateFile() const
{
    QMutexLocker lock(&m_mutex);
    return m_statePath;
}

// Writes even when nothing has changed since the last save.
bool Rig::flushState(QString* error)
{
    return writeState(false, error);
}

bool Rig::writeState(bool onlyIfDirty, QString* error)
{
    // Held from the snapshot to the end of the write; otherwise two saves could overlap and the
    // older snapshot could land last.
    QMutexLocker fileLock(&m_fileMutex);
    QByteArray fingerprint;
    RigStateFile::Snapshot stores;
    QString path;
    {
        // Only the snapshot holds up the requests: the text is made from it.
        QMutexLocker lock(&m_mutex);
        // Cleared before the snapshot is taken, so a change made during the write queues a save of
        // its own.
        m_saveQueued = false;
        path = m_statePath;
        // No state file, or nothing to save, counts as success.
        if (path.isEmpty() || (onlyIfDirty && !m_dirty))
            return true;
        fingerprint = m_core->description().fingerprint;
        stores = RigStateFile::snapshot(m_core->topology());
        // Cleared together with the snapshot and not after the write, which would wipe the mark of
        // a change made in between.
        m_dirty = false;
    }
    const QByteArray content = RigStateFile::serialise(fingerprint, stores);
    QString why;
    if (!RigStateFile::write(path, content, &why)) {
        qCWarning(lcHalvRig).noquote() << "rig:" << why;
        RigJson::fail(error, why);
        QMutexLocker lock(&m_mutex);
        // The state counts as unsaved again. No retry is queued here; the next change, flush or
        // the destructor writes it.
        m_dirty = true;
        return false;
    }
    return true;
}

void Rig::saveIfDirty()
{
    writeState(true, nullptr);
}

void Rig::markDirtyLocked()
{
    m_dirty = true;
    // One save is queued at a time. The delay runs from the first change and later ones do not
    // extend it, so ten changes within it end in one write and a steady stream of changes is still
    // saved.
    if (m_statePath.isEmpty() || m_saveQueued || !m_scheduler)
        return;
    m_saveQueued = true;
    // Written on a thread of its own: a save takes milliseconds, which the
    // replies due meanwhile must not wait for.
    m_scheduler->runLater(SaveDebounceMs, [this] {
        QMetaObject::invokeMethod(m_saver, [this] { saveIfDirty(); }, Qt::QueuedConnection);
    });
}

// Runs on the scheduler's thread for submitted requests and on the caller's for execute(); the
// lock lets one request at a time reach the core.
RigOutcome Rig::process(const RigRequest& request)
{
    QMutexLocker lock(&m_mutex);
    RigOutcome outcome = m_core->process(request);
    if (outcome.changed)
        markDirtyLocked();
    return outcome;
}

void Rig::submit(const RigRequest& request, Callback callback)
{
    m_scheduler->enqueue(request, std::move(callback));
}

bool Rig::refuses(const RigRequest& request)
{
    QMutexLocker lock(&m_mutex);
    return m_core->takeRefusal(request);
}

QVector<RigReply> Rig::executeAll(const RigRequest& request)
{
    return process(request).replies;
}

RigReply Rig::execute(const RigRequest& request)
{
    const QVector<RigReply> replies = executeAll(request);
    if (!replies.isEmpty())
        return replies.first();
    // A request that brings no reply is answered with CommPending under its own serial, so the
    // caller can tell it from a finished one.
    RigReply none;
    none.serial = request.serial;
    none.commResult = RigReply::CommPending;
    return none;
}

// Answers the requests that still wait in the scheduler for this port and client, and returns
// their number. Each gets a forced-cancel reply, an entry in the core's log and its callback.
int Rig::cancel(const QString& port, qint64 clientId)
{
    const QVector<RigScheduler::Waiting> taken = m_scheduler->takeWaiting(port, clientId);
    for (const RigScheduler::Waiting& w : taken) {
        RigReply reply;
        reply.serial = w.request.serial;
        reply.commResult = RigReply::CommForcedCancel;
        // A write reports the size of its payload, a read the length it asked for: a cancelled
        // read of 256 bytes reports 256.
        reply.replyLength = w.request.isWrite() ? w.request.payloadSize() : w.request.length;
        if (w.request.kind == RigRequest::File)
            reply.filePath = w.request.filePath;
        {
            QMutexLocker lock(&m_mutex);
            m_core->logCancelled(w.request, reply);
        }
        // Outside the lock, since a callback may call into the rig again.
        m_scheduler->deliver(w.callback, {reply});
    }
    return taken.size();
}

int Rig::waitingCount() const
{
    return m_scheduler->waitingCount();
}

int Rig::pendingCount() const
{
    return m_scheduler->pendingCount();
}

// The copy is made while the lock is held, so the caller can read it at leisure while requests go
// on.
RigTopology Rig::topology() const
{
    QMutexLocker lock(&m_mutex);
    return m_core->topology();
}

QString Rig::equipmentTableText() const
{
    QMutexLocker lock(&m_mutex);
    return m_core->topology().equipmentTableText();
}

QVector<RigLogEntry> Rig::log() const
{
    QMutexLocker lock(&m_mutex);
    return m_core->log();
}

QJsonArray Rig::logJson() const
{
    QJsonArray out;
    // Works on the copy log() returns, so the conversion does not hold up requests.
    for (const RigLogEntry& e : log())
        out.append(e.toJson());
    return out;
}

void Rig::powerCycle()
{
    {
        QMutexLocker lock(&m_mutex);
        m_core->powerCycle();
        m_dirty = true;
    }
    writeState(true, nullptr);
}

void Rig::clearLog()
{
    QMutexLocker lock(&m_mutex);
    m_core->clearLog();
}

void Rig::setLogLimit(int entries)
{
    QMutexLocker lock(&m_mutex);
    m_core->setLogLimit(entries);
}

void Rig::setLogBounds(qint64 bytes, qint64 ageMs)
{
    QMutexLocker lock(&m_mutex);
    m_core->setLogBounds(bytes, ageMs);
}

qint64 Rig::logBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_core->logBytes();
}

QByteArray Rig::peek(const RigTarget& target, quint32 address, int length, RigStore::Image image) const
{
    QMutexLocker lock(&m_mutex);
    const RigTopology& topology = m_core->topology();
    const RigStore* store = topology.store(target);
    if (store)
        return store->image(image).read(address, length);
    const int p = topology.portIndex(target.port);
    // A device the rig has but keeps no store for reads as zeros: a length of 4 gives four zero
    // bytes and a negative length none. A card without a store gives an empty array and a warning.
    if (!target.isCard() && target.device >= 0 && target.device < topology.deviceCount(p))
        return QByteArray(qMax(0, length), '\0');
    qCWarning(lcHalvRig).noquote() << "rig: peek at" << target.toString() << "which the rig does not have";
    return QByteArray();
}

// Writes straight into the chosen image without a request, and queues a save as a request's change
// would.
bool Rig::poke(const RigTarget& target, quint32 address, const QByteArray& bytes, RigStore::Image image)
{
    QMutexLocker lock(&m_mutex);
    RigStore* store = m_core->topology().store(target, true);
    if (!store) {
        qCWarning(lcHalvRig).noquote() << "rig: poke at" << target.toString() << "which the rig does not have";
        return false;
    }
    store->image(image).write(address, bytes);
    markDirtyLocked();
    return true;
}

bool Rig::setStatus(const RigTarget& target, const QJsonObject& status, QString* error)
{
    QVector<RigStatus::Write> writes;
    // Encoded in full before the lock and the first write, so a faulty status changes nothing.
    const bool encoded = target.isCard() ? RigStatus::cardWrites(status, &writes, error)
                                         : RigStatus::deviceWrites(status, &writes, error);
    if (!encoded)
        return false;
    QMutexLocker lock(&m_mutex);
    RigStore* store = m_core->topology().store(target, true);
    if (!store) {
        RigJson::fail(error, QStringLiteral("no target %1 in the rig").arg(target.toString()));
        return false;
    }
    for (const RigStatus::Write& w : writes)
        store->ram.write(w.address, w.bytes);
    markDirtyLocked();
    return true;
}

QString Rig::dumpText() const
{
    QMutexLocker lock(&m_mutex);
    m_core->topology();
    return m_core->dumpText();
}

// Lists differing runs of bytes as JSON, one entry per line: "blobs" compares RAM with the factory
// image, "flash" compares flash with RAM. It works on a copy of the topology, so requests are not
// held up.
QString Rig::changesText() const
{
    const RigTopology topo = topology();
    const auto entries = [&topo](RigStore::Image image, RigStore::Image base) {
        QStringList lines;
        for (const RigTarget& target : topo.targets()) {
            const RigStore* store = topo.store(target);
            if (!store)
                continue;
            for (const auto& run : store->image(image).differences(store->image(base))) {
                // Addresses are padded to eight hex digits, so 4096 becomes "0x00001000".
                const QJsonObject entry{{QStringLiteral("target"), target.toString()},
                                        {QStringLiteral("addr"),
                                         QStringLiteral("0x%1").arg(run.first, 8, 16, QLatin1Char('0'))},
                                        {QStringLiteral("hex"), QString::fromLatin1(run.second.toHex())}};
                lines << QStringLiteral("  ") + QString::fromUtf8(QJsonDocument(entry).toJson(QJsonDocument::Compact));
            }
        }
        return lines.join(QStringLiteral(",\n"));
    };
    return QStringLiteral("{\"blobs\": [\n%1\n],\n\"flash\": [\n%2\n]}")
        .arg(entries(RigStore::Ram, RigStore::Factory), entries(RigStore::Flash, RigStore::Ram));
}

void Rig::setClockScale(double scale)
{
    QMutexLocker lock(&m_mutex);
    m_core->setScale(scale);
    // Timers already set were reckoned with the old scale, so a new one is needed; an old one that
    // fires early finds nothing due.
    scheduleServerFaultCheckLocked();
}

double Rig::clockScale() const
{
    QMutexLocker lock(&m_mutex);
    return m_core->scale();
}

qint64 Rig::clockMs() const
{
    QMutexLocker lock(&m_mutex);
    return m_core->now();
}

void Rig::advanceClock(qint64 ms)
{
    QMutexLocker lock(&m_mutex);
    m_core->advance(ms);
    // The jump may have carried the clock past a fault's time.
    scheduleServerFaultCheckLocked();
}

void Rig::setFastMissing(bool fast)
{
    QMutexLocker lock(&m_mutex);
    m_core->fastMissing = fast;
}

bool Rig::fastMissing() const
{
    QMutexLocker lock(&m_mutex);
    return m_core->fastMissing;
}

void Rig::setLatency(double baseMs, double bytesPerMs)
{
    QMutexLocker lock(&m_mutex);
    // Negative values are taken as 0.
    m_core->latencyBaseMs = qMax(0.0, baseMs);
    m_core->bytesPerMs = qMax(0.0, bytesPerMs);
}

// Returns the fault's number, or 0 when the core refuses it.
int Rig::armFault(const RigFault& fault, QString* error)
{
    QMutexLocker lock(&m_mutex);
    QString why;
    const int id = m_core->arm(fault, &why);
    if (id == 0) {
        qCWarning(lcHalvRig).noquote() << "rig: fault refused:" << why;
        RigJson::fail(error, why);
        return 0;
    }
    if (fault.isServerFault())
        scheduleServerFaultCheckLocked();
    return id;
}

// 0 stands for a description that cannot be parsed as well as for a fault the core refuses.
int Rig::armFault(const QJsonObject& fault, QString* error)
{
    RigFault f;
    QString why;
    if (!RigFault::fromJson(fault, clockMs(), &f, &why)) {
        qCWarning(lcHalvRig).noquote() << "rig: fault refused:" << why;
        RigJson::fail(error, why);
        return 0;
    }
    return armFault(f, error);
}

bool Rig::disarmFault(int id)
{
    QMutexLocker lock(&m_mutex);
    return m_core->disarm(id);
}

void Rig::clearFaults()
{
    QMutexLocker lock(&m_mutex);
    m_core->clearFaults();
}

QVector<RigFault> Rig::faults() const
{
    QMutexLocker lock(&m_mutex);
    return m_core->faults();
}

QVector<RigFault> Rig::serverFaults() const
{
    QVector<RigFault> out;
    for (const RigFault& f : faults()) {
        if (f.isServerFault())
            out.append(f);
    }
    return out;
}

QVector<RigFault> Rig::takeDueServerFaults()
{
    QMutexLocker lock(&m_mutex);
    return m_core->takeDueServerFaults();
}

bool Rig::answerHandshake()
{
    QMutexLocker lock(&m_mutex);
    return m_core->answerHandshake();
}

int Rig::handshakeMissesLeft() const
{
    QMutexLocker lock(&m_mutex);
    return m_core->handshakeMissesLeft();
}

void Rig::scheduleServerFaultCheckLocked()
{
    if (!m_scheduler)
        return;
    // Emitted from the scheduler and not here, because the caller holds m_mutex and a receiver may
    // call into the rig.
    if (m_core->hasDueServerFaults())
        m_scheduler->runLater(0, [this] { emit serverFaultsDue(); });
    scheduleNextServerFaultLocked();
}

void Rig::scheduleNextServerFaultLocked()
{
    const qint64 next = m_core->nextServerFaultAt();
    // A negative time means that no server fault lies ahead.
    if (next < 0 || !m_scheduler)
        return;
    // The scale is real time per rig time: a fault at 5000 with the clock at 2000 and a scale of
    // 0.5 is 1500 ms away. The extra millisecond makes up for the cut fraction, so the check does
    // not come too early.
    const double realMs = double(next - m_core->now()) * m_core->scale();
    m_scheduler->runLater(qint64(realMs) + 1, [this] { checkServerFaults(); });
}

void Rig::checkServerFaults()
{
    QMutexLocker lock(&m_mutex);
    const bool due = m_core->hasDueServerFaults();
    // Sets the next timer before the signal goes out, whether or not a fault is due now.
    scheduleNextServerFaultLocked();
    // A receiver is likely to fetch the faults with takeDueServerFaults(), which takes this lock.
    lock.unlock();
    if (due)
        emit serverFaultsDue();
}

int Rig::startSpecialMode(qint64 clientId, int id, int timeout)
{
    QMutexLocker lock(&m_mutex);
    return m_core->special.start(clientId, id, timeout);
}

int Rig::endSpecialMode(qint64 clientId, int id)
{
    QMutexLocker lock(&m_mutex);
    return m_core->special.end(clientId, id);
}

RigSpecialMode Rig::specialMode() const
{
    QMutexLocker lock(&m_mutex);
    return m_core->special;
}

void Rig::addBehaviour(const std::shared_ptr<RigBehaviour>& behaviour)
{
    // The lock keeps the set of behaviours from changing while a request is processed.
    QMutexLocker lock(&m_mutex);
    m_core->addBehaviour(behaviour);
}
