// The plug-in shell's pure parts: the "-sender" device list and the
// device-information text, the progress and result texts, and the offline
// parameter file (layout, merge by device, refused files).

#include "DeviceBaseInfo.h"
#include "DeviceSendCardParas.h"
#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"
#include "KRelayCmdParser.h"
#include "KRelayParamFile.h"
#include "KRelayResultText.h"
#include "MosaicParas.h"
#include "colorParas.h"
#include "inputParas.h"
#include "outputParas.h"

#include "fixtures/FullDisk.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>
#include <sys/fsuid.h>

using namespace krelay;

namespace {

// A missing, an unreadable and an empty file all give an empty result, so a caller that needs the
// file to exist has to check for that itself.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The index is narrowed to a signed char, so tests have to stay within -128 to 127. The last two
// arguments are the same for every test device; only model, port and index tell them apart.
DeviceBaseInfo device(int model, const QString& port, int index)
{
    return DeviceBaseInfo(model, port, static_cast<signed char>(index), true, 4);
}

// An aggregate as the adapter makes the current one, with a colour value.
std::unique_ptr<DeviceSendCardParas> current(const DeviceBaseInfo& identity, int contrast)
{
    // Contrast serves as a mark: it tells which save an entry read back came from. The caller owns
    // the aggregate, and a save must not take it over.
    auto paras = std::make_unique<DeviceSendCardParas>(identity, true);
    paras->getColorParas()->setProperty("Contrast", contrast);
    return paras;
}

} // namespace

// QtTest calls a slot ending in _data to fill the table, then runs the test of the same name once
// for each row.
class tst_krelay_shell : public QObject
{
    Q_OBJECT

private slots:
    void senderList_data();
    void senderList();
    void deviceInfoText_data();
    void deviceInfoText();
    void resultTexts_data();
    void resultTexts();
    void firmwareProgress();
    void firstSaveMatchesTheGoldenFile();
    void savesMergeByDevice();
    void inputSourcesStayApart();
    void refusedFiles_data();
    void refusedFiles();
    void timingsBeyondTheirFieldsAreRefused_data();
    void timingsBeyondTheirFieldsAreRefused();
    void keptWhenItCannotBeSavedOver_data();
    void keptWhenItCannotBeSavedOver();
    void aLinkIsNeverWrittenThrough();
    void namesStayApartFromTheMainProgram();
};

