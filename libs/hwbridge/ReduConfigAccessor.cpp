/*
 * Copies the settings of master ports onto their backup ports and then sends the table of pairs
 * that lie within one card. sendReduConfig starts a chain that the completions carry on: mark the
 * masters, read the master cards, read the role bytes of pure backup cards, write the merged
 * images, send the table. The phases share m_pairs, the image maps and the verdict m_ok, so only
 * one send runs at a time. A started chain ends in report. The caller's list is used by pointer
 * throughout and must live, unchanged, until the callback.
 */
#include "ReduConfigAccessor.h"

#include "DeviceBackupEntry.h"
#include "HwBridgeLog.h"

#include "BackInfo.h"
#include "EquipmentInfo.h"
#include "IPaxServerBaseProxy.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"

#include <QThread>
#include <QtEndian>

#include <algorithm>

namespace {

// The hardware table is sent to this device number, so checkPairs refuses it as the card of a
// pair.
constexpr unsigned char AllDevices = 0xFF;
constexpr char TableMarker = char(0x9A);

// Keeps the low 16 bits and puts the low byte first: 9 becomes 09 00.
void appendU16(QByteArray* bytes, int value)
{
    char raw[2];
    qToLittleEndian<quint16>(quint16(value), raw);
    bytes->append(raw, 2);
}

// Descending by (master card, master port), compared as signed bytes.
bool masterAbove(const BackInfo* a, const BackInfo* b)
{
    if (a->MSTDevice != b->MSTDevice)
        return a->MSTDevice > b->MSTDevice;
    // Equal pairs give false both ways, as the sort requires; stable_sort then leaves them in list
    // order.
    return a->MSTPort > b->MSTPort;
}

// A request that never went out: refused, or not built.
bool refused(const RequestReply& reply)
{
    return reply.kind == RequestReply::Kind::Refused || reply.kind == RequestReply::Kind::Unbuilt;
}

// A refused request may have no package, so the tag given to the lane is used to tell which
// request it was.
QString tagOf(const RequestReply& reply)
{
    return reply.package ? reply.package->getTag() : reply.tag;
}

bool succeeded(const RequestReply& reply)
{
    return reply.completed() && reply.package && reply.package->isPackageSuccess();
}

} // namespace

ReduConfigAccessor::ReduConfigAccessor(IPaxServerBaseProxy* proxy)
    : HardwareInteractBase(proxy), m_lane(new RequestLane(proxy, this))
{
}

// Frees the images only; the pairs stay with the caller.
ReduConfigAccessor::~ReduConfigAccessor()
{
    clearImages();
}

// Every request and the final callback use the name as it is at that moment, so set it before a
// send and leave it alone until the callback.
void ReduConfigAccessor::setComName(const QString& name)
{
    m_comName = name;
}

// The block lengths are worked out from this count again when a reply comes in. A change during a
// send would make correct replies look wrong.
void ReduConfigAccessor::setPortCount(int count)
{
    m_portCount = count;
}

// The maps own their images. Emptying them matters for the next send as well, since a card that
// already has a master image is not read again.
void ReduConfigAccessor::clearImages()
{
    qDeleteAll(m_masterImages);
    m_masterImages.clear();
    qDeleteAll(m_backupImages);
    m_backupImages.clear();
    m_backupRoles.clear();
    m_roleReadsOut = 0;
}

int ReduConfigAccessor::parametersLength() const
{
    // With more than eight ports there is a second parameter block of the same size. It has its
    // own register but is kept behind the first in one array.
    return m_portCount > 8 ? 2 * m_parametersReadLength : m_parametersReadLength;
}

int ReduConfigAccessor::portLoadsLength() const
{
    // Has to reach the end of the record that portLoadOffset gives for the last port, or applyPair
    // refuses that port.
    return m_portCount > 8 ? 0x300 : 0x200;
}

int ReduConfigAccessor::positionsLength() const
{
    // The position blocks follow each other without the gaps that the other two parts have between
    // their port groups.
    return PositionBlockLength * m_portCount;
}

// ---- Image layout -------------------------------------------------------------------

