// The comma line by which packages travel to the communication server and
// back, in both directions, and the special request text.

#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestReadFile.h"
#include "PackageRequestReadMemData.h"
#include "PackageRequestWrite.h"
#include "PackageRequestWriteData.h"
#include "PackageRequestWriteFile.h"
#include "PackageRequestWriteMemData.h"
#include "SpecialPackageRequest.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// These two lines are the fixed reference for the format; several tests change single fields of
// them by zero-based position. Positions 0 to 14 are the base fields, with the serial number at 0,
// the port at 1, the two results at 13 and 14. The request continues with reply length (15) and
// read type (16). The reply puts the ack code at 15, which shifts those two to 16 and 17, followed
// by the byte count (18) and the bytes (19). If a field is added, each hard-coded position in the
// tests has to move with it.
const QString kExampleRequest = QStringLiteral("12,COM3,1,254,0,1,5,512,1,0,read,3000,GB,ok,ok,1,data");
const QString kExampleReply = QStringLiteral("12,COM3,1,254,0,1,5,512,1,0,read,3000,GB,ok,ok,0,1,data,1,128");

// The text form is not virtual: callers pick the class's own functions by
// kind, and so does this adaptor.
struct Kind {
    // Both factories return a raw new object that the caller owns; the tests put it into a
    // unique_ptr straight away.
    std::function<PackageBase*()> make;     // a value-constructed request
    std::function<PackageBase*()> blank;    // what a decoder starts from
    std::function<QString(PackageBase*)> request;
    std::function<QString(PackageBase*)> reply;
    std::function<bool(PackageBase*, const QString&)> unRequest;
    std::function<bool(PackageBase*, const QString&)> unReply;
    // Comma-separated field counts of a complete line. In this table a request has 15 base fields
    // plus those of its class, and a reply has at least one more for the ack code: base 15 and 16,
    // writeData 19 and 20. A readData reply has three more than its request (17 and 20), because
    // it also carries the byte count and the bytes.
    int requestFields;
    int replyFields;
};

// T decides which class's text functions run, because static_cast<T*> fixes the call at compile
// time. The make function must therefore return a T as well: the cast is unchecked, and an object
// of another class would make the calls undefined. blank needs T to have a default constructor.
template <class T>
Kind kindOf(std::function<PackageBase*()> make, int requestFields, int replyFields)
{
    Kind kind;
    kind.make = std::move(make);
    kind.blank = [] { return new T; };
    kind.request = [](PackageBase* p) { return static_cast<T*>(p)->makePackageRequest(); };
    kind.reply = [](PackageBase* p) { return static_cast<T*>(p)->makePackageReply(); };
    kind.unRequest = [](PackageBase* p, const QString& l) { return static_cast<T*>(p)->unPackageRequest(l); };
    kind.unReply = [](PackageBase* p, const QString& l) { return static_cast<T*>(p)->unPackageReply(l); };
    kind.requestFields = requestFields;
    kind.replyFields = replyFields;
    return kind;
}

// The port holds both a slash and a comma, so each kind's line passes through both port escapes;
// the tag lies outside Latin-1, so narrowing the text anywhere would show in the round trips.
const QString kPort = QStringLiteral("/dev/ttyUSB0,a");
const QString kTag = QStringLiteral("GB标签");

// Builds the adaptor for one kind. filePath matters only to readFile and writeFile, whose lambdas
// capture it by value because they run after this function has returned.
Kind kindByName(const QString& name, const QString& filePath = QStringLiteral("/tmp/table.bin"))
{
    if (name == QLatin1String("base"))
        return kindOf<PackageBase>([] {
            // Neighbouring values differ on purpose of comparison: 3, 1, 2, 0x1234, 0x0200,
            // 0x0017. If encoder and decoder disagreed about the order of two of them, describe()
            // would give a different text after the round trip.
            return new PackageBase(kPort, 0, 0xFE, 3, 1, 2, 0x1234, 0x0200, 0x0017, PackTypes::write, 7, 3000,
                                   kTag, CommResults::ok);
        }, 15, 16);
    if (name == QLatin1String("readData"))
        return kindOf<PackageRequestReadData>([] {
            auto* p = new PackageRequestReadData(kPort, 0xFE, 3, 1, 2, 0xFFFF, 0x0200, 0x0017, 0, 3000, kTag, 4);
            // The explicit length is needed because the first byte is zero; without it the array
            // would be built as a C string and come out empty. The values also cover both sides of
            // the sign bit, 0x7F and 0x80.
            p->setData(QByteArray("\x00\x7F\x80\xFF", 4));
            return p;
        }, 17, 20);
    if (name == QLatin1String("readFile"))
        return kindOf<PackageRequestReadFile>([filePath] {
            return new PackageRequestReadFile(kPort, 0xFE, 3, 1, 2, 5, 0x0E00, 0x0000, 0, 3000, kTag, 8192,
                                              filePath);
        }, 18, 19);
    if (name == QLatin1String("readMem"))
        return kindOf<PackageRequestReadMemData>([] {
            // The negative offset checks that the sign survives the text form, which an unsigned
            // conversion would lose.
            return new PackageRequestReadMemData(kPort, 0xFE, 3, 1, 2, 5, 0x0500, 0x0000, 0, 3000, kTag, 300,
                                                 -42L);
        }, 18, 19);
    if (name == QLatin1String("writeData"))
        return kindOf<PackageRequestWriteData>([] {
            return new PackageRequestWriteData(kPort, 0xFE, 3, 0, 0xFF, 0xFFFF, 0x0200, 0x0001, 0, 3000, kTag, true,
                                               QByteArray("\x01\x00\xFE", 3), 3);
        }, 19, 20);
    if (name == QLatin1String("writeFile"))
        return kindOf<PackageRequestWriteFile>([filePath] {
            return new PackageRequestWriteFile(kPort, 0xFE, 3, 1, 2, 5, 0x0E00, 0x0000, 0, 3000, kTag, false,
                                               filePath, 2048);
        }, 19, 20);
    // There is no name test here: "writeMem" arrives by falling through, and so would any name not
    // matched above. A new kind needs its own branch before this line as well as an entry in
    // kAllKinds.
    return kindOf<PackageRequestWriteMemData>([] {
        return new PackageRequestWriteMemData(kPort, 0xFE, 3, 1, 2, 5, 0x0500, 0x0000, 0, 3000, kTag, true, 16L,
                                              4096);
    }, 19, 20);
}

