/*
 * Checks the value records that hold what was read from a sending device: defaults, copying,
 * lookups, cabinet counting and conversion from raw bytes and receiving-card messages.
 * DevicePropertyData is the outer record; it holds a DeviceSourceParam, whose map gives a
 * VideoSourceParam per source, each with a SourceFormatParam that carries an EDID size table.
 * Copies must stay independent through all those levels, and assignment replaces the maps, except
 * that assigning a SourceFormatParam merges its EDID sizes. Getters with a get or has prefix are
 * used for lookups that add nothing, while the accessors without it give an entry that can be
 * changed in place. Each test builds its own records, so the tests share no state and can run in
 * any order.
 */
#include "DevicePropertyData.h"

#include "ScanBoardMsg.h"

#include <QtTest>

namespace {

// Only port, width and height are set. The sender index, scanner index and model id keep their
// constructed values, so a test using this helper can rely on nothing but the port and the size.
ReadBackCabinetInfo cabinet(int port, int width, int height)
{
    ReadBackCabinetInfo info;
    info.setPortIndex(port);
    info.setWidth(width);
    info.setHeight(height);
    return info;
}

} // namespace

// QtTest calls each private slot as a test; a slot whose name ends in _data runs first and
// supplies the rows for the slot of the same name without the suffix.
class TestScreenSendRecords : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void portTypeByte_data();
    void portTypeByte();

    void noCabinetsLeavesCallerMapUnchanged();
    void cabinetSizesCountedPerPortInFirstSeenOrder();
    void emptyPortListIsPresent();
    void addCabinetModel();

    void copyIsDeepAndIndependent();
    void assignmentCopiesAndSelfAssignmentKeeps();

    void missingKeysGiveDefaults();
    void formatAssignmentMergesEdidSizes();
    void videoSourceCopyReplacesEdidSizes();

    void sourceCodes_data();
    void sourceCodes();
    void recordsFromParameterSet();
    void readBackCabinetInfoCopiesAllThirteenWords();
    void sourceSettingsAssignmentIsAValueCopy();
};

// Pins the state of a record before anything was read into it. It counts as read well, and the
// failure flag has to be set explicitly.
void TestScreenSendRecords::defaults()
{
    DevicePropertyData data;
    QVERIFY(data.isReadOk());
    QVERIFY(!data.isCoaxial());
    QVERIFY(data.isStandardDepth());
    // The raw value starts at -1, which no byte can produce, so "not read yet" stays distinct from
    // a read 0xFF (255). The derived port type is 0 in both cases.
    QCOMPARE(data.getPortTypeRead(), -1);
    QCOMPARE(data.getPortType(), 0);
    QVERIFY(data.getDeviceKey().isEmpty());
    QVERIFY(data.getScanBoardParams().isEmpty());
    QVERIFY(data.getPortCabinets().isEmpty());
    QVERIFY(data.getSourceParam().getSourceParams().isEmpty());
    QVERIFY(data.parent() == nullptr);
}

// The raw byte is kept as read, while the derived type turns 0xFF into 0. Bytes 0 and 0xFF
// therefore give the same port type and can be told apart only through getPortTypeRead().
void TestScreenSendRecords::portTypeByte_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("asRead");
    QTest::addColumn<int>("portType");
    QTest::newRow("none") << 0xFF << 255 << 0;
    QTest::newRow("one") << 1 << 1 << 1;
    QTest::newRow("zero") << 0 << 0 << 0;
}

void TestScreenSendRecords::portTypeByte()
{
    QFETCH(int, byte);
    DevicePropertyData data;
    // The cast keeps 0xFF as 255; through a signed byte it would turn into -1 and look like the
    // unread state.
    data.setPortTypeFromByte(quint8(byte));
    QTEST(data.getPortTypeRead(), "asRead");
    QTEST(data.getPortType(), "portType");
}