void tst_krelay_shell::senderList_data()
{
    QTest::addColumn<QStringList>("args");
    // The value findCmdLineSwitchArgs returns. It does not follow from the device list: an empty
    // array gives false with no device, while an array followed by an extra argument gives true
    // with one.
    QTest::addColumn<bool>("noList");
    QTest::addColumn<QStringList>("devices"); // "model,port,index"

    const QString one = QStringLiteral(
        "[{\"PortName\":\"COM3\",\"DeviceID\":0,\"DeviceModelID\":4359,\"DeviceCount\":1}]");
    QTest::newRow("empty array") << QStringList{"appname", "-sender", "[]"} << false << QStringList{};
    QTest::newRow("one device") << QStringList{"appname", "-sender", one} << false << QStringList{"4359,COM3,0"};
    QTest::newRow("switch in capitals") << QStringList{"appname", "-SENDER", one} << false
                                        << QStringList{"4359,COM3,0"};
    // A switch with nothing after it counts as an empty list, unlike a missing switch.
    QTest::newRow("switch last") << QStringList{"appname", "-sender"} << false << QStringList{};
    QTest::newRow("object, not array") << QStringList{"appname", "-sender", "{}"} << true << QStringList{};
    QTest::newRow("array then extra") << QStringList{"appname", "-sender", one, "extra"} << true
                                      << QStringList{"4359,COM3,0"};
    // An argument of blanks alone does not count as an extra one.
    QTest::newRow("blank skipped") << QStringList{"appname", "-sender", one, "   "} << false
                                   << QStringList{"4359,COM3,0"};
    QTest::newRow("no switch") << QStringList{"appname", one} << true << QStringList{};
    QTest::newRow("argv0 only") << QStringList{"appname"} << true << QStringList{};
    // Dropped are a null index, a port that is not text, a missing port and the index -1. Both
    // COM4 entries stay, since they differ by index, and the one without DeviceModelID gets model
    // -1.
    QTest::newRow("dropped entries")
        << QStringList{"appname", "-sender",
                       "[{\"PortName\":\"COM1\",\"DeviceID\":null},{\"PortName\":7,\"DeviceID\":1},"
                       "{\"DeviceID\":2},{\"PortName\":\"COM2\",\"DeviceID\":-1},"
                       "{\"PortName\":\"COM4\",\"DeviceID\":1,\"DeviceModelID\":24837},"
                       "{\"PortName\":\"COM4\",\"DeviceID\":2}]"}
        << false << QStringList{"24837,COM4,1", "-1,COM4,2"};
    // An index the record cannot hold is refused, not wrapped onto another device.
    QTest::newRow("indexes outside the byte")
        << QStringList{"appname", "-sender",
                       "[{\"PortName\":\"COM5\",\"DeviceID\":128},{\"PortName\":\"COM5\",\"DeviceID\":256},"
                       "{\"PortName\":\"COM5\",\"DeviceID\":-129},{\"PortName\":\"COM5\",\"DeviceID\":127}]"}
        << false << QStringList{"-1,COM5,127"};
    // Text as an index reads as 0 and keeps the entry, while null in the row of dropped entries
    // removes it.
    QTest::newRow("non-number id reads 0")
        << QStringList{"appname", "-sender", "[{\"PortName\":\"COM6\",\"DeviceID\":\"x\"}]"} << false
        << QStringList{"-1,COM6,0"};
    // There are two layers of escapes here: the C++ literal holds JSON that is itself escaped, and
    // the parser has to decode the port to CO"M\7.
    QTest::newRow("port with quotes")
        << QStringList{"appname", "-sender", "[{\"PortName\":\"CO\\\"M\\\\7\",\"DeviceID\":3,\"DeviceModelID\":1}]"}
        << false << QStringList{"1,CO\"M\\7,3"};
    // Each switch adds to the same list, in the order of the arguments.
    QTest::newRow("two arrays appended")
        << QStringList{"appname", "-sender", "[{\"PortName\":\"A\",\"DeviceID\":0}]", "-sender",
                       "[{\"PortName\":\"B\",\"DeviceID\":1}]"}
        << false << QStringList{"-1,A,0", "-1,B,1"};
}

// Checks the return value and the list apart. Listing the index read back catches wrapping: cut to
// a byte, 256 would be 0 and -129 would be 127, so the row with indexes outside the byte would
// show extra entries.
void tst_krelay_shell::senderList()
{
    QFETCH(QStringList, args);
    QFETCH(bool, noList);
    QFETCH(QStringList, devices);
    QList<DeviceBaseInfo> read;
    QCOMPARE(KRelayCmdParser::findCmdLineSwitchArgs(args, QStringLiteral("-sender"), read), noList);
    QStringList got;
    for (const DeviceBaseInfo& d : qAsConst(read))
        got << QStringLiteral("%1,%2,%3").arg(d.getDevModelID()).arg(d.getCommPortName()).arg(int(d.getDeviceID()));
    QCOMPARE(got, devices);
}

// A valid text has exactly two parts at the comma, a number and a port that is not empty. The
// brackets and the blanks around the parts are optional.
void tst_krelay_shell::deviceInfoText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("port");
    QTest::newRow("brackets") << "[24837,COM3]" << true << 24837 << "COM3";
    QTest::newRow("no brackets") << "24837,COM3" << true << 24837 << "COM3";
    QTest::newRow("spaces") << " [ 4359 , COM5 ] " << true << 4359 << "COM5";
    QTest::newRow("bracket alone") << "[" << false << 0 << QString();
    QTest::newRow("empty") << "" << false << 0 << QString();
    QTest::newRow("no comma") << "[24837]" << false << 0 << QString();
    QTest::newRow("no port") << "[24837,]" << false << 0 << QString();
    QTest::newRow("model no number") << "[x,COM3]" << false << 0 << QString();
    QTest::newRow("three parts") << "[1,COM3,9]" << false << 0 << QString();
}