// The data-driven and looping tests walk this list, so a kind added here is covered by round
// trips, refusals, garbage lines and truncation without further code.
const char* const kAllKinds[] = {"base", "readData", "readFile", "readMem", "writeData", "writeFile", "writeMem"};

// Every field the text form carries, as one comparable text.
QString describe(PackageBase* p)
{
    // The ack code is left out because a request line does not carry it: with it included, a
    // package decoded from a request could not match its source. roundTrips() compares it
    // separately for replies.
    QStringList parts;
    parts << QString::number(p->getSerialNum()) << p->getPortName() << QString::number(p->getDeviceType())
          << QString::number(p->getScrAddr()) << QString::number(p->getDesAddr())
          << QString::number(p->getPortAddr()) << QString::number(p->getScanBoardAddr())
          << QString::number(p->getHighAddr()) << QString::number(p->getLowAddr())
          << QString::number(p->getReserved2()) << QString::number(p->getPackageType())
          << QString::number(p->getTimeout()) << p->getTag() << QString::number(p->getCommResult())
          << QString::number(p->getPackResult());
    // These are separate ifs, not an else chain, because the casts overlap: a readData package
    // matches both PackageRequestRead and PackageRequestReadData and so adds the fields of both
    // levels. Bytes are added as hex, so that zero and unprintable bytes remain visible in a
    // failed comparison.
    if (auto* r = dynamic_cast<PackageRequestRead*>(p))
        parts << QString::number(r->getReplyDataLength()) << QString::number(r->getReadType());
    if (auto* r = dynamic_cast<PackageRequestReadData*>(p))
        parts << QString::number(r->dataLength()) << QString::fromLatin1(r->data().toHex());
    if (auto* r = dynamic_cast<PackageRequestReadFile*>(p))
        parts << r->fileNameWithPath();
    if (auto* r = dynamic_cast<PackageRequestReadMemData*>(p))
        parts << QString::number(r->offset());
    if (auto* w = dynamic_cast<PackageRequestWrite*>(p))
        parts << QString::number(w->bBroadcast()) << QString::number(w->writeType());
    if (auto* w = dynamic_cast<PackageRequestWriteData*>(p))
        parts << QString::number(w->dataLength()) << QString::fromLatin1(w->data().toHex());
    if (auto* w = dynamic_cast<PackageRequestWriteFile*>(p))
        parts << w->FileNameWithPaht() << QString::number(w->Offset());
    if (auto* w = dynamic_cast<PackageRequestWriteMemData*>(p))
        parts << QString::number(w->offset()) << QString::number(w->validDataLength());
    return parts.join(QLatin1Char('|'));
}

