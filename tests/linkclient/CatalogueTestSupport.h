#pragma once

// Scaffolding of the catalogue builder and parser tests: the caller's
// argument values, the field check of a built package (as one row per
// builder or per broadcast argument), the reply lines as the server sends
// them, the replies every parser must refuse, and the table-driven checks
// of the video-processor parsers.

#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestReadFile.h"
#include "PackageRequestWriteData.h"
#include "PackageRequestWriteFile.h"
#include "TGProtocolParser.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QtTest>

#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

namespace CatalogueTest {

using TG = TGProtocolParser;
// Builds with the broadcast argument given (ignored by builders without one).
using Build = std::function<PackageBase*(bool broadcast)>;
using Make = std::function<PackageBase*()>;

// Distinct values, so that a swapped argument shows in some field.
inline const QString kPort = QStringLiteral("COM7");
constexpr unsigned char kDevice = 3;
constexpr unsigned char kPortIndex = 5;
constexpr unsigned short kCard = 0x0102;
constexpr int kTimeout = 2345;
inline const QString kTag = QStringLiteral("T");

enum class Kind { Read, Write, ReadFile, WriteFile };
// Arg: the builder takes a broadcast argument; None: it always writes false.
enum class Bc { Arg, None };
// S: port 0, card 0; R: the caller's port and card; All: 0xFF and 0xFFFF.
enum class Shape { S, R, All };

} // namespace CatalogueTest

// The arguments of a builder on the sending card itself (S) and on one
// receiving card behind it (R).
#define S_ARGS CatalogueTest::kPort, CatalogueTest::kDevice, CatalogueTest::kTimeout, CatalogueTest::kTag
#define R_ARGS                                                                                                       \
    CatalogueTest::kPort, CatalogueTest::kDevice, CatalogueTest::kPortIndex, CatalogueTest::kCard,                   \
        CatalogueTest::kTimeout, CatalogueTest::kTag

namespace CatalogueTest {

inline QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

inline QByteArray zeros(int count)
{
    return QByteArray(count, '\0');
}

inline QByteArray ramp(int count, int first)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<char>((first + i) & 0xFF));
    return bytes;
}

// Bytes no two neighbours of which are equal.
inline QByteArray pattern(int length)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = static_cast<char>((0xC8 + 13 * i) & 0xFF);
    return bytes;
}

struct PackageGuard
{
    PackageBase* package;
    ~PackageGuard() { TGProtocolParser::DeletcPackage(package); }
};

// Device type and the port and card fields of a package's head.
struct Head
{
    int deviceType;
    int port;
    int card;
};

constexpr Head headOf(Shape shape, int deviceType = 0)
{
    return shape == Shape::All ? Head{deviceType, 0xFF, 0xFFFF}
           : shape == Shape::R ? Head{deviceType, kPortIndex, kCard}
                               : Head{deviceType, 0, 0};
}

constexpr Head kSender = headOf(Shape::S);
constexpr Head kPortAndCard = headOf(Shape::R);
constexpr Head kAllPorts = headOf(Shape::All);
constexpr Head kScanner = headOf(Shape::R, 1);

// Every field a built package must carry.
struct Expect
{
    Kind kind = Kind::Read;
    int deviceType = 0;
    int destination = kDevice;
    int portIndex = 0;
    int card = 0;
    Bc bc = Bc::None;
    quint32 address = 0;
    int length = 0;
    int timeout = kTimeout;
    QByteArray payload;
    QString file;
    int offset = 0;
};

inline Expect at(Head head, Expect e)
{
    e.deviceType = head.deviceType;
    e.portIndex = head.port;
    e.card = head.card;
    return e;
}

inline Expect readAt(int deviceType, Shape shape, quint32 address, int length)
{
    Expect e;
    e.address = address;
    e.length = length;
    return at(headOf(shape, deviceType), e);
}

