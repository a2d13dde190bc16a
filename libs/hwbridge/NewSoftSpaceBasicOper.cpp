/*
 * Holds a set of LZMA-compressed sections in memory and moves it as a whole to or from a device's
 * software space. Storing a section rebuilds the section table, its property block and the header
 * as ready images; writing sends header, property block, table and then the sections. Reading
 * takes the same order, checks each piece against what an earlier one announced and collects it in
 * a separate stage, which replaces the held set only when everything has passed. Each reply step
 * sends the next request or ends the chain through endChain, which reports to the callback. One
 * chain runs at a time.
 */
#include "NewSoftSpaceBasicOper.h"

#include "DeviceBaseInfo.h"
#include "HwBridgeLog.h"
#include "LzmaCodec.h"
#include "SectionFormat.h"

#include "IPaxServerBaseProxy.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "SerializeToJson.h"
#include "TGProtocolParser.h"

#include <QDebug>
#include <QtEndian>

#include <climits>

namespace {

const QByteArray kMagic = QByteArrayLiteral("KDSD");
// Key of the descriptors in the section table. Writing takes it from the class name, while reading
// uses this text both to create the objects and to find them again, so the two must stay equal.
const QString kSectionKey = QStringLiteral("SectionFormat");

quint16 u16At(const QByteArray& bytes, int at)
{
    // No bounds are checked here, so callers test the size first. The bytes 34 12 read as 0x1234.
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32At(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

void appendU16(QByteArray* bytes, quint16 value)
{
    char raw[2];
    qToLittleEndian<quint16>(value, raw);
    bytes->append(raw, 2);
}

void appendU32(QByteArray* bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian<quint32>(value, raw);
    bytes->append(raw, 4);
}

// The replies of reads carry the bytes; anything else counts as no reply.
bool replyBytes(PackageBase* package, QByteArray* bytes)
{
    auto* read = dynamic_cast<PackageRequestReadData*>(package);
    if (!read)
        return false;
    *bytes = read->data();
    return !bytes->isEmpty();
}

QList<SectionFormat*> copiesOf(const QList<SectionFormat*>& sections)
{
    // The copies have no parent: whoever takes the list must delete them or hand them to a member
    // that does.
    QList<SectionFormat*> copies;
    for (const SectionFormat* section : sections) {
        auto* copy = new SectionFormat;
        copy->copyFrom(*section);
        copies.append(copy);
    }
    return copies;
}

// A descriptor the card listed, checked against the room of the area; a
// section without compressed bytes may sit anywhere.
bool fitsTheCard(const SectionFormat& section, QString* why)
{
    // The descriptor's numbers are signed in one build and unsigned in the other. Widened to 64
    // bits, a value past the signed range shows up as negative or as too large, and the address
    // subtraction below can go negative instead of wrapping round.
    const qint64 source = qint64(section.getSrcLength());
    const qint64 length = qint64(section.getDestLength());
    if (source < 0 || source > NewSoftSpaceBasicOper::MaxUncompressedLength) {
        *why = QStringLiteral("data length %1 out of range").arg(source);
        return false;
    }
    if (length < 0) {
        *why = QStringLiteral("compressed length %1 out of range").arg(length);
        return false;
    }
    if (length == 0)
        return true;
    const qint64 offset = qint64(section.getAddr()) - qint64(NewSoftSpaceBasicOper::BaseAddress);
    if (offset < NewSoftSpaceBasicOper::SectionsOffset || offset + length > NewSoftSpaceBasicOper::SectionsEnd) {
        *why = QStringLiteral("%1 bytes at 0x%2 lie outside the section area")
                   .arg(length)
                   .arg(qulonglong(quint32(section.getAddr())), 8, 16, QLatin1Char('0'));
        return false;
    }
    return true;
}

// The descriptors as the section table stores them: children of a plain
// parent, keyed by their class name, always an array.
QByteArray tableText(const QList<SectionFormat*>& sections)
{
    // The copies become children of this local object, which deletes them on return. Parenting the
    // held descriptors themselves would delete those as well.
    QObject parent;
    for (const SectionFormat* section : sections) {
        auto* copy = new SectionFormat;
        copy->copyFrom(*section);
        copy->setParent(&parent);
    }
    QByteArray text;
    SerializeToJson::saveJson(&parent, text, QJsonDocument::Compact);
    return text;
}

} // namespace

// Layout, little-endian: magic at 0, check at 4, version at 6, property length at 8, property
// check at 10, table length at 12, table text length at 16, table check at 20, then zeros.
// HeaderReadComplete uses the same offsets, so both must change together. The check is summed over
// the fields alone, while the reader sums from byte 6 to the end; the zeros add nothing, so the
// two values agree.
QByteArray NewSoftSpaceBasicOper::headerImageOf(const Header& header)
{
    QByteArray fields;
    appendU16(&fields, header.version);
    appendU16(&fields, header.propsLength);
    appendU16(&fields, header.propsCheck);
    appendU32(&fields, header.tableLength);
    appendU32(&fields, header.tableTextLength);
    appendU16(&fields, header.tableCheck);
    QByteArray image = kMagic;
    appendU16(&image, checkValue(fields));
    image.append(fields);
    image.append(QByteArray(HeaderLength - image.size(), '\0'));
    return image;
}

NewSoftSpaceBasicOper::NewSoftSpaceBasicOper(IPaxServerBaseProxy* proxy, QObject* parent)
    : QObject(parent), m_lane(new RequestLane(proxy, this))
{
}

NewSoftSpaceBasicOper::~NewSoftSpaceBasicOper()
{
    // The two lists never share a descriptor, because commitRead empties the read list when it
    // hands its contents over.
    qDeleteAll(m_sections);
    qDeleteAll(m_readSections);
}

// Refused during a chain because each request takes the port and device number from m_device. A
// null device makes later reads and writes return false. The held sections stay, so a set stored
// before the change goes to the new device with the next write.
void NewSoftSpaceBasicOper::setDeviceInfo(DeviceBaseInfo* device)
{
    if (isBusy()) {
        qCWarning(lcHwBridge) << "NewSoftSpaceBasicOper: device not changed while a read or write runs";
        return;
    }
    if (device)
        m_device = std::make_unique<DeviceBaseInfo>(*device);
    else
        m_device.reset();
}

// ---- Starting a chain -------------------------------------------------------------

bool NewSoftSpaceBasicOper::readSoftSpace(SoftSpaceResultCallback callback, void* context)
{
    // A false return means the callback is not kept and will not be called for this start; a chain
    // already running keeps its own callback.
    if (isBusy()) {
        qCWarning(lcHwBridge).noquote() << "NewSoftSpaceBasicOper: read refused, a read or write is running" << where();
        return false;
    }
    if (!m_lane->proxy() || !m_device) {
        qCWarning(lcHwBridge) << "NewSoftSpaceBasicOper: read needs a server proxy and a device";
        return false;
    }
    discardReadStage();
    m_chain = Chain::Reading;
    m_readCallback = callback;
    m_readContext = context;
    if (!sendRead(0, HeaderLength, HeaderReadTimeout, &NewSoftSpaceBasicOper::HeaderReadComplete)) {
        // Nothing was sent: the refusal the lane still reports belongs to no chain.
        m_lane->newRun();
        m_chain = Chain::Idle;
        m_readCallback = nullptr;
        m_readContext = nullptr;
        qCWarning(lcHwBridge).noquote() << "NewSoftSpaceBasicOper: the header read was not sent" << where();
        return false;
    }
    return true;
}

// Sends the images built by the last successful store. A completed read clears them, so a section
// has to be stored again before a write is accepted. Testing m_headerImage is enough, since the
// three images are set and cleared together.
bool NewSoftSpaceBasicOper::writeSoftSpace(SoftSpaceResultCallback callback, void* context)
{
    if (isBusy()) {
        qCWarning(lcHwBridge).noquote() << "NewSoftSpaceBasicOper: write refused, a read or write is running"
                                        << where();
        return false;
    }
    if (m_headerImage.isEmpty()) {
        qCWarning(lcHwBridge) << "NewSoftSpaceBasicOper: nothing to write, no section has been stored";
        return false;
    }
    if (!m_lane->proxy() || !m_device) {
        qCWarning(lcHwBridge) << "NewSoftSpaceBasicOper: write needs a server proxy and a device";
        return false;
    }
    m_chain = Chain::Writing;
    m_writeCallback = callback;
    m_writeContext = context;
    if (!sendWrite(0, m_headerImage, &NewSoftSpaceBasicOper::HeaderWriteComplete)) {
        // Nothing was sent: the refusal the lane still reports belongs to no chain.
        m_lane->newRun();
        m_chain = Chain::Idle;
        m_writeCallback = nullptr;
        m_writeContext = nullptr;
        qCWarning(lcHwBridge).noquote() << "NewSoftSpaceBasicOper: the header write was not sent" << where();
        return false;
    }
    return true;
}

// ---- Sections ---------------------------------------------------------------------

bool NewSoftSpaceBasicOper::addSection(const QString& type, const QString& version, const QByteArray& data)
{
    return storeSection(type, version, data, false);
}

bool NewSoftSpaceBasicOper::updateSection(const QString& type, const QString& version, const QByteArray& data)
{
    return storeSection(type, version, data, true);
}

int NewSoftSpaceBasicOper::findSection(const QString& type, const QString& version) const
{
    for (int i = 0; i < m_sections.size(); ++i) {
        if (m_sections.at(i)->getFileType() == type && m_sections.at(i)->getVersion() == version)
            return i;
    }
    return -1;
}

// A type has at most one section, because the data maps are keyed by type alone. An update needs
// an exact match of type and version; an add overwrites an exact match, else the section of the
// same type with another version, else it appends. With type "A" version 1 held, adding "A"
// version 2 replaces it in place, while updating "A" version 2 is refused.
bool NewSoftSpaceBasicOper::storeSection(const QString& type, const QString& version, const QByteArray& data,
                                         bool update)
{
    // A write sends the images piece by piece over several replies, and a read replaces the whole
    // set when it commits, so the set must not change during either.
    if (isBusy()) {
        qCWarning(lcHwBridge) << "NewSoftSpaceBasicOper: section" << type << "not stored while a read or write runs";
        return false;
    }
    if (data.isEmpty() || data.size() > MaxUncompressedLength) {
        qCWarning(lcHwBridge) << "NewSoftSpaceBasicOper: section" << type << "of" << data.size() << "bytes not stored";
        return false;
    }

    int index = findSection(type, version);
    if (update && index < 0) {
        qCWarning(lcHwBridge) << "NewSoftSpaceBasicOper: no section" << type << version << "to update";
        return false;
    }
    if (!update && index < 0) {
        for (int i = 0; i < m_sections.size() && index < 0; ++i) {
            if (m_sections.at(i)->getFileType() == type)
                index = i;
        }
    }

    QByteArray compressed;
    QByteArray props;
    if (!LzmaCodec::compress(data, &compressed, &props))
        return false;

    // Everything is built aside and taken over only once it all fits.
    QList<SectionFormat*> sections = copiesOf(m_sections);
    QMap<QString, QByteArray> compressedMap = m_compressed;
    compressedMap.insert(type, compressed);
    SectionFormat* target = nullptr;
    // What a read found under this type belongs to another version now.
    bool replacesVersion = false;
    if (index >= 0) {
        target = sections.at(index);
        replacesVersion = target->getVersion() != version;
    } else {
        target = new SectionFormat;
        sections.append(target);
    }
    target->setFileType(type);
    target->setVersion(version);
    target->setSrcLength(SectionFormat::Number(data.size()));
    target->setDestLength(SectionFormat::Number(compressed.size()));
    target->setCheckSum(checkValue(compressed));
    target->setDecompressProps(SectionFormat::propsText(props));

    // Every section is placed anew, directly after the one before, since a changed length shifts
    // all that follow. Compressed lengths of 100 and 40 give the offsets SectionsOffset and
    // SectionsOffset + 100; when the first grows to 130, the second moves to SectionsOffset + 130.
    // An empty section takes no room and shares its address with the next.
    qint64 next = SectionsOffset;
    for (SectionFormat* section : qAsConst(sections)) {
        section->setAddr(SectionFormat::Number(qint64(BaseAddress) + next));
        next += compressedMap.value(section->getFileType()).size();
    }

    QString failure;
    QByteArray text;
    QByteArray tableImage;
    QByteArray tableProps;
    if (next > SectionsEnd) {
        failure = QStringLiteral("the sections need %1 bytes, the card has %2").arg(next - SectionsOffset)
                      .arg(SectionsEnd - SectionsOffset);
    } else {
        // The table text contains the addresses, so it can be built only after the loop above has
        // set them.
        text = tableText(sections);
        if (!LzmaCodec::compress(text, &tableImage, &tableProps))
            failure = QStringLiteral("the section table does not compress");
        else if (tableImage.size() > TableRoom)
            failure = QStringLiteral("the section table needs %1 bytes, the card has %2")
                          .arg(tableImage.size())
                          .arg(TableRoom);
    }
    if (!failure.isEmpty()) {
        qCWarning(lcHwBridge).noquote() << "NewSoftSpaceBasicOper: section" << type << "not stored:" << failure;
        qDeleteAll(sections);
        return false;
    }

    // A two-byte count, then the property bytes: 05 00 5D 00 00 00 01 with the codec's fixed
    // parameters, seven bytes in all.
    QByteArray propsImage;
    appendU16(&propsImage, quint16(tableProps.size()));
    propsImage.append(tableProps);

    bool numeric = false;
    Header header;
    // The header carries the version of the section stored last, as a number. "12" gives 12; "1.2"
    // and "70000" do not convert and give 0.
    header.version = version.toUShort(&numeric);
    if (!numeric)
        header.version = 0;
    header.propsLength = quint16(propsImage.size());
    header.propsCheck = checkValue(propsImage);
    header.tableLength = quint32(tableImage.size());
    header.tableTextLength = quint32(text.size());
    header.tableCheck = checkValue(tableImage);

    const QByteArray headerImage = headerImageOf(header);

    qDeleteAll(m_sections);
    m_sections = sections;
    m_compressed = compressedMap;
    if (replacesVersion)
        m_decompressed.remove(type);
    m_header = header;
    m_headerImage = headerImage;
    m_propsImage = propsImage;
    m_tableImage = tableImage;
    m_props = tableProps;
    return true;
}

// Gives one of two forms. Non-empty data that a read left under this type comes back as it is;
// otherwise the descriptor is packed into bytes: type, address, data length, compressed length,
// version, check value, property bytes, with numbers little-endian. Type "AB" with version "1"
// gives 2 + 12 + 1 + 2 = 17 bytes before the property bytes. A section that was read as empty also
// gives the descriptor form.
bool NewSoftSpaceBasicOper::getSectionData(const QString& type, const QString& version, QByteArray* out) const
{
    const int index = findSection(type, version);
    if (index < 0 || !out)
        return false;
    const QByteArray decompressed = m_decompressed.value(type);
    if (!decompressed.isEmpty()) {
        *out = decompressed;
        return true;
    }
    const SectionFormat* section = m_sections.at(index);
    QByteArray form = section->getFileType().toUtf8();
    appendU32(&form, quint32(section->getAddr()));
    appendU32(&form, quint32(section->getSrcLength()));
    appendU32(&form, quint32(section->getDestLength()));
    form.append(section->getVersion().toUtf8());
    appendU16(&form, quint16(section->getCheckSum()));
    form.append(section->decompressPropsBytes(section->getDecompressProps().size()));
    *out = form;
    return true;
}

bool NewSoftSpaceBasicOper::hasSection(const QString& type, const QString& version) const
{
    return findSection(type, version) >= 0;
}

int NewSoftSpaceBasicOper::sectionCount() const
{
    return m_sections.size();
}

// The descriptor stays owned by this object. The next successful store or read replaces all
// descriptors, even those of unchanged sections, so the pointer must not be kept beyond that. An
// index out of range gives null.
const SectionFormat* NewSoftSpaceBasicOper::sectionAt(int index) const
{
    return index >= 0 && index < m_sections.size() ? m_sections.at(index) : nullptr;
}

// Adds the bytes to CheckBase and keeps the low 16 bits. The bytes 01 FF add 256; without the cast
// to quint8, FF would subtract 1 where char is signed. With no bytes to add, the low 16 bits of
// CheckBase remain, and a negative start counts as 0.
quint16 NewSoftSpaceBasicOper::checkValue(const QByteArray& bytes, int from)
{
    quint32 sum = CheckBase;
    for (int i = qMax(from, 0); i < bytes.size(); ++i)
        sum += quint8(bytes.at(i));
    return quint16(sum);
}

// One second for each started block of 256 bytes, in milliseconds: 256 bytes give 1000, 257 give
// 2000, 600 give 3000. A length of 0 or less gives 0, and the result is capped at INT_MAX.
int NewSoftSpaceBasicOper::timeoutFor(qint64 length)
{
    if (length <= 0)
        return 0;
    const qint64 ms = 1000 * (length / 256) + (length % 256 ? 1000 : 0);
    return int(qMin<qint64>(ms, INT_MAX));
}

// ---- Requests ---------------------------------------------------------------------

bool NewSoftSpaceBasicOper::sendRead(int offset, int length, int timeout, Step step)
{
    return m_lane->send(TGProtocolParser::readSoftwareSpace(m_device->getCommPortName(),
                                                            static_cast<unsigned char>(m_device->getDeviceID()),
                                                            timeout, QString(), offset, length),
                        [this, step](const RequestReply& reply) { (this->*step)(reply); });
}

bool NewSoftSpaceBasicOper::sendWrite(int offset, const QByteArray& data, Step step)
{
    return m_lane->send(TGProtocolParser::writeSoftwareSpace(m_device->getCommPortName(),
                                                             static_cast<unsigned char>(m_device->getDeviceID()),
                                                             timeoutFor(data.size()), QString(), false, offset,
                                                             data.size(), data),
                        [this, step](const RequestReply& reply) { (this->*step)(reply); });
}

// Ends the chain for replies that are not a completed request. After false the callback may
// already have deleted this object, so a step must return at once without touching a member.
// Refusals have to be handled here because the steps ignore the return value of their own sends.
bool NewSoftSpaceBasicOper::answered(const RequestReply& reply, const char* what)
{
    switch (reply.kind) {
    case RequestReply::Kind::Completed:
        return true;
    case RequestReply::Kind::TimedOut:
        failWith(nullptr, QByteArray(what).append(" was not answered in time").constData(), int(reply.comm),
                 int(reply.pack));
        return false;
    case RequestReply::Kind::Refused:
    case RequestReply::Kind::Unbuilt:
        failToSend(what, reply);
        return false;
    }
    return false;
}

// ---- Ending a chain ---------------------------------------------------------------

void NewSoftSpaceBasicOper::endChain(const HardwareOperResultEventArgs& result)
{
    // Callback and context are copied and the members reset before the call, so the receiver can
    // start the next chain from inside and its new callback is not wiped afterwards.
    const Chain chain = m_chain;
    SoftSpaceResultCallback callback = chain == Chain::Reading ? m_readCallback : m_writeCallback;
    void* context = chain == Chain::Reading ? m_readContext : m_writeContext;
    // After a failed read this drops what was collected and the held set stays as it was; after
    // commitRead the stage is already empty.
    if (chain == Chain::Reading)
        discardReadStage();
    m_chain = Chain::Idle;
    m_readCallback = nullptr;
    m_readContext = nullptr;
    m_writeCallback = nullptr;
    m_writeContext = nullptr;
    // The receiver may delete us inside: nothing of ours after the call.
    HardwareOperResultEventArgs report = result;
    if (callback)
        callback(this, &report, context);
}

// The codes come from the package; commResult and packageResult replace them when they are 0 or
// more, and a negative value keeps the package's code. The warning is written before endChain,
// which resets m_chain and may lead to the deletion of this object.
void NewSoftSpaceBasicOper::failWith(const PackageBase* package, const char* why, int commResult, int packageResult)
{
    qCWarning(lcHwBridge).noquote() << "NewSoftSpaceBasicOper:" << (m_chain == Chain::Reading ? "read" : "write")
                                    << "failed:" << why << where();
    HardwareOperResultEventArgs result = HardwareOperResultEventArgs::fromPackage(package, false, true);
    if (commResult >= 0)
        result.commResult = commResult;
    if (packageResult >= 0)
        result.packageResult = packageResult;
    endChain(result);
}

// A missing or empty reply reports the codes of a length error with a file
// read failure.
void NewSoftSpaceBasicOper::failWithoutReply(const char* why)
{
    qCWarning(lcHwBridge).noquote() << "NewSoftSpaceBasicOper: read failed:" << why << "came back without data"
                                    << where();
    HardwareOperResultEventArgs result;
    result.isSuccess = false;
    result.ackCode = 1;
    result.commResult = int(CommResults::lengthErr);
    result.packageResult = int(PackageResults::fileReadFailure);
    result.spareFlag = true;
    endChain(result);
}

void NewSoftSpaceBasicOper::failToSend(const char* what, const RequestReply& reply)
{
    qCWarning(lcHwBridge).noquote() << "NewSoftSpaceBasicOper: the proxy refused" << what << where();
    endChain(HardwareOperResultEventArgs::fromReply(reply, false, true));
}

QString NewSoftSpaceBasicOper::where() const
{
    if (!m_device)
        return QString();
    return QStringLiteral("(device %1-%2)").arg(m_device->getCommPortName()).arg(int(m_device->getDeviceID()));
}

// ---- Read chain -------------------------------------------------------------------

void NewSoftSpaceBasicOper::discardReadStage()
{
    qDeleteAll(m_readSections);
    m_readSections.clear();
    m_readCompressed.clear();
    m_readDecompressed.clear();
    m_readProps.clear();
    m_readHeader = Header();
}

void NewSoftSpaceBasicOper::commitRead()
{
    qDeleteAll(m_sections);
    m_sections = m_readSections;
    // Must be emptied before discardReadStage runs below, which would otherwise delete the
    // descriptors just handed over.
    m_readSections.clear();
    m_compressed = m_readCompressed;
    m_decompressed = m_readDecompressed;
    m_header = m_readHeader;
    m_props = m_readProps;
    // The images of an earlier store no longer describe what is held.
    m_headerImage.clear();
    m_propsImage.clear();
    m_tableImage.clear();
    discardReadStage();
}

void NewSoftSpaceBasicOper::HeaderReadComplete(const RequestReply& reply)
{
    if (!answered(reply, "the header read"))
        return;
    PackageBase* package = reply.package;
    // A failed request reports its own codes (a time-out stays a time-out).
    if (package && !package->isPackageSuccess())
        return failWith(package, "the header read was not answered");
    QByteArray bytes;
    if (!replyBytes(package, &bytes))
        return failWithoutReply("the header");
    // The size has to be settled before any field is read, as the offset reads below check no
    // bounds.
    if (bytes.size() != HeaderLength)
        return failWith(package, "the header reply is short", int(CommResults::lengthErr));
    if (checkValue(bytes, 6) != u16At(bytes, 4))
        return failWith(package, "the header check does not match");

    Header header;
    header.version = u16At(bytes, 6);
    header.propsLength = u16At(bytes, 8);
    header.propsCheck = u16At(bytes, 10);
    header.tableLength = u32At(bytes, 12);
    header.tableTextLength = u32At(bytes, 16);
    header.tableCheck = u16At(bytes, 20);
    if (header.propsLength > PropsRoom)
        return failWith(package, "the property block is longer than its room", int(CommResults::lengthErr));
    // Compared as unsigned, so that a huge value is rejected instead of turning negative. The
    // later conversions of both table lengths to int rely on these limits.
    if (header.tableLength > quint32(TableRoom))
        return failWith(package, "the section table is longer than its room", int(CommResults::lengthErr));
    if (header.tableTextLength > quint32(MaxUncompressedLength))
        return failWith(package, "the section table text is too long", int(CommResults::lengthErr));
    m_readHeader = header;

    // A length of 0 reads the whole room, which then cannot match.
    const int length = header.propsLength ? header.propsLength : PropsRoom;
    sendRead(PropsOffset, length, timeoutFor(length), &NewSoftSpaceBasicOper::UncompressDataReadComplete);
}

void NewSoftSpaceBasicOper::UncompressDataReadComplete(const RequestReply& reply)
{
    if (!answered(reply, "the property block read"))
        return;
    PackageBase* package = reply.package;
    // A failed request reports its own codes (a time-out stays a time-out).
    if (package && !package->isPackageSuccess())
        return failWith(package, "the property block read was not answered");
    QByteArray bytes;
    if (!replyBytes(package, &bytes))
        return failWithoutReply("the property block");
    if (checkValue(bytes) != m_readHeader.propsCheck)
        return failWith(package, "the property block check does not match");
    // Two count bytes and five property bytes make seven, so six or fewer cannot hold them; the
    // reads below rely on this.
    if (quint16(bytes.size()) != m_readHeader.propsLength || bytes.size() <= 6)
        return failWith(package, "the property block has the wrong length", int(CommResults::lengthErr));
    if (u16At(bytes, 0) != LzmaCodec::PropsSize)
        return failWith(package, "the property block does not hold five property bytes",
                        int(CommResults::lengthErr));
    // These bytes decode only the section table; each section has its own in its descriptor.
    m_readProps = bytes.mid(2, LzmaCodec::PropsSize);

    // A length of 0 asks for one byte, which then cannot match.
    const int length = m_readHeader.tableLength ? int(m_readHeader.tableLength) : 1;
    sendRead(TableOffset, length, timeoutFor(length), &NewSoftSpaceBasicOper::CompressFileInfoDataReadComplete);
}

void NewSoftSpaceBasicOper::CompressFileInfoDataReadComplete(const RequestReply& reply)
{
    if (!answered(reply, "the section table read"))
        return;
    PackageBase* package = reply.package;
    // A failed request reports its own codes (a time-out stays a time-out).
    if (package && !package->isPackageSuccess())
        return failWith(package, "the section table read was not answered");
    QByteArray bytes;
    if (!replyBytes(package, &bytes))
        return failWithoutReply("the section table");
    if (quint32(bytes.size()) != m_readHeader.tableLength)
        return failWith(package, "the section table has the wrong length", int(CommResults::lengthErr));
    if (checkValue(bytes) != m_readHeader.tableCheck)
        return failWith(package, "the section table check does not match");

    QByteArray text;
    // A text length of 0 succeeds with an empty text, which then fails below as a table without
    // sections.
    if (!LzmaCodec::uncompress(bytes, m_readProps, int(m_readHeader.tableTextLength), &text))
        return failWith(package, "the section table does not decompress", -1, int(PackageResults::parseFailure));

    QObject root;
    Serializer::ObjectFactory factory;
    factory.insert(kSectionKey, [] { return static_cast<QObject*>(new SectionFormat); });
    SerializeToJson::loadJson(&root, text, factory);
    const QList<SectionFormat*> parsed = root.findChildren<SectionFormat*>(kSectionKey);
    if (parsed.isEmpty())
        return failWith(package, "the section table lists no section");

    QStringList types;
    // root deletes the parsed descriptors when this step returns, so the read stage needs copies
    // of its own.
    QList<SectionFormat*> sections = copiesOf(parsed);
    for (const SectionFormat* section : qAsConst(sections)) {
        QString why;
        // A repeated type is rejected because the maps hold one entry per type, and the second
        // section's bytes would replace the first's. fitsTheCard fills in why when it fails, so an
        // empty why means the repeated type was the reason.
        if (!fitsTheCard(*section, &why) || types.contains(section->getFileType())) {
            if (why.isEmpty())
                why = QStringLiteral("listed twice");
            qCWarning(lcHwBridge).noquote() << "NewSoftSpaceBasicOper: section" << section->getFileType() << why;
            // The copies are still local at this point, so discardReadStage would not reach them.
            qDeleteAll(sections);
            return failWith(package, "the section table lists a section the card cannot hold",
                            int(CommResults::lengthErr));
        }
        types.append(section->getFileType());
    }
    qDeleteAll(m_readSections);
    m_readSections = sections;
    m_readCompressed.clear();
    m_readDecompressed.clear();
    m_index = 0;
    readNextSection(package);
}

// Runs after the table and again after each section until m_index has passed the last one. current
// is the reply just handled and supplies the codes of a successful result; if all sections are
// empty, that is the table's reply.
void NewSoftSpaceBasicOper::readNextSection(const PackageBase* current)
{
    // An empty section has nothing to read (a read of 0 bytes would be refused).
    while (m_index < m_readSections.size() && m_readSections.at(m_index)->getDestLength() == 0) {
        const QString type = m_readSections.at(m_index)->getFileType();
        m_readCompressed.insert(type, QByteArray());
        m_readDecompressed.insert(type, QByteArray());
        ++m_index;
    }
    if (m_index >= m_readSections.size()) {
        const HardwareOperResultEventArgs result = HardwareOperResultEventArgs::fromPackage(current, true, true);
        // Comes before endChain so that the receiver already finds the new sections in its
        // callback.
        commitRead();
        return endChain(result);
    }
    const SectionFormat* section = m_readSections.at(m_index);
    // Descriptors store absolute addresses, while requests take an offset from BaseAddress.
    const int offset = int(qint64(section->getAddr()) - qint64(BaseAddress));
    const int length = int(section->getDestLength());
    sendRead(offset, length, timeoutFor(length), &NewSoftSpaceBasicOper::CompressFileDataReadComplete);
}

void NewSoftSpaceBasicOper::CompressFileDataReadComplete(const RequestReply& reply)
{
    if (!answered(reply, "a section read"))
        return;
    PackageBase* package = reply.package;
    // Still the section this reply was requested for: m_index moves on only after its data was
    // accepted.
    const SectionFormat* section = m_readSections.at(m_index);
    // A failed request reports its own codes (a time-out stays a time-out).
    if (package && !package->isPackageSuccess())
        return failWith(package, "a section read was not answered");
    QByteArray bytes;
    if (!replyBytes(package, &bytes))
        return failWithoutReply("a section");
    if (qint64(bytes.size()) != qint64(section->getDestLength()))
        return failWith(package, "a section has the wrong length", int(CommResults::lengthErr));
    // The check value covers the compressed bytes, so it is compared before decoding.
    if (checkValue(bytes) != quint16(section->getCheckSum()))
        return failWith(package, "a section check does not match");

    QByteArray data;
    if (!LzmaCodec::uncompress(bytes, section->decompressPropsBytes(LzmaCodec::PropsSize),
                               int(section->getSrcLength()), &data))
        return failWith(package, "a section does not decompress", -1, int(PackageResults::parseFailure));
    m_readCompressed.insert(section->getFileType(), bytes);
    m_readDecompressed.insert(section->getFileType(), data);
    ++m_index;
    readNextSection(package);
}

// ---- Write chain ------------------------------------------------------------------

void NewSoftSpaceBasicOper::HeaderWriteComplete(const RequestReply& reply)
{
    if (!answered(reply, "the header write"))
        return;
    // The next piece goes out only after this one was acknowledged. A failure ends the chain, and
    // nothing already written is undone.
    if (!reply.package->isPackageSuccess())
        return failWith(reply.package, "the header write was not acknowledged");
    sendWrite(PropsOffset, m_propsImage, &NewSoftSpaceBasicOper::UncompressDataWriteComplete);
}

void NewSoftSpaceBasicOper::UncompressDataWriteComplete(const RequestReply& reply)
{
    if (!answered(reply, "the property block write"))
        return;
    if (!reply.package->isPackageSuccess())
        return failWith(reply.package, "the property block write was not acknowledged");
    sendWrite(TableOffset, m_tableImage, &NewSoftSpaceBasicOper::CompressFileInfoDataWriteComplete);
}

void NewSoftSpaceBasicOper::CompressFileInfoDataWriteComplete(const RequestReply& reply)
{
    if (!answered(reply, "the section table write"))
        return;
    if (!reply.package->isPackageSuccess())
        return failWith(reply.package, "the section table write was not acknowledged");
    // The read chain uses the same index, so it has to be set back to the first section here.
    m_index = 0;
    writeNextSection(reply.package);
}

// Sends every non-empty section, unchanged ones included, because a store may have moved them to
// other addresses. The bytes are looked up by type, the place comes from the descriptor.
void NewSoftSpaceBasicOper::writeNextSection(const PackageBase* current)
{
    while (m_index < m_sections.size() && m_compressed.value(m_sections.at(m_index)->getFileType()).isEmpty())
        ++m_index;
    // With no section left, the last acknowledged reply supplies the codes of the result.
    if (m_index >= m_sections.size())
        return endChain(HardwareOperResultEventArgs::fromPackage(current, true, true));
    const SectionFormat* section = m_sections.at(m_index);
    const int offset = int(qint64(section->getAddr()) - qint64(BaseAddress));
    sendWrite(offset, m_compressed.value(section->getFileType()),
              &NewSoftSpaceBasicOper::CompressFileDataWriteComplete);
}

void NewSoftSpaceBasicOper::CompressFileDataWriteComplete(const RequestReply& reply)
{
    if (!answered(reply, "a section write"))
        return;
    if (!reply.package->isPackageSuccess())
        return failWith(reply.package, "a section write was not acknowledged");
    // The index still points at the section just written, since storeSection refuses changes while
    // the chain runs.
    ++m_index;
    writeNextSection(reply.package);
}
