/*
 * Sends seam correction commands to receiving cards as queues of write packages and reports by
 * signals how they ended. A public call fills m_queue and m_addresses, startQueue() sends the
 * first package and onReply() the next, until finish() closes the command; the recover commands
 * send all packages at once. One command runs at a time: a new one raises m_generation, so late
 * replies and timers of the old one are dropped. The opening is a chain: gamma tables read, switch
 * written, parameters saved. For area commands m_written holds what is being sent and reaches the
 * models only after success.
 */
#include "SeamDataControl.h"

#include "AdjustRectInfo.h"
#include "AdjustRectZone.h"
#include "CabinetAdjustKeeper.h"
#include "SeamAdjustDataInLine.h"
#include "SeamAdjustDataModel.h"
#include "SeamAdjustDataSentModel.h"
#include "SeamAdjustHWDataSaveModel.h"
#include "SeamAreaRecord.h"
#include "SeamCabinetKey.h"
#include "SeamLog.h"
#include "SendHWInfo.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "IPaxServerBaseProxy.h"
#include "InstanceServer.h"
#include "PacedWait.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "PaxServerMessageProxy.h"
#include "RequestLane.h"

#include <algorithm>

namespace {

// A coarse timer may fire a few percent late: after a 46 ms wait that
// misses the link's next send tick and costs every record a whole tick.
void waitPrecisely(int ms, QObject* context, std::function<void()> then)
{
    PacedWait::after(ms, context, std::move(then), Qt::PreciseTimer);
}

constexpr quint8 SourceAddress = 0xFE;
constexpr quint8 ReceivingCard = 1;

const QString TagReadGamma = QStringLiteral("ReadGammaTable");
const QString TagWriteGamma = QStringLiteral("WriteGammaTable");
const QString TagOpenSwitch = QStringLiteral("OpenCorrectSwitch");
const QString TagCorrectionOn = QStringLiteral("CorrectionOn");
const QString TagSavePara = QStringLiteral("SavaPara");
const QString TagSaveToFlash = QStringLiteral("SaveToFlash");
const QString TagSaveToFactory = QStringLiteral("SaveToFactory");
const QString TagCloseAdjust = QStringLiteral("CloseAdjust");
const QString TagRecoverToUser = QStringLiteral("RecoverToUser");
const QString TagRecoverToFactory = QStringLiteral("RecoverToFactory");
const QString TagApply = QStringLiteral("SetAreaAdjustMatrix");
const QString TagEraseSelected = QStringLiteral("eraseSelectSeamEffect");
const QString TagEraseAll = QStringLiteral("eraseAreaAdjustMatrix");
const QString TagRestore = QStringLiteral("RestoreAreaAdjustMatrix");
const QString TagBackOut = QStringLiteral("BackOutRestoreAreaAdjustMatrix");
const QString TagCalculateAverage = QStringLiteral("CaculateAreaCoefs");
const QString TagReadAverage = QStringLiteral("ReadAverMatrix");
constexpr int AverageMatrixSize = 32;

// The rectangle of lamp points a seam covers in its cabinet.
QRect seamRect(const AdjustRectZone* zone, const SeamAdjustDataInLine* seam, bool* known)
{
    const int x0 = zone->getXInCab();
    const int y0 = zone->getYInCab();
    const int w = zone->getWidth();
    const int h = zone->getHeight();
    const int s = seam->StartIndex;
    const int e = seam->EndIndex;
    *known = true;
    // Indexes on a border start one lamp past the corner, so corners stay out of the line. For a
    // zone at (0,0) of 128 x 128, a top border from 0 to 125 gives x 1, width 126, and leaves
    // columns 0 and 127 to the corner types.
    switch (seam->Type) {
    case SeamAdjustDataInLine::LeftBorder:
        return QRect(x0, y0 + s + 1, 1, e - s + 1);
    case SeamAdjustDataInLine::TopBorder:
        return QRect(x0 + s + 1, y0, e - s + 1, 1);
    case SeamAdjustDataInLine::RightBorder:
        return QRect(x0 + w - 1, y0 + s + 1, 1, e - s + 1);
    case SeamAdjustDataInLine::BottomBorder:
        return QRect(x0 + s + 1, y0 + h - 1, e - s + 1, 1);
    case SeamAdjustDataInLine::LeftTopPos:
        return QRect(x0, y0, 1, 1);
    case SeamAdjustDataInLine::RightTopPos:
        return QRect(x0 + w - 1, y0, 1, 1);
    case SeamAdjustDataInLine::LeftBottomPos:
        return QRect(x0, y0 + h - 1, 1, 1);
    case SeamAdjustDataInLine::RightBottomPos:
        return QRect(x0 + w - 1, y0 + h - 1, 1, 1);
    }
    *known = false;
    return QRect();
}

bool isPoint(const AdjustRectData& rect)
{
    return rect.Width == 1 && rect.Height == 1;
}

// The single points of a cabinet by place, for two lookups a line: an
// open-addressed table, kept between cabinets.
class PointSet
{
public:
    // Sizes the table for one cabinet and forgets the points of the one before. It must run before
    // insert() or contains(), and count must be no less than the number of different points
    // inserted.
    void reset(int count)
    {
        int size = 16;
        // A power of two lets m_mask replace a modulo, and at least half the slots stay free, so a
        // search always meets an empty one and ends. For 9 points the size goes from 16 to 32,
        // since 16 is less than 18.
        while (size < 2 * count)
            size *= 2;
        m_mask = uint(size - 1);
        m_slots.fill(Slot(), size);
    }
    void insert(int x, int y)
    {
        uint i = slotOf(x, y);
        for (; m_slots.at(int(i)).used; i = (i + 1) & m_mask) {
            if (m_slots.at(int(i)).x == x && m_slots.at(int(i)).y == y)
                return;
        }
        m_slots[int(i)] = Slot{x, y, true};
    }
    bool contains(int x, int y) const
    {
        for (uint i = slotOf(x, y); m_slots.at(int(i)).used; i = (i + 1) & m_mask) {
            if (m_slots.at(int(i)).x == x && m_slots.at(int(i)).y == y)
                return true;
        }
        return false;
    }

private:
    struct Slot
    {
        int x = 0;
        int y = 0;
        bool used = false;
    };
    uint slotOf(int x, int y) const
    {
        // Unsigned arithmetic wraps by definition, so negative coordinates can be looked up too,
        // such as the column left of x 0. The shifts bring high bits down into the low ones that
        // the mask keeps.
        uint h = uint(x) * 0x9E3779B1u ^ uint(y) * 0x85EBCA77u;
        h ^= h >> 15;
        h *= 0x2C1B3C6Du;
        h ^= h >> 12;
        return h & m_mask;
    }

    QVector<Slot> m_slots;
    uint m_mask = 0;
};

} // namespace

