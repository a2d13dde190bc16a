// The byte form of the request packages and the two little-endian field
// operations beneath it: exact layouts of requests and full and short
// replies, round trips of every class, truncated buffers and odd field bytes.

#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestReadFile.h"
#include "PackageRequestReadMemData.h"
#include "PackageRequestWriteData.h"
#include "PackageRequestWriteFile.h"
#include "PackageRequestWriteMemData.h"
#include "VideoControlDataConversion.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Read data, "COM3", tag "GB": the header of the byte form, then the read
// level's 5 bytes and the data length with no data.
PackageRequestReadData readRequest()
{
    PackageRequestReadData p(QStringLiteral("COM3"), 0xFE, 3, 1, 5, 0x0102, 0x0200, 0x0017, 0, 2345,
                             QStringLiteral("GB"), 4);
    p.setSerialNum(70000);
    return p;
}

const char* const kReadRequest = "00"
                                 "0400" "434F4D33"       // port name
                                 "0200" "4742"           // tag
                                 "29090000"              // time-out 2345
                                 "7011"                  // serial 70000 -> 4464
                                 "FE" "03" "01" "05"     // source, destination, type, port
                                 "0201"                  // receiving card
                                 "00" "00"               // read, reserved
                                 "1700" "0002"           // low, high
                                 "04000000" "00"         // reply length, read type
                                 "04000000";             // data length, no data

PackageRequestWriteData writeData()
{
    PackageRequestWriteData p(QStringLiteral("COM3"), 0xFE, 2, 0, 7, 0x0304, 0x1300, 0x0010, 9, 3000,
                              QStringLiteral("W"), true, hex("0102"), 2);
    p.setSerialNum(70000);
    return p;
}

const char* const kWriteRequestBody = "0400" "434F4D33" "0100" "57" "B80B0000" "7011" "FE" "02" "00" "07" "0403"
                                      "01" "09" "1000" "0013";
const char* const kWriteFields = "01" "00" "02000000" "0102";

} // namespace

class TestLinkclientByteForm : public QObject
{
    Q_OBJECT

private slots:
    void setBytesFromInt_data();
    void setBytesFromInt();
    void getValueFromBytes_data();
    void getValueFromBytes();
    void readDataRequestLayout();
    void serialNumberKeepsLow16Bits_data();
    void serialNumberKeepsLow16Bits();
    void writeDataFullReply();
    void shortReplies();
    void fileAndMemoryClasses();
    void requestAtPosition();
    void truncatedRequest_data();
    void truncatedRequest();
    void truncatedReplies();
    void oddFieldBytes();
    void replyByteIsNotCopied();
};

void TestLinkclientByteForm::setBytesFromInt_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("next");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("2 at 0") << 4 << 0 << 2 << 0x1234 << true << 2 << hex("3412EEEE");
    QTest::newRow("3 at 1") << 4 << 1 << 3 << 0xABCDEF << true << 4 << hex("EEEFCDAB");
    QTest::newRow("low byte of 0x1FF") << 1 << 0 << 1 << 0x1FF << true << 1 << hex("FF");
    QTest::newRow("-1 in 4") << 4 << 0 << 4 << -1 << true << 4 << hex("FFFFFFFF");
    // A value has four bytes; the ones after them are 0.
    QTest::newRow("6 bytes") << 6 << 0 << 6 << 0x01020304 << true << 6 << hex("040302010000");
    QTest::newRow("past the end") << 4 << 2 << 3 << 0x010203 << false << 5 << hex("EEEEEEEE");
    QTest::newRow("count 0") << 4 << 1 << 0 << 7 << false << 1 << hex("EEEEEEEE");
    QTest::newRow("count -1") << 4 << 1 << -1 << 7 << false << 0 << hex("EEEEEEEE");
    QTest::newRow("start -1") << 4 << -1 << 2 << 7 << false << 1 << hex("EEEEEEEE");
    QTest::newRow("empty array") << 0 << 0 << 1 << 7 << false << 1 << QByteArray();
}

void TestLinkclientByteForm::setBytesFromInt()
{
    QFETCH(int, size);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(int, value);
    QFETCH(bool, ok);
    QFETCH(int, next);
    QFETCH(QByteArray, bytes);

    QByteArray data(size, '\xEE');
    int after = -99;
    QCOMPARE(VideoControlDataConversion::SetBytesFromInt(&data, start, count, value, &after), ok);
    QCOMPARE(after, next);
    QCOMPARE(data.toHex(' '), bytes.toHex(' '));
    QVERIFY(!VideoControlDataConversion::SetBytesFromInt(nullptr, start, count, value, &after));
    QCOMPARE(after, next);
}