inline Expect writeAt(int deviceType, Shape shape, quint32 address, Bc bc, const QByteArray& payload)
{
    Expect e;
    e.kind = Kind::Write;
    e.bc = bc;
    e.address = address;
    e.length = payload.size();
    e.payload = payload;
    return at(headOf(shape, deviceType), e);
}

// On the sending card.
inline Expect readS(quint32 address, int length)
{
    return readAt(0, Shape::S, address, length);
}

inline Expect writeS(quint32 address, Bc bc, const QByteArray& payload)
{
    return writeAt(0, Shape::S, address, bc, payload);
}

// On the caller's receiving card.
inline Expect readR(quint32 address, int length)
{
    return readAt(1, Shape::R, address, length);
}

inline Expect writeR(quint32 address, Bc bc, const QByteArray& payload)
{
    return writeAt(1, Shape::R, address, bc, payload);
}

// The caller's port and receiving card, on another device type.
inline Expect addressed(Expect e, int deviceType)
{
    return at(headOf(Shape::R, deviceType), e);
}

// Extra checks a group asks of its packages.
enum PackageCheck {
    // The address halves compare as hex text, so a failure shows the address.
    AddressAsHex = 0x1,
    // Both kinds of request render to non-empty bytes.
    RequestNotEmpty = 0x2,
    // A read request carries no data of its own.
    ReadDataEmpty = 0x4,
    // A data write starts with a good package result.
    WriteResultOk = 0x8,
    // The head's data length is the length read or written, nothing is
    // answered yet and a read asks for data.
    Unsent = 0x10,
};

// Takes ownership of package; the broadcast flag is the argument where the
// builder takes one.
inline void verifyPackage(PackageBase* package, const Expect& e, bool broadcastArgument, int checks)
{
    QVERIFY2(package, "the builder refused valid arguments");
    PackageGuard guard{package};
    QCOMPARE(package->getPortName(), kPort);
    QCOMPARE(int(package->getScrAddr()), 0xFE);
    QCOMPARE(int(package->getDesAddr()), e.destination);
    QCOMPARE(package->getDeviceType(), e.deviceType);
    QCOMPARE(int(package->getPortAddr()), e.portIndex);
    QCOMPARE(package->getScanBoardAddr(), e.card);
    if (checks & AddressAsHex) {
        QCOMPARE(QString::number(package->getHighAddr(), 16), QString::number(e.address >> 16, 16));
        QCOMPARE(QString::number(package->getLowAddr(), 16), QString::number(e.address & 0xFFFF, 16));
    } else {
        QCOMPARE(int(package->getHighAddr()), int(e.address >> 16));
        QCOMPARE(int(package->getLowAddr()), int(e.address & 0xFFFF));
    }
    QCOMPARE(package->getReserved2(), 0);
    QCOMPARE(package->getTimeout(), e.timeout);
    QCOMPARE(package->getTag(), kTag);
    if (checks & Unsent) {
        QCOMPARE(package->getPackageDataLength(), e.length);
        QVERIFY(!package->isAnswered());
    }
    const bool broadcast = e.bc == Bc::Arg ? broadcastArgument : false;
    switch (e.kind) {
    case Kind::Read: {
        QVERIFY(typeid(*package) == typeid(PackageRequestReadData));
        auto* read = static_cast<PackageRequestReadData*>(package);
        QCOMPARE(read->getPackageType(), PackTypes::read);
        QCOMPARE(read->getReplyDataLength(), e.length);
        QCOMPARE(int(read->dataLength()), e.length);
        if (checks & Unsent)
            QCOMPARE(int(read->getReadType()), int(ReadTypes::data));
        if (checks & RequestNotEmpty)
            QVERIFY(!read->makePackageRequest().isEmpty());
        if (checks & ReadDataEmpty)
            QVERIFY(read->data().isEmpty());
        break;
    }
    case Kind::Write: {
        QVERIFY(typeid(*package) == typeid(PackageRequestWriteData));
        auto* write = static_cast<PackageRequestWriteData*>(package);
        QCOMPARE(write->getPackageType(), PackTypes::write);
        QCOMPARE(write->bBroadcast(), broadcast);
        QCOMPARE(write->dataLength(), e.length);
        QCOMPARE(write->data().toHex(' '), e.payload.toHex(' '));
        if (checks & WriteResultOk)
            QCOMPARE(write->getPackResult(), PackageResults::ok);
        if (checks & RequestNotEmpty)
            QVERIFY(!write->makePackageRequest().isEmpty());
        break;
    }
    case Kind::ReadFile: {
        QVERIFY(typeid(*package) == typeid(PackageRequestReadFile));
        auto* read = static_cast<PackageRequestReadFile*>(package);
        QCOMPARE(read->getPackageType(), PackTypes::read);
        QCOMPARE(read->getReplyDataLength(), e.length);
        QCOMPARE(read->fileNameWithPath(), e.file);
        break;
    }
    case Kind::WriteFile: {
        QVERIFY(typeid(*package) == typeid(PackageRequestWriteFile));
        auto* write = static_cast<PackageRequestWriteFile*>(package);
        QCOMPARE(write->getPackageType(), PackTypes::write);
        QCOMPARE(write->bBroadcast(), broadcast);
        QCOMPARE(write->FileNameWithPaht(), e.file);
        QCOMPARE(write->Offset(), e.offset);
        QCOMPARE(write->getPackageDataLength(), e.length);
        break;
    }
    }
}