// With no ports in the record the call returns false and must not touch the caller's map, so a
// caller can keep showing its previous counts.
void TestScreenSendRecords::noCabinetsLeavesCallerMapUnchanged()
{
    DevicePropertyData data;
    QMap<int, QList<CabinetModelCount>> models;
    // The map is filled beforehand so that a version which clears it before finding out there is
    // nothing to count would fail here.
    models.insert(7, {CabinetModelCount(64, 64, 3)});
    QVERIFY(!data.getPortCabinetModels(models));
    QCOMPARE(models.size(), 1);
    QCOMPARE(models.value(7), QList<CabinetModelCount>({CabinetModelCount(64, 64, 3)}));
}

// Cabinets are grouped by port, then by exact width and height. Port 1 receives 128x128, 256x128
// and 128x128, which gives two entries: 128x128 counted twice, then 256x128 once. The order is
// that of first appearance, not of size or count.
void TestScreenSendRecords::cabinetSizesCountedPerPortInFirstSeenOrder()
{
    DevicePropertyData data;
    data.addPortCabinet(cabinet(1, 128, 128));
    data.addPortCabinet(cabinet(1, 256, 128));
    data.addPortCabinet(cabinet(1, 128, 128));
    data.addPortCabinet(cabinet(0, 128, 256));

    QMap<int, QList<CabinetModelCount>> models;
    models.insert(9, {CabinetModelCount(1, 1, 1)}); // replaced, not merged
    // On success the caller's map is rebuilt from scratch, so the entry for port 9 is gone
    // afterwards.
    QVERIFY(data.getPortCabinetModels(models));
    // QMap sorts its keys, so port 0 comes first although its cabinet was added last.
    QCOMPARE(models.keys(), QList<int>({0, 1}));
    QCOMPARE(models.value(1),
             QList<CabinetModelCount>({CabinetModelCount(128, 128, 2), CabinetModelCount(256, 128, 1)}));
    // Same area, other shape: its own entry.
    QCOMPARE(models.value(0), QList<CabinetModelCount>({CabinetModelCount(128, 256, 1)}));
}

// A port that is present with no cabinets differs from a record with no ports: the call returns
// true and the result holds port 3 with an empty list.
void TestScreenSendRecords::emptyPortListIsPresent()
{
    DevicePropertyData data;
    data.portCabinets().insert(3, {});
    QMap<int, QList<CabinetModelCount>> models;
    QVERIFY(data.getPortCabinetModels(models));
    QVERIFY(models.contains(3));
    QVERIFY(models.value(3).isEmpty());
}

// The return value tells whether an entry of that size already existed. True means its count went
// up by one; false means a new entry with count 1 was appended. It does not signal an error.
void TestScreenSendRecords::addCabinetModel()
{
    DevicePropertyData data;
    QList<CabinetModelCount> models;
    QVERIFY(!data.addCabinetModel(models, cabinet(0, 128, 128)));
    QCOMPARE(models, QList<CabinetModelCount>({CabinetModelCount(128, 128, 1)}));
    QVERIFY(data.addCabinetModel(models, cabinet(0, 128, 128)));
    QCOMPARE(models, QList<CabinetModelCount>({CabinetModelCount(128, 128, 2)}));
    // Equal width is not enough for a match: 128x64 after 128x128 becomes a second entry.
    QVERIFY(!data.addCabinetModel(models, cabinet(0, 128, 64)));
    QCOMPARE(models.size(), 2);
}