void tst_krelay_shell::deviceInfoText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    // No row expects -7, so a call that returns true without setting the model fails. After a
    // refusal the outputs are not looked at, so this test promises nothing about them.
    int model = -7;
    QString port;
    QCOMPARE(KRelayCmdParser::parseDeviceInfoText(text, &model, &port), valid);
    if (valid) {
        QTEST(model, "model");
        QTEST(port, "port");
    }
}

// While running, the line is 正在 and the label. Afterwards it is the label, 成功 or 失败, the message
// if there is one and, on failure, the device, joined by '-'. The box is label, message and dots
// whatever the state.
void tst_krelay_shell::resultTexts_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("success");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("box");
    QTest::newRow("colour running") << int(Tag_SetColor) << true << true << "" << "" << "正在设置颜色"
                                    << "设置颜色...";
    QTest::newRow("colour done") << int(Tag_SetColor) << true << false << "" << "" << "设置颜色-成功"
                                 << "设置颜色...";
    QTest::newRow("colour failed") << int(Tag_SetColor) << false << false << "M" << "D"
                                   << "设置颜色-失败-M-当前设备：D" << "设置颜色M...";
    // The device is given here but missing from the line, since only a failure names it. The
    // message is kept either way.
    QTest::newRow("device only on failure") << int(Tag_RefreshDevice) << true << false << "M" << "D"
                                            << "刷新设备-成功-M" << "刷新设备M...";
    QTest::newRow("solidify running") << int(Tag_Solidify) << true << true << "" << "" << "正在参数固化"
                                      << "参数固化...";
    QTest::newRow("restore failed") << int(Tag_RestoreSystemConfig) << false << false << "" << ""
                                    << "还原系统配置-失败" << "还原系统配置...";
    // These tags have no label: the line stays empty and the box is just the dots.
    QTest::newRow("apply config file") << int(Tag_ApplyConfigFile) << true << false << "" << "" << "" << "...";
    QTest::newRow("none") << int(Tag_None) << true << false << "" << "" << "" << "...";
}

void tst_krelay_shell::resultTexts()
{
    QFETCH(int, tag);
    QFETCH(bool, success);
    QFETCH(bool, running);
    QFETCH(QString, message);
    QFETCH(QString, device);
    ST_OperationRes report;
    // The tag travels through the table as an int, since an enum column would first have to be
    // made known to Qt's meta types.
    report.m_eTag = enum_TagApply(tag);
    report.m_bSuccess = success;
    report.m_bInProgress = running;
    report.m_strMessage = message;
    report.m_strDevice = device;
    QTEST(KRelayResultText::reportMessage(report), "line");
    QTEST(KRelayResultText::boxText(report), "box");
    // Every tag with a label up to 50 has its wait text; 51 and above none.
    const QString progress = KRelayResultText::progressText(report.m_eTag);
    if (tag <= int(Tag_SetMirrorFlip))
        QCOMPARE(progress, QStringLiteral("正在") + KRelayResultText::label(report.m_eTag) + QStringLiteral("，请稍候。"));
    else
        QVERIFY(progress.isEmpty());
}