// Runs a builder with both broadcast arguments.
inline void verifyBuilder(const Build& build, const Expect& expect, int checks)
{
    for (bool broadcast : {true, false}) {
        verifyPackage(build(broadcast), expect, broadcast, checks);
        if (QTest::currentTestFailed()) {
            qWarning() << "with broadcast argument" << broadcast;
            return;
        }
    }
}

// Two packages that differ in nothing but their serial numbers.
inline void verifySameFields(PackageBase* first, PackageBase* second)
{
    PackageGuard a{first};
    PackageGuard b{second};
    QVERIFY(first);
    QVERIFY(second);
    QVERIFY(typeid(*first) == typeid(*second));
    QVERIFY(first->getSerialNum() != second->getSerialNum());
    // The text form carries every field; the serial number leads it.
    auto withoutSerial = [](PackageBase* p) {
        QString line;
        if (auto* read = dynamic_cast<PackageRequestReadData*>(p))
            line = read->makePackageRequest();
        else if (auto* write = dynamic_cast<PackageRequestWriteData*>(p))
            line = write->makePackageRequest();
        return line.mid(line.indexOf(QLatin1Char(',')));
    };
    const QString left = withoutSerial(first);
    QVERIFY(!left.isEmpty());
    QCOMPARE(left, withoutSerial(second));
}

// The warning every refused builder gives.
inline void expectRefusal()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^catalogue: .*refused")));
}

} // namespace CatalogueTest

Q_DECLARE_METATYPE(CatalogueTest::Build)
Q_DECLARE_METATYPE(CatalogueTest::Make)
Q_DECLARE_METATYPE(CatalogueTest::Kind)
Q_DECLARE_METATYPE(CatalogueTest::Expect)

namespace CatalogueTest {

// ---- One row per builder call ----------------------------------------------------

inline void builderRowColumns()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<bool>("bc");
    QTest::addColumn<Expect>("expect");
}

inline void addRow(const char* name, const Build& build, bool bc, const Expect& expect)
{
    QTest::newRow(name) << build << bc << expect;
}

inline void addRead(const char* name, const Make& make, Head head, quint32 address, int length)
{
    Expect e;
    e.address = address;
    e.length = length;
    addRow(name, [make](bool) { return make(); }, false, at(head, e));
}

inline void addReadFile(const char* name, const Make& make, Head head, quint32 address, int length,
                        const QString& file)
{
    Expect e;
    e.kind = Kind::ReadFile;
    e.address = address;
    e.length = length;
    e.file = file;
    addRow(name, [make](bool) { return make(); }, false, at(head, e));
}