SeamDataControl::SeamDataControl(SeamAdjustDataModel* model, SeamAdjustDataSentModel* sentModel,
                                 SeamAdjustHWDataSaveModel* saveModel, IPaxServerBaseProxy* proxy)
    : m_proxy(proxy)
    , m_model(model)
    , m_sentModel(sentModel)
    , m_saveModel(saveModel)
    , m_defaultGamma(SeamAreaRecord::linearGammaTable())
{
    if (m_model) {
        // The cabinet list is copied here, while zoneList points into the model, so later zone
        // changes are seen and the model must outlive this object's use of it.
        cabinetList = m_model->getCabinetList();
        zoneList = &m_model->getRectZoneList();
    }
    m_lane = new RequestLane(this->proxy(), this);
}

SeamDataControl::~SeamDataControl()
{
    clearQueue();
    clearWritten();
    qDeleteAll(m_targets);
}

IPaxServerBaseProxy* SeamDataControl::proxy() const
{
    return m_proxy ? m_proxy.data() : static_cast<IPaxServerBaseProxy*>(InstanceServer::getInstance());
}

void SeamDataControl::setServerProxy(IPaxServerBaseProxy* proxy)
{
    m_proxy = proxy;
    m_lane->setProxy(this->proxy());
}

bool SeamDataControl::wiredCabinet(const CabinetInfo* cabinet, const char* what) const
{
    if (SeamCabinetKey::isWired(cabinet))
        return true;
    qCWarning(lcSeam).noquote() << "SeamDataControl: cabinet" << (cabinet ? SeamCabinetKey::make(cabinet) : QString())
                                << "is not wired to an output port and chain position; skipped for" << what;
    return false;
}

// The cabinet must have device info. The signed device index and output port become unsigned bytes
// here, so -1 would turn into 255; callers pass wired cabinets, whose port is not -1.
SeamDataControl::Address SeamDataControl::addressOf(const CabinetInfo* cabinet)
{
    const DeviceBaseInfo* device = cabinet->getDeviceInfo();
    return Address{device->getCommPortName(), quint8(device->getDeviceID()), quint8(cabinet->getUnPortID()),
                   cabinet->getUnConnectID()};
}

// Derives the write addresses from a cabinet list: one target for each output port, one entry in
// m_cards for each receiving card. Unwired cabinets are left out. Earlier targets, cards and gamma
// tables are dropped, so tables have to be read again after it.
void SeamDataControl::rebuildTargets(const QList<CabinetInfo*>& cabinets)
{
    qDeleteAll(m_targets);
    m_targets.clear();
    m_cards.clear();
    m_gammaTables.clear();
    for (const CabinetInfo* cabinet : cabinets) {
        if (!wiredCabinet(cabinet, "the write targets"))
            continue;
        const Address card = addressOf(cabinet);
        bool known = false;
        for (const SendHWInfo* target : qAsConst(m_targets))
            known = known || target->sameTarget(card.port, card.outPort, card.sender);
        if (!known)
            m_targets.append(new SendHWInfo(card.port, card.outPort, card.sender, card.card));
        // Split cabinets share their card.
        known = false;
        for (const Address& a : qAsConst(m_cards))
            known = known || a.sameCard(card);
        if (!known)
            m_cards.append(card);
    }
    // m_gammaTables runs parallel to m_cards; an empty entry means no table was read from that
    // card.
    for (int i = 0; i < m_cards.size(); ++i)
        m_gammaTables.append(QByteArray());
}

// Also resets the tag, the pass-over rule and the count of answers, so callers clear first and set
// those afterwards.
void SeamDataControl::clearQueue()
{
    m_queue.clear();
    m_addresses.clear();
    m_tag.clear();
    m_sendIndex = 0;
    m_passOver = false;
    m_answered = 0;
}

void SeamDataControl::clearWritten()
{
    qDeleteAll(m_written);
    m_written.clear();
}

// The package takes its tag from m_tag at this moment, so the tag must be set before the first
// send.
PackageRequestWriteData* SeamDataControl::makePackage(const Pending& p) const
{
    const Address& a = m_addresses.at(p.address);
    return new PackageRequestWriteData(a.port, SourceAddress, a.sender, ReceivingCard, a.outPort, a.card, p.high,
                                       p.low, 0, PackageTimeoutMs, m_tag, false, p.data, p.data.size());
}

// Queues one package a card. A list of one holds data for every card; a longer list goes by card
// index, and empty data skips the card. With tables for cards 0 and 2 of three, a cleared queue
// gets two entries whose address indexes are 0 and 1.
void SeamDataControl::appendToCards(quint16 high, quint16 low, const QString& tag, const QList<QByteArray>& dataPerCard)
{
    for (int i = 0; i < m_cards.size(); ++i) {
        const QByteArray data = dataPerCard.size() == 1 ? dataPerCard.first() : dataPerCard.value(i);
        if (data.isEmpty())
            continue;
        m_addresses.append(m_cards.at(i));
        m_queue.append(Pending{m_addresses.size() - 1, high, low, data, 0});
    }
    m_tag = tag;
    m_passOver = true;
}

// Lets a command go on without a card that is not there. That needs a completed reply whose result
// is a card time-out, and a command that allows it: one queued by appendToCards(), or erase all.
bool SeamDataControl::passesOver(const RequestReply& reply) const
{
    // The link's own time-out (kind TimedOut) is a link gone silent, not a card.
    return m_passOver && reply.completed() && reply.comm == CommResults::timeout;
}

// Sends signal_openingEnded at most once for each initialize(), which resets m_opened.
void SeamDataControl::endOpening()
{
    if (m_opened)
        return;
    m_opened = true;
    emit signal_openingEnded(this);
}

// Looks at the command still running, so it has to be called before m_command is overwritten.
// Stages of the opening set m_command to None before starting the next one, or the opening would
// cut itself short here.
void SeamDataControl::cutOpening()
{
    // A command started while the opening runs ends the opening there.
    switch (m_command) {
    case Command::ReadGamma:
    case Command::OpenSwitch:
    case Command::SavePara:
        qCWarning(lcSeam) << "SeamDataControl: the opening was cut short by another command";
        endOpening();
        break;
    case Command::ReadHeld:
        // What was read so far stays for the take; the rest stays unknown.
        qCInfo(lcSeam) << "SeamDataControl: the seam read was cut short by another command";
        break;
    default:
        break;
    }
}

// Starts the filled queue in place of whatever was running. The replaced command gets no finished
// signal, apart from what cutOpening() reports. On false the queue and m_written are gone and this
// method sends no finished signal, so the caller has the return value to go by.
bool SeamDataControl::startQueue(Command command)
{
    cutOpening();
    // Whatever an earlier command still has out is dropped when it comes back.
    m_lane->newRun();
    ++m_generation;
    m_command = command;
    m_sendIndex = 0;
    if (m_queue.isEmpty() || !sendAt(0)) {
        // Refused at once: nothing is out, nothing will be reported.
        m_lane->newRun();
        ++m_generation;
        m_command = Command::None;
        clearQueue();
        clearWritten();
        return false;
    }
    return true;
}