// Fills every level of the record, copies it, then changes the copy at each level and checks the
// original. A level that shared its data through a pointer would show up as a change in the
// original.
void TestScreenSendRecords::copyIsDeepAndIndependent()
{
    DevicePropertyData original;
    original.setDeviceKey(QStringLiteral("COM3-0"));
    original.setProgramVersion(QStringLiteral("1.2.3.4"));
    original.setPortTypeFromByte(1);
    original.setReadOk(false);
    original.setCoaxial(true);
    original.setStandardDepth(false);
    ScanBoardParam card;
    card.setGlobalBrightness(200);
    card.setGammaTable(QByteArray("\x01\x02", 2));
    original.setScanBoardParam(QStringLiteral("1-0"), card);
    original.sourceParam().setCurrentVideoSource(VideoSourceHDMI);
    original.sourceParam().sourceParam(VideoSourceHDMI).setContrast(40);
    original.sourceParam().sourceParam(VideoSourceHDMI).format().setEdidSize(0, QSize(3840, 2160));
    original.addPortCabinet(cabinet(2, 128, 128));
    original.addPortCabinet(cabinet(2, 256, 128));
    original.addPortCabinet(cabinet(0, 64, 64));

    DevicePropertyData copy(original);
    // The copy has no parent, so no QObject tree deletes it; whoever creates it is responsible for
    // its lifetime.
    QVERIFY(copy.parent() == nullptr);
    QCOMPARE(copy.getDeviceKey(), QStringLiteral("COM3-0"));
    QCOMPARE(copy.getProgramVersion(), QStringLiteral("1.2.3.4"));
    QCOMPARE(copy.getPortTypeRead(), 1);
    QCOMPARE(copy.getPortType(), 1);
    QVERIFY(!copy.isReadOk());
    // A copy is a whole snapshot, the two flags included.
    QVERIFY(copy.isCoaxial());
    QVERIFY(!copy.isStandardDepth());
    QCOMPARE(copy.getScanBoardParam(QStringLiteral("1-0")).getGlobalBrightness(), quint8(200));
    QCOMPARE(copy.getSourceParam().getSourceParam(VideoSourceHDMI).getContrast(), 40);
    QCOMPARE(copy.getSourceParam().getSourceParam(VideoSourceHDMI).getFormat().getEdidSize(0), QSize(3840, 2160));
    // Port 2 was added before port 0; the keys come out sorted, while the cabinets within a port
    // keep the order in which they were added, as the two widths below show.
    QCOMPARE(copy.getPortCabinets().keys(), QList<int>({0, 2}));
    QCOMPARE(copy.getPortCabinetList(2).size(), 2);
    QCOMPARE(copy.getPortCabinetList(2).at(0).getWidth(), 128);
    QCOMPARE(copy.getPortCabinetList(2).at(1).getWidth(), 256);

    // Changing the copy leaves the original alone.
    copy.sourceParam().sourceParam(VideoSourceDP).setHue(10);
    copy.sourceParam().sourceParam(VideoSourceHDMI).setContrast(99);
    // The EDID table is the deepest level: device record, source settings, video source, format,
    // table. It is the one most easily left shared when a copy step is changed.
    copy.sourceParam().sourceParam(VideoSourceHDMI).format().setEdidSize(0, QSize(1, 1));
    copy.scanBoardParams()[QStringLiteral("1-0")].setGlobalBrightness(5);
    copy.addPortCabinet(cabinet(2, 32, 32));
    // Asking the copy for DP through the changeable accessor created that entry in the copy. The
    // original must not have gained it.
    QVERIFY(!original.getSourceParam().hasSourceParam(VideoSourceDP));
    QCOMPARE(original.getSourceParam().getSourceParam(VideoSourceHDMI).getContrast(), 40);
    QCOMPARE(original.getSourceParam().getSourceParam(VideoSourceHDMI).getFormat().getEdidSize(0), QSize(3840, 2160));
    QCOMPARE(original.getScanBoardParam(QStringLiteral("1-0")).getGlobalBrightness(), quint8(200));
    QCOMPARE(original.getPortCabinetList(2).size(), 2);
}

// Covers assignment onto a record that already holds data, which the copy constructor test cannot
// reach.
void TestScreenSendRecords::assignmentCopiesAndSelfAssignmentKeeps()
{
    DevicePropertyData source;
    source.setDeviceKey(QStringLiteral("COM4-1"));
    source.setScanBoardParam(QStringLiteral("0-0"), ScanBoardParam());
    source.addPortCabinet(cabinet(0, 128, 128));

    DevicePropertyData target;
    // The target gets a card key and a port that the source lacks, so entries left over from a
    // merge would be visible in the key lists.
    target.setScanBoardParam(QStringLiteral("9-9"), ScanBoardParam());
    target.addPortCabinet(cabinet(5, 1, 1));
    target = source;
    QCOMPARE(target.getDeviceKey(), QStringLiteral("COM4-1"));
    // The maps are replaced, not merged.
    QCOMPARE(target.getScanBoardParams().keys(), QStringList({QStringLiteral("0-0")}));
    QCOMPARE(target.getPortCabinets().keys(), QList<int>({0}));

    // Going through a reference gives a real self-assignment without the warning some compilers
    // issue for a plain one. An operator that cleared its maps before copying would lose the key
    // and the cabinet here.
    DevicePropertyData& same = target;
    target = same;
    QCOMPARE(target.getDeviceKey(), QStringLiteral("COM4-1"));
    QCOMPARE(target.getPortCabinetList(0).size(), 1);
}