// A write with a broadcast argument gets one row per flag value.
inline void addWrite(const char* name, const Build& build, Head head, quint32 address, const QByteArray& payload)
{
    const Expect e = at(head, writeS(address, Bc::Arg, payload));
    for (bool bc : {true, false}) {
        const QByteArray row = QByteArray(name) + (bc ? " /bc" : " /no bc");
        addRow(row.constData(), build, bc, e);
    }
}

inline void addWriteNoBc(const char* name, const Make& make, Head head, quint32 address, const QByteArray& payload)
{
    addRow(name, [make](bool) { return make(); }, false, at(head, writeS(address, Bc::None, payload)));
}

inline void addWriteFile(const char* name, const Build& build, Head head, quint32 address, int length,
                         const QString& file, int offset)
{
    Expect e;
    e.kind = Kind::WriteFile;
    e.bc = Bc::Arg;
    e.address = address;
    e.length = length;
    e.file = file;
    e.offset = offset;
    for (bool bc : {true, false}) {
        const QByteArray row = QByteArray(name) + (bc ? " /bc" : " /no bc");
        addRow(row.constData(), build, bc, at(head, e));
    }
}

inline void verifyBuilderRow(int checks)
{
    QFETCH(Build, build);
    QFETCH(bool, bc);
    QFETCH(Expect, expect);
    verifyPackage(build(bc), expect, bc, checks);
}

// ---- Replies ---------------------------------------------------------------------

// The head of a reply line up to the tag, as the server answers a read of
// the device kDevice.
inline QString replyHead(int serial, Head head, quint32 address)
{
    return QStringLiteral("%1,COM7,%2,254,3,%3,%4,%5,%6,0,read,2345,T")
        .arg(serial)
        .arg(head.deviceType)
        .arg(head.port)
        .arg(head.card)
        .arg(address >> 16)
        .arg(address & 0xFFFF);
}

struct BadReply
{
    const char* name;
    QByteArray data;
    QString comm;
    QString pack;
    int ack;
    int announced;
};

// A reply as the server sends it, after the group's head fields (up to the
// tag): results, acknowledge code, the length asked for and the bytes.
class ReplyLine
{
public:
    explicit ReplyLine(QString head)
        : m_head(std::move(head))
    {
    }

    QString text(const QByteArray& data, const QString& comm, const QString& pack, int ack, int asked,
                 int announced) const
    {
        QStringList bytes;
        for (char c : data)
            bytes << QString::number(static_cast<quint8>(c));
        return QString(m_head + QStringLiteral(",%1,%2,%3,%4,data,%5,%6"))
            .arg(comm, pack)
            .arg(ack)
            .arg(asked)
            .arg(announced)
            .arg(bytes.join(QLatin1Char('/')));
    }

    // The count announced is also the length asked for; the package comes
    // back whether or not the line decodes.
    PackageRequestReadData* operator()(const QByteArray& data, const QString& comm = QStringLiteral("ok"),
                                       const QString& pack = QStringLiteral("ok"), int ack = 0,
                                       int announced = -1) const
    {
        const int count = announced < 0 ? data.size() : announced;
        auto* package = new PackageRequestReadData;
        package->unPackageReply(text(data, comm, pack, ack, count, count));
        return package;
    }

    PackageRequestReadData* bad(const BadReply& bad) const
    {
        if (bad.announced >= 0 && bad.announced != bad.data.size())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("announces")));
        return (*this)(bad.data, bad.comm, bad.pack, bad.ack, bad.announced);
    }

    // Asked for `asked` bytes, carrying `data`; null when the line does not
    // decode.
    std::unique_ptr<PackageRequestReadData> asked(int asked, const QByteArray& data, unsigned ack = 0,
                                                  const QString& comm = QStringLiteral("ok"),
                                                  const QString& pack = QStringLiteral("ok")) const
    {
        std::unique_ptr<PackageRequestReadData> package(new PackageRequestReadData);
        if (!package->unPackageReply(text(data, comm, pack, int(ack), asked, data.size())))
            return nullptr;
        return package;
    }