// Replaces one field of a line, counted from zero. The position must exist in the line. A value
// containing a comma would add fields and shift the ones after it; an empty value leaves the field
// in place but empty, since split() keeps empty parts by default.
QString withField(const QString& line, int position, const QString& value)
{
    QStringList fields = line.split(QLatin1Char(','));
    fields[position] = value;
    return fields.join(QLatin1Char(','));
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot named like another plus "_data"
// supplies that test's rows. The pairs are matched by name alone, so both must be renamed
// together. The class has no members, so no state passes from one test to the next.
class TestTextForm : public QObject
{
    Q_OBJECT

private slots:
    void exampleRequest();
    void exampleReply();
    void portNameEscapes_data();
    void portNameEscapes();
    void byteParts_data();
    void byteParts();
    void byteCountMismatch_data();
    void byteCountMismatch();
    void zeroByteReplies();
    void partCounts_data();
    void partCounts();
    void fileAndMemoryPartCounts();
    void roundTrips_data();
    void roundTrips();
    void refusedTexts_data();
    void refusedTexts();
    void textSafety_data();
    void textSafety();
    void utf8SurvivesTheWire();
    void kindTextsFallBack();
    void numberFields();
    void unknownResultTextInReply();
    void writeDataLineEnd();
    void shortAndGarbageLines_data();
    void shortAndGarbageLines();
    void everyTruncationIsRefused();
    void specialRequestText();
};

void TestTextForm::exampleRequest()
{
    PackageRequestReadData request(QStringLiteral("COM3"), 0xFE, 0, 1, 1, 5, 0x0200, 0x0001, 0, 3000,
                                   QStringLiteral("GB"), 1);
    // The expected line starts with 12, so the serial number has to be set before encoding.
    request.setSerialNum(12);
    QCOMPARE(request.makePackageRequest(), kExampleRequest);
    // The cast to PackageBase& selects the base's own encoder, as the function is not virtual.
    // This pins the layout rule that a derived request is the base line with its own fields
    // appended, here ",1,data".
    QCOMPARE(request.makePackageRequest(), static_cast<PackageBase&>(request).makePackageRequest() +
                                               QStringLiteral(",1,data"));

    PackageRequestReadData decoded;
    QVERIFY(decoded.unPackageRequest(kExampleRequest));
    QCOMPARE(decoded.getSerialNum(), 12);
    QCOMPARE(decoded.getPortName(), QStringLiteral("COM3"));
    QCOMPARE(decoded.getDeviceType(), 1);
    QCOMPARE(decoded.getScrAddr(), static_cast<unsigned char>(254));
    QCOMPARE(decoded.getDesAddr(), static_cast<unsigned short>(0));
    QCOMPARE(decoded.getPortAddr(), static_cast<unsigned char>(1));
    QCOMPARE(decoded.getScanBoardAddr(), 5);
    QCOMPARE(decoded.getHighAddr(), static_cast<unsigned short>(0x0200));
    QCOMPARE(decoded.getLowAddr(), static_cast<unsigned short>(0x0001));
    QCOMPARE(decoded.getPackageType(), PackTypes::read);
    QCOMPARE(decoded.getTimeout(), 3000);
    QCOMPARE(decoded.getTag(), QStringLiteral("GB"));
    QCOMPARE(decoded.getReplyDataLength(), 1);
    QCOMPARE(decoded.getReadType(), ReadTypes::data);
    QCOMPARE(decoded.getPartCount(), 1);
    // A decoded request is still a question, not an answer.
    QVERIFY(!decoded.isPackageSuccess());
}

void TestTextForm::exampleReply()
{
    PackageRequestReadData reply;
    QVERIFY(reply.unPackageReply(kExampleReply));
    QCOMPARE(reply.getSerialNum(), 12);
    QCOMPARE(reply.getAckCode(), 0u);
    QCOMPARE(reply.getReplyDataLength(), 1);
    QCOMPARE(reply.getReadType(), ReadTypes::data);
    QCOMPARE(reply.dataLength(), 1u);
    // 128 is the smallest byte value that is negative as a signed char, so this fails if bytes are
    // widened with their sign on the way.
    QCOMPARE(reply.data(), QByteArray(1, char(128)));
    QVERIFY(reply.isPackageSuccess());

    // The receiving side answers with the same code.
    PackageRequestReadData answer;
    QVERIFY(answer.unPackageRequest(kExampleRequest));
    answer.setData(QByteArray(1, char(128)));
    answer.setDataLength(1);
    QCOMPARE(answer.makePackageReply(), kExampleReply);
}

void TestTextForm::portNameEscapes_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("field");
    // In the port field a slash travels as "#*#" and a comma as "*#*". The first row holds both,
    // which shows that the two similar sequences are kept apart in either direction.
    QTest::newRow("slash and comma") << "a/b,c" << "a#*#b*#*c";
    QTest::newRow("serial device") << "/dev/ttyUSB0" << "#*#dev#*#ttyUSB0";
    QTest::newRow("plain") << "COM3" << "COM3";
    QTest::newRow("network") << "192.168.0.10:5200" << "192.168.0.10:5200";
    QTest::newRow("non-Latin-1") << "屏幕/端口,一" << "屏幕#*#端口*#*一";
}

void TestTextForm::portNameEscapes()
{
    QFETCH(QString, port);
    QFETCH(QString, field);
    PackageRequestReadData request(port, 0xFE, 0, 1, 1, 5, 0x0200, 0x0001, 0, 3000, QStringLiteral("GB"), 1);
    const QString line = request.makePackageRequest();
    // An unescaped comma in the port would make 18 fields here and push each later field one place
    // on. The second check looks at the raw field, so an encoder and decoder that merely agree on
    // a different escape do not pass.
    QCOMPARE(line.split(QLatin1Char(',')).size(), 17);
    QCOMPARE(line.split(QLatin1Char(',')).at(1), field);

    PackageRequestReadData decoded;
    QVERIFY(decoded.unPackageRequest(line));
    QCOMPARE(decoded.getPortName(), port);
}

void TestTextForm::byteParts_data()
{
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("two bytes") << "2" << "7/255" << QByteArray("\x07\xFF", 2);
    // Each part is read as a number and cut to its low 8 bits: 300 - 256 = 44, and -1 becomes
    // 0xFF. Text that is no number, or one too large to parse, gives 0 instead of refusing the
    // line.
    QTest::newRow("low 8 bits") << "1" << "300" << QByteArray(1, char(44));
    QTest::newRow("not a number") << "1" << "x" << QByteArray(1, '\0');
    QTest::newRow("negative") << "1" << "-1" << QByteArray(1, char(0xFF));
    // An empty part between slashes counts as one zero byte, so "1//3" is three bytes. This
    // differs from a wholly empty field, which is no bytes at all.
    QTest::newRow("empty part") << "3" << "1//3" << QByteArray("\x01\x00\x03", 3);
    QTest::newRow("huge number") << "1" << "99999999999999999999" << QByteArray(1, '\0');
}

void TestTextForm::byteParts()
{
    QFETCH(QString, announced);
    QFETCH(QString, field);
    QFETCH(QByteArray, bytes);
    PackageRequestReadData reply;
    // Positions 18 and 19 are the byte count and the bytes of a reply. They are changed together
    // because a count that does not match the bytes makes the decoder refuse the line.
    QVERIFY(reply.unPackageReply(withField(withField(kExampleReply, 18, announced), 19, field)));
    QCOMPARE(reply.data(), bytes);
    QCOMPARE(reply.dataLength(), uint(bytes.size()));
}