void tst_krelay_shell::firmwareProgress()
{
    // The text gets a leading space, and a full-width comma goes in right before 当前更新进度, after the
    // blank that was already there.
    QCOMPARE(KRelayResultText::firmwareProgressText(QStringLiteral("正在升级设备： X 正在升级 当前更新进度： 50%")),
             QStringLiteral(" 正在升级设备： X 正在升级 ，当前更新进度： 50%"));
    // A piece that only begins with a phrase is not a phrase.
    QCOMPARE(KRelayResultText::firmwareProgressText(QStringLiteral("正在升级设备：X")),
             QStringLiteral(" 正在升级设备：X"));
    ST_OperationRes report;
    report.m_eTag = Tag_FirmwareUpgrade;
    report.m_bInProgress = true;
    report.m_bUpdateProgress = true;
    report.m_strMessage = QStringLiteral("正在升级 50%");
    QCOMPARE(KRelayResultText::updateText(report), QStringLiteral(" 正在升级 50%，请稍候。"));
    // The report is reused, so both flags are still set. For this tag the label comes first and
    // the message follows after a comma; the firmware text above has a leading space and no label.
    report.m_eTag = Tag_SetEDID;
    report.m_strMessage = QStringLiteral("2/4");
    QCOMPARE(KRelayResultText::updateText(report), QStringLiteral("设置EDID，2/4，请稍候。"));
}

void tst_krelay_shell::firstSaveMatchesTheGoldenFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("K-RelayConfigFile.xml"));
    auto paras = current(device(24837, QStringLiteral("COM3"), 0), 61);
    QCOMPARE(KRelayParamFile::save(path, *paras, device(24837, QStringLiteral("COM3"), 0)), KRelayParamFile::Status::Ok);
    const QByteArray saved = readAll(path);
    const QByteArray golden = readAll(QStringLiteral(KRELAY_TEST_DIR "/golden/K-RelayConfigFile.xml"));
    // A missing golden file would read as empty. This check names that cause before the
    // comparison.
    QVERIFY(!golden.isEmpty());
    QCOMPARE(QString::fromUtf8(saved), QString::fromUtf8(golden));
    // The order of the entry's children: code-point order of their names.
    QStringList order;
    QXmlStreamReader xml(saved);
    // Depth 1 is the root, 2 the device entry and 3 its children. ++depth stands behind the && so
    // that it counts start elements only; a child's own members at depth 4 are passed over.
    int depth = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth == 3)
            order << xml.name().toString();
        else if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    // Code-point order puts capitals first: Version (V is 0x56) comes before colorParas (c is
    // 0x63).
    QCOMPARE(order, (QStringList{"AudioParas", "DeviceBaseInfo", "MirrorFlipParas", "Version", "colorParas",
                                 "controlParas", "infoParas", "inputParas", "outputParas", "propertyParas",
                                 "sourceParas", "systemParas", "thresholdParas"}));
    // The live aggregate stays where it was.
    QVERIFY(!paras->parent());
    // If a save moved the live objects into a tree of its own, they would be deleted with that
    // tree while paras still uses them.
    QVERIFY(paras->getColorParas()->parent() == paras.get());
}

// Four saves leave three entries. The second save of COM3/0 replaces 10 with 30 and keeps the
// first place, while com3 counts as another device because case matters in port names.
void tst_krelay_shell::savesMergeByDevice()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("K-RelayConfigFile.xml"));
    const DeviceBaseInfo a = device(24837, QStringLiteral("COM3"), 0);
    const DeviceBaseInfo b = device(24837, QStringLiteral("COM3"), 1);
    const DeviceBaseInfo lower = device(24837, QStringLiteral("com3"), 0);
    QCOMPARE(KRelayParamFile::save(path, *current(a, 10), a), KRelayParamFile::Status::Ok);
    QCOMPARE(KRelayParamFile::save(path, *current(b, 20), b), KRelayParamFile::Status::Ok);
    QCOMPARE(KRelayParamFile::save(path, *current(a, 30), a), KRelayParamFile::Status::Ok);
    QCOMPARE(KRelayParamFile::save(path, *current(lower, 40), lower), KRelayParamFile::Status::Ok);
    QList<DeviceSendCardParas*> entries;
    QCOMPARE(KRelayParamFile::read(path, &entries), KRelayParamFile::Status::Ok);
    QStringList got;
    for (DeviceSendCardParas* entry : qAsConst(entries)) {
        const DeviceBaseInfo id = KRelayParamFile::savedIdentity(*entry);
        got << QStringLiteral("%1/%2 %3").arg(id.getCommPortName()).arg(int(id.getDeviceID()))
                   .arg(entry->getColorParas()->property("Contrast").toInt());
    }
    // The caller has to delete the entries that read hands out. That happens before the
    // comparison, because a failing QCOMPARE returns at once and would leave them behind.
    qDeleteAll(entries);
    // One element per device, in the order first saved; the same device replaced.
    QCOMPARE(got, (QStringList{"COM3/0 30", "COM3/1 20", "com3/0 40"}));
    // Counted in the raw text as well, so an entry doubled in the file would show even if reading
    // merged the two.
    QCOMPARE(readAll(path).count("<DeviceSendCardParas>"), 3);
}

