/*
 * Turns the test of a processor command into table rows that carry the builder or parser itself as
 * a closure. The column functions fix the row layout, the add functions stream values in that same
 * order, and the check functions fetch them by column name, so the three must change together.
 * Parsers with different output types are wrapped into one signature, which lets a single table
 * hold them. Replies come either from a text line run through unPackageReply or from a builder's
 * own package filled by setters, and the parser checks use both.
 */
#pragma once

// What the tests of the video-processor commands share: distinct argument
// values, reply packages (decoded from a server line or filled through the
// setters), and table-driven checks of builders and parsers. Every processor
// command is shape S without broadcast on the sending card, so one builder
// check covers them all.

#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "TGProtocolParser.h"

#include <QList>
#include <QStringList>
#include <QtTest>

#include <functional>
#include <memory>

namespace proctest {

using TG = TGProtocolParser;
using Build = std::function<PackageBase*()>;
// Calls one parser with out-parameters preset to the sentinels below and
// hands back what they hold afterwards (flags as 0/1, enumerations as
// their numbers).
using Parse = std::function<bool(PackageRequestReadData*, QList<int>&)>;

// Distinct argument values, so that a swapped argument shows as a wrong field.
const QString kPort = QStringLiteral("COM7");
// The port, device, timeout and tag are also spelled out in the text line inside reply(). Change a
// value here and that line no longer describes the same request.
constexpr unsigned char kDevice = 3;
constexpr int kTimeout = 2345;
const QString kTag = QStringLiteral("T");

// Out-parameter values before a parse; a failed parse must leave them.
constexpr int kEnumSentinel = 0x5A;
// Fits an unsigned char and comes back as 165, while a byte parsed from the filler would be 1.
constexpr int kByteSentinel = 0xA5;
// Fits an unsigned short and comes back as 48879, while two filler bytes would give 0x0101, which
// is 257.
constexpr int kWordSentinel = 0xBEEF;
// A bool has no spare third value to act as a marker, so the sentinel is false and the filler byte
// 0x01 is what makes a stray write visible.
constexpr int kFlagSentinel = 0;
// Bytes of the refused replies: parsed, they would give values other than
// the sentinels (a flag would read as set).
constexpr char kFiller = 0x01;

enum class Kind { Read, Write };
// checkBadReply turns each value into one package with a single thing wrong; a new value needs a
// case there and a label in addBadReplies.
enum class Fault { Short, Long, EmptyData, CommFailed, Refused, PackageFailed, Unanswered, Null };

} // namespace proctest

// addColumn and QFETCH carry these types through Qt's meta-type system. The macro specialises a
// template of the global namespace, which is why proctest is closed above and reopened below.
Q_DECLARE_METATYPE(proctest::Build)
Q_DECLARE_METATYPE(proctest::Parse)
Q_DECLARE_METATYPE(proctest::Kind)
Q_DECLARE_METATYPE(proctest::Fault)

#define S_ARGS proctest::kPort, proctest::kDevice, proctest::kTimeout, proctest::kTag

