// The device rename: the glyph tables (index, sizes, bit order, scan order,
// threshold) and the rename against the server program, whose name block
// and glyph file are read back from the rig and through a refresh.

#include "KRelayAdapterRest.h"
#include "fixtures/KRelayRigSupport.h"

#include "AdapterSettingThread.h"
#include "CharacterDiscription.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "KRelayGlyphs.h"
#include "PaxServerMessageProxy.h"
#include "SendCardforKrelayAccessor.h"
#include "propertyParas.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTimer>

using namespace krelay;

using namespace KRelayTest;

namespace {

// Fills in the fields that the glyph builder works from. With dt 0 a byte holds eight pixels, with
// dt 1 a single one. hl picks the bit order and seq the order of the bytes, as bitOrder_data() and
// scanOrder_data() list them.
void describe(CharacterDiscription& d, int width, int height, int dt, int hl = 0, int seq = 4, int threshold = 128)
{
    d.charWidth = width;
    d.charHeight = height;
    d.byteDataType = dt;
    d.highLowBitsType = hl;
    d.charByteSequenceType = seq;
    d.threshold = threshold;
    d.nameFontPointSize = 12;
}

// A white bitmap with black pixels at the given places.
QBitmap bitmapWith(int width, int height, const QList<QPoint>& black)
{
    // Every point must lie inside width x height, as QImage::setPixel() ignores others with just a
    // warning.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (const QPoint& p : black)
        image.setPixel(p, qRgb(0, 0, 0));
    // Threshold dithering turns each pixel black or white by itself. A diffusing dither could
    // spread a pixel to its neighbours, and the expected bytes depend on exact places.
    return QBitmap::fromImage(image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly));
}

} // namespace

// The first group of tests calls the glyph functions directly; the second sends renames through
// the adapter's setting queue to the device on COM6 and reads the result back from the rig. Both
// groups use the same builder, so the layout proved by the first supports the comparisons of the
// second.
class tst_krelay_rename : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void glyphIndex();
    void glyphSizes_data();
    void glyphSizes();
    void bitOrder_data();
    void bitOrder();
    void scanOrder_data();
    void scanOrder();
    void threshold();

    void renameOnTheRig_data();
    void renameOnTheRig();
    void tooLongIsRefusedBeforeAnyWrite();
    void failedStepEndsOnce();

private:
    // Holds the success flag of each end signal, the messages of the unsuccessful reports and the
    // write requests in log order. Empty ends mean that the setting was not queued, gave no end in
    // time or did not come to rest.
    struct Run
    {
        QList<bool> ends;
        QStringList failures;
        QVector<RigLogEntry> writes;
    };
    DeviceSendCardParas* paras() const { return m_map.value(QStringLiteral("COM6")).value(0); }
    Run rename(const QString& name);
    // Nothing more can come: no setting queued or running, no delayed step of
    // the accessor, no request out on the link.
    bool idle() const;

    Environment m_env;
    Descriptions m_descriptions;
    ProgramFolder m_folder;
    DeviceDataAdapterForKrelay* m_adapter = nullptr;
    DeviceDataAdapterForKrelay::ParasMap m_map;
};

void tst_krelay_rename::initTestCase()
{
    qRegisterMetaType<ST_OperationRes>();
    qRegisterMetaType<ST_AdapterSetting>();
    QVERIFY(m_env.setUp(0.05));
    const auto capabilities = m_descriptions.load();
    QVERIFY(m_folder.create(krelayRigText()));
    KRelayGlobals::setOnline(true);
    m_adapter = DeviceDataAdapterForKrelay::getInstance();
    m_adapter->setDeviceCapabilityMap(capabilities);
    QSignalSpy connected(m_adapter, &DeviceDataAdapterForKrelay::sig_completeConnectAllController);
    m_adapter->initServerLink(m_folder.serverPath(), true);
    QVERIFY(connected.count() > 0 || connected.wait(40000));
    m_adapter->getDeviceSendCardParasMap(m_map);
    QVERIFY(paras());
    // renameOnTheRig() uses the glyph description without checking it. A failure here keeps Qt
    // Test from running the test functions at all.
    QVERIFY(paras()->getDeviceCapability() && paras()->getDeviceCapability()->m_characterDiscription);
}

