// The frame body of the monitor connection and the length framing around
// it, byte for byte.
#include "MonitorFrameBuffer.h"
#include "SocketPackageData.h"
#include "StatusModelEnums.h"

#include <QtTest>

namespace {

// Characters that are not hex digits are skipped, so a typo gives a shorter array instead of an
// error.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Builds the length fields byte by byte whatever the host order: 200 becomes C8 00 00 00.
QByteArray le32(quint32 value)
{
    // The array needs its four bytes before the call, because qToLittleEndian writes into raw
    // memory and does not grow it.
    QByteArray out(4, '\0');
    qToLittleEndian<quint32>(value, out.data());
    return out;
}

} // namespace

// QtTest runs the private slots in order of declaration. A slot ending in _data is not a test
// itself: it fills the table, and the slot of the same name runs once per row.
class TestMonitorFrame : public QObject
{
    Q_OBJECT

private slots:
    void requestBytes_data();
    void requestBytes();
    void packsGivenCommandNotStored();
    void parsesEveryCommand_data();
    void parsesEveryCommand();
    void refusesBrokenBodies_data();
    void refusesBrokenBodies();
    void highExtraLengthMovesNothing();
    void framing();
    void framesOutOfRangeAreRefused_data();
    void framesOutOfRangeAreRefused();
};

void TestMonitorFrame::requestBytes_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("payload");
    // The enum values are cast to int because QtTest checks each cell against the exact type of
    // its column.
    QTest::newRow("empty 13") << int(Cmd_UserConfigure) << QByteArray();
    QTest::newRow("data 1") << int(Cmd_MonitorData) << QByteArray("{}");
    QTest::newRow("config 0") << int(Cmd_MonitorConfig) << QByteArray("{\"Monitor_Config_Data_Name\":[{}]}");
}

void TestMonitorFrame::requestBytes()
{
    QFETCH(int, command);
    QFETCH(QByteArray, payload);
    const SocketPackageData body = SocketPackageData::forPayload(uchar(command), payload);
    // Bytes 0 to 6 are fixed, byte 7 is the command, byte 8 the extra length, bytes 9 to 12 the
    // payload length, then payload and tag. QByteArray(1, char) keeps a command of 0 as one byte,
    // where a C string would be empty and shift everything after it.
    const QByteArray expected = hex("0000020000000000") .replace(7, 1, QByteArray(1, char(command)))
        + hex("00") + le32(quint32(payload.size())) + payload + QByteArray("%!!%");
    const QByteArray packed = body.packSendRequest(uchar(command));
    QCOMPARE(packed, expected);
    // The 17 is 13 header bytes plus the 4 of the end tag.
    QCOMPARE(packed.size(), 17 + payload.size());
    // On the socket the outer length counts the body only.
    QCOMPARE(MonitorFrameBuffer::frame(packed), le32(quint32(17 + payload.size())) + expected);
}

// The argument decides the command byte: with 5 stored and 12 passed, byte 7 is 0c and the stored
// 5 stays.
void TestMonitorFrame::packsGivenCommandNotStored()
{
    SocketPackageData body;
    body.OffsetCode = 5;
    QCOMPARE(body.packSendRequest(12), hex("00000200000000" "0c" "00" "00000000") + "%!!%");
    QCOMPARE(int(body.OffsetCode), 5);
}

void TestMonitorFrame::parsesEveryCommand_data()
{
    QTest::addColumn<int>("command");
    for (int command : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 15})
        QTest::newRow(qPrintable(QString::number(command))) << command;
}

void TestMonitorFrame::parsesEveryCommand()
{
    QFETCH(int, command);
    // Odd commands carry a payload and even ones none, so parsing is tried with both a filled and
    // an empty data part.
    const QByteArray payload = command % 2 ? QByteArray("{\"A\":[{\"b\":1}]}") : QByteArray();
    const QByteArray packed = SocketPackageData::forPayload(uchar(command), payload).packSendRequest(uchar(command));
    SocketPackageData parsed;
    QVERIFY(parsed.unPackageReply(packed));
    QCOMPARE(int(parsed.OffsetCode), command);
    QCOMPARE(parsed.DataLen, payload.size());
    QCOMPARE(parsed.PackageData, payload);
    // The 2 is the only nonzero byte ahead of the command.
    QCOMPARE(parsed.SeriaNum, 2);
    QCOMPARE(parsed.EndTag, QStringLiteral("%!!%"));
    // Packing the parsed object again must give the same bytes, so parsing loses nothing that
    // packing needs.
    QCOMPARE(parsed.packSendRequest(parsed.OffsetCode), packed);
}