void tst_krelay_shell::inputSourcesStayApart()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("K-RelayConfigFile.xml"));
    const DeviceBaseInfo a = device(4359, QStringLiteral("COM5"), 2);
    auto paras = current(a, 50);
    // Only sources asked for through sourceRecord end up in the file: read back, the map holds
    // just 17 and 33, the two used here.
    InputSourceParam* dvi = paras->getInputParas()->sourceRecord(17);
    dvi->setDataBits(90);
    dvi->edidRecord(17)->setProperty("ValWidth", 1920);
    paras->getInputParas()->sourceRecord(33)->setDataBits(120);
    paras->getOutputParas()->getMosaicParas()->setProperty("MosaicAreaWidth", 3);
    QCOMPARE(KRelayParamFile::save(path, *paras, a), KRelayParamFile::Status::Ok);
    QList<DeviceSendCardParas*> entries;
    QCOMPARE(KRelayParamFile::read(path, &entries), KRelayParamFile::Status::Ok);
    QCOMPARE(entries.size(), 1);
    const inputParas* input = entries.first()->getInputParas();
    QCOMPARE(input->getInputSourceParamMap().keys(), (QList<int>{17, 33}));
    // Both sources are saved under the same element name. If one were laid over the other on
    // reading, 90 or 120 would be lost or turn up under the wrong key.
    QCOMPARE(input->sourceParam(17)->getDataBits(), 90);
    QCOMPARE(input->sourceParam(33)->getDataBits(), 120);
    QCOMPARE(input->sourceParam(17)->edidMap().value(17)->property("ValWidth").toInt(), 1920);
    QCOMPARE(entries.first()->getOutputParas()->getMosaicParas()->property("MosaicAreaWidth").toInt(), 3);
    QCOMPARE(readAll(path).count("<InputSourceParam>"), 2);
    qDeleteAll(entries);
}

void tst_krelay_shell::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    // Above 0, the file is stretched to this many bytes after content has been written.
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("status");
    QTest::newRow("not xml") << QByteArray("this is no xml <") << qint64(0) << int(KRelayParamFile::Status::NotXml);
    QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\"?><QObject><DeviceSendCardParas>") << qint64(0)
                               << int(KRelayParamFile::Status::NotXml);
    QTest::newRow("other root") << QByteArray("<Other/>") << qint64(0) << int(KRelayParamFile::Status::BadRoot);
    // Well-formed, yet refused: a document type can define entities, which may grow far beyond the
    // file's own size when they are expanded.
    QTest::newRow("document type")
        << QByteArray("<!DOCTYPE QObject [<!ENTITY a \"aaaa\">]><QObject>&a;</QObject>") << qint64(0)
        << int(KRelayParamFile::Status::NotXml);
    // The tags are never closed, so a reader that went on to the end would report NotXml. TooDeep
    // shows that reading stops at the depth limit instead.
    QByteArray deep = "<QObject>";
    for (int i = 0; i < 10000; ++i)
        deep += "<a>";
    QTest::newRow("10000 deep") << deep << qint64(0) << int(KRelayParamFile::Status::TooDeep);
    // The filler after the root tag is no XML, so TooLarge rather than NotXml shows that the size
    // is looked at first.
    QTest::newRow("100 MB") << QByteArray("<QObject>") << qint64(100) * 1024 * 1024
                            << int(KRelayParamFile::Status::TooLarge);
}