void tst_krelay_rename::cleanupTestCase()
{
    // The adapter is deleted before the records that it was given pointers to.
    DeviceDataAdapterForKrelay::deleteInstance();
    for (auto& port : m_map)
        qDeleteAll(port);
    m_folder.killServers();
}

void tst_krelay_rename::cleanup()
{
    clearFaults();
}

// ---- glyphs -------------------------------------------------------------------------------

void tst_krelay_rename::glyphIndex()
{
    CharacterDiscription d;
    describe(d, 16, 16, 0);
    auto ab = buildNameGlyphData(QStringLiteral("AB"), &d, 0);
    // The first byte counts the index bytes after it. Characters up to 0xFF stand as their own
    // code, so "AB" is 02 41 42 and needs no glyph data.
    QCOMPARE(ab.first.toHex(), QByteArray("024142"));
    QVERIFY(ab.second.isEmpty());
    auto one = buildNameGlyphData(QStringLiteral("中"), &d, 0);
    // A character above 0xFF takes four bytes: the mark CC and the offset of its glyph in the
    // glyph data, here 0.
    QCOMPARE(one.first.toHex(), QByteArray("04cc000000"));
    QCOMPARE(one.second.size(), 32);
    auto two = buildNameGlyphData(QStringLiteral("中A文"), &d, 0);
    // 4 + 1 + 4 = 9 index bytes. The second glyph starts behind the first, at 32 = 0x20, stored
    // low byte first; the plain letter between them takes no glyph space.
    QCOMPARE(two.first.toHex(), QByteArray("09cc00000041cc200000"));
    QCOMPARE(two.second.size(), 64);
    // An empty name still has its count byte, which is 0.
    QCOMPARE(buildNameGlyphData(QString(), &d, 0).first.toHex(), QByteArray("00"));
}

void tst_krelay_rename::glyphSizes_data()
{
    QTest::addColumn<int>("dt");
    QTest::addColumn<int>("bytes");
    // 16 x 16 pixels are 256; packed eight to a byte they make 32 bytes.
    QTest::newRow("eight pixels per byte") << 0 << 32;
    QTest::newRow("one byte per pixel") << 1 << 256;
}

void tst_krelay_rename::glyphSizes()
{
    QFETCH(int, dt);
    QFETCH(int, bytes);
    CharacterDiscription d;
    describe(d, 16, 16, dt);
    QCOMPARE(buildNameGlyphData(QStringLiteral("名"), &d, 0).second.size(), bytes);
}

void tst_krelay_rename::bitOrder_data()
{
    // The black pixel is the first of its group whether pixels are grouped by rows or by columns.
    // The expected byte thus depends on the bit order alone: 0x80 when the first pixel is the
    // highest bit, 0x01 when it is the lowest.
    QTest::addColumn<int>("hl");
    QTest::addColumn<QByteArray>("first");
    QTest::newRow("rows, first pixel high") << 0 << QByteArray("80");
    QTest::newRow("rows, first pixel low") << 1 << QByteArray("01");
    QTest::newRow("columns, first pixel high") << 2 << QByteArray("80");
    QTest::newRow("columns, first pixel low") << 3 << QByteArray("01");
}

void tst_krelay_rename::bitOrder()
{
    QFETCH(int, hl);
    QFETCH(QByteArray, first);
    QByteArray out;
    // Only the top-left pixel is black (set); threshold 128.
    encodeGlyph(bitmapWith(8, 8, {QPoint(0, 0)}), 128, hl, 4, 0, 8, 8, out);
    QCOMPARE(out.size(), 8);
    QCOMPARE(out.left(1).toHex(), first);
    QCOMPARE(out.mid(1), QByteArray(7, '\0'));
}