// Sends one queued package and frees its bytes, so the same entry cannot go out twice: a second
// call finds empty data and returns false. The entry itself stays, since onReply() still reads its
// address and delay.
bool SeamDataControl::sendAt(int index)
{
    if (index < 0 || index >= m_queue.size() || m_queue.at(index).data.isEmpty())
        return false;
    Pending& pending = m_queue[index];
    PackageRequestWriteData* package = makePackage(pending); // the lane owns it
    pending.data = QByteArray();
    m_sendIndex = index;
    const int generation = m_generation;
    return m_lane->send(package,
                        [this, generation, index](const RequestReply& reply) { onReply(generation, index, reply); });
}

// Takes the reply for one package and decides whether the queue goes on, ends or fails. For
// commands sent in turn a failure stops the queue where it stands: cards already written keep what
// they got, the rest is not sent, and the model copies are not updated.
void SeamDataControl::onReply(int generation, int index, const RequestReply& reply)
{
    if (generation != m_generation)
        return;
    const Command command = m_command;
    const bool answered = reply.succeeded();
    const bool passed = !answered && passesOver(reply);
    if (answered)
        ++m_answered;
    if (passed) {
        const Address& a = m_addresses.at(m_queue.at(index).address);
        qCWarning(lcSeam).noquote() << "SeamDataControl:" << reply.tag << "card" << a.port << a.sender << a.outPort
                                    << a.card << "did not answer; passed over";
    }
    // These packages are all out together, so replies are counted instead of leading to a next
    // send. With three cards, two answers and one card passed over end in success; three passed
    // over leave m_allOk true but m_answered 0, which is a failure.
    if (command == Command::RecoverToUser || command == Command::RecoverToFactory) {
        m_allOk = m_allOk && (answered || passed);
        if (--m_outstanding == 0)
            finish(command, m_allOk && m_answered > 0);
        return;
    }
    if (!answered && !passed) {
        qCWarning(lcSeam).noquote() << "SeamDataControl:" << reply.tag << "package" << index + 1 << "of"
                                    << m_queue.size() << "failed (ack" << reply.ack << "comm"
                                    << int(reply.comm) << "package" << int(reply.pack) << ")";
        finish(command, false);
        return;
    }
    const int next = index + 1;
    if (next < m_queue.size()) {
        // Area commands pause after a record by its own delay; the others send on as soon as the
        // reply is in. The last record has no pause after it, since the queue is done by then.
        switch (command) {
        case Command::Apply:
        case Command::EraseSelected:
        case Command::EraseAll:
        case Command::Restore:
        case Command::BackOut:
            // The card takes time for the area it just wrote (no wait
            // between the cards of an output that take theirs side by side).
            if (m_queue.at(index).delay <= 0) {
                sendAt(next);
                return;
            }
            // The generation is checked when the timer fires, because another command may have
            // refilled the queue meanwhile and next would then point into it.
            waitPrecisely(m_queue.at(index).delay, this, [this, generation, next] {
                if (generation == m_generation && !sendAt(next))
                    ; // a refusal comes back through the lane as a failure
            });
            return;
        default:
            sendAt(next);
            return;
        }
    }
    onQueueDone();
}

// Closes a queue whose last package was answered or passed over. Opening the switch leads on to
// saving the parameters, some commands hold first, and the rest finish at once.
void SeamDataControl::onQueueDone()
{
    const Command command = m_command;
    if (m_passOver && m_answered == 0) {
        qCWarning(lcSeam).noquote() << "SeamDataControl:" << m_tag << "no card answered";
        finish(command, false);
        return;
    }
    switch (command) {
    case Command::OpenSwitch:
        // Cleared first, so that cutOpening() inside startQueue() does not take this step for an
        // opening that another command interrupts. finish() is not called here; the opening ends
        // with the parameter save.
        m_command = Command::None;
        if (!savePara()) {
            emit signal_initializeFinished(this, false);
            endOpening();
        }
        return;
    case Command::SaveToFlash:
    case Command::SaveToFactory:
    case Command::CloseAdjust:
    case Command::CorrectionOn:
        hold(command);
        return;
    default:
        finish(command, true);
        return;
    }
}

// Delays the success report by HoldMs; failures are reported without it. m_command stays set
// during the hold, and a command started in that time makes the timer do nothing.
void SeamDataControl::hold(Command command)
{
    const int generation = m_generation;
    waitPrecisely(HoldMs, this, [this, generation, command] {
        if (generation == m_generation)
            finish(command, true);
    });
}

// Ends the command, updates the model copies on success and sends the signal that belongs to it.
// The state is reset before the signals go out, so a handler can start the next command; the code
// below therefore uses the parameter and not m_command.
void SeamDataControl::finish(Command command, bool ok)
{
    // A handler may close the window, and the control with it.
    const QPointer<SeamDataControl> alive(this);
    // The command is over: later replies and ticks of it are dropped.
    m_lane->newRun();
    ++m_generation;
    m_command = Command::None;
    clearQueue();
    // Needs m_written, so it comes before clearWritten(). After a failure the models keep their
    // earlier state, even if some cards took their records.
    if (ok)
        updateCopies(command);
    clearWritten();
    switch (command) {
    case Command::ReadGamma:
    case Command::OpenSwitch:
    case Command::SavePara:
        emit signal_initializeFinished(this, ok);
        endOpening();
        break;
    case Command::ReadHeld:
        emit signal_heldFactorsRead(this, ok);
        break;
    case Command::WriteGamma:
        emit signal_writeGammaTableFinished(this, ok);
        if (m_recoverInitialize) {
            m_recoverInitialize = false;
            emit signal_recoverInitializeFinished(this, ok);
        }
        break;
    case Command::CorrectionOn:
        emit signal_correctionOnFinished(this, ok);
        break;
    case Command::SaveToFlash:
        emit signal_saveToFlashFinished(this, ok);
        break;
    case Command::SaveToFactory:
        emit signal_saveToFactoryFinished(this, ok);
        break;
    case Command::CloseAdjust:
        emit signal_closeAdjustFinished(this, ok);
        break;
    case Command::RecoverToUser:
        emit signal_recoverToUserFinished(this, ok);
        break;
    case Command::RecoverToFactory:
        emit signal_recoverToFactoryFinished(this, ok);
        break;
    case Command::Apply:
        emit signal_applyFinished(this, ok);
        break;
    case Command::EraseSelected:
        emit signal_eraseSelectSeamEffectFinished(this, ok);
        break;
    case Command::EraseAll:
        emit signal_eraseSeamEffectFinished(this, ok);
        break;
    case Command::Restore:
        emit signal_restoreFinished(this, ok);
        break;
    case Command::BackOut:
        emit signal_backOutRestoreFinished(this, ok);
        break;
    case Command::None:
        break;
    }
    if (alive)
        emit signal_commandEnded(this);
}

// --- gamma, switch, parameters -------------------------------------------