void TestLinkclientByteForm::getValueFromBytes_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("next");

    constexpr int kept = -7;
    QTest::newRow("34 12") << hex("3412") << 0 << 2 << 0x1234 << 2;
    QTest::newRow("C8") << hex("C8") << 0 << 1 << 200 << 1;
    QTest::newRow("unsigned bytes, int result") << hex("FFFFFFFF") << 0 << 4 << -1 << 4;
    QTest::newRow("from the middle") << hex("80010203") << 1 << 2 << 0x0201 << 3;
    QTest::newRow("past the end") << hex("8001") << 0 << 3 << 0 << kept;
    QTest::newRow("count 0 at the end") << hex("8001") << 2 << 0 << 0 << 2;
    QTest::newRow("count 0 past the end") << hex("8001") << 3 << 0 << 0 << kept;
    QTest::newRow("start -1") << hex("8001") << -1 << 1 << 0 << kept;
    QTest::newRow("five bytes, four count") << hex("0102030405") << 0 << 5 << 0x04030201 << 5;
    QTest::newRow("empty") << QByteArray() << 0 << 1 << 0 << kept;
}

void TestLinkclientByteForm::getValueFromBytes()
{
    QFETCH(QByteArray, data);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(int, value);
    QFETCH(int, next);

    int after = -7;
    QCOMPARE(VideoControlDataConversion::GetVauleFromBytes(data, start, count, &after), value);
    QCOMPARE(after, next);
}

void TestLinkclientByteForm::readDataRequestLayout()
{
    const PackageRequestReadData request = readRequest();
    const QByteArray bytes = request.MackPackageRequest();
    QCOMPARE(bytes.size(), 23 + 4 + 2 + 5 + 4);
    QCOMPARE(bytes.toHex(' '), hex(kReadRequest).toHex(' '));

    // Every field comes back, into a package that held other values.
    PackageRequestReadData back(QStringLiteral("X"), 1, 1, 0, 1, 1, 1, 1, 1, 1, QStringLiteral("Y"), 99);
    int consumed = -1;
    QVERIFY(back.UnPackageRequest(bytes, 0, &consumed));
    QCOMPARE(consumed, 38);
    QCOMPARE(back.getPortName(), QStringLiteral("COM3"));
    QCOMPARE(back.getTag(), QStringLiteral("GB"));
    QCOMPARE(back.getTimeout(), 2345);
    QCOMPARE(back.getSerialNum(), 4464);
    QCOMPARE(int(back.getScrAddr()), 0xFE);
    QCOMPARE(int(back.getDesAddr()), 3);
    QCOMPARE(back.getDeviceType(), 1);
    QCOMPARE(int(back.getPortAddr()), 5);
    QCOMPARE(back.getScanBoardAddr(), 0x0102);
    QCOMPARE(back.getPackageType(), PackTypes::read);
    QCOMPARE(back.getReserved2(), 0);
    QCOMPARE(int(back.getLowAddr()), 0x0017);
    QCOMPARE(int(back.getHighAddr()), 0x0200);
    QCOMPARE(back.getReplyDataLength(), 4);
    QCOMPARE(back.getReadType(), ReadTypes::data);
    QCOMPARE(int(back.dataLength()), 4);
    QVERIFY(back.data().isEmpty());
    // A request decoded is not an answer.
    QVERIFY(!back.isAnswered());
}

void TestLinkclientByteForm::serialNumberKeepsLow16Bits_data()
{
    QTest::addColumn<int>("serial");
    QTest::addColumn<int>("carried");
    QTest::newRow("70000") << 70000 << 4464;
    QTest::newRow("65535") << 65535 << 65535;
    QTest::newRow("65536") << 65536 << 0;
    QTest::newRow("0x7FFFFFFF") << 0x7FFFFFFF << 0xFFFF;
}