private:
    QString m_head;
};

// Replies every parser must refuse, for a command of n bytes.
inline QList<BadReply> badReplies(int n)
{
    const QString ok = QStringLiteral("ok");
    return {
        {"one short", ramp(n - 1, 0x40), ok, ok, 0, -1},
        {"one long", ramp(n + 1, 0x40), ok, ok, 0, -1},
        {"empty", QByteArray(), ok, ok, 0, -1},
        {"ack 2", ramp(n, 0x40), ok, ok, 2, -1},
        {"comm portErr", ramp(n, 0x40), QStringLiteral("portErr"), ok, 0, -1},
        {"package abort", ramp(n, 0x40), ok, QStringLiteral("abort"), 0, -1},
        {"announces n carries n-1", ramp(n - 1, 0x40), ok, ok, 0, n},
    };
}

// A request that no reply has answered yet.
inline PackageRequestReadData* unanswered(int length)
{
    return new PackageRequestReadData(kPort, 0xFE, kDevice, 0, 0, 0, 0x0200, 0x0000, 0, kTimeout, kTag, length);
}

// Ways a reply to a read at a known register can fail a parser's check.
enum class Bad { Short, Long, Empty, CommTimeout, Ack, PackageFailure, BytesMissing, Null };

struct BadKind
{
    const char* name;
    Bad bad;
};

inline QList<BadKind> badKinds()
{
    return {{"short", Bad::Short},
            {"long", Bad::Long},
            {"empty", Bad::Empty},
            {"comm timeout", Bad::CommTimeout},
            {"ack 1", Bad::Ack},
            {"package failure", Bad::PackageFailure},
            {"announced bytes missing", Bad::BytesMissing},
            {"null reply", Bad::Null}};
}

// One row per kind, in a column "bad".
inline void addBadRows(const char* parser)
{
    for (const BadKind& kind : badKinds()) {
        const QByteArray name = QByteArray(parser) + ": " + kind.name;
        QTest::newRow(name.constData()) << kind.bad;
    }
}

// Replies to reads of the given register of a group's head, serial 9.
class ReplyAt
{
public:
    explicit constexpr ReplyAt(Head head)
        : m_head(head)
    {
    }

    std::unique_ptr<PackageRequestReadData> operator()(quint32 address, const QByteArray& bytes, int asked,
                                                       unsigned ack = 0, const char* comm = "ok",
                                                       const char* pack = "ok") const
    {
        return ReplyLine(replyHead(9, m_head, address))
            .asked(asked, bytes, ack, QLatin1String(comm), QLatin1String(pack));
    }

    // A reply to a read of `length` bytes at `address` that fails in the given way.
    std::unique_ptr<PackageRequestReadData> bad(Bad bad, quint32 address, int length) const
    {
        const ReplyAt& reply = *this;
        switch (bad) {
        case Bad::Short: return reply(address, pattern(length - 1), length);
        case Bad::Long: return reply(address, pattern(length + 1), length);
        case Bad::Empty: return reply(address, QByteArray(), length);
        case Bad::CommTimeout: return reply(address, pattern(length), length, 0, "timeout");
        case Bad::Ack: return reply(address, pattern(length), length, 1);
        case Bad::PackageFailure: return reply(address, pattern(length), length, 0, "ok", "failure");
        case Bad::BytesMissing: {
            // Length announced, bytes not there: the parser must not read them.
            std::unique_ptr<PackageRequestReadData> package(new PackageRequestReadData(
                kPort, 0xFE, kDevice, m_head.deviceType, m_head.port, m_head.card, address >> 16,
                address & 0xFFFF, 0, kTimeout, kTag, length));
            package->setData(pattern(length / 2));
            package->setCommResult(CommResults::ok);
            return package;
        }
        case Bad::Null: break;
        }
        return nullptr;
    }

private:
    Head m_head;
};

} // namespace CatalogueTest