void TestTextForm::byteCountMismatch_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QString>("field");
    QTest::newRow("read reply, 4 announced, 3 sent") << "readDataReply" << "4" << "1/2/3";
    QTest::newRow("read reply, 2 announced, 3 sent") << "readDataReply" << "2" << "1/2/3";
    // The empty field counts as 0 bytes here, not as one zero byte, and so does not match the
    // announced 2.
    QTest::newRow("read reply, 2 announced, none sent") << "readDataReply" << "2" << "";
    // The largest 32-bit unsigned value is announced for a single byte. The announced number has
    // to be compared with the parts really present before it is used as a size.
    QTest::newRow("read reply, huge announcement") << "readDataReply" << "4294967295" << "1";
    QTest::newRow("write reply, 4 announced, 3 sent") << "writeDataReply" << "4" << "1/2/3";
    QTest::newRow("write reply, negative announcement") << "writeDataReply" << "-3" << "1/2/3";
    QTest::newRow("write request, 4 announced, 3 sent") << "writeDataRequest" << "4" << "1/2/3";
}

void TestTextForm::byteCountMismatch()
{
    QFETCH(QString, kind);
    QFETCH(QString, announced);
    QFETCH(QString, field);
    // The decoder is filled with these bytes first, so that the comparison after a refused line
    // proves the old data was left alone rather than cleared or partly overwritten.
    const QByteArray old("old", 3);
    const QRegularExpression warning(QStringLiteral("announces .* bytes but carries"));

    if (kind == QLatin1String("readDataReply")) {
        PackageRequestReadData reply;
        reply.setData(old);
        // The expected warning has to be registered before the call that prints it. It also works
        // as a check: Qt Test fails the test if no matching message arrives.
        QTest::ignoreMessage(QtWarningMsg, warning);
        QVERIFY(!reply.unPackageReply(withField(withField(kExampleReply, 18, announced), 19, field)));
        QCOMPARE(reply.data(), old);
        QCOMPARE(reply.getPackResult(), PackageResults::parseFailure);
        QVERIFY(!reply.isPackageSuccess());
        // The base fields are taken over, so the reply still finds its request.
        QCOMPARE(reply.getSerialNum(), 12);
        return;
    }

    std::unique_ptr<PackageBase> source(kindByName(QStringLiteral("writeData")).make());
    auto* write = static_cast<PackageRequestWriteData*>(source.get());
    const bool isReply = kind == QLatin1String("writeDataReply");
    const QString line = isReply ? write->makePackageReply() : write->makePackageRequest();
    // The ack code at position 15 exists only in replies, so the fields after it sit one place
    // later: the length is at 18 in a reply and at 17 in a request, with the bytes directly behind
    // it.
    const int lengthField = isReply ? 18 : 17;
    const QString broken = withField(withField(line, lengthField, announced), lengthField + 1, field);

    PackageRequestWriteData decoded;
    decoded.setData(old);
    QTest::ignoreMessage(QtWarningMsg, warning);
    QVERIFY(!(isReply ? decoded.unPackageReply(broken) : decoded.unPackageRequest(broken)));
    QCOMPARE(decoded.data(), old);
    // Only a refused reply is checked for parseFailure. For a refused request the test relies on
    // the false return and the untouched data.
    if (isReply) {
        QCOMPARE(decoded.getPackResult(), PackageResults::parseFailure);
        QVERIFY(!decoded.isPackageSuccess());
    }
}

void TestTextForm::zeroByteReplies()
{
    // An empty byte field is the empty sequence: a 0-byte reply (a failed
    // read the server answers without data) reads back and keeps the
    // server's own results.
    const QString line = withField(withField(withField(withField(kExampleReply, 13, QStringLiteral("timeout")),
                                                       14, QStringLiteral("timeOut")),
                                             18, QStringLiteral("0")),
                                   19, QString());
    // The two result texts set above differ in case, "timeout" for the communication result and
    // "timeOut" for the package result. Matching is exact, so they cannot be exchanged.
    PackageRequestReadData reply;
    QVERIFY(reply.unPackageReply(line));
    QCOMPARE(reply.dataLength(), 0u);
    QVERIFY(reply.data().isEmpty());
    QCOMPARE(reply.getCommResult(), CommResults::timeout);
    QCOMPARE(reply.getPackResult(), PackageResults::timeOut);

    // A request answered locally (no bytes yet) gives a line that reads back.
    PackageRequestReadData pending(QStringLiteral("COM3"), 0xFE, 0, 1, 1, 5, 0x0200, 0x0001, 0, 3000,
                                   QStringLiteral("GB"), 256);
    pending.setPackResult(PackageResults::messageDisconnect);
    const QString local = pending.makePackageReply();
    // The trailing comma matters: it stands for the empty byte field. Without it the line would
    // have 19 fields instead of 20 and be refused as too short. The 256 is the length asked for
    // and stays as it was, while the byte count is 0.
    QVERIFY(local.endsWith(QStringLiteral(",256,data,0,")));
    PackageRequestReadData localReply;
    QVERIFY(localReply.unPackageReply(local));
    QCOMPARE(localReply.getPackResult(), PackageResults::messageDisconnect);
    QCOMPARE(localReply.getSerialNum(), pending.getSerialNum());

    // A write of no bytes is accepted by the proxy, so the server must be
    // able to read its request.
    PackageRequestWriteData empty(QStringLiteral("COM3"), 0xFE, 0, 0, 0, 0, 0x0100, 0x0001, 0, 3000,
                                  QStringLiteral("w"), false, QByteArray(), 0);
    PackageRequestWriteData emptyDecoded;
    QVERIFY(emptyDecoded.unPackageRequest(empty.makePackageRequest()));
    QCOMPARE(emptyDecoded.dataLength(), 0);
    QCOMPARE(emptyDecoded.getPartCount(), 0);
    // The same object decodes the reply after the request, so a write package must accept an empty
    // byte field in both directions.
    QVERIFY(emptyDecoded.unPackageReply(empty.makePackageReply()));
}

