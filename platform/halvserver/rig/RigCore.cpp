/*
 * Simulates the rig behind a client: each request is run against the topology's memory and yields
 * replies with a delay, which the caller has to apply. process() first collects the matching
 * faults, then validates the request, finds the stores it reaches, lets the registered behaviours
 * act around the memory access, and finally shapes and logs the reply. A scaled rig clock drives
 * fault times and log stamps, while log entries age by real time. Armed faults are shared state:
 * requests, handshakes and server polls use up their counts. load() must succeed before requests
 * can find anything.
 */
#include "RigCore.h"

#include "RigBehaviourContext.h"
#include "RigJson.h"
#include "RigStorePicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtEndian>

#include <cmath>

namespace {

// Relative paths are resolved against the program's directory, not the working directory. An empty
// path stays empty, so that process() can still report it as an error.
QString localPath(const QString& path)
{
    if (path.isEmpty() || QFileInfo(path).isAbsolute())
        return path;
    return QDir(QCoreApplication::applicationDirPath()).filePath(path);
}

} // namespace

// The timer must run before anything else, as now(), load() and the log ages all measure from it.
RigCore::RigCore()
{
    m_real.start();
}

bool RigCore::load(const RigDescription& description, QString* error)
{
    // Builds into a local topology, so a description that fails leaves the loaded rig, its faults
    // and its log as they were.
    RigTopology topology;
    if (!RigTopology::build(description, &topology, error))
        return false;
    m_description = description;
    m_topology = topology;
    fastMissing = description.fastMissing;
    latencyBaseMs = description.latencyBaseMs;
    bytesPerMs = description.bytesPerMs;
    m_faults.clear();
    clearLog();
    special = RigSpecialMode();
    m_scale = description.clockScale;
    // Rig time restarts at 0 with each load. Fault ids do not restart, so an id from before the
    // load cannot name a new fault.
    m_baseRigMs = 0;
    m_baseRealNs = m_real.nsecsElapsed();
    arm(description.faults);
    return true;
}

// Restores memory and faults from the kept description. The clock, its scale and the latency
// settings are left alone, so fault times still count from the last load().
void RigCore::reset()
{
    QString ignored;
    RigTopology::build(m_description, &m_topology, &ignored);
    m_faults.clear();
    clearLog();
    special = RigSpecialMode();
    arm(m_description.faults);
}

void RigCore::arm(const QVector<RigFault>& faults)
{
    // Works on copies: the description keeps its original counts and reset() can arm the same
    // faults in full again.
    for (RigFault f : faults) {
        f.id = ++m_nextFaultId;
        m_faults.append(f);
    }
}

// The overlay depends on which faults are active at this moment, so it is worked out again on each
// access instead of only when a fault is armed.
RigTopology& RigCore::topology()
{
    m_topology.setOverlay(RigTopology::overlayFromFaults(m_faults, now()));
    return m_topology;
}

// The scale is real milliseconds per rig millisecond: at 0.5, 100 real ms count as 200 rig ms; at
// 2, 101 real ms count as 50.
qint64 RigCore::now() const
{
    const double realMs = double(m_real.nsecsElapsed() - m_baseRealNs) / 1.0e6;
    return m_baseRigMs + qint64(std::floor(realMs / m_scale));
}

void RigCore::setScale(double scale)
{
    // The time so far is fixed under the old scale before the new one is set. Without this the
    // elapsed real time would be converted again and the clock would jump.
    const qint64 at = now();
    m_baseRigMs = at;
    m_baseRealNs = m_real.nsecsElapsed();
    m_scale = qBound(0.001, scale, 1000.0);
}

// Negative steps are ignored, so this cannot turn the clock back. Log ages do not move with it.
void RigCore::advance(qint64 ms)
{
    m_baseRigMs += qMax<qint64>(0, ms);
}

int RigCore::arm(RigFault fault, QString* error)
{
    // 0 means refused, with the reason left to checkFault(); ids are incremented before use so
    // that 0 stays free for this.
    if (!m_topology.checkFault(fault, error))
        return 0;
    fault.id = ++m_nextFaultId;
    fault.matched = 0;
    fault.fired = 0;
    m_faults.append(fault);
    return fault.id;
}

bool RigCore::disarm(int id)
{
    for (int i = 0; i < m_faults.size(); ++i) {
        if (m_faults.at(i).id == id) {
            m_faults.remove(i);
            return true;
        }
    }
    return false;
}