// Lookups of unknown sources, cards, ports and EDID inputs return default values instead of
// failing, so callers can show them without checking for presence first.
void TestScreenSendRecords::missingKeysGiveDefaults()
{
    DevicePropertyData data;
    const VideoSourceParam video = data.getSourceParam().getSourceParam(VideoSourceSDI);
    // The format is the exception among the defaults: it starts at 1920x1080, not at zero.
    QCOMPARE(video.getFormat().getWidth(), 1920);
    QCOMPARE(video.getFormat().getHeight(), 1080);
    QVERIFY(video.getInputCrop().isNull());
    QVERIFY(video.getOutputWindow().isNull());
    // A panel shows a rectangle as x, y, x2 - x1 + 1, y2 - y1 + 1.
    const QRect crop = video.getInputCrop();
    // A null QRect has right and bottom at -1, so the formula gives -1 - 0 + 1 = 0 for both sizes.
    // A default rectangle built with corners (0,0) and (0,0) would show as 1x1.
    QCOMPARE(QList<int>({crop.left(), crop.top(), crop.right() - crop.left() + 1, crop.bottom() - crop.top() + 1}),
             QList<int>({0, 0, 0, 0}));
    QCOMPARE(video.getContrast(), 0);
    QCOMPARE(video.getHue(), 0);
    QCOMPARE(video.getSaturation(), 0);
    QVERIFY(!video.isScalingOn());
    QVERIFY(!video.isAutoFullScreen());
    QVERIFY(!data.getSourceParam().hasSourceParam(VideoSourceSDI)); // a lookup adds nothing

    const ScanBoardParam card = data.getScanBoardParam(QStringLiteral("3-4"));
    QCOMPARE(card.getGlobalBrightness(), quint8(0));
    QCOMPARE(card.getChipType(), 0);
    QCOMPARE(card.getRedGain(), quint16(0));
    QVERIFY(card.getGammaTable().isEmpty());

    QVERIFY(data.getPortCabinetList(4).isEmpty());
    // A missing EDID input gives the invalid QSize of -1 by -1, which cannot be mistaken for a
    // stored size.
    QCOMPARE(video.getFormat().getEdidSize(1), QSize(-1, -1));
}

// Assigning a format overwrites its plain fields and split regions but merges the EDID table. The
// target holds inputs 0 and 1, the source only input 1: input 0 keeps 3840x2160, input 1 changes
// from 1280x720 to 1920x1080, and the table still has two entries.
void TestScreenSendRecords::formatAssignmentMergesEdidSizes()
{
    SourceFormatParam target;
    target.setEdidSize(0, QSize(3840, 2160));
    target.setEdidSize(1, QSize(1280, 720));
    target.setSplitRegions({QRect(0, 0, 10, 10), QRect(10, 0, 10, 10)});

    SourceFormatParam source;
    source.setSplitMode(SourceFormatParam::SplitModePerInputEdid);
    source.setRefreshRate(60);
    source.setBitDepth(SourceFormatParam::BitDepth12);
    source.setWidth(3840);
    source.setHeight(1080);
    source.setSplitRegions({QRect(0, 0, 1920, 1080)});
    source.setEdidSize(1, QSize(1920, 1080));

    target = source;
    QCOMPARE(target.getEdidSize(0), QSize(3840, 2160));
    QCOMPARE(target.getEdidSize(1), QSize(1920, 1080));
    QCOMPARE(target.getEdidSizes().size(), 2);
    // The enum values are compared as numbers here and for the bit depth, so renumbering the enums
    // fails the test.
    QCOMPARE(target.getSplitMode(), 0xA8);
    QCOMPARE(target.getRefreshRate(), 60);
    QCOMPARE(target.getBitDepth(), 0x78);
    QCOMPARE(target.getWidth(), 3840);
    QCOMPARE(target.getHeight(), 1080);
    QCOMPARE(target.getSplitRegions(), QList<QRect>({QRect(0, 0, 1920, 1080)}));

    // Through the entry of a source as the adapter stores a new format.
    VideoSourceParam video;
    video.format().setEdidSize(0, QSize(3840, 2160));
    // setFormat has to follow the same merge rule, or storing a newly read format would drop the
    // EDID size of the other input.
    video.setFormat(source);
    QCOMPARE(video.getFormat().getEdidSize(0), QSize(3840, 2160));
    QCOMPARE(video.getFormat().getEdidSize(1), QSize(1920, 1080));
}