bool SeamDataControl::initialize()
{
    // Ends an opening that is still running. This sets m_opened, so the flag is reset only
    // afterwards; the other way round the new opening could not report its end.
    cutOpening();
    m_opened = false;
    m_heldFactors.clear();
    if (!proxy() || cabinetList.isEmpty())
        return false;
    rebuildTargets(cabinetList);
    if (m_cards.isEmpty())
        return false;
    clearQueue();
    m_lane->newRun();
    ++m_generation;
    m_command = Command::ReadGamma;
    if (!readGammaAt(0)) {
        m_lane->newRun();
        ++m_generation;
        m_command = Command::None;
        return false;
    }
    return true;
}

bool SeamDataControl::readGammaAt(int card)
{
    const Address& a = m_cards.at(card);
    auto* package
        = new PackageRequestReadData(a.port, SourceAddress, a.sender, ReceivingCard, a.outPort, a.card, 0x0500, 0x0000,
                                     0, PackageTimeoutMs, TagReadGamma, SeamAreaRecord::GammaTableSize);
    const int generation = m_generation;
    return m_lane->send(package,
                        [this, generation, card](const RequestReply& reply) { onGammaRead(generation, card, reply); });
}

// Three outcomes: a table of the full size is kept, a card that timed out is skipped, and anything
// else, a table of the wrong size included, fails the opening. The last card's reply leads on to
// the switch.
void SeamDataControl::onGammaRead(int generation, int card, const RequestReply& reply)
{
    if (generation != m_generation)
        return;
    const auto* read = dynamic_cast<const PackageRequestReadData*>(reply.package);
    const bool good = reply.succeeded() && read && read->data().size() == SeamAreaRecord::GammaTableSize;
    // A card that is not there is left alone now and when the tables go back.
    const bool absent = !reply.succeeded() && reply.completed() && reply.comm == CommResults::timeout;
    if (!good && !absent) {
        qCWarning(lcSeam) << "SeamDataControl: reading the gamma table of card" << card + 1 << "failed";
        finish(Command::ReadGamma, false);
        return;
    }
    if (good)
        m_gammaTables[card] = read->data();
    else
        qCWarning(lcSeam) << "SeamDataControl: card" << card + 1 << "did not answer the gamma read; passed over";
    if (card + 1 < m_cards.size()) {
        if (!readGammaAt(card + 1))
            ; // the refusal comes back through the lane
        return;
    }
    bool anyRead = false;
    for (const QByteArray& table : qAsConst(m_gammaTables))
        anyRead = anyRead || !table.isEmpty();
    if (!anyRead) {
        qCWarning(lcSeam) << "SeamDataControl: no card answered the gamma read";
        finish(Command::ReadGamma, false);
        return;
    }
    // Idle for a moment, as openCorrectSwitch() reaches cutOpening() by way of startQueue(), which
    // would end an opening it still found in ReadGamma.
    m_command = Command::None;
    const bool started = openCorrectSwitch(true, false);
    // This reports whether the switch write was started. finish() sends the same signal again with
    // the result of the switch or the parameter save, so receivers can get it twice in one
    // opening.
    emit signal_initializeFinished(this, started);
}

// --- the factors the cards hold ---------------------------------------------

bool SeamDataControl::readHeldFactors(const QVector<HeldFactor>& seams)
{
    // A running seam read may be replaced by a new selection, but other commands are not
    // interrupted for a read.
    if (m_command != Command::None && m_command != Command::ReadHeld)
        return false;
    QVector<Probe> probes;
    for (const HeldFactor& seam : seams) {
        AdjustRectZone* zone = seam.zone;
        if (!zone)
            continue;
        const CabinetInfo* cabinet = zone->getCabinetInfo();
        const auto seamType = static_cast<SeamAdjustDataInLine::SeamType>(seam.seamType);
        // Runs from index 0 to the end of the edge, so the whole edge is averaged; the factor 1.0
        // plays no part in seamRect().
        const SeamAdjustDataInLine whole(seamType, 0, zone->wholeEdgeEnd(seamType), 1.0f);
        bool known = false;
        const QRect area = seamRect(zone, &whole, &known);
        // Nothing on a card to read: no write goes there either.
        if (!SeamCabinetKey::isWired(cabinet) || !known || area.width() <= 0 || area.height() <= 0)
            m_heldFactors.append(HeldFactor{zone, seam.seamType, 1.0f});
        else
            probes.append(Probe{addressOf(cabinet), area, zone, seam.seamType});
    }
    // With nothing to ask a card, no read starts and no signal comes, but 1.0 entries added above
    // are already there for takeHeldFactors().
    if (probes.isEmpty())
        return false;
    // A read still out is for a selection that is gone.
    m_lane->newRun();
    ++m_generation;
    clearQueue();
    m_probes = probes;
    m_command = Command::ReadHeld;
    probeAt(0);
    return true;
}

// The swap empties the member, so each factor is handed out once. After a read that was cut short
// this gives the part that was done.
QVector<SeamDataControl::HeldFactor> SeamDataControl::takeHeldFactors()
{
    QVector<HeldFactor> taken;
    taken.swap(m_heldFactors);
    return taken;
}

void SeamDataControl::probeAt(int index)
{
    const Probe& probe = m_probes.at(index);
    // Area operation 0: the card computes the average matrix of the area.
    QByteArray record(SeamAreaRecord::RestoreSize, '\0');
    // The rectangle sits where SeamAreaRecord puts it, in bytes 1 to 8 with the low byte first.
    // restore() is not used, as it would set byte 0 to 1 and fill in a coefficient.
    const int fields[4] = {probe.area.x(), probe.area.y(), probe.area.width(), probe.area.height()};
    for (int i = 0; i < 4; ++i) {
        record[1 + 2 * i] = char(fields[i] & 0xFF);
        record[2 + 2 * i] = char((fields[i] >> 8) & 0xFF);
    }
    const Address& a = probe.address;
    auto* package
        = new PackageRequestWriteData(a.port, SourceAddress, a.sender, ReceivingCard, a.outPort, a.card, 0x0100, 0x0024,
                                      0, PackageTimeoutMs, TagCalculateAverage, false, record, record.size());
    const int generation = m_generation;
    // A refusal comes back through the lane as a failure.
    m_lane->send(package,
                 [this, generation, index](const RequestReply& reply) { onProbeCalculated(generation, index, reply); });
}

// First half of a probe: the card has taken the request, and the result is read after a pause. A
// timed-out card is passed over; any other failure ends the whole read, and factors read before it
// stay.
void SeamDataControl::onProbeCalculated(int generation, int index, const RequestReply& reply)
{
    if (generation != m_generation)
        return;
    if (!reply.succeeded()) {
        if (reply.completed() && reply.comm == CommResults::timeout) {
            probeNext(index, true);
            return;
        }
        qCWarning(lcSeam) << "SeamDataControl: the card refused to average seam area" << m_probes.at(index).area;
        finish(Command::ReadHeld, false);
        return;
    }
    // The card's time for the area (about 6 ms per 1024 lamp points).
    const QRect& area = m_probes.at(index).area;
    // A 1 x 256 edge gives 1536 / 1024 = 1 and so waits the minimum of 10 ms; a 1 x 2048 edge
    // waits 12.
    const int ms = qMax(SeamAreaRecord::MinimumDelayMs, area.width() * area.height() * 6 / 1024);
    waitPrecisely(ms, this, [this, generation, index] {
        if (generation != m_generation)
            return;
        const Address& a = m_probes.at(index).address;
        auto* package
            = new PackageRequestReadData(a.port, SourceAddress, a.sender, ReceivingCard, a.outPort, a.card, 0x0200,
                                         0x0110, 0, PackageTimeoutMs, TagReadAverage, AverageMatrixSize);
        m_lane->send(package,
                     [this, generation, index](const RequestReply& reply) { onProbeRead(generation, index, reply); });
    });
}