void RigCore::clearFaults()
{
    m_faults.clear();
}

// Takes one count from each due server fault and returns copies, which carry the count left after
// this call. A negative count means without limit, so such a fault is returned on each call while
// active. Spent faults stay in the list with count 0. Handshake misses are left to
// answerHandshake().
QVector<RigFault> RigCore::takeDueServerFaults()
{
    QVector<RigFault> due;
    const qint64 t = now();
    for (RigFault& f : m_faults) {
        if (!f.isServerFault() || f.kind == RigFault::HandshakeMiss || !f.isActive(t) || f.count == 0)
            continue;
        if (f.count > 0)
            --f.count;
        ++f.fired;
        due.append(f);
    }
    return due;
}

// False means the handshake goes unanswered. One handshake uses one count of the first active
// fault only, so two active faults with counts 2 and 3 give five misses in a row.
bool RigCore::answerHandshake()
{
    const qint64 t = now();
    for (RigFault& f : m_faults) {
        if (f.kind == RigFault::HandshakeMiss && f.isActive(t) && f.count != 0) {
            if (f.count > 0)
                --f.count;
            ++f.fired;
            return false;
        }
    }
    return true;
}

// Includes faults whose time has not come yet; -1 stands for no limit.
int RigCore::handshakeMissesLeft() const
{
    int left = 0;
    for (const RigFault& f : m_faults) {
        if (f.kind == RigFault::HandshakeMiss) {
            if (f.count < 0)
                return -1;
            left += f.count;
        }
    }
    return left;
}

// The earliest time strictly after now, or -1 if nothing is waiting. Faults already due are not
// considered here; hasDueServerFaults() reports those.
qint64 RigCore::nextServerFaultAt() const
{
    qint64 next = -1;
    const qint64 t = now();
    for (const RigFault& f : m_faults) {
        if (f.isServerFault() && f.kind != RigFault::HandshakeMiss && f.count != 0 && f.atMs > t)
            next = next < 0 ? f.atMs : qMin(next, f.atMs);
    }
    return next;
}

// Applies the same conditions as takeDueServerFaults() but uses up no count, so it can be polled
// freely. The two must be kept in step.
bool RigCore::hasDueServerFaults() const
{
    const qint64 t = now();
    for (const RigFault& f : m_faults) {
        if (f.isServerFault() && f.kind != RigFault::HandshakeMiss && f.count != 0 && f.isActive(t))
            return true;
    }
    return false;
}

// Merges all faults that fire for one request into a single set of effects and notes each for the
// log. Refusals are left out, as takeRefusal() handles them.
RigCore::Effects RigCore::collectFaults(const RigRequest& request, qint64 t, QStringList* fired)
{
    Effects fx;
    for (RigFault& f : m_faults) {
        // take() stands last because it is the fault's own bookkeeping: it must see only requests
        // that are active and selected.
        if (!f.isRequestFault() || f.kind == RigFault::Refuse || !f.isActive(t) || !f.select.matches(request)
            || !f.take())
            continue;
        fired->append(QStringLiteral("#%1 %2").arg(f.id).arg(RigFault::kindName(f.kind)));
        switch (f.kind) {
        case RigFault::Silence:
            fx.silence = true;
            break;
        case RigFault::Reply:
            // Negative fields are unset and leave the value of an earlier fault; where two faults
            // set the same field, the later one wins.
            if (f.comm >= 0)
                fx.comm = f.comm;
            if (f.ack >= 0)
                fx.ack = f.ack;
            if (f.pack >= 0)
                fx.pack = f.pack;
            break;
        case RigFault::ShortReply:
            // A fixed size replaces an earlier one, while amounts add up: two faults cutting 2 and
            // 3 bytes cut 5.
            if (f.size >= 0)
                fx.shortSize = f.size;
            else
                fx.shortBy += f.by;
            break;
        case RigFault::LongReply:
            fx.longBy += f.by;
            break;
        case RigFault::CountMismatch:
            fx.countBy += f.by;
            break;
        case RigFault::Late:
            fx.late = true;
            fx.lateMs = qMax(fx.lateMs, f.lateMs);
            break;
        case RigFault::Duplicate:
            fx.duplicate = true;
            break;
        default:
            break;
        }
    }
    return fx;
}