void TestLinkclientByteForm::serialNumberKeepsLow16Bits()
{
    QFETCH(int, serial);
    QFETCH(int, carried);
    PackageRequestWriteData write = writeData();
    write.setSerialNum(serial);
    const QByteArray request = write.MackPackageRequest();
    const QByteArray shortReply = write.MackPackageReply(false);
    PackageRequestWriteData a;
    PackageRequestWriteData b;
    int consumed = 0;
    bool full = true;
    QVERIFY(a.UnPackageRequest(request, 0, &consumed));
    QVERIFY(b.UnPackageReply(shortReply, 0, &consumed, &full));
    QCOMPARE(a.getSerialNum(), carried);
    QCOMPARE(b.getSerialNum(), carried);
}

void TestLinkclientByteForm::writeDataFullReply()
{
    const PackageRequestWriteData write = writeData();
    const QByteArray request = write.MackPackageRequest();
    QCOMPARE(request.toHex(' '), (hex("00") + hex(kWriteRequestBody) + hex(kWriteFields)).toHex(' '));

    PackageRequestWriteData answered = writeData();
    answered.setAckCode(0x21);
    answered.setCommResult(CommResults::ok);
    const QByteArray reply = answered.MackPackageReply(true);
    // The request with marker 1, the status bytes, the class's fields again.
    QCOMPARE(reply.toHex(' '),
             (hex("01") + hex(kWriteRequestBody) + hex(kWriteFields) + hex("210100") + hex(kWriteFields)).toHex(' '));

    PackageRequestWriteData back;
    int consumed = -1;
    bool full = false;
    QVERIFY(back.UnPackageReply(reply, 0, &consumed, &full));
    QVERIFY(full);
    QCOMPARE(consumed, reply.size());
    QCOMPARE(back.getPortName(), QStringLiteral("COM3"));
    QCOMPARE(back.getTag(), QStringLiteral("W"));
    QCOMPARE(back.getTimeout(), 3000);
    QCOMPARE(back.getSerialNum(), 4464);
    QCOMPARE(int(back.getDesAddr()), 2);
    QCOMPARE(int(back.getPortAddr()), 7);
    QCOMPARE(back.getScanBoardAddr(), 0x0304);
    QCOMPARE(back.getPackageType(), PackTypes::write);
    QCOMPARE(back.getReserved2(), 9);
    QCOMPARE(int(back.getHighAddr()), 0x1300);
    QCOMPARE(int(back.getLowAddr()), 0x0010);
    QVERIFY(back.bBroadcast());
    QCOMPARE(back.writeType(), WriteTypes::data);
    QCOMPARE(back.dataLength(), 2);
    QCOMPARE(back.data(), hex("0102"));
    QCOMPARE(back.getAckCode(), 0x21u);
    QCOMPARE(back.getCommResult(), CommResults::ok);
    QVERIFY(back.isAnswered());
}

void TestLinkclientByteForm::shortReplies()
{
    // Read data: six bytes, then the data length and the bytes received.
    PackageRequestReadData read = readRequest();
    read.setData(hex("AABBCC"));
    read.setDataLength(3);
    read.setAckCode(0);
    read.setCommResult(CommResults::timeout);
    const QByteArray readReply = read.MackPackageReply(false);
    QCOMPARE(readReply.toHex(' '), hex("00" "7011" "00" "05" "00" "03000000" "AABBCC").toHex(' '));

    PackageRequestReadData readBack;
    int consumed = -1;
    bool full = true;
    QVERIFY(readBack.UnPackageReply(readReply, 0, &consumed, &full));
    QVERIFY(!full);
    QCOMPARE(consumed, 13);
    QCOMPARE(readBack.getSerialNum(), 4464);
    QCOMPARE(readBack.getCommResult(), CommResults::timeout);
    QCOMPARE(readBack.data(), hex("AABBCC"));
    QCOMPARE(int(readBack.dataLength()), 3);

    // Write data: exactly the six bytes.
    PackageRequestWriteData write = writeData();
    write.setAckCode(0x33);
    const QByteArray writeReply = write.MackPackageReply(false);
    QCOMPARE(writeReply.toHex(' '), hex("00" "7011" "33" "01" "00").toHex(' '));
    PackageRequestWriteData writeBack(QStringLiteral("P"), 0xFE, 0, 0, 0, 0, 0, 0, 0, 1, QStringLiteral("t"), false,
                                      hex("0909"), 2);
    QVERIFY(writeBack.UnPackageReply(writeReply, 0, &consumed, &full));
    QVERIFY(!full);
    QCOMPARE(consumed, 6);
    QCOMPARE(writeBack.getAckCode(), 0x33u);
    QCOMPARE(writeBack.getSerialNum(), 4464);
    QVERIFY(!writeBack.isPackageSuccess());
    QCOMPARE(writeBack.data(), hex("0909")); // not in a short reply

    // The bare base: six bytes, nothing of its own.
    PackageBase base(QStringLiteral("B"), 0, 0xFE, 0, 0, 0, 0, 0, 0, PackTypes::read, 0, 3, QString(),
                     CommResults::ok);
    QCOMPARE(base.MackPackageReply(false).size(), 6);
    QCOMPARE(base.MackPackageRequest().size(), 23 + 1);
}