int ReduConfigAccessor::roleOffset(int port)
{
    // The offset helpers answer -1 for a port out of range, and applyPair turns that into a
    // refusal before it touches an image.
    if (port < 0 || port >= MaxPorts)
        return -1;
    // The role bytes lie in three runs: port 2 is at 0x1A, port 5 at 0x99 and port 9 at 0x101.
    if (port < 4)
        return 0x18 + port;
    if (port < 8)
        return 0x98 + (port - 4);
    return 0x100 + (port - 8);
}

int ReduConfigAccessor::portRecordOffset(int port)
{
    if (port < 0 || port >= MaxPorts)
        return -1;
    // The record index counts from port 0 in each group, so the bases differ only by the gaps
    // between groups: 60 extra bytes before port 4 and another 92 before port 8.
    if (port < 4)
        return 80 + PortRecordLength * port;
    if (port < 8)
        return 140 + PortRecordLength * port;
    return 232 + PortRecordLength * port;
}

int ReduConfigAccessor::portLoadOffset(int port)
{
    if (port < 0 || port >= MaxPorts)
        return -1;
    // Ports from 8 on skip 0x100 bytes more, yet their index still counts from port 0: port 8 lies
    // at 0x100 plus eight records.
    return (port < 8 ? 0 : 0x100) + PortLoadRecordLength * port;
}

int ReduConfigAccessor::positionOffset(int port)
{
    if (port < 0 || port >= MaxPorts)
        return -1;
    return PositionBlockLength * port;
}

// Copies the master port's three records over those of the backup port and marks that port as a
// backup. All ranges are tested before the first byte changes, so a false return leaves the image
// as it was. The source is the master image as it was read, so a pair within one card never copies
// from a half-built image.
bool ReduConfigAccessor::applyPair(const SenderConfigImage& master, SenderConfigImage* backup, const BackInfo& pair)
{
    const int from = pair.MSTPort;
    const int to = pair.SLVPort;
    auto fits = [](const QByteArray& bytes, int offset, int length) {
        return offset >= 0 && offset + length <= bytes.size();
    };
    const int role = roleOffset(to);
    const int recordFrom = portRecordOffset(from), recordTo = portRecordOffset(to);
    const int loadFrom = portLoadOffset(from), loadTo = portLoadOffset(to);
    const int blockFrom = positionOffset(from), blockTo = positionOffset(to);
    if (!backup || !fits(backup->parameters, role, 1) || !fits(master.parameters, recordFrom, PortRecordLength)
        || !fits(backup->parameters, recordTo, PortRecordLength)
        || !fits(master.portLoads, loadFrom, PortLoadRecordLength)
        || !fits(backup->portLoads, loadTo, PortLoadRecordLength)
        || !fits(master.positions, blockFrom, PositionBlockLength)
        || !fits(backup->positions, blockTo, PositionBlockLength)) {
        qCWarning(lcHwBridge, "ReduConfigAccessor: port %d of card %d or port %d of card %d lies outside the images",
                  from, int(pair.MSTDevice), to, int(pair.SLVDevice));
        return false;
    }
    backup->parameters[role] = char(BackupByte);
    // Each replacement has the length of what it replaces. The arrays keep their size, which
    // startWrites checks before it sends them.
    backup->parameters.replace(recordTo, PortRecordLength, master.parameters.mid(recordFrom, PortRecordLength));
    backup->portLoads.replace(loadTo, PortLoadRecordLength, master.portLoads.mid(loadFrom, PortLoadRecordLength));
    backup->positions.replace(blockTo, PositionBlockLength, master.positions.mid(blockFrom, PositionBlockLength));
    return true;
}