// Finds the stores a request reaches. A read stops at the first match, while a write gathers every
// one. ackedByDevice tells process() that a sending card accepted a card wildcard, even if no card
// was found behind it. The port name must have been checked before.
bool RigCore::resolve(const RigRequest& r, QVector<Hit>* hits, bool* ackedByDevice)
{
    *ackedByDevice = false;
    const int p = m_topology.portIndex(r.portName);
    QVector<int> devices;
    if (r.desAddr == RigRequest::AllDevices) {
        for (int d = 0; d < m_topology.deviceCount(p); ++d)
            devices.append(d);
    } else {
        devices.append(r.desAddr);
    }
    const bool firstOnly = !r.isWrite();
    // With a backup path the same card can be reachable from two sides. Each store is taken once,
    // or a broadcast would run the behaviours twice for one card and, for example, append an area
    // record twice.
    QSet<RigStore*> seen;
    for (const int d : devices) {
        if (!m_topology.deviceReachable(p, d))
            continue;
        const RigModel* model = m_topology.deviceModel(p, d);
        // Any type but 1 addresses the device's own space, so outputs and card index play no part.
        if (r.deviceType != 1) {
            Hit hit;
            hit.target = RigTarget::deviceSpace(r.portName, d, r.deviceType);
            hit.store = m_topology.deviceStore(p, d, r.deviceType, r.isWrite());
            hit.model = model;
            hits->append(hit);
            if (firstOnly)
                return true;
            continue;
        }
        // A sending card passes card wildcards on without knowing who listens.
        if (r.outputPort == RigRequest::AllOutputs || r.cardIndex == RigRequest::AllCards)
            *ackedByDevice = true;
        QVector<int> outputs;
        if (r.outputPort == RigRequest::AllOutputs) {
            for (int o = 0; o < model->outputs; ++o)
                outputs.append(o);
        } else {
            outputs.append(r.outputPort);
        }
        for (const int o : outputs) {
            const RigTopology::Route route = m_topology.route(p, d, o);
            for (const int place : m_topology.reachablePlaces(p, d, o)) {
                if (r.cardIndex != RigRequest::AllCards && place != r.cardIndex)
                    continue;
                RigStore* store = m_topology.cardStore(route.port, route.device, route.chain, place);
                if (seen.contains(store))
                    continue;
                seen.insert(store);
                // The hit is named after the chain the route leads to, not after the device and
                // output asked, so a card keeps one target name whichever side reached it.
                const RigTopology::Port& chainPort = m_topology.ports().at(route.port);
                const RigTopology::Chain& chain = chainPort.devices.at(route.device).chains.at(route.chain);
                Hit hit;
                hit.target = RigTarget::cardSpace(chainPort.name, route.device, chain.output, place);
                hit.store = store;
                hit.model = m_topology.model(chain.model);
                hits->append(hit);
                if (firstOnly)
                    return true;
            }
        }
    }
    return !hits->isEmpty();
}