void tst_krelay_shell::refusedFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("K-RelayConfigFile.xml"));
    QVERIFY(writeAll(path, content));
    if (size > 0)
        QVERIFY(QFile::resize(path, size));
    QList<DeviceSendCardParas*> entries;
    QCOMPARE(int(KRelayParamFile::read(path, &entries)), status);
    QVERIFY(entries.isEmpty());
    // Reading must not change the file. Only the first content.size() bytes are compared, since a
    // stretched file goes on with filler.
    QCOMPARE(readAll(path).left(content.size()), content);
    // A save keeps the file it cannot read aside and writes a new one.
    const DeviceBaseInfo a = device(24837, QStringLiteral("COM3"), 0);
    // There is nothing to merge with in such a file, so it is moved to ".bad" and the save goes on
    // like a first one, leaving a single entry.
    QCOMPARE(KRelayParamFile::save(path, *current(a, 5), a), KRelayParamFile::Status::Ok);
    QCOMPARE(readAll(path + QStringLiteral(".bad")).left(content.size()), content);
    QCOMPARE(KRelayParamFile::read(path, &entries), KRelayParamFile::Status::Ok);
    QCOMPARE(entries.size(), 1);
    qDeleteAll(entries);
    // A second broken file goes aside too; the first copy stays.
    QVERIFY(writeAll(path, "second <"));
    // ".bad" is taken by now, so the next copy gets the name ".bad.2".
    QCOMPARE(KRelayParamFile::save(path, *current(a, 6), a), KRelayParamFile::Status::Ok);
    QCOMPARE(readAll(path + QStringLiteral(".bad")).left(content.size()), content);
    QCOMPARE(readAll(path + QStringLiteral(".bad.2")), QByteArray("second <"));
}

void tst_krelay_shell::timingsBeyondTheirFieldsAreRefused_data()
{
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("front porch -1") << QByteArray("ValHFrontProch") << QByteArray("-1");
    // 64 needs seven bits, and EDID gives the vertical front porch six: cut to those it would be
    // sent as 0.
    QTest::newRow("vertical porch 64") << QByteArray("ValVFrontProch") << QByteArray("64");
    // Larger than 2147483647, so a 32-bit int cannot hold it at all.
    QTest::newRow("width beyond an int") << QByteArray("ValWidth") << QByteArray("99999999999");
    QTest::newRow("rate not a number") << QByteArray("ValRate") << QByteArray("nan");
}

// Whatever int a file holds lands in the timing records, which the EDID
// write would send cut to the field's bits: a file to be used is refused,
// and a save of another device keeps it as it was.
void tst_krelay_shell::timingsBeyondTheirFieldsAreRefused()
{
    QFETCH(QByteArray, member);
    QFETCH(QByteArray, text);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("K-RelayConfigFile.xml"));
    const DeviceBaseInfo a = device(24837, QStringLiteral("COM3"), 0);
    auto paras = current(a, 10);
    // The file is saved with a plain 7 first and edited afterwards, so apart from this one member
    // it is just what a save writes.
    paras->getInputParas()->sourceRecord(17)->edidRecord(17)->setProperty(member.constData(), 7);
    QCOMPARE(KRelayParamFile::save(path, *paras, a), KRelayParamFile::Status::Ok);
    QByteArray content = readAll(path);
    const QByteArray field = "<" + member + ">7</" + member + ">";
    // The count has to be exactly one. None would mean that the member was not saved and the edit
    // below changes nothing; two, that the edit changes another record as well.
    QCOMPARE(content.count(field), 1);
    content.replace(field, "<" + member + ">" + text + "</" + member + ">");
    QVERIFY(writeAll(path, content));

    QList<DeviceSendCardParas*> entries;
    const KRelayParamFile::Status status = KRelayParamFile::read(path, &entries);
    // The rows may fail with different statuses, so the test asks only for a refusal, no entries
    // and a text to show.
    QVERIFY(status != KRelayParamFile::Status::Ok);
    QVERIFY(entries.isEmpty());
    QVERIFY(!KRelayParamFile::statusText(status).isEmpty());
    QCOMPARE(readAll(path), content);

    // This save does not use the first device's timings. The file is still XML, so unlike in
    // refusedFiles it is not set aside: the refused entry stays beside the new one, which makes 2.
    const DeviceBaseInfo b = device(24837, QStringLiteral("COM3"), 1);
    QCOMPARE(KRelayParamFile::save(path, *current(b, 20), b), KRelayParamFile::Status::Ok);
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".bad")));
    QCOMPARE(readAll(path).count("<DeviceSendCardParas>"), 2);
}