// Copying a whole VideoSourceParam replaces the EDID table, unlike assigning the format alone. An
// operator that simply assigned the format member would merge and leave input 0 in the target.
void TestScreenSendRecords::videoSourceCopyReplacesEdidSizes()
{
    VideoSourceParam source;
    source.setScalingOn(true);
    source.setAutoFullScreen(true);
    // QRect built from two points includes both corners, so 10 to 109 is 100 wide and 20 to 219 is
    // 200 high, which matches the x, y, width, height form compared below.
    source.setInputCrop(QRect(QPoint(10, 20), QPoint(109, 219)));
    source.setOutputWindow(QRect(QPoint(0, 0), QPoint(99, 99)));
    source.setContrast(1);
    source.setHue(-2);
    source.setSaturation(3);
    source.format().setEdidSize(1, QSize(1920, 1080));

    VideoSourceParam target;
    target.format().setEdidSize(0, QSize(3840, 2160));
    target = source;
    QVERIFY(target.isScalingOn());
    QVERIFY(target.isAutoFullScreen());
    QCOMPARE(target.getInputCrop(), QRect(10, 20, 100, 200));
    QCOMPARE(target.getOutputWindow(), QRect(0, 0, 100, 100));
    QCOMPARE(target.getHue(), -2);
    // A value copy: the other's table as it stands.
    QCOMPARE(target.getFormat().getEdidSizes().keys(), QList<int>({1}));

    VideoSourceParam copy(source);
    QVERIFY(copy.parent() == nullptr);
    QCOMPARE(copy.getSaturation(), 3);
    copy.setSaturation(50);
    QCOMPARE(source.getSaturation(), 3);
}

// Two registers encode the source differently, so there are two conversions into one set of codes:
// HDMI is 0x05 in the input-select byte and 0x20 in the source byte, and both give 0xA0. An
// unlisted byte falls back to 0x10, the DVI code, so the result alone cannot tell an unknown value
// from DVI.
void TestScreenSendRecords::sourceCodes_data()
{
    QTest::addColumn<bool>("fromInputSelect");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("code");
    QTest::newRow("select DVI") << true << 0x58 << 0x10;
    QTest::newRow("select SDI") << true << 0x01 << 0x40;
    QTest::newRow("select HDMI") << true << 0x05 << 0xA0;
    QTest::newRow("select DP") << true << 0x5F << 0x90;
    QTest::newRow("select dual link") << true << 0x61 << 0x50;
    QTest::newRow("select other") << true << 0x00 << 0x10;
    QTest::newRow("source DVI") << false << 0x10 << 0x10;
    QTest::newRow("source HDMI") << false << 0x20 << 0xA0;
    QTest::newRow("source DP") << false << 0x30 << 0x90;
    QTest::newRow("source SDI") << false << 0x40 << 0x40;
    QTest::newRow("source dual link") << false << 0x50 << 0x50;
    QTest::newRow("source other") << false << 0xFF << 0x10;
}