void TestTextForm::partCounts_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("maxPartSize");
    QTest::addColumn<int>("parts");
    // The count is the length divided by the part size, rounded up: 5000 / 2048 is 2.44, so 3
    // parts. The rows 4096 and 4097 stand on either side of a full part and give 2 and 3, which
    // catches a rounding that adds one part too many or drops the rest.
    QTest::newRow("5000") << 5000 << 2048 << 3;
    QTest::newRow("4096") << 4096 << 2048 << 2;
    QTest::newRow("4097") << 4097 << 2048 << 3;
    QTest::newRow("1") << 1 << 2048 << 1;
    QTest::newRow("0") << 0 << 2048 << 0;
    QTest::newRow("negative") << -5 << 2048 << 0;
    QTest::newRow("small parts") << 1000 << 256 << 4;
    // A part size of 0 gives 0 parts; without a guard it would be a division by zero.
    QTest::newRow("no part size") << 1000 << 0 << 0;
}

void TestTextForm::partCounts()
{
    QFETCH(int, length);
    QFETCH(int, maxPartSize);
    QFETCH(int, parts);
    PackageRequestReadData read(QStringLiteral("COM3"), 0xFE, 0, 1, 0, 0, 0x0200, 0, 0, 3000, QStringLiteral("p"),
                                length);
    PackageRequestReadData decodedRead;
    // The part size is not among the fields of the line, so each decoding object has to be given
    // its own.
    decodedRead.setMaxPartSize(maxPartSize);
    QVERIFY(decodedRead.unPackageRequest(read.makePackageRequest()));
    QCOMPARE(decodedRead.getPartCount(), parts);

    // The negative row applies to reads only. A write announcing -5 bytes could not carry a
    // matching number of them, and the decoder refuses such a line before a part count is of
    // interest.
    if (length < 0)
        return;
    PackageRequestWriteData write(QStringLiteral("COM3"), 0xFE, 0, 1, 0, 0, 0x0200, 0, 0, 3000,
                                  QStringLiteral("p"), false, QByteArray(length, '\x11'), length);
    PackageRequestWriteData decodedWrite;
    decodedWrite.setMaxPartSize(maxPartSize);
    QVERIFY(decodedWrite.unPackageRequest(write.makePackageRequest()));
    QCOMPARE(decodedWrite.getPartCount(), parts);
    // The part count does not influence the bytes: in the row with part size 0 the count is 0, yet
    // all 1000 bytes have to arrive.
    QCOMPARE(decodedWrite.data(), QByteArray(length, '\x11'));
}

void TestTextForm::fileAndMemoryPartCounts()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("firmware.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(QByteArray(10000, '\x33')), qint64(10000));
    // Closing flushes the buffered bytes. The decoder below gets its part count from the file at
    // this path, so the full 10000 bytes have to be on disk by then. The temporary directory must
    // also stay alive until the last decode, as its destructor removes it.
    file.close();

    // 10000 bytes from offset 2048: 7952 bytes in parts of 2048.
    PackageRequestWriteFile writeFile(QStringLiteral("COM3"), 0xFE, 0, 1, 0, 0, 0x0E00, 0, 0, 3000,
                                      QStringLiteral("f"), false, path, 2048);
    PackageRequestWriteFile decodedFile;
    QVERIFY(decodedFile.unPackageRequest(writeFile.makePackageRequest()));
    // 7952 / 2048 is 3.88, so 4 parts. Ignoring the offset would give 10000 / 2048 = 4.88, so 5,
    // which is why these numbers tell the two apart.
    QCOMPARE(decodedFile.getPartCount(), 4);
    QCOMPARE(decodedFile.FileNameWithPaht(), path);
    QCOMPARE(decodedFile.Offset(), 2048);

    PackageRequestWriteFile missing(QStringLiteral("COM3"), 0xFE, 0, 1, 0, 0, 0x0E00, 0, 0, 3000,
                                    QStringLiteral("f"), false, dir.filePath(QStringLiteral("none.bin")), 0);
    PackageRequestWriteFile decodedMissing;
    // A file that does not exist is no decoding error: the line is accepted and only the part
    // count of 0 shows that there is nothing to send.
    QVERIFY(decodedMissing.unPackageRequest(missing.makePackageRequest()));
    QCOMPARE(decodedMissing.getPartCount(), 0);

    // validDataLength - offset bytes.
    PackageRequestWriteMemData mem(QStringLiteral("COM3"), 0xFE, 0, 1, 0, 0, 0x0500, 0, 0, 3000,
                                   QStringLiteral("m"), false, 904L, 5000);
    PackageRequestWriteMemData decodedMem;
    QVERIFY(decodedMem.unPackageRequest(mem.makePackageRequest()));
    // 5000 - 904 = 4096, exactly two parts of 2048, while 5000 alone would need three. The package
    // data length below still reports the full 5000, not the remainder after the offset.
    QCOMPARE(decodedMem.getPartCount(), 2);
    QCOMPARE(decodedMem.getPackageDataLength(), 5000);
}