// Layout: marker, card count, three bytes per card (offset and pair count), then four bytes per
// pair. With two cards and one pair on card 0, the pairs start at 3 + 3 x 2 = 9: card 0 gets
// offset 9 and count 1, card 1 offset 13 and count 0, and the table is 13 bytes long.
QByteArray ReduConfigAccessor::buildHardwareBackupTable(const QList<BackInfo*>& pairs, int deviceCount)
{
    QList<BackInfo*> sorted;
    // Null pairs have to go before the sort, because masterAbove reads both of its arguments.
    for (BackInfo* pair : pairs) {
        if (pair)
            sorted.append(pair);
    }
    if (sorted.size() > 1)
        std::stable_sort(sorted.begin(), sorted.end(), masterAbove);

    // The count field has 16 bits. A count of 0 or less gives a table of just the three head
    // bytes.
    const int count = qBound(0, deviceCount, 0xFFFF);
    QList<DeviceBackupEntry> entries;
    int offset = 3 + 3 * count;
    for (int d = 0; d < count; ++d) {
        DeviceBackupEntry entry;
        entry.deviceIndex = d;
        entry.offset = offset;
        for (BackInfo* pair : qAsConst(sorted)) {
            // Only a pair with both ends on card d is taken; pairs across two cards do not enter
            // the table. The casts are needed because the numbers are signed: card 200 is held as
            // -56 and would never equal d.
            if (quint8(pair->MSTDevice) == d && quint8(pair->SLVDevice) == d)
                entry.pairs.append(pair);
        }
        entry.pairCount = entry.pairs.size();
        // A card without pairs leaves the offset as it is and so shares it with the next card.
        offset += 4 * entry.pairCount;
        entries.append(entry);
    }

    QByteArray table;
    table.append(TableMarker);
    appendU16(&table, count);
    for (const DeviceBackupEntry& entry : qAsConst(entries)) {
        appendU16(&table, entry.offset);
        table.append(char(entry.pairCount));
    }
    // The pairs must follow in the card order used for counting the offsets above, or the offsets
    // would point at other cards' pairs.
    for (const DeviceBackupEntry& entry : qAsConst(entries)) {
        for (const BackInfo* pair : entry.pairs) {
            table.append(char(pair->MSTDevice));
            table.append(char(pair->MSTPort));
            table.append(char(pair->SLVDevice));
            table.append(char(pair->SLVPort));
        }
    }
    return table;
}

// ---- Requests -----------------------------------------------------------------------

bool ReduConfigAccessor::queueRead(unsigned char device, unsigned int address, const QString& tag, int length)
{
    // The card number travels in the lambda, since the handler needs it to choose the image. The
    // tag goes to the lane as well, so that a reply without a package can still be told apart.
    return m_lane->send(TGProtocolParser::ReadSenderRegisterAddressData(m_comName, device, address, RequestTimeout,
                                                                        tag, static_cast<unsigned int>(length)),
                        [this, device](const RequestReply& reply) {
                            completedReadSenderRegisterAddressDataEvent(device, reply);
                        },
                        tag);
}

// The handler gets no card number: for a write, only the tag matters, which tells whether it was
// the last one.
bool ReduConfigAccessor::queueWrite(unsigned char device, unsigned int address, const QString& tag,
                                    const QByteArray& data)
{
    return m_lane->send(
        TGProtocolParser::WriteSenderRegisterAddressData(m_comName, device, address, RequestTimeout, tag, data),
        [this](const RequestReply& reply) { completedWriteSenderRegisterAddressDataEvent(reply); }, tag);
}

void ReduConfigAccessor::report(bool ok)
{
    // Several replies of one send can fail. The first report ends the run and the others stop
    // here, so the requester hears of it once.
    if (!m_running)
        return;
    m_running = false;
    // Whatever of this send still completes is dropped unseen.
    m_lane->newRun();
    if (!ok)
        qCWarning(lcHwBridge).noquote() << "ReduConfigAccessor: the redundancy send of" << m_comName << "failed";
    // Copied to locals because the members may be gone during the call. The callee gets a pointer
    // to the local name, which is valid only until it returns.
    ReduConfigCallback callback = m_callback;
    void* userData = m_userData;
    QString name = m_comName;
    // The callee may schedule our deletion: nothing of ours after the call.
    if (callback)
        callback(this, &name, ok, userData);
}

// ---- Phase 1: master marks ----------------------------------------------------------