namespace proctest {

// block(0x10) gives 0x02200010, which checkBuilder splits into the high half 0x0220 (544, as in
// the line of reply()) and the low half 0x0010. An offset of 0x10000 or more would carry into the
// high half.
inline quint32 block(int offset)
{
    return 0x02200000u + quint32(offset);
}

// fromHex skips characters that are not hex digits, so "01 02" and "0102" give the same two bytes.
inline QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// A reply package decoded from the server's line: asked for `asked` bytes,
// carrying `bytes`.
inline std::unique_ptr<PackageRequestReadData> reply(int asked, const QByteArray& bytes, unsigned ack = 0,
                                                     CommResults comm = CommResults::ok,
                                                     PackageResults pack = PackageResults::ok)
{
    QStringList values;
    // Plain char may be signed; without the cast the byte 0xFF would be written as -1 instead of
    // 255.
    for (char c : bytes)
        values << QString::number(static_cast<unsigned char>(c));
    // The first arg() fills %1 and %2 together, and each later one fills the lowest marker left.
    // reply(2, hex("0102")) thus ends in "0,2,data,2,1/2" after the two result names. The length
    // asked for and the number of bytes carried are separate fields, so a short or long reply can
    // be expressed.
    const QString line = QStringLiteral("9,COM7,0,254,3,0,0,544,0,0,read,2345,T,%1,%2,%3,%4,data,%5,%6")
                             .arg(PackageBase::GetCommResultsToStr(comm), PackageBase::GetPackageResultsToStr(pack))
                             .arg(ack)
                             .arg(asked)
                             .arg(bytes.size())
                             .arg(values.join(QLatin1Char('/')));
    // A line that does not decode gives null, and the checks test for that before parsing, so a
    // malformed line is not mistaken for a parser's refusal.
    std::unique_ptr<PackageRequestReadData> package(new PackageRequestReadData);
    if (!package->unPackageReply(line))
        return nullptr;
    return package;
}

// The reader's own package, answered through the setters.
inline std::unique_ptr<PackageRequestReadData> answered(const Build& reader, const QByteArray& bytes)
{
    // The cast gives null when the builder made something other than a read request; the callers
    // verify the result before using it.
    std::unique_ptr<PackageRequestReadData> package(dynamic_cast<PackageRequestReadData*>(reader()));
    if (!package)
        return nullptr;
    package->setData(bytes);
    package->setDataLength(uint(bytes.size()));
    package->setCommResult(CommResults::ok);
    // The acknowledge and package result are not set here and keep what the builder left.
    // checkBadReply overwrites the data length afterwards for its case without bytes.
    return package;
}

// Adapts a typed parser to Parse. The variable starts at the sentinel and its final value is
// handed out even when the parser returns false; that is how checkBadReply can tell whether a
// refused parse wrote to it.
template <typename Enum>
Parse enumParser(bool (*parser)(PackageRequestReadData*, Enum&))
{
    return [parser](PackageRequestReadData* r, QList<int>& out) {
        Enum value = static_cast<Enum>(kEnumSentinel);
        const bool ok = parser(r, value);
        out = {int(value)};
        return ok;
    };
}

// Same scheme as enumParser, with the flag reported as 1 or 0 so that it shares the integer list
// column with the other kinds.
inline Parse flagParser(bool (*parser)(PackageRequestReadData*, bool&))
{
    return [parser](PackageRequestReadData* r, QList<int>& out) {
        bool value = kFlagSentinel != 0;
        const bool ok = parser(r, value);
        out = {value ? 1 : 0};
        return ok;
    };
}

// An untouched value is reported as 165, not as a negative number, because the variable is
// unsigned before it widens to int.
inline Parse byteParser(bool (*parser)(PackageRequestReadData*, unsigned char&))
{
    return [parser](PackageRequestReadData* r, QList<int>& out) {
        unsigned char value = kByteSentinel;
        const bool ok = parser(r, value);
        out = {int(value)};
        return ok;
    };
}

inline Parse wordParser(bool (*parser)(PackageRequestReadData*, unsigned short&))
{
    return [parser](PackageRequestReadData* r, QList<int>& out) {
        unsigned short value = kWordSentinel;
        const bool ok = parser(r, value);
        out = {int(value)};
        return ok;
    };
}

// ---- Builders ------------------------------------------------------------------

inline void builderColumns()
{
    // Qt Test matches streamed values to columns by position, so addRead and addWrite must stream
    // in exactly this order.
    QTest::addColumn<Build>("build");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("payload");
}

// The payload column stays empty because checkBuilder does not look at it for reads.
inline void addRead(const char* name, const Build& build, quint32 address, int length)
{
    QTest::newRow(name) << build << Kind::Read << address << length << QByteArray();
}

// The expected length is taken from the payload, so a three-byte payload also demands a package
// length of 3.
inline void addWrite(const char* name, const Build& build, quint32 address, const QByteArray& payload)
{
    QTest::newRow(name) << build << Kind::Write << address << int(payload.size()) << payload;
}

inline void checkBuilder()
{
    QFETCH(Build, build);
    QFETCH(Kind, kind);
    QFETCH(quint32, address);
    QFETCH(int, length);
    QFETCH(QByteArray, payload);

    // The builder hands over a raw pointer; holding it here frees the package even when a later
    // QCOMPARE fails and returns early.
    std::unique_ptr<PackageBase> package(build());
    QVERIFY(package);
    QCOMPARE(package->getPortName(), kPort);
    QCOMPARE(int(package->getScrAddr()), 0xFE);
    // QCOMPARE wants both sides of one type, and as int a failing byte is printed as a number.
    QCOMPARE(int(package->getDesAddr()), int(kDevice));
    QCOMPARE(package->getDeviceType(), 0);
    QCOMPARE(int(package->getPortAddr()), 0);
    QCOMPARE(package->getScanBoardAddr(), 0);
    // The 32-bit address is carried as two 16-bit halves, so a builder that swaps them fails on
    // both lines.
    QCOMPARE(int(package->getHighAddr()), int(address >> 16));
    QCOMPARE(int(package->getLowAddr()), int(address & 0xFFFF));
    QCOMPARE(package->getReserved2(), 0);
    QCOMPARE(package->getTimeout(), kTimeout);
    QCOMPARE(package->getTag(), kTag);
    QCOMPARE(package->getPackageDataLength(), length);
    QVERIFY(!package->isAnswered());

    if (kind == Kind::Read) {
        auto* read = dynamic_cast<PackageRequestReadData*>(package.get());
        QVERIFY(read);
        QCOMPARE(package->getPackageType(), PackTypes::read);
        QCOMPARE(int(read->getReadType()), int(ReadTypes::data));
        QCOMPARE(read->getReplyDataLength(), length);
    } else {
        auto* write = dynamic_cast<PackageRequestWriteData*>(package.get());
        QVERIFY(write);
        QCOMPARE(package->getPackageType(), PackTypes::write);
        QVERIFY(!write->bBroadcast());
        QCOMPARE(write->dataLength(), length);
        // Compared as spaced hex so that a failure prints readable bytes.
        QCOMPARE(write->data().toHex(' '), payload.toHex(' '));
    }
}

// ---- Parsers -------------------------------------------------------------------

inline void parserColumns()
{
    QTest::addColumn<Parse>("parse");
    QTest::addColumn<Build>("reader");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("values");
}

inline void addParse(const char* name, const Parse& parse, const Build& reader, const QByteArray& bytes,
                     const QList<int>& values)
{
    QTest::newRow(name) << parse << reader << bytes << values;
}

// A reply of the reader's length is taken apart, whether it came as a
// decoded line or through the setters.
inline void checkParser()
{
    QFETCH(Parse, parse);
    QFETCH(Build, reader);
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, values);