void TestTextForm::roundTrips_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : kAllKinds)
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestTextForm::roundTrips()
{
    QFETCH(QString, kind);
    const Kind k = kindByName(kind);
    std::unique_ptr<PackageBase> source(k.make());
    // Results other than ok are set so that a decoder which drops these fields and keeps its
    // defaults is noticed. The ack code lies above 2147483647, the largest signed 32-bit value, so
    // reading it as a signed int would fail.
    source->setCommResult(CommResults::crcErr);
    source->setPackResult(PackageResults::deviceSpaceNoEnough);
    source->setAckCode(4000000000u);

    const QString request = k.request(source.get());
    QCOMPARE(request.split(QLatin1Char(',')).size(), k.requestFields);
    std::unique_ptr<PackageBase> fromRequest(k.blank());
    QVERIFY(k.unRequest(fromRequest.get(), request));
    // Encoding the decoded package again must give the same line, which also covers fields that
    // describe() does not list. Decoding a request must leave the package unanswered, although the
    // line carries both result fields.
    QCOMPARE(k.request(fromRequest.get()), request);
    QVERIFY(!fromRequest->isAnswered());

    const QString reply = k.reply(source.get());
    QCOMPARE(reply.split(QLatin1Char(',')).size(), k.replyFields);
    std::unique_ptr<PackageBase> fromReply(k.blank());
    QVERIFY(k.unReply(fromReply.get(), reply));
    QCOMPARE(k.reply(fromReply.get()), reply);
    QCOMPARE(fromReply->getAckCode(), 4000000000u);
    QVERIFY(fromReply->isAnswered());

    // Read-data requests carry no bytes; everything else comes back whole.
    if (kind != QLatin1String("readData"))
        QCOMPARE(describe(fromRequest.get()), describe(source.get()));
    QCOMPARE(describe(fromReply.get()), describe(source.get()));
    QCOMPARE(fromReply->getCommResult(), CommResults::crcErr);
    QCOMPARE(fromReply->getPackResult(), PackageResults::deviceSpaceNoEnough);
}

void TestTextForm::refusedTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("warning");
    const QString goodPath = QStringLiteral("/tmp/table.bin");
    for (const char* kind : kAllKinds) {
        // The tag and the path are not escaped like the port; a text that would be ambiguous is
        // refused. That includes the escape sequences themselves, not just the comma. The last
        // column is the part of the warning that names the offending text.
        QTest::addRow("%s, comma in tag", kind) << kind << "GB,1" << goodPath << "its tag";
        QTest::addRow("%s, comma escape in tag", kind) << kind << "a*#*b" << goodPath << "its tag";
        QTest::addRow("%s, slash escape in tag", kind) << kind << "a#*#b" << goodPath << "its tag";
    }
    // Only these two kinds carry a path. The tag is a harmless one here, so the warning can only
    // be about the path.
    for (const char* kind : {"readFile", "writeFile"}) {
        QTest::addRow("%s, comma in path", kind) << kind << "GB" << "/home/u/gamma,v2.bin" << "its path";
        QTest::addRow("%s, escape in path", kind) << kind << "GB" << "/home/u/a#*#b.bin" << "its path";
    }
}

void TestTextForm::refusedTexts()
{
    QFETCH(QString, kind);
    QFETCH(QString, tag);
    QFETCH(QString, path);
    QFETCH(QString, warning);
    // The unsuitable path goes in through the constructor, which shows that the refusal comes at
    // encoding time and not when the package is built.
    const Kind k = kindByName(kind, path);
    std::unique_ptr<PackageBase> package(k.make());
    package->setTag(tag);
    const QRegularExpression expected(QStringLiteral("refusing to encode package .*") + warning);
    // Each registration covers one message, so it is repeated before the second encoding. A
    // refused package yields an empty string, which callers have to tell apart from a line that
    // can be sent.
    QTest::ignoreMessage(QtWarningMsg, expected);
    QCOMPARE(k.request(package.get()), QString());
    QTest::ignoreMessage(QtWarningMsg, expected);
    QCOMPARE(k.reply(package.get()), QString());
}

void TestTextForm::textSafety_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "GB" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("path") << "/opt/tessmate/fw/rc_v2.bin" << true;
    QTest::newRow("non-Latin-1") << "亮度/гамма" << true;
    // Single stars and hashes are allowed, as are slashes; only a comma or one of the complete
    // three-character sequences makes a text unsafe.
    QTest::newRow("lone star and hash") << "a*b#c" << true;
    QTest::newRow("comma") << "a,b" << false;
    QTest::newRow("comma escape") << "*#*" << false;
    QTest::newRow("slash escape") << "x#*#" << false;
}

void TestTextForm::textSafety()
{
    QFETCH(QString, text);
    QFETCH(bool, safe);
    QCOMPARE(PackageBase::isTextSafe(text), safe);
}

void TestTextForm::utf8SurvivesTheWire()
{
    const QString port = QStringLiteral("显示屏/端口1");
    // The emoji lies beyond the 16-bit range: two code units in a QString and four bytes in UTF-8.
    // It would break if the text were converted unit by unit.
    const QString tag = QStringLiteral("读取亮度 🌈");
    const QString path = QStringLiteral("/home/用户/伽马表.bin");
    PackageRequestReadFile request(port, 0xFE, 0, 1, 1, 5, 0x0E00, 0, 0, 3000, tag, 8192, path);
    // The line travels as UTF-8 bytes; nothing may narrow it on the way.
    const QByteArray wire = request.makePackageRequest().toUtf8();
    PackageRequestReadFile decoded;
    QVERIFY(decoded.unPackageRequest(QString::fromUtf8(wire)));
    QCOMPARE(decoded.getPortName(), port);
    QCOMPARE(decoded.getTag(), tag);
    QCOMPARE(decoded.fileNameWithPath(), path);
}