void TestScreenSendRecords::sourceCodes()
{
    QFETCH(bool, fromInputSelect);
    QFETCH(int, byte);
    const int code = fromInputSelect ? DeviceSourceParam::sourceCodeFromInputSelect(quint8(byte))
                                     : DeviceSourceParam::sourceCodeFromSourceByte(quint8(byte));
    QTEST(code, "code");
}

// Builds one message with distinct values and checks both records made from it, so that a swapped
// field shows up.
void TestScreenSendRecords::recordsFromParameterSet()
{
    ScanBoardMsg msg;
    msg.device.portIndex = 2;
    msg.device.senderIndex = 1;
    msg.device.scannerIndex = 7;
    msg.loadWidth = 256;
    msg.loadHeight = 128;
    // The value is wider than 16 bits on purpose of the check: only the low 16 bits survive, so
    // 0x14509 becomes 0x4509.
    msg.modelId = 0x14509;
    msg.basePointSpace = 2.5f;
    msg.baseWordAt10 = 10;
    msg.baseWordAt12 = 12;
    msg.baseWeight = 7.25f;
    msg.basePower = 300.0f;
    msg.baseValueAt26 = -1.5f;
    msg.globalBrightness = 180;
    msg.gammaValue = 22;
    msg.redGain = 0x1234;
    msg.gammaTable = QByteArray(4, '\x7f');
    msg.chipType = 12;

    const ReadBackCabinetInfo info = ReadBackCabinetInfo::fromScanBoardMsg(msg);
    QCOMPARE(info.getWidth(), 256);
    QCOMPARE(info.getHeight(), 128);
    QCOMPARE(info.getPortIndex(), 2);
    QCOMPARE(info.getSenderIndex(), 1);
    QCOMPARE(info.getScannerIndex(), 7);
    QCOMPARE(info.getModelId(), 0x4509);
    QCOMPARE(info.getReserved(), 0);
    // The six description words mix floats and integers: words 0, 3, 4 and 5 are read as float,
    // words 1 and 2 as unsigned integers. A reader has to use the matching getter for each index.
    QCOMPARE(info.getDescriptionFloat(0), 2.5f);
    QCOMPARE(info.getDescriptionWord(1), 10u);
    QCOMPARE(info.getDescriptionWord(2), 12u);
    QCOMPARE(info.getDescriptionFloat(3), 7.25f);
    QCOMPARE(info.getDescriptionFloat(4), 300.0f);
    QCOMPARE(info.getDescriptionFloat(5), -1.5f);
    // Index 6 is one past the last word and reads as 0.
    QCOMPARE(info.getDescriptionWord(6), 0u);

    const ScanBoardParam card = ScanBoardParam::fromScanBoardMsg(msg);
    QCOMPARE(card.getGlobalBrightness(), quint8(180));
    QCOMPARE(card.getGamma(), quint8(22));
    QCOMPARE(card.getRedGain(), quint16(0x1234));
    QCOMPARE(card.getGammaTable(), QByteArray(4, '\x7f'));
    QCOMPARE(card.getChipType(), 12);
}