void tst_krelay_shell::keptWhenItCannotBeSavedOver_data()
{
    // Both rows must end alike, with the file byte for byte as before and nothing set aside. Only
    // the way the save fails, and so its status, differs.
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("unreadable") << false;
    QTest::newRow("full disk") << true;
}

// The other devices' entries are never lost: a file that cannot be read is
// not replaced, and a save that does not fit leaves the old file.
void tst_krelay_shell::keptWhenItCannotBeSavedOver()
{
    QFETCH(bool, fullDisk);
    FullDisk disk;
    QVERIFY(disk.isValid());
    const QString path = disk.filePath(QStringLiteral("K-RelayConfigFile.xml"));
    const DeviceBaseInfo a = device(24837, QStringLiteral("COM3"), 0);
    const DeviceBaseInfo b = device(24837, QStringLiteral("COM3"), 1);
    QCOMPARE(KRelayParamFile::save(path, *current(a, 10), a), KRelayParamFile::Status::Ok);
    QCOMPARE(KRelayParamFile::save(path, *current(b, 20), b), KRelayParamFile::Status::Ok);
    // Taken with both devices in the file, so a lost entry of b would show although only a is
    // saved again.
    const QByteArray before = readAll(path);
    KRelayParamFile::Status status;
    if (fullDisk) {
        // The disk is full for this one save only. It is released before the checks, because a
        // failing QCOMPARE returns at once.
        disk.fill();
        status = KRelayParamFile::save(path, *current(a, 30), a);
        disk.release();
        QCOMPARE(status, KRelayParamFile::Status::NotWritable);
    } else {
        // Writing is allowed, reading is not: a save that only tried to open the file for writing
        // would succeed and drop b's entry.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        // Root reads every file: the save is made as another user.
        if (::geteuid() == 0)
            ::setfsuid(65534);
        // setfsuid changes only the identity used for file access. geteuid still gives 0
        // afterwards, so the same test after the save brings root back, before any check can leave
        // the function.
        status = KRelayParamFile::save(path, *current(a, 30), a);
        if (::geteuid() == 0)
            ::setfsuid(0);
        QCOMPARE(status, KRelayParamFile::Status::Unreadable);
        // The owner's right to read is needed again for the comparison below.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    QVERIFY(!KRelayParamFile::statusText(status).isEmpty());
    QCOMPARE(readAll(path), before);
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".bad")));
}

void tst_krelay_shell::aLinkIsNeverWrittenThrough()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("elsewhere.xml"));
    // This is a root the reader knows, so the refusal has to come from the link and not from the
    // content.
    const QByteArray theirs("<QObject/>");
    QVERIFY(writeAll(target, theirs));
    const QString path = dir.filePath(QStringLiteral("K-RelayConfigFile.xml"));
    // The first argument is the file pointed to, the second the name of the new link.
    QVERIFY(QFile::link(target, path));
    QList<DeviceSendCardParas*> entries;
    QCOMPARE(KRelayParamFile::read(path, &entries), KRelayParamFile::Status::Link);
    const DeviceBaseInfo a = device(24837, QStringLiteral("COM3"), 0);
    QCOMPARE(KRelayParamFile::save(path, *current(a, 5), a), KRelayParamFile::Status::Link);
    QCOMPARE(readAll(target), theirs);
    // A save that renames a new file over path would leave target alone but put a plain file in
    // the link's place, so the link itself is checked too.
    QVERIFY(QFileInfo(path).isSymLink());
}