void TestTextForm::kindTextsFallBack()
{
    std::unique_ptr<PackageBase> write(kindByName(QStringLiteral("writeMem")).make());
    const QString line = static_cast<PackageRequestWriteMemData*>(write.get())->makePackageRequest();

    PackageRequestWrite decoded;
    // A PackageRequestWrite reads a writeMem line of 19 fields, so a decoder accepts more fields
    // than it needs and ignores the rest. Field 15 is broadcast and counts as true only for the
    // exact text, so "TRUE" gives false. An unknown write type in field 16 falls back to data.
    QVERIFY(decoded.unPackageRequest(withField(withField(line, 15, QStringLiteral("TRUE")), 16,
                                               QStringLiteral("bogus"))));
    QCOMPARE(decoded.bBroadcast(), false);
    QCOMPARE(decoded.writeType(), WriteTypes::data);
    QVERIFY(decoded.unPackageRequest(withField(line, 16, QStringLiteral("file"))));
    QCOMPARE(decoded.writeType(), WriteTypes::file);
    QCOMPARE(decoded.bBroadcast(), true);

    PackageRequestRead read;
    QVERIFY(read.unPackageRequest(withField(kExampleRequest, 16, QStringLiteral("bogus"))));
    // Reads fall back to memData, writes to data. The two defaults differ, so the parsing of the
    // two type texts cannot simply be merged.
    QCOMPARE(read.getReadType(), ReadTypes::memData);
    QVERIFY(read.unPackageRequest(withField(kExampleRequest, 16, QStringLiteral("file"))));
    QCOMPARE(read.getReadType(), ReadTypes::file);
    // The package kind is read only for exactly "read".
    QVERIFY(read.unPackageRequest(withField(kExampleRequest, 10, QStringLiteral("READ"))));
    // The package type comes from field 10 even though the object is of a read class, so a package
    // of a read class can report write after decoding.
    QCOMPARE(read.getPackageType(), PackTypes::write);
}

void TestTextForm::numberFields()
{
    // Serial and acknowledge code travel unsigned; the rest signed.
    PackageBase package;
    package.setSerialNum(-1);
    package.setTimeout(-5);
    package.setAckCode(0xFFFFFFFFu);
    const QStringList fields = package.makePackageReply().split(QLatin1Char(','));
    // -1 written as unsigned 32-bit is 4294967295, whereas the timeout below keeps its minus sign.
    QCOMPARE(fields.at(0), QStringLiteral("4294967295"));
    QCOMPARE(fields.at(11), QStringLiteral("-5"));
    QCOMPARE(fields.at(15), QStringLiteral("4294967295"));

    // Narrow fields keep their low bits; what is not a number reads as 0.
    QString line = withField(kExampleRequest, 3, QStringLiteral("300"));
    line = withField(line, 4, QStringLiteral("70000"));
    line = withField(line, 2, QStringLiteral("x1"));
    line = withField(line, 11, QStringLiteral(""));
    // The serial number is parsed as unsigned, so a text with a minus sign is not a valid number
    // and reads as 0. This is unlike the bytes of a data field, where -1 wraps to 255.
    line = withField(line, 0, QStringLiteral("-12"));
    PackageRequestReadData decoded;
    QVERIFY(decoded.unPackageRequest(line));
    // 300 keeps its low 8 bits, 300 - 256 = 44; 70000 keeps its low 16 bits, 70000 - 65536 = 4464.
    QCOMPARE(decoded.getScrAddr(), static_cast<unsigned char>(44));
    QCOMPARE(decoded.getDesAddr(), static_cast<unsigned short>(4464));
    QCOMPARE(decoded.getDeviceType(), 0);
    QCOMPARE(decoded.getTimeout(), 0);
    QCOMPARE(decoded.getSerialNum(), 0);
}

void TestTextForm::unknownResultTextInReply()
{
    PackageRequestReadData reply;
    // An unknown result text does not refuse the line: decoding returns true and the result
    // becomes a failure value, codeErr for communication and parseFailure for the package. A
    // caller that looks only at the return value would miss this. "Timeout" is unknown because the
    // case differs from "timeout".
    QVERIFY(reply.unPackageReply(withField(kExampleReply, 13, QStringLiteral("Timeout"))));
    QCOMPARE(reply.getCommResult(), CommResults::codeErr);
    QVERIFY(!reply.isPackageSuccess());

    QVERIFY(reply.unPackageReply(withField(kExampleReply, 14, QStringLiteral("whatever"))));
    // The same object is decoded again, so this also shows that codeErr from the previous line
    // does not linger.
    QCOMPARE(reply.getCommResult(), CommResults::ok);
    QCOMPARE(reply.getPackResult(), PackageResults::parseFailure);
    QVERIFY(!reply.isPackageSuccess());

    // Out-of-table values are written as empty fields and read as failures.
    PackageBase odd;
    odd.setPackResult(static_cast<PackageResults>(100));
    odd.setCommResult(static_cast<CommResults>(9));
    const QStringList fields = odd.makePackageReply().split(QLatin1Char(','));
    QCOMPARE(fields.at(13), QString());
    QCOMPARE(fields.at(14), QString());
}

void TestTextForm::writeDataLineEnd()
{
    PackageRequestWriteData package(QStringLiteral("COM3"), 0xFE, 0, 1, 0xFF, 0xFFFF, 0x0200, 0x0001, 0, 3000,
                                    QStringLiteral("w"), true, QByteArray("\x05\xB0\x98", 3), 3);
    // The bytes 05 B0 98 travel as unsigned decimal numbers, 5/176/152, after their count. The
    // reply differs from the request only by the ack code 0 between the results and the broadcast
    // flag.
    QVERIFY(package.makePackageRequest().endsWith(QStringLiteral(",w,ok,ok,true,data,3,5/176/152")));
    QVERIFY(package.makePackageReply().endsWith(QStringLiteral(",w,ok,ok,0,true,data,3,5/176/152")));
}