void TestLinkclientByteForm::fileAndMemoryClasses()
{
    // Texts travel as UTF-8: "端口/1" is 8 bytes, the path 12.
    const QString port = QStringLiteral("端口/1");
    const QString path = QStringLiteral("/tmp/表.bin");
    QCOMPARE(port.toUtf8().size(), 8);
    QCOMPARE(path.toUtf8().size(), 12);

    PackageRequestReadFile readFile(port, 0xFE, 1, 1, 2, 3, 0x0E00, 0x0000, 0, 5000, QStringLiteral("rf"), 8192, path);
    const QByteArray readFileRequest = readFile.MackPackageRequest();
    QCOMPARE(readFileRequest.size(), 23 + 8 + 2 + 5 + 2 + 12);
    QVERIFY(readFileRequest.endsWith(hex("0C00") + path.toUtf8()));
    PackageRequestReadFile readFileBack;
    int consumed = -1;
    QVERIFY(readFileBack.UnPackageRequest(readFileRequest, 0, &consumed));
    QCOMPARE(consumed, readFileRequest.size());
    QCOMPARE(readFileBack.getPortName(), port);
    QCOMPARE(readFileBack.fileNameWithPath(), path);
    QCOMPARE(readFileBack.getReplyDataLength(), 8192);
    QCOMPARE(readFileBack.getReadType(), ReadTypes::file);
    // The short reply carries the path.
    const QByteArray readFileReply = readFile.MackPackageReply(false);
    QCOMPARE(readFileReply.size(), 6 + 2 + 12);
    PackageRequestReadFile readFileReplyBack;
    bool full = true;
    QVERIFY(readFileReplyBack.UnPackageReply(readFileReply, 0, &consumed, &full));
    QCOMPARE(readFileReplyBack.fileNameWithPath(), path);

    PackageRequestWriteFile writeFile(port, 0xFE, 1, 1, 2, 3, 0x0E00, 0x0000, 0, 5000, QStringLiteral("wf"), true,
                                      path, 2048);
    const QByteArray writeFileRequest = writeFile.MackPackageRequest();
    QCOMPARE(writeFileRequest.size(), 23 + 8 + 2 + 2 + 4 + 12 + 4);
    QVERIFY(writeFileRequest.endsWith(hex("0C000000") + path.toUtf8() + hex("00080000")));
    PackageRequestWriteFile writeFileBack;
    QVERIFY(writeFileBack.UnPackageRequest(writeFileRequest, 0, &consumed));
    QCOMPARE(consumed, writeFileRequest.size());
    QCOMPARE(writeFileBack.FileNameWithPaht(), path);
    QCOMPARE(writeFileBack.Offset(), 2048);
    QCOMPARE(writeFileBack.writeType(), WriteTypes::file);
    QVERIFY(writeFileBack.bBroadcast());
    QCOMPARE(writeFile.MackPackageReply(false).size(), 6);
    const QByteArray writeFileFull = writeFile.MackPackageReply(true);
    QCOMPARE(writeFileFull.size(), writeFileRequest.size() + 3 + 2 + 4 + 12 + 4);

    // The memory classes add only their level's fields.
    PackageRequestReadMemData readMem(QStringLiteral("M"), 0xFE, 0, 0, 0, 0, 0, 0, 0, 1, QString(), 16, 4);
    QCOMPARE(readMem.MackPackageRequest().size(), 23 + 1 + 5);
    QCOMPARE(readMem.MackPackageReply(false).size(), 6);
    PackageRequestWriteMemData writeMem(QStringLiteral("M"), 0xFE, 0, 0, 0, 0, 0, 0, 0, 1, QString(), false, 4, 16);
    QCOMPARE(writeMem.MackPackageRequest().size(), 23 + 1 + 2);
    QCOMPARE(writeMem.MackPackageReply(true).size(), 23 + 1 + 2 + 3 + 2);
}