// Second half of a probe: turns the returned matrix into one factor for the edge. A reply of the
// wrong length fails the read, while a factor out of range only leaves its edge out.
void SeamDataControl::onProbeRead(int generation, int index, const RequestReply& reply)
{
    if (generation != m_generation)
        return;
    if (!reply.succeeded()) {
        if (reply.completed() && reply.comm == CommResults::timeout) {
            probeNext(index, true);
            return;
        }
        qCWarning(lcSeam) << "SeamDataControl: reading the average of seam area" << m_probes.at(index).area << "failed";
        finish(Command::ReadHeld, false);
        return;
    }
    const auto* read = dynamic_cast<const PackageRequestReadData*>(reply.package);
    if (!read || read->data().size() != AverageMatrixSize) {
        qCWarning(lcSeam) << "SeamDataControl: the average of seam area" << m_probes.at(index).area << "came back with"
                          << (read ? read->data().size() : -1) << "bytes, not" << AverageMatrixSize;
        finish(Command::ReadHeld, false);
        return;
    }
    // The seam records put one coefficient on the diagonal: its first word
    // over 2048, to the window's three decimals.
    const QByteArray& data = read->data();
    const int coefficient = quint8(data.at(0)) | (quint8(data.at(1)) << 8);
    // Rounding undoes the truncation that SeamAreaRecord::coefficient() makes: 0.8 goes out as
    // 1638, which gives 799.8 here and so 800. The limits 300 and 1200 are both accepted.
    const int thousandths = qRound(coefficient * 1000.0 / 2048.0);
    const Probe& probe = m_probes.at(index);
    // A value outside the window's factors is no start for a step: the edge
    // stays unknown and takes only a typed factor.
    if (thousandths >= 300 && thousandths <= 1200)
        m_heldFactors.append(HeldFactor{probe.zone, probe.seamType, float(thousandths / 1000.0)});
    else
        qCWarning(lcSeam) << "SeamDataControl: seam area" << probe.area << "holds coefficient" << coefficient
                          << ", outside the window's factors; left unknown";
    probeNext(index, false);
}

// Moves to the next probe or ends the read. The read succeeds even if no card answered, unlike the
// queued commands that pass cards over.
void SeamDataControl::probeNext(int index, bool cardAbsent)
{
    int next = index + 1;
    if (cardAbsent) {
        // A card that is not there holds nothing a write would change.
        const Address absent = m_probes.at(index).address;
        qCWarning(lcSeam).noquote() << "SeamDataControl: card" << absent.port << absent.sender << absent.outPort
                                    << absent.card << "did not answer the seam read; passed over";
        m_heldFactors.append(HeldFactor{m_probes.at(index).zone, m_probes.at(index).seamType, 1.0f});
        // Spares a time-out for each further edge of the same card, as long as they follow
        // directly; the first probe of another card stops the run.
        while (next < m_probes.size() && m_probes.at(next).address.sameCard(absent)) {
            m_heldFactors.append(HeldFactor{m_probes.at(next).zone, m_probes.at(next).seamType, 1.0f});
            ++next;
        }
    }
    if (next < m_probes.size())
        probeAt(next);
    else
        finish(Command::ReadHeld, true);
}

// Writes back the gamma tables read by initialize(). The flag is set only if the write started and
// makes finish() send signal_recoverInitializeFinished after the ordinary signal; the return value
// says only that there is a proxy.
bool SeamDataControl::recoverInitialize()
{
    if (!proxy())
        return false;
    m_recoverInitialize = writeGammaTable(false);
    return true;
}

// Queues a table for each card whose own table is known, either that table or the linear one. If
// no card has a table the queue stays empty and the call returns false.
bool SeamDataControl::writeGammaTable(bool useDefault)
{
    if (m_cards.isEmpty())
        return false;
    clearQueue();
    QList<QByteArray> tables;
    for (int i = 0; i < m_cards.size(); ++i) {
        // Each card gets back its own table; one never read is left alone,
        // the straight table included: nothing could put its own back.
        const QByteArray read = m_gammaTables.value(i);
        if (read.isEmpty())
            qCWarning(lcSeam) << "SeamDataControl: no gamma table was read from card" << i + 1 << "; not written";
        tables.append(read.isEmpty() ? QByteArray() : useDefault ? m_defaultGamma : read);
    }
    appendToCards(0x0500, 0x0000, TagWriteGamma, tables);
    if (!startQueue(Command::WriteGamma))
        return false;
    useDefaultGamma = useDefault;
    return true;
}

// Writes the switch and, through onQueueDone(), saves the parameters afterwards, so even a call
// from outside initialize() ends with signal_initializeFinished.
bool SeamDataControl::openCorrectSwitch(bool on, bool variant)
{
    if (m_cards.isEmpty())
        return false;
    clearQueue();
    const char value = !on ? char(0x00) : (variant ? char(0x41) : char(0x01));
    appendToCards(0x0200, 0x0051, TagOpenSwitch, {QByteArray(1, value)});
    return startQueue(Command::OpenSwitch);
}

// Writes the caller's bytes to the register that openCorrectSwitch() uses, but holds for HoldMs
// and does not save the parameters.
bool SeamDataControl::correctionOn(const QByteArray value)
{
    if (!proxy() || m_cards.isEmpty() || value.isEmpty())
        return false;
    clearQueue();
    appendToCards(0x0200, 0x0051, TagCorrectionOn, {value});
    return startQueue(Command::CorrectionOn);
}

bool SeamDataControl::savePara()
{
    if (m_cards.isEmpty())
        return false;
    clearQueue();
    appendToCards(0x0100, 0x0011, TagSavePara, {QByteArray(1, char(0x01))});
    return startQueue(Command::SavePara);
}

// Register 0x0100/0x0004 takes a different byte for each purpose: 0xA2 here, 0xA1 in
// saveToFactory() and 0xAA in closeAdjust(). Success of all three is held for HoldMs before it is
// reported.
bool SeamDataControl::saveToFlash()
{
    if (!proxy() || m_cards.isEmpty())
        return false;
    clearQueue();
    appendToCards(0x0100, 0x0004, TagSaveToFlash, {QByteArray(1, char(0xA2))});
    return startQueue(Command::SaveToFlash);
}