bool ReduConfigAccessor::checkPairs(const QList<BackInfo*>& pairs) const
{
    // Ports count from 0, so a card with 4 ports allows 0 to 3. The upper limit is what the offset
    // helpers can place, whatever the port count says.
    const int ports = qMin(m_portCount, int(MaxPorts));
    // Runs before anything is sent, so one bad pair keeps all cards untouched. The later phases
    // read the pairs without a null test of their own and rely on this.
    for (const BackInfo* pair : pairs) {
        if (!pair) {
            qCWarning(lcHwBridge) << "ReduConfigAccessor: a null backup pair for" << m_comName;
            return false;
        }
        if (pair->MSTPort < 0 || pair->MSTPort >= ports || pair->SLVPort < 0 || pair->SLVPort >= ports) {
            qCWarning(lcHwBridge,
                      "ReduConfigAccessor: pair %d:%d -> %d:%d names a port the cards (%d ports) do not have",
                      int(pair->MSTDevice), int(pair->MSTPort), int(pair->SLVDevice), int(pair->SLVPort), m_portCount);
            return false;
        }
        // The cast lets a number held as -1 match 0xFF; the signed value itself never would.
        if (quint8(pair->MSTDevice) == AllDevices || quint8(pair->SLVDevice) == AllDevices) {
            qCWarning(lcHwBridge) << "ReduConfigAccessor: a backup pair without a sending card for" << m_comName;
            return false;
        }
    }
    return true;
}

// False means that nothing was started and no callback follows. A null list is answered with a
// callback before this returns; otherwise the outcome comes with a later reply.
bool ReduConfigAccessor::sendReduConfig(QList<BackInfo*>* pairs, ReduConfigCallback callback, void* userData)
{
    if (m_running) {
        qCWarning(lcHwBridge).noquote() << "ReduConfigAccessor: a send of" << m_comName << "is still running";
        return false;
    }
    m_callback = callback;
    m_userData = userData;
    // No list means there is nothing to do and counts as success, even without a proxy. An empty
    // list is different: it still sends a table.
    if (!pairs) {
        QString name = m_comName;
        if (callback)
            callback(this, &name, true, userData);
        return true;
    }
    if (!serverProxy()) {
        qCWarning(lcHwBridge) << "ReduConfigAccessor: no server proxy";
        return false;
    }
    if (pairs->isEmpty()) {
        // No pair left on the port: the cards get the empty hardware table,
        // or a deleted in-card pair would go on switching.
        clearImages();
        m_pairs = pairs;
        m_lane->newRun();
        // Set before the send, because report ignores an outcome while nothing is running.
        m_running = true;
        m_ok = true;
        sendHardwareBackupTable();
        return true;
    }
    if (!checkPairs(*pairs))
        return false;

    // Gives the cards a breath after whatever was sent just before.
    QThread::msleep(10);
    // Images left from an earlier send would make the read phase skip their cards and copy old
    // settings.
    clearImages();
    m_pairs = pairs;
    m_cursor = 0;
    m_lane->newRun();
    m_running = true;

    int queued = 0;
    // One verdict for all marks: a failed earlier mark fails the send even
    // when the last one succeeds.
    m_ok = true;
    for (int i = 0; i < pairs->size(); ++i) {
        const BackInfo* pair = pairs->at(i);
        // Only the mark of the last pair carries the completing tag. With a single pair, the first
        // mark is also the last.
        const QString tag = i == pairs->size() - 1 ? m_tagMasterComplete : m_tagMasterFlag;
        const bool sent = m_lane->send(
            TGProtocolParser::SetMasterOrSlave(m_comName, static_cast<unsigned char>(pair->MSTDevice), RequestTimeout,
                                               tag, false, pair->MSTPort, true),
            [this](const RequestReply& reply) { completedSendMasterOrSlaveEvent(reply); }, tag);
        if (sent)
            ++queued;
    }
    // If only some of the marks went out, the send goes on: the refusals reach the handler, which
    // clears m_ok and fails the send at the last mark.
    if (queued == 0) {
        m_running = false;
        m_pairs = nullptr;
        // Nothing went out: the refusals on their way report nothing.
        m_lane->newRun();
        return false;
    }
    return true;
}

// Gathers the results of all marks in m_ok and starts the reads when the last one is in.
void ReduConfigAccessor::completedSendMasterOrSlaveEvent(const RequestReply& reply)
{
    // The reads start from the last mark's completion only.
    const bool last = tagOf(reply) == m_tagMasterComplete;
    // A mark that did not go out leaves its pair without a master, like one
    // the card refused: either fails the send, decided at the last mark.
    if (refused(reply) || !succeeded(reply)) {
        m_ok = false;
        if (last)
            report(false);
        return;
    }
    if (!last)
        return;
    if (!m_ok) {
        report(false);
        return;
    }
    // The list has at least one pair here, as an empty one never sends marks. The cursor stays at
    // the pair whose master card is being read.
    m_cursor = 0;
    if (!startReads(static_cast<unsigned char>(m_pairs->at(0)->MSTDevice)))
        report(false);
}