// Seven named fields and six description words make the thirteen. Each gets its own value, so a
// word that is dropped or copied into the wrong place is noticed.
void TestScreenSendRecords::readBackCabinetInfoCopiesAllThirteenWords()
{
    // An added field, a virtual function or padding would change the size and stop the build here.
    static_assert(sizeof(ReadBackCabinetInfo) == 13 * sizeof(qint32), "thirteen 32-bit words");
    ReadBackCabinetInfo info;
    info.setWidth(1);
    info.setHeight(2);
    info.setPortIndex(3);
    info.setSenderIndex(4);
    info.setScannerIndex(5);
    info.setModelId(6);
    info.setReserved(7);
    // The words run from 0x80000008 to 0x8000000D. The top bit is set so that a copy which altered
    // large unsigned values would not pass.
    for (int i = 0; i < ReadBackCabinetInfo::DescriptionWordCount; ++i)
        info.setDescriptionWord(i, quint32(0x80000008u + quint32(i)));
    // Flattens a record into its thirteen words in a fixed order, so one comparison covers the
    // whole record.
    auto words = [](const ReadBackCabinetInfo& r) {
        QList<quint32> out{quint32(r.getWidth()),       quint32(r.getHeight()),    quint32(r.getPortIndex()),
                           quint32(r.getSenderIndex()), quint32(r.getScannerIndex()), quint32(r.getModelId()),
                           quint32(r.getReserved())};
        for (int i = 0; i < ReadBackCabinetInfo::DescriptionWordCount; ++i)
            out << r.getDescriptionWord(i);
        return out;
    };
    const QList<quint32> expected{1, 2, 3, 4, 5, 6, 7, 0x80000008u, 0x80000009u, 0x8000000Au, 0x8000000Bu,
                                  0x8000000Cu, 0x8000000Du};
    QCOMPARE(words(info), expected);
    ReadBackCabinetInfo copy(info);
    ReadBackCabinetInfo assigned;
    assigned = info;
    QCOMPARE(words(copy), expected);
    QCOMPARE(words(assigned), expected);
    copy.setDescriptionWord(5, 0);
    copy.setWidth(99);
    QCOMPARE(words(info), expected);
    // Out of range indexes neither read nor write.
    info.setDescriptionWord(6, 1);
    // The write to index 6 just above must leave all words as they were, and index -1 must read as
    // 0.
    QCOMPARE(info.getDescriptionWord(-1), 0u);
    QCOMPARE(words(info), expected);
}

// The same rules as for the device record, one level down: assignment and copy construction both
// give independent values, including the nested EDID tables.
void TestScreenSendRecords::sourceSettingsAssignmentIsAValueCopy()
{
    DeviceSourceParam source;
    source.setDviOffsetX(-12);
    source.setDviOffsetY(34);
    source.setAudioSource(DeviceSourceParam::AudioExternal);
    source.setFixedSource(1);
    source.setCurrentVideoSource(VideoSourceHDMI);
    source.sourceParam(VideoSourceHDMI).setHue(-90);
    source.sourceParam(VideoSourceDVI).format().setEdidSize(1, QSize(1920, 1080));

    DeviceSourceParam target;
    // An entry the source lacks, to show whether assignment merges.
    target.sourceParam(VideoSourceSDI).setContrast(3);
    target = source;
    // The offsets are signed; -12 has to come back as -12 and not as a large positive number.
    QCOMPARE(int(target.getDviOffsetX()), -12);
    QCOMPARE(int(target.getDviOffsetY()), 34);
    QCOMPARE(target.getAudioSource(), 1);
    QCOMPARE(target.getFixedSource(), 1);
    QCOMPARE(target.getCurrentVideoSource(), int(VideoSourceHDMI));
    // The map is replaced, not merged.
    QCOMPARE(target.getSourceParams().keys(), QList<int>({VideoSourceDVI, VideoSourceHDMI}));
    QCOMPARE(target.getSourceParam(VideoSourceDVI).getFormat().getEdidSize(1), QSize(1920, 1080));

    // Changes the target and a second copy only after the checks above, then looks at the source,
    // which must still hold its first values.
    target.sourceParam(VideoSourceHDMI).setHue(5);
    target.sourceParam(VideoSourceDVI).format().setEdidSize(1, QSize(1, 1));
    DeviceSourceParam copy(source);
    copy.sourceParam(VideoSourceHDMI).setSaturation(70);
    QCOMPARE(source.getSourceParam(VideoSourceHDMI).getHue(), -90);
    QCOMPARE(source.getSourceParam(VideoSourceHDMI).getSaturation(), 0);
    QCOMPARE(source.getSourceParam(VideoSourceDVI).getFormat().getEdidSize(1), QSize(1920, 1080));
    QVERIFY(copy.getSourceParam(VideoSourceHDMI).parent() == nullptr);
}

// A QCoreApplication is enough, since QSize, QRect and the containers belong to QtCore; the test
// needs no display. The class is declared in a .cpp file, so its moc output has to be included
// below.
QTEST_GUILESS_MAIN(TestScreenSendRecords)
#include "tst_screensend_records.moc"