// A package further into a buffer: the consumed count starts at its marker.
void TestLinkclientByteForm::requestAtPosition()
{
    const PackageRequestWriteData write = writeData();
    const QByteArray request = write.MackPackageRequest();
    const QByteArray buffer = hex("AABBCC") + request + hex("DDEE");
    PackageRequestWriteData back;
    int consumed = -1;
    QVERIFY(back.UnPackageRequest(buffer, 3, &consumed));
    QCOMPARE(consumed, request.size());
    QCOMPARE(back.data(), hex("0102"));
    QCOMPARE(back.getTag(), QStringLiteral("W"));

    // A full reply behind another one's bytes; the buffer's first byte marks it.
    const QByteArray reply = write.MackPackageReply(true);
    const QByteArray replies = hex("01FFFF") + reply;
    PackageRequestWriteData replyBack;
    bool full = false;
    QVERIFY(replyBack.UnPackageReply(replies, 3, &consumed, &full));
    QVERIFY(full);
    QCOMPARE(consumed, reply.size());
    QCOMPARE(replyBack.getSerialNum(), 4464);
}

void TestLinkclientByteForm::truncatedRequest_data()
{
    QTest::addColumn<int>("cut");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("serial");
    QTest::addColumn<int>("highAddr");
    QTest::addColumn<int>("replyLength");
    QTest::addColumn<int>("dataLength");

    QTest::newRow("empty") << 0 << QString() << QString() << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("inside the port name") << 4 << QString() << QString() << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("after the port name") << 7 << QStringLiteral("COM3") << QString() << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("inside the time-out") << 14 << QStringLiteral("COM3") << QStringLiteral("GB") << 0 << 0 << 0 << 0
                                         << 0;
    QTest::newRow("after the serial") << 17 << QStringLiteral("COM3") << QStringLiteral("GB") << 2345 << 4464 << 0
                                      << 0 << 0;
    QTest::newRow("inside the high address") << 28 << QStringLiteral("COM3") << QStringLiteral("GB") << 2345 << 4464
                                             << 0 << 0 << 0;
    QTest::newRow("after the base part") << 29 << QStringLiteral("COM3") << QStringLiteral("GB") << 2345 << 4464
                                         << 0x0200 << 0 << 0;
    QTest::newRow("inside the data length") << 36 << QStringLiteral("COM3") << QStringLiteral("GB") << 2345 << 4464
                                            << 0x0200 << 4 << 0;
}

void TestLinkclientByteForm::truncatedRequest()
{
    QFETCH(int, cut);
    QFETCH(QString, port);
    QFETCH(QString, tag);
    QFETCH(int, timeout);
    QFETCH(int, serial);
    QFETCH(int, highAddr);
    QFETCH(int, replyLength);
    QFETCH(int, dataLength);

    const QByteArray bytes = readRequest().MackPackageRequest().left(cut);
    // Fields past the end read as 0 even where the package held other values.
    PackageRequestReadData back(QStringLiteral("X"), 1, 1, 1, 1, 1, 1, 1, 1, 1, QStringLiteral("Y"), 99);
    back.setSerialNum(77);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("byte form: request truncated")));
    int consumed = -1;
    QVERIFY(!back.UnPackageRequest(bytes, 0, &consumed));
    QCOMPARE(consumed, cut);
    QCOMPARE(back.getPortName(), port);
    QCOMPARE(back.getTag(), tag);
    QCOMPARE(back.getTimeout(), timeout);
    QCOMPARE(back.getSerialNum(), serial);
    QCOMPARE(int(back.getHighAddr()), highAddr);
    QCOMPARE(back.getReplyDataLength(), replyLength);
    QCOMPARE(int(back.dataLength()), dataLength);
}