// Each path through here leaves exactly one log entry. The returned delay is relative to now in
// rig milliseconds.
RigOutcome RigCore::process(const RigRequest& incoming)
{
    const qint64 t = now();
    RigRequest r = incoming;
    if (r.broadcast)
        r.desAddr = RigRequest::AllDevices;
    // Reachability must reflect the faults active at t before resolve() asks for it.
    m_topology.setOverlay(RigTopology::overlayFromFaults(m_faults, t));

    RigLogEntry entry;
    // The log keeps the request as it came, so neither the widened broadcast address nor the
    // content of a file to be written appears there.
    entry.request = incoming;
    entry.atMs = t;
    RigOutcome out;
    const qint64 timeout = qMax(0, r.timeoutMs);

    RigReply reply;
    reply.serial = r.serial;
    reply.replyLength = r.isWrite() ? r.payloadSize() : r.length;
    if (r.kind == RigRequest::File)
        reply.filePath = r.filePath;

    const auto respond = [&](const RigReply& rp, qint64 delay) {
        out.replies = {rp};
        out.delayMs = delay;
        entry.replies = out.replies;
        entry.replyAtMs = t + delay;
        appendLog(entry);
        return out;
    };
    const auto failComm = [&](int comm, qint64 delay) {
        RigReply rp = reply;
        rp.commResult = comm;
        return respond(rp, delay);
    };
    const auto failPack = [&](int pack, qint64 delay) {
        RigReply rp = reply;
        rp.packResult = pack;
        return respond(rp, delay);
    };
    // An absent target normally costs the caller the full timeout; fastMissing reports it at once.
    const qint64 missingDelay = fastMissing ? 0 : timeout;

    // Faults are taken before the checks below, so a request that fails by itself still uses up
    // their counts.
    const Effects fx = collectFaults(r, t, &entry.faults);
    // Silence overrides all other effects: no reply at all, and memory is not touched.
    if (fx.silence) {
        out.delayMs = timeout;
        entry.replyAtMs = t + timeout;
        appendLog(entry);
        return out;
    }
    // Memory-data packages are never built by the client library.
    if (r.kind == RigRequest::Memory)
        return failPack(RigReply::PackFailure, 0);
    if (m_topology.portIndex(r.portName) < 0)
        return failComm(RigReply::CommPortErr, 0);
    if (!r.isWrite() && (r.length < 1 || r.length > MaxReadLength))
        return failComm(RigReply::CommLengthErr, 0);

    // A file write reads its local file before anything goes out.
    if (r.isWrite() && r.kind == RigRequest::File) {
        const QString path = localPath(r.filePath);
        QFileInfo info(path);
        if (path.isEmpty() || !info.exists())
            return failPack(RigReply::PackFileNoExist, 0);
        QFile file(path);
        // An offset equal to the file size is allowed and writes zero bytes; one beyond it is a
        // read failure.
        if (info.isDir() || !file.open(QIODevice::ReadOnly) || r.fileOffset < 0 || r.fileOffset > file.size()
            || !file.seek(r.fileOffset))
            return failPack(RigReply::PackFileReadFailure, 0);
        r.data = file.readAll();
        // readAll() has no error result of its own, so a short read shows only in the size.
        if (r.data.size() != file.size() - r.fileOffset)
            return failPack(RigReply::PackFileReadFailure, 0);
    }

    QVector<Hit> hits;
    bool ackedByDevice = false;
    // A write with a card wildcard succeeds once a sending card took it, even with no card
    // listening. A read has no such exception, so from here on it has at least one hit.
    if (!resolve(r, &hits, &ackedByDevice) && !(r.isWrite() && ackedByDevice))
        return failComm(RigReply::CommTimeout, missingDelay);

    const int wireBytes = r.isWrite() ? r.data.size() : r.length;
    // With a base of 2 ms and 100 bytes per ms, 250 bytes take 4.5 ms, rounded up to 5. A rate of
    // zero or less means size costs nothing.
    const double latency = latencyBaseMs + (bytesPerMs > 0.0 ? double(wireBytes) / bytesPerMs : 0.0);
    const qint64 latencyMs = qint64(std::ceil(latency));
    // Too slow for the caller: it fails before any memory changes. A latency equal to the timeout
    // still passes.
    if (latencyMs > timeout)
        return failComm(RigReply::CommTimeout, timeout);

    // An injected error code answers here, before the memory access, so a failed write leaves no
    // trace. Success codes alone do not count as a fault and let the request run on.
    const bool codeFault = (fx.comm >= 0 && fx.comm != RigReply::CommOk) || fx.ack > 0 || fx.pack > 0;
    if (codeFault) {
        RigReply rp = reply;
        if (fx.comm >= 0)
            rp.commResult = fx.comm;
        if (fx.ack >= 0)
            rp.ackCode = quint32(fx.ack);
        if (fx.pack >= 0)
            rp.packResult = fx.pack;
        // An injected timeout waits as long as a real missing target would.
        return respond(rp, rp.commResult == RigReply::CommTimeout ? missingDelay : latencyMs);
    }

    qint64 behaviourDelay = 0;
    if (r.isWrite()) {
        for (const Hit& hit : hits) {
            bool held = false;
            for (const auto& b : m_behaviours) {
                if (!b->covers(hit.model->kind, r.deviceType, r.address, r.data.size()))
                    continue;
                RigBehaviourContext context(m_topology, r, hit.target, *hit.model, t);
                // holdsWrite() stands on the left so that each covering behaviour is asked, even
                // after an earlier one has held the write.
                held = b->holdsWrite(context) || held;
            }
            // A held write does not reach RAM here; written() below is still called for it. For
            // other writes the bytes are in place by then, and behaviours may rely on that.
            if (!held)
                hit.store->ram.write(r.address, r.data);
            out.changed = true;
            for (const auto& b : m_behaviours) {
                if (!b->covers(hit.model->kind, r.deviceType, r.address, r.data.size()))
                    continue;
                RigBehaviourContext context(m_topology, r, hit.target, *hit.model, t);
                b->written(context);
                // The slowest behaviour decides; delays of several behaviours or cards do not add
                // up.
                behaviourDelay = qMax(behaviourDelay, context.replyDelay());
            }
        }
        if (r.kind == RigRequest::Data) {
            reply.data = r.data;
            reply.dataLength = r.data.size();
        }
    } else {
        const Hit& hit = hits.first();
        // A device space may have no store on a read and then answers zeros.
        QByteArray data = hit.store ? hit.store->ram.read(r.address, r.length) : QByteArray(r.length, '\0');
        for (const auto& b : m_behaviours) {
            if (!b->covers(hit.model->kind, r.deviceType, r.address, r.length))
                continue;
            RigBehaviourContext context(m_topology, r, hit.target, *hit.model, t);
            // Behaviours see and may change the bytes in registration order, each getting the
            // result of the one before. Length faults come afterwards, so behaviours work on the
            // full read.
            b->reading(context, data);
            behaviourDelay = qMax(behaviourDelay, context.replyDelay());
        }
        // A fixed size beats a cut by amount, and padding comes after either: 10 bytes with size 4
        // and 2 extra end up as 6.
        if (fx.shortSize >= 0)
            data.truncate(fx.shortSize);
        else if (fx.shortBy > 0)
            data.chop(fx.shortBy);
        if (fx.longBy > 0)
            data.append(QByteArray(fx.longBy, '\0'));
        if (r.kind == RigRequest::File) {
            QFile file(localPath(r.filePath));
            // Opening truncates the file, so an earlier result is lost even if writing then fails.
            // Unbuffered mode lets write() itself report an error.
            if (r.filePath.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
                return failPack(RigReply::PackFileCreatFailure, latencyMs);
            if (file.write(data) != data.size() || !file.flush()) {
                file.close();
                return failPack(RigReply::PackFileWriteFailure, latencyMs);
            }
        } else {
            reply.data = data;
            // A count mismatch alters only the reported length: 16 bytes with countBy 2 are
            // reported as 18.
            reply.dataLength = data.size() + fx.countBy;
        }
    }

    qint64 delay = latencyMs + behaviourDelay;
    // This check can come only after the behaviours have set their delays. A write that times out
    // here has already changed memory, unlike one stopped by the latency check above.
    if (delay > timeout)
        return failComm(RigReply::CommTimeout, timeout);
    // Set after the timeout check on purpose: a late reply has to arrive past the timeout instead
    // of being turned into one.
    if (fx.late)
        delay = timeout + fx.lateMs;
    respond(reply, delay);
    if (fx.duplicate) {
        out.replies.append(reply);
        // respond() has already logged a single reply. The entry's old cost is taken off before
        // the change and the new one added after it, or m_logBytes would drift from the sum of the
        // entries.
        m_logBytes -= entryCost(m_log.last());
        m_log.last().replies = out.replies;
        m_logBytes += entryCost(m_log.last());
    }
    return out;
}

void RigCore::logCancelled(const RigRequest& request, const RigReply& reply)
{
    RigLogEntry entry;
    entry.request = request;
    entry.replies = {reply};
    entry.atMs = entry.replyAtMs = now();
    entry.cancelled = true;
    appendLog(entry);
}

// Each matching refusal fault is taken, not just the first. If none fires, nothing is logged and
// the request is still to be processed.
bool RigCore::takeRefusal(const RigRequest& request)
{
    const qint64 t = now();
    RigLogEntry entry;
    for (RigFault& f : m_faults) {
        if (f.kind != RigFault::Refuse || !f.isActive(t) || !f.select.matches(request) || !f.take())
            continue;
        entry.faults.append(QStringLiteral("#%1 %2").arg(f.id).arg(RigFault::kindName(f.kind)));
    }
    if (entry.faults.isEmpty())
        return false;
    entry.request = request;
    entry.atMs = entry.replyAtMs = t;
    entry.refused = true;
    appendLog(entry);
    return true;
}

// The entries, their real times and the byte total describe the same list and must be changed
// together.
void RigCore::clearLog()
{
    m_log.clear();
    m_logRealMs.clear();
    m_logBytes = 0;
}

// Both bounds are at least 1, and tighter ones take effect at once.
void RigCore::setLogBounds(qint64 bytes, qint64 ageMs)
{
    m_logBytesLimit = qMax<qint64>(1, bytes);
    m_logAgeMs = qMax<qint64>(1, ageMs);
    trimLog();
}

// Strings count two bytes per UTF-16 unit. For 1000 data bytes on a four-letter port, echoed in
// one reply, with no tag, path or fault: 320 + 1000 + 8 + 1000 = 2328. The result must be the same
// when an entry is added and when it is dropped, so a logged entry may not change without
// correcting the total.
qint64 RigCore::entryCost(const RigLogEntry& entry)
{
    // Measured on small requests: an entry's containers and texts take
    // about this much besides its data.
    constexpr qint64 EntryOverhead = 320;
    qint64 cost = EntryOverhead + entry.request.data.size()
                  + 2 * (entry.request.portName.size() + entry.request.tag.size() + entry.request.filePath.size());
    for (const RigReply& reply : entry.replies)
        cost += reply.data.size() + 2 * reply.filePath.size();
    for (const QString& fault : entry.faults)
        cost += 2 * fault.size();
    return cost;
}

void RigCore::appendLog(RigLogEntry entry)
{
    // The cost is taken first, since the entry is moved away on the next line.
    m_logBytes += entryCost(entry);
    m_log.append(std::move(entry));
    m_logRealMs.append(m_real.elapsed());
    trimLog();
}

void RigCore::trimLog()
{
    // Each bound, once passed, takes a tenth more than it must, so that the
    // front of the vector moves once per many entries, not at each one.
    int drop = 0;
    if (m_log.size() > m_logLimit)
        drop = m_log.size() - m_logLimit + m_logLimit / 10;
    if (!m_logRealMs.isEmpty() && m_real.elapsed() - m_logRealMs.first() > m_logAgeMs) {
        // For an age limit of 60000 ms, entries older than 54000 ms go once the first has passed
        // the limit.
        const qint64 keepFrom = m_real.elapsed() - m_logAgeMs + m_logAgeMs / 10;
        while (drop < m_log.size() && m_logRealMs.at(drop) < keepFrom)
            ++drop;
    }
    if (m_logBytes > m_logBytesLimit) {
        // Entries already marked by count or age are taken off first, so only what is still needed
        // to get down to nine tenths of the limit is added.
        qint64 bytes = m_logBytes;
        for (int i = 0; i < drop; ++i)
            bytes -= entryCost(m_log.at(i));
        while (drop < m_log.size() && bytes > m_logBytesLimit - m_logBytesLimit / 10)
            bytes -= entryCost(m_log.at(drop++));
    }
    // The newest entry stays, whatever it costs.
    drop = qMin(drop, m_log.size() - 1);
    if (drop <= 0)
        return;
    // Costs have to be subtracted while the entries still exist.
    for (int i = 0; i < drop; ++i)
        m_logBytes -= entryCost(m_log.at(i));
    m_log.remove(0, drop);
    m_logRealMs.remove(0, drop);
}

// Reads the topology directly, so the reachability shown follows the overlay set by the last
// process() or topology() call, not the faults active now.
QString RigCore::dumpText() const
{
    QStringList out;
    const RigTopology& topo = m_topology;
    out << QStringLiteral("rig %1 clock=%2ms scale=%3 fastMissing=%4 latency=%5ms+bytes/%6")
               .arg(m_description.path.isEmpty() ? QStringLiteral("(in memory)") : m_description.path)
               .arg(now())
               .arg(m_scale)
               .arg(fastMissing ? QStringLiteral("true") : QStringLiteral("false"))
               .arg(latencyBaseMs)
               .arg(bytesPerMs);
    for (int p = 0; p < topo.ports().size(); ++p) {
        const RigTopology::Port& port = topo.ports().at(p);
        out << QStringLiteral("port \"%1\" maxPacket=%2 firstSN=\"%3\" live devices %4 of %5")
                   .arg(port.name)
                   .arg(port.maxPacket)
                   .arg(port.firstSN)
                   .arg(topo.liveDeviceCount(p))
                   .arg(port.devices.size());
        for (int d = 0; d < port.devices.size(); ++d) {
            const RigModel* m = topo.deviceModel(p, d);
            out << QStringLiteral("  device %1 %2 (%3 0x%4, %5 outputs)%6")
                       .arg(d)
                       .arg(m->name, RigModel::kindName(m->kind))
                       .arg(m->modelId, 4, 16, QLatin1Char('0'))
                       .arg(m->outputs)
                       .arg(topo.deviceReachable(p, d) ? QString() : QStringLiteral(" NOT ANSWERING"));
            for (const RigTopology::Chain& c : port.devices.at(d).chains) {
                QStringList main;
                for (const int i : topo.reachablePlaces(p, d, c.output))
                    main << QString::number(i);
                QString line = QStringLiteral("    output %1: %2 x%3, answering via main [%4]")
                                   .arg(c.output)
                                   .arg(c.model)
                                   .arg(c.cards.size())
                                   .arg(main.join(QLatin1Char(' ')));
                if (c.hasBackup) {
                    QStringList backup;
                    // An empty backup port name means the backup device hangs on the same port.
                    const int bp = c.backupPort.isEmpty() ? p : topo.portIndex(c.backupPort);
                    for (const int i : topo.reachablePlaces(bp, c.backupDevice, c.backupOutput))
                        backup << QString::number(i);
                    line += QStringLiteral(", via backup %1%2/%3 [%4]")
                                .arg(c.backupPort.isEmpty() ? QString() : c.backupPort + QLatin1Char('|'))
                                .arg(c.backupDevice)
                                .arg(c.backupOutput)
                                .arg(backup.join(QLatin1Char(' ')));
                }
                out << line;
            }
        }
    }
    out << QStringLiteral("faults: %1").arg(m_faults.size());
    for (const RigFault& f : m_faults)
        out << QStringLiteral("  %1").arg(f.toString());
    out << QStringLiteral("special mode: %1").arg(special.toString());
    out << QStringLiteral("memory (non-zero RAM):");
    for (const RigTarget& target : topo.targets()) {
        const RigStore* store = topo.store(target);
        // Blank stores are skipped to keep the dump short; "unsaved" marks RAM that differs from
        // flash.
        if (!store || store->ram.isBlank())
            continue;
        out << QStringLiteral("  %1%2").arg(target.toString(),
                                           store->ram == store->flash ? QString() : QStringLiteral(" (unsaved)"));
        const auto runs = store->ram.runs();
        // At most 32 runs are printed per target, and the line after the loop tells how many were
        // left out.
        for (int i = 0; i < runs.size() && i < 32; ++i)
            out << QStringLiteral("    0x%1: %2")
                       .arg(runs.at(i).first, 8, 16, QLatin1Char('0'))
                       .arg(RigJson::spacedHex(runs.at(i).second, 32));
        if (runs.size() > 32)
            out << QStringLiteral("    ... %1 more runs").arg(runs.size() - 32);
    }
    // What each card shows and keeps: its self-test byte and its stored picture.
    out << QStringLiteral("receiving cards (self test, stored picture):");
    for (const RigTarget& target : topo.targets()) {
        if (target.deviceType != 1)
            continue;
        const RigStore* store = topo.store(target);
        if (!store)
            continue;
        const QByteArray selfTest = store->ram.read(RigStorePicture::SelfTestRegister, 1);
        // Read from flash, as this is what the card keeps, while the self-test byte comes from
        // RAM. The number is little-endian, and anything but four bytes shows as 0.
        const QByteArray generation = store->flash.read(RigStorePicture::GenerationAddress, 4);
        out << QStringLiteral("  %1 selfTest=0x%2 picture=%3")
                   .arg(target.toString())
                   .arg(quint8(selfTest.isEmpty() ? 0 : selfTest.at(0)), 2, 16, QLatin1Char('0'))
                   .arg(generation.size() == 4 ? qFromLittleEndian<quint32>(generation.constData()) : 0);
    }
    out << QStringLiteral("log: %1 entries").arg(m_log.size());
    // Only the newest 20 entries are printed; qMax covers a shorter log.
    for (int i = qMax(0, m_log.size() - 20); i < m_log.size(); ++i)
        out << QStringLiteral("  %1").arg(m_log.at(i).toString());
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