void TestTextForm::shortAndGarbageLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("empty") << "";
    QTest::newRow("one comma") << ",";
    QTest::newRow("words") << "garbage in, garbage out";
    // One field fewer than the 15 of the base, the longest line that must be refused by each kind
    // for lack of base fields.
    QTest::newRow("fourteen fields") << "1,2,3,4,5,6,7,8,9,10,11,12,13,14";
    QTest::newRow("binary junk") << QString::fromLatin1("\x01\x02\xFF,\x7F");
}

void TestTextForm::shortAndGarbageLines()
{
    QFETCH(QString, line);
    for (const char* name : kAllKinds) {
        const Kind k = kindByName(QString::fromLatin1(name));
        // A filled package is used instead of a blank one: if a refused line reset or replaced a
        // field, a blank object might hide it. describe() is taken before both attempts and must
        // be the same after them.
        std::unique_ptr<PackageBase> package(k.make());
        const QString before = describe(package.get());
        QVERIFY2(!k.unRequest(package.get(), line), name);
        QVERIFY2(!k.unReply(package.get(), line), name);
        QCOMPARE(describe(package.get()), before);
        QVERIFY(!package->isAnswered());
    }
}

void TestTextForm::everyTruncationIsRefused()
{
    // Cut every kind's lines after each field: short lines give false, and
    // nothing reads past the fields it has counted.
    for (const char* name : kAllKinds) {
        const Kind k = kindByName(QString::fromLatin1(name));
        std::unique_ptr<PackageBase> source(k.make());
        const QStringList request = k.request(source.get()).split(QLatin1Char(','));
        const QStringList reply = k.reply(source.get()).split(QLatin1Char(','));
        // The loop ends before the full size, so the complete line is not tried. n = 0 gives the
        // empty line, and the last step lacks just the final field.
        for (int n = 0; n < request.size(); ++n) {
            std::unique_ptr<PackageBase> target(k.blank());
            QVERIFY2(!k.unRequest(target.get(), request.mid(0, n).join(QLatin1Char(','))), name);
        }
        for (int n = 0; n < reply.size(); ++n) {
            std::unique_ptr<PackageBase> target(k.blank());
            QVERIFY2(!k.unReply(target.get(), reply.mid(0, n).join(QLatin1Char(','))), name);
            // Up to the base's 15 fields nothing is taken over, not even a
            // serial number a pending request could match.
            if (n < 15)
                QCOMPARE(target->getSerialNum(), 0);
            // Checked for each cut, because a shortened reply may already contain the result
            // fields with ok in them. Such a line must still not turn the package into a success.
            QVERIFY(!target->isPackageSuccess());
        }
    }

    // Exactly 15 fields: the base fields are taken, the ack code is not.
    PackageBase base;
    // The 77 is a marker that shows whether the ack code is written. A reply needs a 16th field
    // for it, so decoding returns false, yet the serial number is already taken over. False
    // therefore does not mean that the object is unchanged.
    base.setAckCode(77);
    QVERIFY(!base.unPackageReply(kExampleRequest.section(QLatin1Char(','), 0, 14)));
    QCOMPARE(base.getAckCode(), 77u);
    QCOMPARE(base.getSerialNum(), 12);
}

void TestTextForm::specialRequestText()
{
    SpecialPackageRequest plain;
    // The line has three fields: id, timeout and text. The comma after the timeout is written even
    // when the text is empty, since UnPackage refuses a line with only two fields.
    QCOMPARE(plain.MakePackage(), QStringLiteral("0,1000,"));
    SpecialPackageRequest mode(7, 5);
    QCOMPARE(mode.MakePackage(), QStringLiteral("7,5,"));
    mode.setStrData(QStringLiteral("升级"));
    QCOMPARE(mode.MakePackage(), QStringLiteral("7,5,升级"));

    SpecialPackageRequest read;
    // The text ends at the next comma and further fields are dropped, so "more" is lost. The
    // timeout is kept in 16 bits, which turns 70000 into 4464.
    QVERIFY(read.UnPackage(QStringLiteral("12,70000,text,more")));
    QCOMPARE(read.id(), 12);
    QCOMPARE(read.timeOut(), static_cast<ushort>(4464));
    QCOMPARE(read.strData(), QStringLiteral("text"));

    // A refused line must leave the values of the previous decode in place, hence the repeated
    // checks below.
    QVERIFY(!read.UnPackage(QStringLiteral("3,4")));
    QCOMPARE(read.id(), 12);
    QCOMPARE(read.timeOut(), static_cast<ushort>(4464));
    QCOMPARE(read.strData(), QStringLiteral("text"));

    // Here -1 gives 0 and not 65535, so a negative timeout counts as no number, while one that is
    // too large wraps. The empty third field is valid and clears the earlier text.
    QVERIFY(read.UnPackage(QStringLiteral("x,-1,")));
    QCOMPARE(read.id(), 0);
    QCOMPARE(read.timeOut(), static_cast<ushort>(0));
    QCOMPARE(read.strData(), QString());

    QVERIFY(read.UnPackage(mode.MakePackage()));
    QCOMPARE(read.id(), 7);
    QCOMPARE(read.timeOut(), static_cast<ushort>(5));
    QCOMPARE(read.strData(), QStringLiteral("升级"));
}

// Supplies main() with a QCoreApplication, so the test runs without a display. The moc file has to
// be included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestTextForm)
#include "tst_linkclient_textform.moc"