void TestLinkclientByteForm::truncatedReplies()
{
    int consumed = -1;
    bool full = true;

    // A short reply cut after one byte of its serial number.
    PackageRequestWriteData shortBack;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("byte form: reply truncated after 2")));
    QVERIFY(!shortBack.UnPackageReply(hex("0070"), 0, &consumed, &full));
    QVERIFY(!full);
    QCOMPARE(consumed, 2);
    QCOMPARE(shortBack.getSerialNum(), 0);
    QCOMPARE(shortBack.getCommResult(), CommResults::pending);
    QVERIFY(!shortBack.isPackageSuccess());

    // A full reply that lost its status bytes and second field copy.
    PackageRequestWriteData write = writeData();
    const QByteArray reply = write.MackPackageReply(true);
    const int requestSize = write.MackPackageRequest().size();
    PackageRequestWriteData fullBack;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("byte form: reply truncated")));
    QVERIFY(!fullBack.UnPackageReply(reply.left(requestSize + 1), 0, &consumed, &full));
    QVERIFY(full);
    QCOMPARE(consumed, requestSize + 1);
    QCOMPARE(fullBack.getCommResult(), CommResults::pending);

    // A read-data reply whose bytes stop short of its data length.
    PackageRequestReadData read = readRequest();
    read.setData(hex("AABBCC"));
    read.setDataLength(3);
    const QByteArray readReply = read.MackPackageReply(false);
    PackageRequestReadData readBack;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("announces 3 bytes and carries 2")));
    QVERIFY(!readBack.UnPackageReply(readReply.left(readReply.size() - 1), 0, &consumed, &full));
    QCOMPARE(consumed, readReply.size() - 1);
    QCOMPARE(readBack.getPackResult(), PackageResults::parseFailure);
    QVERIFY(!readBack.isPackageSuccess());

    // Nothing at all: a short reply with every field 0.
    PackageRequestReadData nothing;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("byte form: reply truncated after 0")));
    QVERIFY(!nothing.UnPackageReply(QByteArray(), 0, &consumed, &full));
    QVERIFY(!full);
    QCOMPARE(consumed, 0);
}

void TestLinkclientByteForm::oddFieldBytes()
{
    const QByteArray request = writeData().MackPackageRequest();
    const int levelAt = request.size() - 8; // broadcast, write type, length, two bytes
    const int typeAt = levelAt - 6;         // the package-type byte of the base part

    // Broadcast is true only for the byte 1; any non-zero type byte is a write.
    QByteArray odd = request;
    odd[levelAt] = 2;
    odd[typeAt] = 5;
    PackageRequestWriteData back;
    int consumed = -1;
    QVERIFY(back.UnPackageRequest(odd, 0, &consumed));
    QVERIFY(!back.bBroadcast());
    QCOMPARE(back.getPackageType(), PackTypes::write);

    // A data length below 1 leaves no data, and the length 0.
    for (const QByteArray& length : {hex("00000000"), hex("FFFFFFFF")}) {
        QByteArray empty = request.left(levelAt + 2) + length;
        PackageRequestWriteData emptyBack(QStringLiteral("P"), 0xFE, 0, 0, 0, 0, 0, 0, 0, 1, QString(), false,
                                          hex("0909"), 2);
        QVERIFY(emptyBack.UnPackageRequest(empty, 0, &consumed));
        QCOMPARE(consumed, empty.size());
        QCOMPARE(emptyBack.dataLength(), 0);
        QVERIFY(emptyBack.data().isEmpty());
    }

    // The read-data length is kept as sent, even without data behind it.
    QByteArray readOdd = readRequest().MackPackageRequest();
    readOdd.replace(readOdd.size() - 4, 4, hex("FFFFFFFF"));
    PackageRequestReadData readBack;
    QVERIFY(readBack.UnPackageRequest(readOdd, 0, &consumed));
    QCOMPARE(readBack.dataLength(), 0xFFFFFFFFu);
    QVERIFY(readBack.data().isEmpty());
}

// The third status byte of a reply travels in the byte form only and is not
// part of a copy.
void TestLinkclientByteForm::replyByteIsNotCopied()
{
    PackageRequestWriteData answered;
    int consumed = -1;
    bool full = true;
    QVERIFY(answered.UnPackageReply(hex("00" "3412" "00" "01" "07"), 0, &consumed, &full));
    QCOMPARE(answered.MackPackageReply(false).toHex(' '), hex("00" "3412" "00" "01" "07").toHex(' '));
    const PackageRequestWriteData copy(answered);
    QCOMPARE(copy.getSerialNum(), 0x1234);
    QCOMPARE(copy.MackPackageReply(false).toHex(' '), hex("00" "3412" "00" "01" "00").toHex(' '));
}

QTEST_GUILESS_MAIN(TestLinkclientByteForm)
#include "tst_linkclient_byteform.moc"