void tst_krelay_rename::scanOrder_data()
{
    // Each row of 16 pixels gives two bytes. Pixel (0,0) is the top bit of the top left byte,
    // 0x80, and (15,1) the lowest bit of the bottom right byte, 0x01. Sequence 4 gives 80 00 then
    // 00 01; sequence 7 starts at the bottom right and gives 01 00 then 00 80.
    QTest::addColumn<int>("seq");
    QTest::addColumn<QByteArray>("bytes");
    // 16 x 2, row groups: black pixels at (0,0) and (15,1).
    QTest::newRow("4: rows from the top, each from the left") << 4 << QByteArray("80000001");
    QTest::newRow("7: rows from the bottom, each from the right") << 7 << QByteArray("01000080");
    QTest::newRow("0: columns from the left, rows from the top") << 0 << QByteArray("80000001");
    QTest::newRow("3: columns from the right, rows from the bottom") << 3 << QByteArray("01000080");
}

void tst_krelay_rename::scanOrder()
{
    QFETCH(int, seq);
    QFETCH(QByteArray, bytes);
    QByteArray out;
    encodeGlyph(bitmapWith(16, 2, {QPoint(0, 0), QPoint(15, 1)}), 128, 0, seq, 0, 16, 2, out);
    QCOMPARE(out.toHex(), bytes);
}

void tst_krelay_rename::threshold()
{
    QFont font(glyphFontFamily());
    font.setPointSize(12);
    // Drawn in white on black, so the background holds the low values that a threshold of 128
    // sets. One byte per pixel makes the set pixels easy to count.
    const QBitmap glyph = renderGlyph(QChar(0x4E2D), 16, 16, font, Qt::white, Qt::black);
    QByteArray all;
    encodeGlyph(glyph, 255, 0, 4, 1, 16, 16, all);
    QCOMPARE(all, QByteArray(256, '\x01')); // every pixel is at most 255
    QByteArray background;
    encodeGlyph(glyph, 128, 0, 4, 1, 16, 16, background);
    const int set = background.count('\x01');
    // The background is set, the stroke is not: a drawn character has both.
    QVERIFY2(set > 128 && set < 256, qPrintable(QString::number(set)));
    // The same glyph on every run.
    QByteArray again;
    encodeGlyph(renderGlyph(QChar(0x4E2D), 16, 16, font, Qt::white, Qt::black), 128, 0, 4, 1, 16, 16, again);
    QCOMPARE(again, background);
}

// ---- on the rig ---------------------------------------------------------------------------

bool tst_krelay_rename::idle() const
{
    return KRelayTest::adapterAtRest(m_adapter);
}

// Queues a rename as a setting, waits for the setting thread's end signal and then for the adapter
// to be idle, and only then reads the spies and the log.
tst_krelay_rename::Run tst_krelay_rename::rename(const QString& name)
{
    Run r;
    propertyParas* record = paras()->getPropertyParas();
    record->setNewName(name);
    ST_AdapterSetting setting;
    setting.m_eTagApply = Tag_RenameDevice;
    setting.m_eRollbackType = Rollback_None;
    setting.m_pDeviceParas = paras();
    setting.m_device = paras()->getDeviceBaseInfo();
    setting.m_pRenameParas = record;
    // The end comes from the setting thread, while failure messages come from the accessor, so two
    // senders are watched.
    QSignalSpy ends(m_adapter->getSettingThread(), &AdapterSettingThread::sig_compltedExcuteAdapter);
    QSignalSpy reports(m_adapter->getSendCardAccessor(), &IKrelayAccessor::signal_NotifyCompletedApply);
    clearRequestLog();
    // A setting that is not accepted never signals an end, so there is nothing to wait for.
    if (!m_adapter->queueAdapterSetting(setting) || !ends.wait(30000))
        return r;
    if (!idle()) {
        qWarning("the rename never came to rest");
        return r;
    }
    for (const QList<QVariant>& e : qAsConst(ends))
        r.ends.append(e.at(1).toBool());
    // Successful reports are left out, so an empty failures list does not mean that there were no
    // reports.
    for (const QList<QVariant>& e : qAsConst(reports)) {
        const ST_OperationRes res = e.at(0).value<ST_OperationRes>();
        if (!res.m_bSuccess)
            r.failures.append(res.m_strMessage);
    }
    // Reads are dropped, which leaves the tests to compare the sequence of writes alone.
    for (const RigLogEntry& e : requestsOf(QStringLiteral("COM6"))) {
        if (e.request.isWrite())
            r.writes.append(e);
    }
    return r;
}