// ---- Phase 2: master reads ----------------------------------------------------------

bool ReduConfigAccessor::startReads(unsigned char device)
{
    // The only case that returns false, before any read is queued; the caller then reports the
    // failure. Later refusals are reported by the read handler.
    if (!serverProxy()->EquipmentTable().contains(m_comName)) {
        qCWarning(lcHwBridge).noquote() << "ReduConfigAccessor: the server knows no port" << m_comName;
        return false;
    }
    // Each card starts with a fresh verdict, which hides nothing, since a card with a failed read
    // ends the send before the next one starts. The position read must stay last in the chain
    // below: its reply closes the card.
    m_ok = true;
    // After a refusal nothing more is asked: its handler ends the send.
    if (queueRead(device, m_parametersRegister, m_tagReadParameters, m_parametersReadLength)
        && (m_portCount <= 8
            || queueRead(device, m_parameters16Register, m_tagRead16Parameters, m_parametersReadLength))
        && queueRead(device, m_portLoadsRegister, m_tagReadLoads, portLoadsLength()))
        queueRead(device, m_positionsRegister, m_tagReadPositions, positionsLength());
    return true;
}

void ReduConfigAccessor::completedReadSenderRegisterAddressDataEvent(unsigned char device, const RequestReply& reply)
{
    if (refused(reply)) {
        report(false);
        return;
    }
    const QString tag = tagOf(reply);
    // The tag tells how many bytes were asked for. A reply with any other tag leaves 0 and is
    // ignored.
    int expected = 0;
    if (tag == m_tagReadParameters || tag == m_tagRead16Parameters)
        expected = m_parametersReadLength;
    else if (tag == m_tagReadLoads)
        expected = portLoadsLength();
    else if (tag == m_tagReadPositions)
        expected = positionsLength();
    if (expected == 0)
        return;
    QByteArray data;
    auto* read = dynamic_cast<PackageRequestReadData*>(reply.package);
    // A reply of another length than asked would misplace every field.
    const bool ok = read && succeeded(reply)
                    && TGProtocolParser::parseSenderRegisterAddressData(read, static_cast<unsigned int>(expected),
                                                                        &data);
    if (!ok) {
        qCWarning(lcHwBridge).noquote() << "ReduConfigAccessor:" << tag << "of card" << int(device) << "on"
                                        << m_comName << "failed";
        // A failed parameter read is only noted and ends the send when the position reply arrives.
        // A failed load or position read ends it at once.
        m_ok = false;
        if (tag == m_tagReadLoads || tag == m_tagReadPositions)
            report(false);
        return;
    }

    // A reference to the pointer inside the map, so a new image is stored as soon as it is
    // assigned. The first good reply of a card creates it, whichever part that brings.
    SenderConfigImage*& image = m_masterImages[device];
    if (!image)
        image = new SenderConfigImage;
    if (tag == m_tagReadParameters) {
        // Puts the first half in front of a second half that may already be there. With up to
        // eight ports nothing lies beyond it, and the image is just the data.
        image->parameters = data + image->parameters.mid(m_parametersReadLength);
    } else if (tag == m_tagRead16Parameters) {
        // Placed by its tag: the first half may not be in yet.
        image->parameters =
            image->parameters.left(m_parametersReadLength).leftJustified(m_parametersReadLength, '\0') + data;
    } else if (tag == m_tagReadLoads) {
        image->portLoads = data;
    } else {
        image->positions = data;
    }
    // The position read was queued last, so its reply is taken as the end of this card's reads.
    if (tag != m_tagReadPositions)
        return;

    if (!m_ok) {
        report(false);
        return;
    }
    // Several pairs can share a master card, which is read only once. With masters 0, 0, 1 the
    // second pair is passed over after card 0, and card 1 is read with the cursor at 2.
    for (int i = m_cursor + 1; i < m_pairs->size(); ++i) {
        const unsigned char next = static_cast<unsigned char>(m_pairs->at(i)->MSTDevice);
        if (!m_masterImages.contains(next)) {
            m_cursor = i;
            if (!startReads(next))
                report(false);
            return;
        }
    }
    if (!startRoleReads())
        report(false);
}