bool SeamDataControl::saveToFactory()
{
    if (!proxy() || m_cards.isEmpty())
        return false;
    clearQueue();
    appendToCards(0x0100, 0x0004, TagSaveToFactory, {QByteArray(1, char(0xA1))});
    return startQueue(Command::SaveToFactory);
}

bool SeamDataControl::closeAdjust()
{
    if (!proxy() || m_cards.isEmpty())
        return false;
    clearQueue();
    appendToCards(0x0100, 0x0004, TagCloseAdjust, {QByteArray(1, char(0xAA))});
    return startQueue(Command::CloseAdjust);
}

// The value is the one saveToFlash() writes, sent to register 0x0006 instead of 0x0004;
// recoverToFactory() pairs with saveToFactory() in the same way through 0xA1.
bool SeamDataControl::recoverToUser()
{
    if (!proxy() || m_cards.isEmpty())
        return false;
    clearQueue();
    appendToCards(0x0100, 0x0006, TagRecoverToUser, {QByteArray(1, char(0xA2))});
    return startAllAtOnce(Command::RecoverToUser);
}

bool SeamDataControl::recoverToFactory()
{
    if (!proxy() || m_cards.isEmpty())
        return false;
    clearQueue();
    appendToCards(0x0100, 0x0006, TagRecoverToFactory, {QByteArray(1, char(0xA1))});
    return startAllAtOnce(Command::RecoverToFactory);
}

// Saves only cards that had seams written. The tag goes in after queueSentCards(), which clears
// it, and m_passOver stays false, so here a silent card fails the command instead of being passed
// over.
bool SeamDataControl::saveSentDataToFlash()
{
    if (!queueSentCards(0x0004))
        return false;
    m_tag = TagSaveToFlash;
    return startQueue(Command::SaveToFlash);
}

bool SeamDataControl::reloadSentFromFlash()
{
    // startAllAtOnce() ends when a reply brings its count to 0, so with an empty queue it would
    // never end. startQueue() refuses an empty queue by itself, which is why saveSentDataToFlash()
    // has no such test.
    if (!queueSentCards(0x0006) || m_queue.isEmpty())
        return false;
    m_tag = TagRecoverToUser;
    // As the window's own load of the user area.
    return startAllAtOnce(Command::RecoverToUser);
}

// Sends the whole queue without waiting for replies. The queue must not be empty, and clearQueue()
// must have run before it was filled, so that m_answered starts at 0.
bool SeamDataControl::startAllAtOnce(Command command)
{
    cutOpening();
    m_lane->newRun();
    ++m_generation;
    m_command = command;
    m_allOk = true;
    m_outstanding = m_queue.size();
    // All at once; the finished signal comes when every card has answered.
    for (int i = 0; i < m_queue.size(); ++i)
        sendAt(i);
    return true;
}

// Queues one package for each wired card whose keeper in the sent model has rectangles. True does
// not promise a package: the queue is empty if no keeper qualifies.
bool SeamDataControl::queueSentCards(quint16 registerLow)
{
    QList<CabinetInfo*> cabinets;
    // A keeper without rectangles had nothing written to its card.
    QList<const CabinetInfo*> written;
    if (m_sentModel) {
        for (const CabinetAdjustKeeper* keeper : m_sentModel->getKeeperList()) {
            cabinets.append(keeper->getCabinetInfo());
            if (!keeper->rects().isEmpty())
                written.append(keeper->getCabinetInfo());
        }
    }
    // Puts the sent model's cabinets in place of those set by initialize(), so m_cards and
    // m_targets stand for the sent cards afterwards and the gamma tables are dropped.
    rebuildTargets(cabinets);
    if (!proxy() || m_targets.isEmpty())
        return false;
    // Card by card: a save to every card of the port would also put into
    // flash what a neighbour holds in RAM only (another session's seams
    // that were never solidified).
    clearQueue();
    for (const CabinetInfo* cabinet : qAsConst(written)) {
        if (!SeamCabinetKey::isWired(cabinet))
            continue;
        const Address address = addressOf(cabinet);
        bool known = false;
        for (const Address& a : qAsConst(m_addresses))
            known = known || a.sameCard(address);
        if (known)
            continue;
        m_addresses.append(address);
        m_queue.append(Pending{m_addresses.size() - 1, 0x0100, registerLow, QByteArray(1, char(0xA2)), 0});
    }
    return true;
}

// --- area records ---------------------------------------------------------

QVector<SeamAdjustHWDataSaveModel::ZoneRects>
SeamDataControl::buildZoneRects(bool useAdjustSeams, CabinetAdjustKeeper::Rects& rects) const
{
    // Collects the rectangles of all zones in one flat list and returns, with each zone's cabinet,
    // the part of the list that is its own. Zones without seams or wiring get no part. If the
    // first zone adds three rectangles and the second two, the parts are 0 to 3 and 3 to 5, the
    // end not included.
    QVector<SeamAdjustHWDataSaveModel::ZoneRects> zones;
    rects.clear();
    if (!zoneList)
        return zones;
    zones.reserve(zoneList->size());
    // Eight seams a zone at most, as a rule.
    rects.reserve(zoneList->size() * 8);
    QSet<QString> warned;
    for (const AdjustRectZone* zone : qAsConst(*zoneList)) {
        const QList<SeamAdjustDataInLine*> seams
            = useAdjustSeams ? zone->getAdjustSeamList() : zone->getTargetSeamList();
        if (seams.isEmpty())
            continue;
        const CabinetInfo* cabinet = zone->getCabinetInfo();
        if (!SeamCabinetKey::isWired(cabinet)) {
            // Unwired cabinets can share a key, so the name is added; this keeps it to one warning
            // a cabinet however many zones it has.
            const QString key = SeamCabinetKey::make(cabinet) + cabinet->getCabinetName();
            if (!warned.contains(key)) {
                warned.insert(key);
                wiredCabinet(cabinet, "the area records");
            }
            continue;
        }
        SeamAdjustHWDataSaveModel::ZoneRects range;
        range.cabinet = cabinet;
        range.begin = rects.size();
        for (const SeamAdjustDataInLine* seam : seams) {
            bool known = false;
            const QRect area = seamRect(zone, seam, &known);
            if (!known)
                continue;
            CabinetAdjustKeeper::addRectTo(rects, AdjustRectData::fromArea(area, seam->AdjustValue), range.begin);
        }
        range.end = rects.size();
        zones.append(range);
    }
    return zones;
}