void tst_krelay_rename::renameOnTheRig_data()
{
    // 32 code units is the longest name accepted; tooLongIsRefusedBeforeAnyWrite() tries 33.
    QTest::addColumn<QString>("name");
    QTest::newRow("AB") << QStringLiteral("AB");
    QTest::newRow("a character above 0xFF") << QStringLiteral("A中屏");
    QTest::newRow("32 code units") << QString(32, QLatin1Char('x'));
}

void tst_krelay_rename::renameOnTheRig()
{
    QFETCH(QString, name);
    const Run r = rename(name);
    QCOMPARE(r.ends, QList<bool>{true});
    QVERIFY(r.failures.isEmpty());
    QStringList tags;
    for (const RigLogEntry& e : r.writes)
        tags.append(e.request.tag);
    // The same five writes in the same order for every name, including those without a glyph.
    QCOMPARE(tags, (QStringList{"EnabledDeviceRename", "DeviceRenameFileNumber", "writeDeviceRename",
                                "writeDeviceRenameFilePseudoLength", "setFileSendCompleted"}));
    const RigTarget device = RigTarget::deviceSpace(QStringLiteral("COM6"), 0);
    QCOMPARE(peek(m_folder, device, 0x0F800000, 2).toHex(), QByteArray("9a01"));
    QCOMPARE(peek(m_folder, device, 0x0FF00001, 1).toHex(), QByteArray("01"));
    QCOMPARE(peek(m_folder, device, 0x0F800100, 64), SendCardforKrelayAccessor::nameBlock(name).left(64));
    // The glyph file as the rig holds it: index, and one glyph per character above 0xFF.
    const CharacterDiscription* d = paras()->getDeviceCapability()->m_characterDiscription;
    const auto glyphs = buildNameGlyphData(name, d, 0);
    // The expected index is built again from the same name and description, so a difference points
    // to the transfer and not to the encoding, which glyphIndex() covers.
    QCOMPARE(peek(m_folder, device, 0x0F801000, glyphs.first.size()), glyphs.first);
    // "AB" and the 32 letters have no glyph data, so there is nothing to compare at this address.
    if (!glyphs.second.isEmpty())
        QCOMPARE(peek(m_folder, device, 0x0F803000, glyphs.second.size()), glyphs.second);
    // A refresh reads the same name back.
    paras()->getPropertyParas()->setNewName(QString());
    // The name was cleared in the record first, so finding it again proves that the refresh took
    // it from the device.
    SendCardforKrelayAccessor* accessor = m_adapter->getSendCardAccessor();
    QSignalSpy refreshed(accessor, &IKrelayAccessor::sig_compltedExcuteAdapter);
    accessor->refreshDevice(paras());
    QVERIFY(refreshed.wait(15000));
    QCOMPARE(paras()->getPropertyParas()->getNewName(), name);
}

void tst_krelay_rename::tooLongIsRefusedBeforeAnyWrite()
{
    // One code unit over the limit. The refusal still ends the setting once, with a single
    // message, and leaves the device untouched.
    const Run r = rename(QString(33, QLatin1Char('y')));
    QCOMPARE(r.ends, QList<bool>{false});
    QCOMPARE(r.failures, QStringList{QStringLiteral("设备名称过长")});
    QVERIFY(r.writes.isEmpty());
}

void tst_krelay_rename::failedStepEndsOnce()
{
    // Refuses the fourth of the five writes. The chain must stop there, so this tag is the last
    // write in the log and setFileSendCompleted is not sent.
    QVERIFY(armFault(R"({"kind":"refuse","select":{"tag":"writeDeviceRenameFilePseudoLength"}})") > 0);
    const Run r = rename(QStringLiteral("名"));
    QCOMPARE(r.ends, QList<bool>{false});
    QCOMPARE(r.failures.size(), 1);
    QCOMPARE(r.writes.last().request.tag, QStringLiteral("writeDeviceRenameFilePseudoLength"));
}

QTEST_MAIN(tst_krelay_rename)
#include "tst_krelay_rename.moc"