Q_DECLARE_METATYPE(CatalogueTest::Bad)

// ---- Video-processor parsers -------------------------------------------------
// Every processor command is shape S without broadcast on the sending card.

namespace CatalogueTest {

// Calls one parser with out-parameters preset to the sentinels below and
// hands back what they hold afterwards (flags as 0/1, enumerations as
// their numbers).
using ProcessorParse = std::function<bool(PackageRequestReadData*, QList<int>&)>;

// Out-parameter values before a parse; a failed parse must leave them.
constexpr int kEnumSentinel = 0x5A;
constexpr int kByteSentinel = 0xA5;
constexpr int kWordSentinel = 0xBEEF;
constexpr int kFlagSentinel = 0;
// Bytes of the refused replies: parsed, they would give values other than
// the sentinels (a flag would read as set).
constexpr char kFiller = 0x01;

enum class ProcessorFault { Short, Long, EmptyData, CommFailed, Refused, PackageFailed, Unanswered, Null };

} // namespace CatalogueTest

Q_DECLARE_METATYPE(CatalogueTest::ProcessorParse)
Q_DECLARE_METATYPE(CatalogueTest::ProcessorFault)

namespace CatalogueTest {

inline quint32 block(int offset)
{
    return 0x02200000u + quint32(offset);
}

// A reply package decoded from the server's line: asked for `asked` bytes,
// carrying `bytes`.
inline std::unique_ptr<PackageRequestReadData> processorReply(int asked, const QByteArray& bytes, unsigned ack = 0,
                                                              CommResults comm = CommResults::ok,
                                                              PackageResults pack = PackageResults::ok)
{
    return ReplyLine(replyHead(9, kSender, block(0)))
        .asked(asked, bytes, ack, PackageBase::GetCommResultsToStr(comm), PackageBase::GetPackageResultsToStr(pack));
}

// The reader's own package, answered through the setters.
inline std::unique_ptr<PackageRequestReadData> answered(const Make& reader, const QByteArray& bytes)
{
    std::unique_ptr<PackageRequestReadData> package(dynamic_cast<PackageRequestReadData*>(reader()));
    if (!package)
        return nullptr;
    package->setData(bytes);
    package->setDataLength(uint(bytes.size()));
    package->setCommResult(CommResults::ok);
    return package;
}

template <typename Enum>
ProcessorParse enumParser(bool (*parser)(PackageRequestReadData*, Enum&))
{
    return [parser](PackageRequestReadData* r, QList<int>& out) {
        Enum value = static_cast<Enum>(kEnumSentinel);
        const bool ok = parser(r, value);
        out = {int(value)};
        return ok;
    };
}

inline ProcessorParse flagParser(bool (*parser)(PackageRequestReadData*, bool&))
{
    return [parser](PackageRequestReadData* r, QList<int>& out) {
        bool value = kFlagSentinel != 0;
        const bool ok = parser(r, value);
        out = {value ? 1 : 0};
        return ok;
    };
}

inline ProcessorParse byteParser(bool (*parser)(PackageRequestReadData*, unsigned char&))
{
    return [parser](PackageRequestReadData* r, QList<int>& out) {
        unsigned char value = kByteSentinel;
        const bool ok = parser(r, value);
        out = {int(value)};
        return ok;
    };
}

inline ProcessorParse wordParser(bool (*parser)(PackageRequestReadData*, unsigned short&))
{
    return [parser](PackageRequestReadData* r, QList<int>& out) {
        unsigned short value = kWordSentinel;
        const bool ok = parser(r, value);
        out = {int(value)};
        return ok;
    };
}

inline void processorParserColumns()
{
    QTest::addColumn<ProcessorParse>("parse");
    QTest::addColumn<Make>("reader");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("values");
}

inline void addProcessorParse(const char* name, const ProcessorParse& parse, const Make& reader, const QByteArray& bytes,
                     const QList<int>& values)
{
    QTest::newRow(name) << parse << reader << bytes << values;
}

// A reply of the reader's length is taken apart, whether it came as a
// decoded line or through the setters.
inline void checkProcessorParser()
{
    QFETCH(ProcessorParse, parse);
    QFETCH(Make, reader);
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, values);