void TestMonitorFrame::refusesBrokenBodies_data()
{
    QTest::addColumn<QByteArray>("body");
    // A 19-byte body: 13 of header, 2 of payload, 4 of tag. Each row but the empty one spoils a
    // single property of it, on a copy, since replace works in place.
    const QByteArray good = SocketPackageData::forPayload(2, "{}").packSendRequest(2);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("type 1") << QByteArray(good).replace(0, 1, "\x01");
    // The data length is set to 0 to match the missing payload, which leaves the absent tag as the
    // only reason to refuse.
    QTest::newRow("13 bytes, no tag") << good.left(13).replace(9, 4, le32(0));
    QTest::newRow("missing tag") << good.left(good.size() - 4);
    QTest::newRow("wrong tag") << good.left(good.size() - 4) + "%!!#";
    QTest::newRow("bytes after tag") << good + "x";
    QTest::newRow("data length beyond body") << QByteArray(good).replace(9, 4, le32(200));
    // 0xFFFFFFFE is -2 when read as a signed length, so a check against the upper bound alone
    // would let it pass.
    QTest::newRow("negative data length") << QByteArray(good).replace(9, 4, le32(0xFFFFFFFEu));
    // 0x40 claims 64 extra bytes in a body of 19. It stays below 128, where the byte would count
    // as no extra data.
    QTest::newRow("extra data beyond body") << QByteArray(good).replace(8, 1, "\x40");
}

void TestMonitorFrame::refusesBrokenBodies()
{
    QFETCH(QByteArray, body);
    SocketPackageData parsed;
    QVERIFY(!parsed.unPackageReply(body));
}

void TestMonitorFrame::highExtraLengthMovesNothing()
{
    // A length byte of 128 or more counts as no extra data.
    QByteArray body = SocketPackageData::forPayload(3, "{}").packSendRequest(3);
    body[8] = char(0x80);
    SocketPackageData parsed;
    QVERIFY(parsed.unPackageReply(body));
    // The raw byte is still reported as 128, although no extra data is read and the payload is
    // found in its usual place.
    QCOMPARE(int(parsed.ExpLen), 0x80);
    QVERIFY(parsed.ExpData.isEmpty());
    QCOMPARE(parsed.PackageData, QByteArray("{}"));
}

void TestMonitorFrame::framing()
{
    const QByteArray a = SocketPackageData::forPayload(0, "{\"x\":1}").packSendRequest(0);
    const QByteArray b = SocketPackageData::forPayload(13, QByteArray()).packSendRequest(13);
    MonitorFrameBuffer buffer;
    QByteArray body;
    // An empty buffer asks for more data and is not an error.
    QCOMPARE(buffer.take(&body), MonitorFrameBuffer::Take::NeedMore);

    // Two frames in one read: two bodies, in order.
    buffer.append(MonitorFrameBuffer::frame(a) + MonitorFrameBuffer::frame(b));
    QCOMPARE(buffer.take(&body), MonitorFrameBuffer::Take::Frame);
    QCOMPARE(body, a);
    QCOMPARE(buffer.take(&body), MonitorFrameBuffer::Take::Frame);
    QCOMPARE(body, b);
    QCOMPARE(buffer.take(&body), MonitorFrameBuffer::Take::NeedMore);

    // A split frame: nothing until the last byte is there.
    const QByteArray framed = MonitorFrameBuffer::frame(a);
    // The body is 24 bytes and the frame 28, so 27 single bytes go in first. The first three leave
    // even the length prefix incomplete.
    for (int i = 0; i < framed.size() - 1; ++i) {
        buffer.append(framed.mid(i, 1));
        QCOMPARE(buffer.take(&body), MonitorFrameBuffer::Take::NeedMore);
    }
    buffer.append(framed.right(1));
    QCOMPARE(buffer.take(&body), MonitorFrameBuffer::Take::Frame);
    QCOMPARE(body, a);
    // Taking a frame removes both its prefix and its body.
    QCOMPARE(buffer.size(), 0);

    // A zero-length frame is an empty message, which is no body.
    buffer.append(le32(0));
    QCOMPARE(buffer.take(&body), MonitorFrameBuffer::Take::Frame);
    // The body still held the previous frame, so this also shows that take overwrites it.
    QVERIFY(body.isEmpty());
    SocketPackageData parsed;
    QVERIFY(!parsed.unPackageReply(body));
}

void TestMonitorFrame::framesOutOfRangeAreRefused_data()
{
    QTest::addColumn<quint32>("length");
    QTest::newRow("just over 64 MiB") << MonitorFrameBuffer::MaxFrameLength + 1;
    // The smallest value with the top bit set, negative if the length were read as signed.
    QTest::newRow("negative") << quint32(0x80000000u);
    QTest::newRow("all ones") << quint32(0xFFFFFFFFu);
}

void TestMonitorFrame::framesOutOfRangeAreRefused()
{
    QFETCH(quint32, length);
    MonitorFrameBuffer buffer;
    // The 100 bytes behind the bad length must go too: without a usable length there is no telling
    // where the next frame starts.
    buffer.append(le32(length) + QByteArray(100, 'x'));
    QByteArray body;
    QCOMPARE(buffer.take(&body), MonitorFrameBuffer::Take::Refused);
    QCOMPARE(buffer.size(), 0);
    // The buffer starts over with the next frame.
    const QByteArray good = SocketPackageData::forPayload(1, "{}").packSendRequest(1);
    buffer.append(MonitorFrameBuffer::frame(good));
    QCOMPARE(buffer.take(&body), MonitorFrameBuffer::Take::Frame);
    QCOMPARE(body, good);
}

// Runs without a GUI application. The moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestMonitorFrame)
#include "tst_monitor_frame.moc"