namespace {

// The symbols a shared library defines for the dynamic linker.
QSet<QString> exportedSymbols(const QString& nm, const QString& library)
{
    // nm prints address, type and name for a defined symbol, so lines with another number of
    // fields, such as the empty last one, are skipped. If nm fails or takes more than 30 seconds
    // the set stays empty, which the caller has to check for.
    QProcess reader;
    reader.start(nm, {QStringLiteral("-D"), QStringLiteral("--defined-only"), library});
    QSet<QString> names;
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return names;
    for (const QByteArray& line : reader.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 3)
            names.insert(QString::fromLatin1(fields.at(2)));
    }
    return names;
}

} // namespace

void tst_krelay_shell::namesStayApartFromTheMainProgram()
{
    // The main program loads the plug-in beside its own classes, several of
    // the same names (DeviceBaseInfo, MainWindow, PortInfo, ...): no symbol of
    // the plug-in may be one the main program defines too, or the loader
    // binds the plug-in's calls to the main program's code. The five entries
    // keep their C names.
    const QString nm = QStandardPaths::findExecutable(QStringLiteral("nm"));
    if (nm.isEmpty())
        QSKIP("no nm to read the symbol tables with");
    const QString app = QStringLiteral(TESSMATE_BIN_DIR "/libtessmate_app.so");
    if (!QFileInfo::exists(app))
        QSKIP("the main program is linked statically");
    const QSet<QString> plugin = exportedSymbols(nm, QStringLiteral(TESSMATE_BIN_DIR "/libK-Relay.so"));
    // The main program's classes: its areas and its own hardware records.
    const QSet<QString> program
        = exportedSymbols(nm, app) + exportedSymbols(nm, QStringLiteral(TESSMATE_BIN_DIR "/libhwbridge.so"));
    // Empty sets share nothing and would pass the comparison below, so a failed nm has to be
    // caught here.
    QVERIFY(plugin.size() > 100 && program.size() > 100);
    // The names are looked up as plain C names, so an entry exported with C++ mangling would count
    // as missing.
    for (const char* entry :
         {"KRelayMainDll", "SetBaseInfoList", "KRelayWindowIsOpen", "SetKRelayWindowActiveShow", "Release"})
        QVERIFY2(plugin.contains(QLatin1String(entry)), entry);
    // A symbol names the class or namespace it belongs to first; the
    // compiler's copies of the standard library's and Qt's templates and
    // inline objects may be in both, a name of our own may not.
    static const QRegularExpression scoped(QStringLiteral("^_Z(?:T[VIS])?N?[rVK]*(\\d+)"));
    QStringList shared;
    for (const QString& name : plugin) {
        // Reads the first length in a mangled C++ name. In _ZTV10MainWindow, TV marks the vtable
        // and 10 is captured. Names in std, which begin _ZNSt, and plain C names do not match and
        // are passed over.
        const QRegularExpressionMatch m = scoped.match(name);
        if (!m.hasMatch() || !program.contains(name))
            continue;
        // The captured length tells how many characters after the digits form the name: for 10 in
        // the example above, MainWindow. A leading Q is taken as Qt's own and __gnu_cxx as the
        // standard library's; any other name in both sets is reported.
        const QString scope = name.mid(m.capturedEnd(), m.captured(1).toInt());
        if (!scope.startsWith(QLatin1Char('Q')) && scope != QLatin1String("__gnu_cxx"))
            shared << name;
    }
    // At most eight names go into the message, to keep it readable; mid simply returns fewer when
    // the list is shorter.
    QVERIFY2(shared.isEmpty(), qPrintable(shared.mid(0, 8).join(QLatin1Char(' '))));
}

QTEST_MAIN(tst_krelay_shell)
#include "tst_krelay_shell.moc"