    std::unique_ptr<PackageBase> request(reader());
    QVERIFY(request);
    QCOMPARE(request->getPackageDataLength(), bytes.size());

    const std::unique_ptr<PackageRequestReadData> decoded = processorReply(bytes.size(), bytes);
    QVERIFY(decoded);
    QList<int> got;
    QVERIFY(parse(decoded.get(), got));
    QCOMPARE(got, values);

    const std::unique_ptr<PackageRequestReadData> filled = answered(reader, bytes);
    QVERIFY(filled);
    got.clear();
    QVERIFY(parse(filled.get(), got));
    QCOMPARE(got, values);
}

inline void processorBadReplyColumns()
{
    QTest::addColumn<ProcessorParse>("parse");
    QTest::addColumn<Make>("reader");
    QTest::addColumn<ProcessorFault>("fault");
    QTest::addColumn<QList<int>>("untouched");
}

// One row per kind of bad reply for the parser of `reader`'s replies.
inline void addProcessorBadReplies(const char* name, const ProcessorParse& parse, const Make& reader,
                          const QList<int>& untouched)
{
    static const struct
    {
        ProcessorFault fault;
        const char* label;
    } faults[] = {
        {ProcessorFault::Short, "one byte short"},
        {ProcessorFault::Long, "one byte long"},
        {ProcessorFault::EmptyData, "length right, no bytes"},
        {ProcessorFault::CommFailed, "communication failed"},
        {ProcessorFault::Refused, "acknowledge refused"},
        {ProcessorFault::PackageFailed, "package failed"},
        {ProcessorFault::Unanswered, "request never answered"},
        {ProcessorFault::Null, "null"},
    };
    for (const auto& f : faults) {
        const QByteArray row = QByteArray(name) + " / " + f.label;
        QTest::newRow(row.constData()) << parse << reader << f.fault << untouched;
    }
}

inline void checkProcessorBadReply()
{
    QFETCH(ProcessorParse, parse);
    QFETCH(Make, reader);
    QFETCH(ProcessorFault, fault);
    QFETCH(QList<int>, untouched);

    std::unique_ptr<PackageBase> request(reader());
    auto* asRead = dynamic_cast<PackageRequestReadData*>(request.get());
    QVERIFY(asRead);
    const int length = asRead->getReplyDataLength();
    const QByteArray right(length, kFiller);

    std::unique_ptr<PackageRequestReadData> package;
    switch (fault) {
    case ProcessorFault::Short: package = processorReply(length, right.left(length - 1)); break;
    case ProcessorFault::Long: package = processorReply(length, right + kFiller); break;
    case ProcessorFault::EmptyData:
        package = answered(reader, QByteArray());
        QVERIFY(package);
        package->setDataLength(uint(length));
        break;
    case ProcessorFault::CommFailed: package = processorReply(length, right, 0, CommResults::timeout); break;
    case ProcessorFault::Refused: package = processorReply(length, right, 1); break;
    case ProcessorFault::PackageFailed:
        package = processorReply(length, right, 0, CommResults::ok, PackageResults::failure);
        break;
    case ProcessorFault::Unanswered: package.reset(static_cast<PackageRequestReadData*>(request.release())); break;
    case ProcessorFault::Null: break;
    }
    if (fault != ProcessorFault::Null)
        QVERIFY(package);

    QList<int> got;
    QVERIFY(!parse(package.get(), got));
    QCOMPARE(got, untouched);
}

} // namespace CatalogueTest