    std::unique_ptr<PackageBase> request(reader());
    QVERIFY(request);
    // A row whose bytes differ in number from what the reader asks for stops here, as a mistake in
    // the table and not as a parser failure.
    QCOMPARE(request->getPackageDataLength(), bytes.size());

    const std::unique_ptr<PackageRequestReadData> decoded = reply(bytes.size(), bytes);
    QVERIFY(decoded);
    QList<int> got;
    QVERIFY(parse(decoded.get(), got));
    QCOMPARE(got, values);

    // answered() calls the builder again, so this is a fresh package and not the request checked
    // above.
    const std::unique_ptr<PackageRequestReadData> filled = answered(reader, bytes);
    QVERIFY(filled);
    got.clear();
    QVERIFY(parse(filled.get(), got));
    QCOMPARE(got, values);
}

inline void badReplyColumns()
{
    QTest::addColumn<Parse>("parse");
    QTest::addColumn<Build>("reader");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QList<int>>("untouched");
}

// One row per kind of bad reply for the parser of `reader`'s replies.
inline void addBadReplies(const char* name, const Parse& parse, const Build& reader, const QList<int>& untouched)
{
    static const struct
    {
        Fault fault;
        const char* label;
    } faults[] = {
        {Fault::Short, "one byte short"},
        {Fault::Long, "one byte long"},
        {Fault::EmptyData, "length right, no bytes"},
        {Fault::CommFailed, "communication failed"},
        {Fault::Refused, "acknowledge refused"},
        {Fault::PackageFailed, "package failed"},
        {Fault::Unanswered, "request never answered"},
        {Fault::Null, "null"},
    };
    for (const auto& f : faults) {
        // The label joins the command and the fault, such as "name / one byte short". The array is
        // a named variable so that its characters outlive the newRow call.
        const QByteArray row = QByteArray(name) + " / " + f.label;
        QTest::newRow(row.constData()) << parse << reader << f.fault << untouched;
    }
}

inline void checkBadReply()
{
    QFETCH(Parse, parse);
    QFETCH(Build, reader);
    QFETCH(Fault, fault);
    QFETCH(QList<int>, untouched);

    std::unique_ptr<PackageBase> request(reader());
    auto* asRead = dynamic_cast<PackageRequestReadData*>(request.get());
    QVERIFY(asRead);
    // Taken from the request itself, so the bad replies follow the reader's length without a
    // column for it.
    const int length = asRead->getReplyDataLength();
    const QByteArray right(length, kFiller);

    std::unique_ptr<PackageRequestReadData> package;
    switch (fault) {
    // Still claims the full length as asked for but carries one byte less; for a one-byte reader
    // that leaves no bytes.
    case Fault::Short: package = reply(length, right.left(length - 1)); break;
    case Fault::Long: package = reply(length, right + kFiller); break;
    case Fault::EmptyData:
        package = answered(reader, QByteArray());
        // The package must exist before its length is set. It then claims the full length over an
        // empty array, so a parser that trusts the length alone would read past the data.
        QVERIFY(package);
        package->setDataLength(uint(length));
        break;
    // Bytes, length and acknowledge are right here, so the communication result alone must cause
    // the refusal.
    case Fault::CommFailed: package = reply(length, right, 0, CommResults::timeout); break;
    case Fault::Refused: package = reply(length, right, 1); break;
    case Fault::PackageFailed:
        package = reply(length, right, 0, CommResults::ok, PackageResults::failure);
        break;
    // release() passes ownership on, so the package is not deleted twice. The dynamic_cast above
    // has already proved the type, which makes the static_cast valid.
    case Fault::Unanswered: package.reset(static_cast<PackageRequestReadData*>(request.release())); break;
    case Fault::Null: break;
    }
    if (fault != Fault::Null)
        QVERIFY(package);

    QList<int> got;
    QVERIFY(!parse(package.get(), got));
    // Besides returning false, the parser must leave its out-parameter at the sentinel the row
    // expects.
    QCOMPARE(got, untouched);
}

} // namespace proctest