// ---- Phase 2b: the backup cards' own role bytes -------------------------------------

bool ReduConfigAccessor::startRoleReads()
{
    // A backup card that is also a master has its role byte in its own image already. Each
    // remaining backup card is listed once, however many pairs name it.
    QList<unsigned char> cards;
    for (const BackInfo* pair : qAsConst(*m_pairs)) {
        const auto card = static_cast<unsigned char>(pair->SLVDevice);
        if (!m_masterImages.contains(card) && !cards.contains(card))
            cards.append(card);
    }
    // No reply will come to continue the chain, so the images are built right away.
    if (cards.isEmpty())
        return buildAndWrite();
    m_ok = true;
    // Set to the full number before the first send, so that an early reply cannot bring the count
    // to zero while reads are still to go out.
    m_roleReadsOut = cards.size();
    for (unsigned char card : qAsConst(cards)) {
        // One byte is enough: the image is copied from a master card, and only the role must come
        // from the backup card itself.
        const bool sent = m_lane->send(
            TGProtocolParser::ReadSenderRegisterAddressData(m_comName, card, m_parametersRegister + CardRoleOffset,
                                                            RequestTimeout, m_tagReadRole, 1u),
            [this, card](const RequestReply& reply) { completedRoleRead(card, reply); }, m_tagReadRole);
        // A refusal comes back to the handler, which ends the send.
        if (!sent)
            return true;
    }
    return true;
}

void ReduConfigAccessor::completedRoleRead(unsigned char device, const RequestReply& reply)
{
    if (refused(reply)) {
        report(false);
        return;
    }
    QByteArray data;
    auto* read = dynamic_cast<PackageRequestReadData*>(reply.package);
    if (read && succeeded(reply) && TGProtocolParser::parseSenderRegisterAddressData(read, 1u, &data)) {
        m_backupRoles.insert(device, data.at(0));
    } else {
        // Without its own role byte the image would overwrite the card's role.
        qCWarning(lcHwBridge).noquote() << "ReduConfigAccessor: the role read of card" << int(device) << "on"
                                        << m_comName << "failed";
        m_ok = false;
    }
    // Failed reads count as well; otherwise the last reply would not reach the decision below and
    // the send would never end.
    if (--m_roleReadsOut > 0)
        return;
    // After a failed role read nothing is built or written, so the backup cards keep their
    // settings.
    if (!m_ok || !buildAndWrite())
        report(false);
}

bool ReduConfigAccessor::buildAndWrite()
{
    // The order matters: no card is written until all images have been built without an error.
    return buildBackupImages() && startWrites();
}

// ---- Phase 3: backup images and writes ----------------------------------------------

bool ReduConfigAccessor::buildBackupImages()
{
    for (const BackInfo* pair : qAsConst(*m_pairs)) {
        // Gives null for a card without an image, where the [] operator would add an empty entry
        // to the map.
        const SenderConfigImage* master = m_masterImages.value(static_cast<unsigned char>(pair->MSTDevice));
        if (!master)
            continue;
        const unsigned char backupCard = static_cast<unsigned char>(pair->SLVDevice);
        SenderConfigImage*& backup = m_backupImages[backupCard];
        // The first pair that names a backup card decides whose image is its base. For 0:0 -> 2:0
        // and 1:1 -> 2:1, card 2 starts as a copy of card 0 and then takes only the records of
        // port 1 from card 1.
        if (!backup) {
            backup = new SenderConfigImage(*master);
            // The card keeps its own role: a slave card must not become the master.
            const SenderConfigImage* own = m_masterImages.value(backupCard);
            // The role byte has two sources: the card's own image when it is also a master,
            // otherwise the byte fetched by startRoleReads.
            if (own && own->parameters.size() > CardRoleOffset && backup->parameters.size() > CardRoleOffset)
                backup->parameters[CardRoleOffset] = own->parameters.at(CardRoleOffset);
            else if (!own && m_backupRoles.contains(backupCard) && backup->parameters.size() > CardRoleOffset)
                backup->parameters[CardRoleOffset] = m_backupRoles.value(backupCard);
        }
        if (pair->MSTDevice == pair->SLVDevice && pair->MSTPort == pair->SLVPort)
            break;
        // A pair that does not fit ends the build before anything has been written.
        if (!applyPair(*master, backup, *pair))
            return false;
    }
    return true;
}