// Turns the seams of the zones into area records in sending order, without coefficients yet, and
// leaves the combined keepers in m_written for updateCopies(). addresses gets an entry for each
// cabinet that has a record, and the records refer to it by index.
QVector<SeamDataControl::Record> SeamDataControl::takeRecordsInPasses(bool useAdjustSeams,
                                                                      QVector<Address>& addresses)
{
    QVector<Record> records;
    clearWritten();
    if (!m_saveModel)
        return records;
    // The new keepers are spent on the preview: what it does not hold is freed.
    CabinetAdjustKeeper::Rects rects;
    const QVector<SeamAdjustHWDataSaveModel::ZoneRects> zones = buildZoneRects(useAdjustSeams, rects);
    QMap<QString, CabinetAdjustKeeper*> preview = m_saveModel->takePreview(rects, zones);

    // The widening and the passes work on copies of the rectangles' figures,
    // so the combined keepers stay as they are and go to the copies whole.
    struct Line
    {
        int x, y, width, height;
        float value;
        bool widened;
    };
    struct Work
    {
        const CabinetInfo* cabinet = nullptr;
        QVector<Line> lines;
        int next = 0;
        int address = -1;
    };
    QVector<Work> work;
    work.reserve(preview.size());
    int total = 0;
    PointSet points;
    for (auto it = preview.cbegin(); it != preview.cend(); ++it) {
        Work w;
        w.cabinet = it.value()->getCabinetInfo();
        const CabinetAdjustKeeper::Rects held = it.value()->rects();
        w.lines.reserve(held.size());
        int pointCount = 0;
        for (const AdjustRectData& rect : held) {
            if (isPoint(rect))
                ++pointCount;
            else
                w.lines.append(Line{rect.X, rect.Y, rect.Width, rect.Height, rect.AdjustValue, rect.IsReCalCul});
        }
        // A corner point goes out inside the horizontal line of its row that
        // it adjoins: right before the line's first column or right after
        // its last (signed tests; a point inside the line is no neighbour).
        if (pointCount > 0) {
            points.reset(pointCount);
            for (const AdjustRectData& rect : held) {
                if (isPoint(rect))
                    points.insert(rect.X, rect.Y);
            }
            for (Line& line : w.lines) {
                if (line.width == 1 || line.widened)
                    continue;
                // A line at x 1 of width 126 has its neighbours at columns 0 and 127; with points
                // at both it becomes x 0, width 128. The points are then written with the line's
                // factor.
                const bool left = points.contains(line.x - 1, line.y);
                const bool right = points.contains(line.x + line.width, line.y);
                if (left) {
                    line.x -= 1;
                    line.width += 1;
                }
                if (right)
                    line.width += 1;
            }
        }
        total += w.lines.size();
        work.append(std::move(w));
    }
    m_written = std::move(preview);

    // Passes: the first record of every cabinet before the second of any.
    records.reserve(total);
    // With three, one and two lines in cabinets A, B and C the order is A1 B1 C1 A2 C2 A3. A pass
    // that takes nothing ends the loop.
    bool more = true;
    while (more) {
        more = false;
        for (Work& w : work) {
            if (w.next >= w.lines.size())
                continue;
            const Line& line = w.lines.at(w.next++);
            if (w.next == 1) { // the cabinet's address, read once
                const CabinetInfo* cabinet = w.cabinet;
                addresses.append(Address{cabinet->getDeviceInfo()->getCommPortName(),
                                         quint8(cabinet->getDeviceInfo()->getDeviceID()),
                                         quint8(cabinet->getUnPortID()), cabinet->getUnConnectID()});
                w.address = addresses.size() - 1;
            }
            Record record;
            record.address = w.address;
            record.area = QRect(line.x, line.y, line.width, line.height);
            record.factor = line.value;
            records.append(record);
            more = true;
        }
    }
    return records;
}

// Common end of the area commands: turns records into queued packages and starts them. With no
// records the queue is empty, and startQueue() returns false and drops m_written.
bool SeamDataControl::startAreaCommand(Command command, const QString& tag, const QVector<Address>& addresses,
                                       const QVector<Record>& records, bool restoreForm)
{
    clearQueue();
    m_addresses = addresses;
    m_tag = tag;
    // Erase all goes to every card of the screen, as the other screen-wide commands.
    m_passOver = command == Command::EraseAll;
    m_queue.reserve(records.size());
    for (const Record& record : records) {
        QByteArray data = restoreForm ? SeamAreaRecord::restore(record.area, record.coefficient)
                                      : SeamAreaRecord::full(record.area, record.coefficient, record.word);
        // Taken before the bytes move into the queue. The restore form has 41 bytes and so gets
        // the minimum of 10 ms.
        const int delay = SeamAreaRecord::delayMs(data);
        m_queue.append(Pending{record.address, 0x0100, 0x0024, std::move(data), delay});
    }
    if (command == Command::EraseAll) {
        // The cards of one output take their records side by side, as they
        // took the one record that reached them all at once: one wait for
        // the output, after its last card, not one per card.
        for (int first = 0; first < m_queue.size();) {
            // Finds a run of records for the same output; this needs them next to each other, as
            // eraseAreaAdjustMatrix() orders them. Delays of 2949, 5898 and 2949 ms become 0, 0
            // and 5898, since the longest one covers the others.
            const Address& head = m_addresses.at(m_queue.at(first).address);
            int last = first;
            int longest = m_queue.at(first).delay;
            while (last + 1 < m_queue.size()) {
                const Address& next = m_addresses.at(m_queue.at(last + 1).address);
                if (next.port != head.port || next.sender != head.sender || next.outPort != head.outPort)
                    break;
                ++last;
                longest = qMax(longest, m_queue.at(last).delay);
            }
            for (int i = first; i < last; ++i)
                m_queue[i].delay = 0;
            m_queue[last].delay = longest;
            first = last + 1;
        }
    }
    return startQueue(command);
}

// Writes each seam's own factor as its coefficient. The word is the same for all records and comes
// from m_currentAdjustValue, not from the seams.
bool SeamDataControl::setAreaAdjustMatrix(bool useAdjustSeams)
{
    QVector<Address> addresses;
    QVector<Record> records = takeRecordsInPasses(useAdjustSeams, addresses);
    const quint16 word = SeamAreaRecord::applyWord(m_currentAdjustValue);
    for (Record& record : records) {
        record.coefficient = SeamAreaRecord::coefficient(record.factor);
        record.word = word;
    }
    return startAreaCommand(Command::Apply, TagApply, addresses, records, false);
}

// Writes 1.0 over the areas that setAreaAdjustMatrix() would address: 2048 is 0x0800, and 0x5800
// is the word applyWord() gives for 1.0.
bool SeamDataControl::eraseSelectSeamEffect(bool useAdjustSeams)
{
    QVector<Address> addresses;
    QVector<Record> records = takeRecordsInPasses(useAdjustSeams, addresses);
    for (Record& record : records) {
        record.coefficient = 0x0800;
        record.word = 0x5800;
    }
    return startAreaCommand(Command::EraseSelected, TagEraseSelected, addresses, records, false);
}

// Writes 1.0 to the wired cards of the screen, whether or not seams were sent there. m_written
// gets keys with null keepers: updateCopies() uses only the key for an erase, and deleting null
// does nothing.
bool SeamDataControl::eraseAreaAdjustMatrix()
{
    clearWritten();
    // Groups by output port, ordered by their key text; one whole-cabinet
    // record to each card of the screen. Not one to all cards of the port:
    // its other cards are other screens' (or hold another session's seams).
    QMap<QString, QList<const CabinetInfo*>> groups;
    QStringList order;
    for (const CabinetInfo* cabinet : qAsConst(cabinetList)) {
        // A cabinet without a chain position has no card of its own.
        if (!wiredCabinet(cabinet, "erasing all"))
            continue;
        const DeviceBaseInfo* device = cabinet->getDeviceInfo();
        const QString group = QStringLiteral("%1\x1f%2\x1f%3")
                                  .arg(device->getCommPortName())
                                  .arg(int(device->getDeviceID()))
                                  .arg(int(cabinet->getUnPortID()));
        groups[group].append(cabinet);
        // The cabinets erased leave the copies afterwards.
        m_written.insert(SeamCabinetKey::make(cabinet), nullptr);
    }
    QList<QString> keys = groups.keys();
    // Compares the text without separators, so outputs 2 and 10 of one device come as 10, 2. The
    // sort is stable, so groups whose joined text is equal keep the map's order.
    std::stable_sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) {
        return QString(a).remove(QChar(0x1f)) < QString(b).remove(QChar(0x1f));
    });
    QVector<Address> addresses;
    QVector<Record> records;
    for (const QString& key : qAsConst(keys)) {
        // Duplicates are looked for within the group only. The group's addresses stay together,
        // which the shared wait in startAreaCommand() relies on.
        const int first = addresses.size();
        for (const CabinetInfo* cabinet : groups.value(key)) {
            const Address card = addressOf(cabinet);
            bool known = false;
            for (int i = first; i < addresses.size(); ++i)
                known = known || addresses.at(i).sameCard(card);
            if (known)
                continue;
            addresses.append(card);
            Record record;
            record.address = addresses.size() - 1;
            record.area = QRect(0, 0, int(cabinet->getWidth()), int(cabinet->getHeight()));
            record.coefficient = 0x0800;
            record.word = 0xF800;
            records.append(record);
        }
    }
    return startAreaCommand(Command::EraseAll, TagEraseAll, addresses, records, false);
}

// Writes the sent seams again in the short form, with their kept factors when backing out and with
// 1.0 when restoring. Callers check that m_sentModel is not null. Records go cabinet by cabinet,
// not in passes, and a card that does not answer ends the command.
bool SeamDataControl::buildRestorePackages(bool backOut)
{
    clearWritten();
    QVector<Address> addresses;
    QVector<Record> records;
    for (const CabinetAdjustKeeper* keeper : m_sentModel->getKeeperList()) {
        const CabinetInfo* cabinet = keeper->getCabinetInfo();
        if (!wiredCabinet(cabinet, backOut ? "backing out" : "restoring"))
            continue;
        addresses.append(Address{cabinet->getDeviceInfo()->getCommPortName(),
                                 quint8(cabinet->getDeviceInfo()->getDeviceID()), quint8(cabinet->getUnPortID()),
                                 cabinet->getUnConnectID()});
        // Holds what the cards will have afterwards. On success updateCopies() puts it into the
        // saved model and leaves the sent model alone, so a later call still finds the original
        // factors.
        auto* written = new CabinetAdjustKeeper(cabinet);
        CabinetAdjustKeeper::Rects factors;
        const CabinetAdjustKeeper::Rects rects = keeper->rects();
        factors.reserve(rects.size());
        for (const AdjustRectData& rect : rects) {
            Record record;
            record.address = addresses.size() - 1;
            record.area = rect.area;
            // The card sets what it is sent: a reciprocal would leave
            // 1 / v where the file's v was, not the seam without it.
            const float factor = backOut ? rect.AdjustValue : 1.0f;
            record.coefficient = SeamAreaRecord::coefficient(factor);
            records.append(record);
            factors.append(AdjustRectData::fromArea(rect.area, factor));
        }
        written->appendRectData(factors);
        m_written.insert(SeamCabinetKey::make(cabinet), written);
    }
    return startAreaCommand(backOut ? Command::BackOut : Command::Restore, backOut ? TagBackOut : TagRestore,
                            addresses, records, true);
}

// Runs only after success. The models get copies with themselves as parent, because clearWritten()
// deletes the keepers in m_written right afterwards.
void SeamDataControl::updateCopies(Command command)
{
    for (auto it = m_written.begin(); it != m_written.end(); ++it) {
        CabinetAdjustKeeper* keeper = it.value();
        switch (command) {
        case Command::Apply:
            if (m_saveModel) {
                auto* copy = new CabinetAdjustKeeper(*keeper);
                copy->setParent(m_saveModel);
                m_saveModel->replaceKeeper(copy);
            }
            if (m_sentModel) {
                // The cabinet's seams sent before stay sent: what was written
                // covers the writes since the last solidify only (the saved
                // copy is emptied then), and takes their place where it
                // lies over them.
                const CabinetAdjustKeeper* held = m_sentModel->keeper(it.key());
                auto* copy = new CabinetAdjustKeeper(held ? *held : *keeper);
                if (held)
                    copy->mergeKeeperSplit(keeper, CabinetAdjustKeeper::Overlap::Replace);
                copy->setParent(m_sentModel);
                m_sentModel->replaceKeeper(copy);
            }
            break;
        case Command::EraseSelected:
        case Command::EraseAll:
            if (m_saveModel)
                m_saveModel->removeKeeper(it.key());
            if (m_sentModel)
                m_sentModel->removeKeeper(it.key());
            break;
        case Command::Restore:
        case Command::BackOut:
            if (m_saveModel && keeper) {
                auto* copy = new CabinetAdjustKeeper(*keeper);
                copy->setParent(m_saveModel);
                m_saveModel->replaceKeeper(copy);
            }
            break;
        default:
            break;
        }
    }
}

// The selected seams are the zones' target lists; applyAllSeamData() passes true and takes their
// adjust lists instead. True means the first record went to the lane; the outcome comes by
// signal_applyFinished.
bool SeamDataControl::applySelectedSeamData()
{
    if (!proxy() || !zoneList || zoneList->isEmpty())
        return false;
    return setAreaAdjustMatrix(false);
}

bool SeamDataControl::applyAllSeamData()
{
    if (!proxy() || !zoneList || zoneList->isEmpty())
        return false;
    return setAreaAdjustMatrix(true);
}

bool SeamDataControl::eraseSelectedSeamEffect()
{
    if (!proxy() || !zoneList || zoneList->isEmpty())
        return false;
    return eraseSelectSeamEffect(false);
}

// The zone list serves only as a check here; the erase itself goes by cabinetList.
bool SeamDataControl::eraseAllSeamEffect()
{
    if (!proxy() || !zoneList || zoneList->isEmpty())
        return false;
    return eraseAreaAdjustMatrix();
}

bool SeamDataControl::restore()
{
    if (!proxy() || !m_sentModel || m_sentModel->getKeeperList().isEmpty())
        return false;
    return buildRestorePackages(false);
}

bool SeamDataControl::backOutRestore()
{
    if (!proxy() || !m_sentModel || m_sentModel->getKeeperList().isEmpty())
        return false;
    return buildRestorePackages(true);
}