bool ReduConfigAccessor::startWrites()
{
    m_ok = true;
    const QList<unsigned char> cards = m_backupImages.keys();
    // With no card to write, no reply would carry the completing tag and the send would never end,
    // so this has to fail here.
    if (cards.isEmpty())
        return false;
    for (int i = 0; i < cards.size(); ++i) {
        const unsigned char card = cards.at(i);
        const SenderConfigImage* image = m_backupImages.value(card);
        // The port loads are the last write of each card, so those of the last card carry the tag
        // that completes the phase.
        const bool last = i == cards.size() - 1;
        // Bad images would put garbage into the card: every image is whole.
        if (image->parameters.size() != parametersLength() || image->portLoads.size() != portLoadsLength()
            || image->positions.size() != positionsLength()) {
            qCWarning(lcHwBridge) << "ReduConfigAccessor: the image of card" << int(card) << "is incomplete";
            // Writes for the cards before this one may be queued already. The caller's report
            // starts a new run, so their replies are dropped.
            return false;
        }
        // After a refusal nothing more is written: its handler ends the send.
        const bool queued =
            queueWrite(card, m_parametersRegister, m_tagWriteParameters, image->parameters)
            && (image->parameters.size() <= m_parametersReadLength
                || queueWrite(card, m_parameters16Register, m_tagWrite16Parameters,
                              image->parameters.right(m_parametersReadLength)))
            && queueWrite(card, m_positionsRegister, m_tagWritePositions, image->positions)
            && queueWrite(card, m_portLoadsRegister, last ? m_tagWriteComplete : m_tagWriteLoads, image->portLoads);
        // Still true, because the refusal comes back to the write handler and is reported there.
        if (!queued)
            return true;
    }
    return true;
}

// Handles the image writes as well as the hardware table that follows them; the tag tells them
// apart.
void ReduConfigAccessor::completedWriteSenderRegisterAddressDataEvent(const RequestReply& reply)
{
    if (refused(reply)) {
        report(false);
        return;
    }
    const bool failed = !succeeded(reply);
    const QString tag = tagOf(reply);
    // The table's reply alone decides. m_ok needs no test here, as the table goes out only after
    // all image writes succeeded or when there were none.
    if (tag == m_tagHardwareTable) {
        report(!failed);
        return;
    }
    const bool last = tag == m_tagWriteComplete;
    // A failed write before the last one is only noted; the verdict falls when the completing
    // reply arrives.
    if (failed) {
        m_ok = false;
        if (last)
            report(false);
        return;
    }
    if (!last)
        return;
    // A failed earlier write fails the send; the table goes out only after
    // every card took its image, and its reply decides the outcome.
    if (!m_ok) {
        report(false);
        return;
    }
    sendHardwareBackupTable();
}

// ---- Phase 4: hardware backup table -------------------------------------------------

void ReduConfigAccessor::sendHardwareBackupTable()
{
    // Sorts a copy of the list, since the caller's own order must not change.
    QList<BackInfo*> sorted = *m_pairs;
    if (sorted.size() > 1)
        std::stable_sort(sorted.begin(), sorted.end(), masterAbove);
    int count = 0;
    // The local map has to outlive the bare pointer taken from it in the next statement.
    const EquipmentTableMap table = serverProxy()->EquipmentTable();
    if (const EquipmentInfo* entry = table.value(m_comName).data())
        count = entry->equipTypeCount();
    if (count <= 0)
        count = sorted.isEmpty() ? 0 : int(sorted.last()->MSTDevice) + 1;

    // Its refusal, like its reply, comes back to the write handler and decides the outcome.
    m_lane->send(TGProtocolParser::SetSender_HardWareBackupInfos(m_comName, AllDevices, RequestTimeout,
                                                                 m_tagHardwareTable, false,
                                                                 buildHardwareBackupTable(sorted, count)),
                 [this](const RequestReply& reply) { completedWriteSenderRegisterAddressDataEvent(reply); },
                 m_tagHardwareTable);
}
