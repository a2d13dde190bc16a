// The tool dialogs' tables (frame heights, mirror bytes, firmware texts,
// package reading, self-test catalogue, threshold checks, the backup and
// restore progress) and the dialogs' handling of their records, offscreen.

#include "fixtures/FifoRescue.h"
#include "fixtures/FullDisk.h"

#include "BrowseBackupWidget.h"
#include "BrowseFnKeysWidget.h"
#include "BrowseMirrorFlipWidget.h"
#include "BrowseRestoreWidget.h"
#include "BrowseSourceWidget.h"
#include "BrowseTestWidget.h"
#include "BrowseThresholdWidget.h"
#include "ComboBoxEx.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "DoubleSpinBoxEx.h"
#include "FnParas.h"
#include "KRelayGlobals.h"
#include "KRelayPbk.h"
#include "MirrorFlipParas.h"
#include "ModalSeam.h"
#include "MonitorProperty.h"
#include "PushButtonEx.h"
#include "RadioButtonEx.h"
#include "SelfTestCfg.h"
#include "SliderEx.h"
#include "SpinBoxEx.h"
#include "SystemProperty.h"
#include "ToolDialogRules.h"
#include "VideoSourceInput.h"
#include "controlParas.h"
#include "inputProperty.h"
#include "selfTestParas.h"
#include "selfTestParasPrylOther.h"
#include "sendProperty.h"
#include "sourceParas.h"
#include "systemParas.h"
#include "thresholdParas.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <sys/stat.h>
#include <thread>

using namespace krelay;

using namespace ToolDialogRules;

namespace {

// The message boxes a dialog raises, answered at once.
struct Boxes
{
    // The lambda holds this, so a Boxes has to stay where it was built. A copy would leave the
    // seam filling the first object's list, and the copy's destructor would take the answerer out
    // early.
    Boxes()
    {
        previous = ModalSeam::setDialogAnswerer([this](QDialog* dialog) {
            // findChildren searches the whole child tree, so a message is found however deep the
            // box nests its label.
            const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
            QStringList texts;
            for (QLabel* l : labels)
                texts << l->text();
            // One entry per dialog, its labels joined with '|'. This makes shown.size() the number
            // of boxes raised, which several tests compare with exactly 1.
            shown << texts.join(QLatin1Char('|'));
            // The same value as QDialog::Accepted.
            return 1;
        });
    }
    // Puts the earlier answerer back, so a Boxes declared in an inner block stops recording when
    // that block ends and the next test starts without it.
    ~Boxes() { ModalSeam::setDialogAnswerer(previous); }
    // A substring match, since an entry holds the texts of all labels of one dialog and a message
    // may carry more than the fixed words, such as the file's path.
    bool saw(const QString& text) const
    {
        for (const QString& s : shown) {
            if (s.contains(text))
                return true;
        }
        return false;
    }
    QStringList shown;
    ModalSeam::DialogAnswerer previous;
};

// WriteOnly truncates a file that is already there. The QFile is closed, and so flushed, when the
// function returns, which lets the caller hand the path to the code under test at once. False
// means the open failed or fewer bytes were taken than given.
bool writeText(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A complete package description with both values the reader looks for. versionFirst swaps the two
// elements, to show that the result does not depend on their order.
QByteArray description(const QString& moduleId, const QString& version, bool versionFirst = false)
{
    const QString v = QStringLiteral("<Version>%1</Version>").arg(version);
    const QString m = QStringLiteral("<ModuleID>%1</ModuleID>").arg(moduleId);
    // The two-argument arg() fills %1 and %2 in one pass, so a percent sign inside the first value
    // could not be taken for the second placeholder.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DataPackage><DeviceTypes>FirstScaleDevice"
                          "</DeviceTypes>%1%2<BeforeStartCmd/><EndSendCmd/></DataPackage>\n")
        .arg(versionFirst ? v : m, versionFirst ? m : v)
        .toUtf8();
}

// A capability and the parameter records that point to it, enough to open a dialog without
// hardware. Each test builds its own, so a value stored by one cannot show up in another.
struct Device
{
    // The defaults give a six-port 0x6105. Tests pass other port counts to reach the limits, for
    // example 16 for more ports than there are mirror rows and 0 for none.
    explicit Device(int model = 0x6105, int ports = 6)
        : paras(DeviceBaseInfo(model, QStringLiteral("COM5"), 0, true, 4), false)
    {
        capability.setModelID(model);
        capability.m_sendProperty->setNetCount(ports);
        capability.m_systemProperty->MirrorMode = true;
        // paras receives the address of the member next to it, so a Device must not be copied or
        // moved: the copy's records would still point to the old capability.
        paras.setDeviceCapability(&capability);
    }
    // Declared before paras because members are destroyed in reverse order: the records go first,
    // while the capability they point to is still alive.
    DeviceCapability capability;
    DeviceSendCardParas paras;
};

} // namespace

// QtTest runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row, and initTestCase runs once
// before all of them. A test defined below but not declared here as a slot would not run.
class tst_krelay_tools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void frameHeights_data();
    void frameHeights();
    void dragMovesOnlyWithTheLeftButton();
    void mirrorBytes_data();
    void mirrorBytes();
    void mirrorDecode();
    void firmwareTexts();
    void packageInfo_data();
    void packageInfo();
    void moduleIds_data();
    void moduleIds();
    void selfTestCatalogue();
    void thresholdRules();
    void backupProgress();
    void restoreProgress();
    void restoreFiles_data();
    void restoreFiles();
    void selfTestDialogStoresThePattern();
    void selfTestSimpleMode();
    void selfTestReopenedShowsTheDevicesPattern();
    void thresholdDialogKeepsEditsUntilConfirm();
    void mirrorDialogSixPorts();
    void fnKeyDialog();
    void sourceDialogRows();
    void backupAndRestoreDialogs();
    void backupSaveOnAFullDiskKeepsBothFiles();
    void restoreSaysWhyItRefusesTheFile_data();
    void restoreSaysWhyItRefusesTheFile();
};

void tst_krelay_tools::initTestCase()
{
    // Process-wide state, so it is set once here and holds for every dialog the later tests open.
    KRelayGlobals::setOnline(true);
}

void tst_krelay_tools::frameHeights_data()
{
    // The enum travels as an int, so it needs no metatype declaration to be stored in a table
    // column; frameHeights casts it back.
    QTest::addColumn<int>("dialog");
    QTest::addColumn<int>("title");
    QTest::addColumn<int>("body");
    QTest::addColumn<int>("bottom");
    QTest::newRow("threshold 260") << int(Dialog::Threshold) << 28 << 202 << 57;
    QTest::newRow("mirror 280") << int(Dialog::MirrorFlip) << 31 << 217 << 62;
    QTest::newRow("firmware 275") << int(Dialog::Firmware) << 34 << 137 << 68;
    QTest::newRow("fn 275") << int(Dialog::FnKeys) << 34 << 206 << 68;
    QTest::newRow("source 500") << int(Dialog::Source) << 38 << 384 << 76;
    QTest::newRow("test 400") << int(Dialog::Test) << 40 << 291 << 65;
    QTest::newRow("restore") << int(Dialog::Restore) << 32 << 179 << 50;
    // The backup dialog is the one row with a title height of 0. The body must still come out as
    // 160 and not absorb or lose a title bar.
    QTest::newRow("backup") << int(Dialog::Backup) << 0 << 160 << 51;
}

void tst_krelay_tools::frameHeights()
{
    QFETCH(int, dialog);
    const FrameSpec& spec = frameSpec(Dialog(dialog));
    // QTEST compares with the column of that name in the current row, so the strings here must
    // match those in frameHeights_data.
    QTEST(titleBarHeight(spec), "title");
    QTEST(bodyHeight(spec), "body");
    QTEST(bottomBarHeight(spec), "bottom");
}

// Feeds the dialog hand-made mouse events and checks its position after them. The right button
// must not start a drag, the left one must, and the release must end it.
void tst_krelay_tools::dragMovesOnlyWithTheLeftButton()
{
    BrowseThresholdWidget dialog;
    dialog.move(100, 100);
    // The grab point is measured from the frame's corner, the same corner the later comparisons
    // use, so the expected numbers hold whether or not the platform adds a frame.
    const QPoint start = dialog.frameGeometry().topLeft();
    auto send = [&dialog](QEvent::Type type, const QPoint& global, Qt::MouseButton button, Qt::MouseButtons held) {
        // The local position is worked out anew for each event, because the dialog may have moved
        // since the last one. sendEvent delivers synchronously, so the position can be checked on
        // the next line without running the event loop.
        QMouseEvent event(type, dialog.mapFromGlobal(global), global, button, held, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &event);
    };
    send(QEvent::MouseButtonPress, start + QPoint(10, 5), Qt::RightButton, Qt::RightButton);
    // A move event has no button of its own; what is held down comes in the last argument. A
    // dialog that looked just for a held button, whichever it is, would move here.
    send(QEvent::MouseMove, QPoint(300, 200), Qt::NoButton, Qt::RightButton);
    QCOMPARE(dialog.pos(), QPoint(100, 100));
    send(QEvent::MouseButtonRelease, QPoint(300, 200), Qt::RightButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, start + QPoint(10, 5), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(300, 200), Qt::NoButton, Qt::LeftButton);
    // The point grabbed stays under the cursor: it was 10 right and 5 down of the corner, so with
    // the cursor at (300, 200) the corner is at (300 - 10, 200 - 5) = (290, 195).
    QCOMPARE(dialog.frameGeometry().topLeft(), QPoint(290, 195));
    send(QEvent::MouseButtonRelease, QPoint(300, 200), Qt::LeftButton, Qt::NoButton);
    // With the button released the cursor goes on to (400, 400) and the dialog stays. A grab left
    // active after the release would carry it to (390, 395).
    send(QEvent::MouseMove, QPoint(400, 400), Qt::NoButton, Qt::NoButton);
    QCOMPARE(dialog.frameGeometry().topLeft(), QPoint(290, 195));
}

void tst_krelay_tools::mirrorBytes_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    // Each port takes two bits, ports 1 to 3 in the low byte from bit 0 up and ports 4 to 6
    // likewise in the high byte. The top two bits are set in both, which is the base of 192. Codes
    // 3, 0, 2 give 192 + 3 + 0 * 4 + 2 * 16 = 227, and three zeros leave the high byte at 192.
    QTest::newRow("six ports LR, -, TB") << QList<int>{3, 0, 2, 0, 0, 0} << 227 << 192;
    // Port 4 starts the second byte, so its code 2 adds 2 and not 2 * 64: 192 + 2 = 194. The list
    // may be shorter than six; the ports left out count as 0.
    QTest::newRow("four ports, port 4 TB") << QList<int>{0, 0, 0, 2} << 192 << 194;
    QTest::newRow("all LR") << QList<int>{3, 3, 3, 3, 3, 3} << 255 << 255;
    // 192 + 2 + 2 * 4 + 2 * 16 = 234, the same byte allPortsByte(90) gives in mirrorDecode.
    QTest::newRow("all TB") << QList<int>{2, 2, 2, 2, 2, 2} << 234 << 234;
    QTest::newRow("no port") << QList<int>{} << 192 << 192;
    QTest::newRow("one port LR") << QList<int>{3} << 195 << 192;
    // Two bits can hold a 1, but it is no valid choice, so it is written as 0. Stored as it is,
    // the pair would give 192 + 1 + 4 = 197.
    QTest::newRow("code 1 counts as unchanged") << QList<int>{1, 1} << 192 << 192;
    // Codes seven and eight have no bits left in the two bytes. They must be dropped and not spill
    // into the top two bits or back into port 1.
    QTest::newRow("rows past six are not stored") << QList<int>{0, 0, 0, 0, 0, 0, 3, 3} << 192 << 192;
}

void tst_krelay_tools::mirrorBytes()
{
    QFETCH(QList<int>, codes);
    const QPair<unsigned char, unsigned char> bytes = encodeMirror(codes);
    QTEST(int(bytes.first), "low");
    QTEST(int(bytes.second), "high");
}

void tst_krelay_tools::mirrorDecode()
{
    // 227 - 192 = 35 = 3 + 0 * 4 + 2 * 16, so ports 1, 2 and 3 read back as 3, 0 and 2, the
    // reverse of the first row of mirrorBytes_data.
    QCOMPARE(decodeMirror(227, 192, 1), 3);
    QCOMPARE(decodeMirror(227, 192, 2), 0);
    QCOMPARE(decodeMirror(227, 192, 3), 2);
    // 193 holds a 1 in port 1's bits, which reads as 0, just as the encoder treats that code.
    QCOMPARE(decodeMirror(193, 192, 1), 0);
    QCOMPARE(decodeMirror(192, 194, 4), 2);
    // Port 7 lies past the two bytes, so the answer is 0 even though all their bits are set.
    QCOMPARE(decodeMirror(255, 255, 7), 0);
    QCOMPARE(int(allPortsByte(89)), 255);
    QCOMPARE(int(allPortsByte(90)), 234);
    QCOMPARE(int(allPortsByte(0)), 192);
    // Port counts are bounded on both sides: 16 gives 6 rows and -1 gives none.
    for (int ports : {0, 1, 4, 5, 6, 16, -1})
        QCOMPARE(mirrorRowCount(ports), qBound(0, ports, 6));
    // The list's order is not the code's order: index 1 is code 3 and index 2 is code 2. Passing
    // an index where a code belongs would turn the first of them into the unused 1. The way back
    // sends that unused code to index 0.
    QCOMPARE(comboIndexToCode(1), 3);
    QCOMPARE(comboIndexToCode(2), 2);
    QCOMPARE(codeToComboIndex(3), 1);
    QCOMPARE(codeToComboIndex(1), 0);
}

void tst_krelay_tools::firmwareTexts()
{
    Kv::NCDEFINE::ST_DATAPROCESS p;
    p.fileCount = 3;
    p.currentFileIndex = 1;
    // The percentage is cut and not rounded, so 45.8 shows as 45. It is padded to three places,
    // which accounts for the second blank before the number.
    p.percent = 45.8;
    // A broadcast addresses no single device, so the text leaves the device number out. The file
    // index counts from 0 and is shown from 1: index 1 of 3 files reads 2/3.
    p.broadcast = true;
    QCOMPARE(progressMessage(p), QStringLiteral("正在升级 当前更新进度：  45% (2/3)"));
    p.fileCount = 2;
    p.currentFileIndex = 0;
    p.percent = 100;
    p.broadcast = false;
    p.deviceIndex = 0;
    QCOMPARE(progressMessage(p), QStringLiteral("正在升级设备： 01 当前更新进度： 100% (1/2)"));
    QCOMPARE(percentText(0), QStringLiteral("  0"));
    QCOMPARE(percentText(9.99), QStringLiteral("  9"));
    // Cutting matters most here: rounded, 99.9 would show 100 while the transfer is still running.
    QCOMPARE(percentText(99.9), QStringLiteral(" 99"));
    QCOMPARE(percentText(100), QStringLiteral("100"));
    // Device numbers are shown from 1 with at least two digits. Index 99 needs three and gets
    // them: 100.
    QCOMPARE(deviceNumberText(0), QStringLiteral("01"));
    QCOMPARE(deviceNumberText(9), QStringLiteral("10"));
    QCOMPARE(deviceNumberText(99), QStringLiteral("100"));
    const Kv::NCDEFINE::load_DeviceBase entry = loadEntry(DeviceBaseInfo(0x1234, QStringLiteral("COM5"), 2, true, 4));
    QCOMPARE(int(entry.deviceIndex), 2);
    QCOMPARE(int(entry.portIndex), 4);
    // DeviceBaseInfo is given no such value here; loadEntry sets it itself. The other fields are
    // carried over from the arguments: device 2, port 4, COM5 and model 0x1234.
    QCOMPARE(int(entry.scannerIndex), 0xFFFF);
    QCOMPARE(entry.commPortName, QStringLiteral("COM5"));
    QCOMPARE(entry.modelId, 0x1234);
}

void tst_krelay_tools::packageInfo_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("moduleId");
    // The folder holds a decoy that sorts before Config.xml and has the module id 9. Reading 1234
    // shows that the file is chosen by its name and not by being the first XML file.
    QTest::newRow("a.xml beside Config.xml") << "a.xml" << int(PackageInfo::Status::Ok) << "1.2" << "1234";
    QTest::newRow("Package.XML only") << "upper" << int(PackageInfo::Status::NoDescription) << "" << "";
    QTest::newRow("Version before ModuleID") << "order" << int(PackageInfo::Status::Ok) << "1.2" << "1234";
    // The module id that was found is still handed out beside the status, unlike the rows after
    // this one, where both texts stay empty.
    QTest::newRow("no Version") << "noversion" << int(PackageInfo::Status::NoVersion) << "" << "1234";
    QTest::newRow("linked out of the folder") << "link" << int(PackageInfo::Status::Unsafe) << "" << "";
    QTest::newRow("100 MB") << "large" << int(PackageInfo::Status::TooLarge) << "" << "";
    QTest::newRow("nested 10000 deep") << "deep" << int(PackageInfo::Status::Unreadable) << "" << "";
    QTest::newRow("no folder") << "none" << int(PackageInfo::Status::NoFolder) << "" << "";
    QTest::newRow("empty path") << "empty" << int(PackageInfo::Status::NoFolder) << "" << "";
}

// Builds the folder named by the row inside a temporary directory, reads it and compares the
// status with both texts. The rows "none" and "empty" build nothing more and just change the path
// that is read.
void tst_krelay_tools::packageInfo()
{
    QFETCH(QString, layout);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("package"));
    QVERIFY(QDir().mkpath(folder));
    const QString config = folder + QStringLiteral("/Config.xml");
    if (layout == QLatin1String("a.xml")) {
        QVERIFY(writeText(folder + QStringLiteral("/a.xml"), "<DataPackage><ModuleID>9</ModuleID></DataPackage>"));
        QVERIFY(writeText(config, description(QStringLiteral("1234"), QStringLiteral("1.2"))));
    } else if (layout == QLatin1String("upper")) {
        QVERIFY(writeText(folder + QStringLiteral("/Package.XML"), description(QStringLiteral("1234"), "1.2")));
    } else if (layout == QLatin1String("order")) {
        QVERIFY(writeText(config, description(QStringLiteral("1234"), QStringLiteral("1.2"), true)));
    } else if (layout == QLatin1String("noversion")) {
        QVERIFY(writeText(config, "<DataPackage><ModuleID>1234</ModuleID></DataPackage>"));
    } else if (layout == QLatin1String("link")) {
        // The target is well formed and holds both values, so the refusal can come from nothing
        // but the link leading out of the package folder.
        const QString outside = dir.filePath(QStringLiteral("elsewhere.xml"));
        QVERIFY(writeText(outside, description(QStringLiteral("1234"), QStringLiteral("1.2"))));
        QVERIFY(QFile::link(outside, config));
    } else if (layout == QLatin1String("large")) {
        QFile f(config);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // resize sets the length without writing the content, so the row costs little time, and on
        // most file systems little space, while the reader sees the full size.
        QVERIFY(f.resize(100LL * 1024 * 1024));
    } else if (layout == QLatin1String("deep")) {
        // A Version stands before the nesting, yet the row expects an empty one: what was read
        // before the parser gave up must not be handed out.
        QByteArray xml = "<DataPackage><Version>1</Version>";
        xml += QByteArray("<a>").repeated(10000) + QByteArray("</a>").repeated(10000) + "</DataPackage>";
        QVERIFY(writeText(config, xml));
    }
    // "missing" is a path that was not created, and the null QString stands for no path chosen.
    // Both must end as NoFolder; an empty path must not be taken for the current directory.
    const QString path = layout == QLatin1String("none")    ? dir.filePath(QStringLiteral("missing"))
                         : layout == QLatin1String("empty") ? QString()
                                                            : folder;
    const PackageInfo info = readPackageInfo(path);
    QTEST(int(info.status), "status");
    QTEST(info.version, "version");
    QTEST(info.moduleId, "moduleId");
}

void tst_krelay_tools::moduleIds_data()
{
    QTest::addColumn<QString>("moduleId");
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("match");
    // The id is hexadecimal text without a prefix. 4660 in the next row is the decimal form of
    // 0x1234 and must not match.
    QTest::newRow("1234 is 0x1234") << "1234" << 0x1234 << true;
    QTest::newRow("4660 is not 0x1234") << "4660" << 0x1234 << false;
    QTest::newRow("AB is 0xAB") << "AB" << 0xAB << true;
    QTest::newRow("0 is not 0xAB") << "0" << 0xAB << false;
    // A failed number conversion in Qt returns 0, so model 0 is the one that a bad text could
    // match by accident. This row and the empty one make sure that the failure itself is looked
    // at.
    QTest::newRow("text is no id") << "ZZ" << 0 << false;
    QTest::newRow("empty") << "" << 0 << false;
}

void tst_krelay_tools::moduleIds()
{
    QFETCH(QString, moduleId);
    QFETCH(int, model);
    QTEST(moduleIdMatches(moduleId, model), "match");
}

void tst_krelay_tools::selfTestCatalogue()
{
    SelfTestCfg cfg;
    // The other flags are left as the constructor sets them. Red and white fall into type 0 and
    // the grid into type 2, so type 1 must not be offered at all.
    cfg.IsSupportRed = cfg.IsSupportWhite = cfg.IsSupportGrid = true;
    // The inner parentheses keep the comma inside the braces from splitting the macro's argument.
    // The single-element list further down does without them.
    QCOMPARE(offeredTypes(&cfg), (QList<int>{0, 2}));
    QList<int> codes;
    for (const TestPattern& p : offeredPatterns(&cfg, 0))
        codes << p.code;
    // Codes are not positions: white is second in the list but has code 4.
    QCOMPARE(codes, (QList<int>{1, 4}));
    QCOMPARE(offeredPatterns(&cfg, 2).size(), 1);
    QCOMPARE(offeredPatterns(&cfg, 2).first().code, 204);
    SelfTestCfg lines;
    lines.IsSupportLine_V = true;
    QCOMPARE(offeredPatterns(&lines, 2).first().code, 200);
    lines.IsSupportLine_V = false;
    lines.IsSupportLine_H = true;
    QCOMPARE(offeredPatterns(&lines, 2).first().code, 201);
    SelfTestCfg lock;
    lock.IsSupportlock = true;
    QCOMPARE(offeredTypes(&lock), QList<int>{3});
    QCOMPARE(offeredPatterns(&lock, 3).first().code, 300);
    // Pins the size of the table, so a pattern added or dropped has to be changed here on purpose.
    QCOMPARE(patternTable().size(), 23);
    QStringList names;
    QList<int> modes;
    for (const SimpleScreen& s : simpleCatalogue()) {
        names << QString::fromUtf8(s.name);
        modes << s.code;
    }
    QCOMPARE(names.join(QLatin1Char(',')), QStringLiteral("红色,绿色,蓝色,白色,横线,竖线,斜扫,256灰度,老化,预存画面显示"));
    // The codes run from 2 to 10 and then jump to 16, so a picture's code cannot be computed from
    // its index. Names and codes must stay in step, as the dialog shows the one and stores the
    // other.
    QCOMPARE(modes, (QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 16}));
    // Values out of range go to the nearest limit: a spacing of 9 becomes 7, a brightness of 5
    // becomes 3 and a speed of -1 becomes 0.
    QCOMPARE(clampParam(TestParam::Spacing, 9), 7);
    QCOMPARE(clampParam(TestParam::Brightness, 5), 3);
    QCOMPARE(clampParam(TestParam::Speed, -1), 0);
}

// thresholdRefusal takes the four texts, then the minimum and maximum temperature and the minimum
// and maximum voltage. It returns the message to show, or null when the values may be stored.
void tst_krelay_tools::thresholdRules()
{
    const QString t = QStringLiteral("1");
    QCOMPARE(QString::fromUtf8(thresholdRefusal(t, t, t, t, 50, 40, 4, 5)), QStringLiteral("温度的最小值不能超过最大值！"));
    QCOMPARE(QString::fromUtf8(thresholdRefusal(t, t, t, t, 10, 40, 6, 5)), QStringLiteral("电压的最小值不能超过最大值！"));
    // Two texts are empty and one message comes back: the checks stop at the first refusal, here
    // the one for the temperature's minimum.
    QCOMPARE(QString::fromUtf8(thresholdRefusal(QString(), QString(), t, t, 10, 40, 4, 5)),
             QStringLiteral("温度的最小值不能为空！"));
    // Equal limits are allowed; only a minimum above its maximum is refused.
    QVERIFY(!thresholdRefusal(t, t, t, t, 40, 40, 5, 5));
    // Temperatures are cut toward zero and then held within -20 to 85. So -5.9 shows as -5, where
    // rounding down would give -6, and -30.5 ends at -20.
    QCOMPARE(shownTemperature(85.7), 85);
    QCOMPARE(shownTemperature(100), 85);
    QCOMPARE(shownTemperature(-30.5), -20);
    QCOMPARE(shownTemperature(-5.9), -5);
    // Voltages are rounded to two decimals first and then held within 3.5 to 7.5.
    QCOMPARE(shownVoltage(4.456), 4.46);
    QCOMPARE(shownVoltage(3.456), 3.5); // rounded to 3.46, which is below the box's range
    QCOMPARE(shownVoltage(2.0), 3.5);
    QCOMPARE(shownVoltage(9.0), 7.5);
}

// nextBackupView makes the next view from the last one and the text of a progress report. A test
// can therefore build any earlier state by nesting calls, with no dialog or device.
void tst_krelay_tools::backupProgress()
{
    using State = BackupView::State;
    BackupView v = nextBackupView(BackupView(), QStringLiteral("37"));
    QCOMPARE(v.bar, 37);
    QCOMPARE(v.percent, QStringLiteral("37%"));
    QVERIFY(!v.saveEnabled && !v.cancelShown);
    QCOMPARE(v.state, State::Running);
    v = nextBackupView(BackupView(), QStringLiteral("100"));
    QCOMPARE(v.state, State::Complete);
    QVERIFY(v.saveEnabled && v.cancelShown);
    // The failure keeps the last progress, 60, on the bar. Save stays disabled and Cancel appears,
    // so the dialog can be left.
    v = nextBackupView(nextBackupView(BackupView(), QStringLiteral("60")), QStringLiteral("-1"));
    QCOMPARE(v.state, State::Failed);
    QCOMPARE(v.bar, 60);
    QCOMPARE(v.percent, QStringLiteral("60%"));
    QVERIFY(!v.saveEnabled && v.cancelShown);
    // Text that is no number sets the bar to 0 but is still shown as it came, with the percent
    // sign after it.
    v = nextBackupView(nextBackupView(BackupView(), QStringLiteral("20")), QStringLiteral("abc"));
    QCOMPARE(v.bar, 0);
    QCOMPARE(v.percent, QStringLiteral("abc%"));
    // 150 is a number but lies outside the bar's range, so the bar keeps 20 while the text
    // changes. Save stays disabled: it takes exactly 100, not merely something at or above it.
    v = nextBackupView(nextBackupView(BackupView(), QStringLiteral("20")), QStringLiteral("150"));
    QCOMPARE(v.bar, 20);
    QCOMPARE(v.percent, QStringLiteral("150%"));
    QVERIFY(!v.saveEnabled);
    // The index counts from 0 and the name from 1.
    QCOMPARE(proposedBackupName(0), QStringLiteral("CorvaPX_1"));
    QCOMPARE(proposedBackupName(3), QStringLiteral("CorvaPX_4"));
}

void tst_krelay_tools::restoreProgress()
{
    using State = RestoreView::State;
    RestoreView v = nextRestoreView(RestoreView(), QStringLiteral("40"));
    QCOMPARE(v.bar, 40);
    QCOMPARE(v.percent, QStringLiteral("40%"));
    // "finish" ends the transfer but not the restore. The view turns busy and keeps 80% until a
    // later 100 reports completion.
    v = nextRestoreView(nextRestoreView(RestoreView(), QStringLiteral("80")), QStringLiteral("finish"));
    QCOMPARE(v.state, State::Writing);
    QVERIFY(v.busy);
    QCOMPARE(v.percent, QStringLiteral("80%"));
    v = nextRestoreView(v, QStringLiteral("100"));
    QCOMPARE(v.state, State::Complete);
    QVERIFY(!v.busy && v.okShown);
    QCOMPARE(v.bar, 100);
    // The word is matched with its case. "Finish" is ordinary text that is no number, so the bar
    // falls to 0 and the word itself is shown.
    v = nextRestoreView(RestoreView(), QStringLiteral("Finish"));
    QCOMPARE(v.bar, 0);
    QCOMPARE(v.percent, QStringLiteral("Finish%"));
    v = nextRestoreView(nextRestoreView(RestoreView(), QStringLiteral("30")), QStringLiteral("-1"));
    QCOMPARE(v.state, State::Failed);
    QCOMPARE(v.bar, 30);
    QVERIFY(v.okShown);
}

void tst_krelay_tools::restoreFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");
    QTest::newRow("whole") << "whole" << int(RestoreFileError::None);
    // The file loses its last 10 bytes. The next row is complete but built for model 0x6116, while
    // the reader asks for 0x6105; both end as the same error.
    QTest::newRow("truncated") << "truncated" << int(RestoreFileError::Broken);
    QTest::newRow("another model") << "model" << int(RestoreFileError::Broken);
    QTest::newRow("1 GiB") << "huge" << int(RestoreFileError::TooLarge);
    QTest::newRow("missing") << "missing" << int(RestoreFileError::Unreadable);
    QTest::newRow("FIFO") << "fifo" << int(RestoreFileError::Unreadable);
    // Neither a FIFO nor a device has an end that can be relied on, so both must be refused as
    // unreadable. /dev/zero would go on delivering bytes for as long as it is read.
    QTest::newRow("link to /dev/zero") << "zero" << int(RestoreFileError::Unreadable);
}

void tst_krelay_tools::restoreFiles()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("CorvaPX_1.pbk"));
    // A valid file for model 0x6105 with a 600-byte block and one 16-byte record. The rows for a
    // whole and a truncated file both start from it.
    const QByteArray good = KRelayPbk::build(0x6105, QByteArray(600, '\x01'), {{0x02000000, QByteArray(16, '\x02')}});
    if (kind == QLatin1String("whole"))
        QVERIFY(writeText(path, good));
    else if (kind == QLatin1String("truncated"))
        QVERIFY(writeText(path, good.left(good.size() - 10)));
    else if (kind == QLatin1String("model"))
        QVERIFY(writeText(path, KRelayPbk::build(0x6116, QByteArray(600, '\x01'), {})));
    else if (kind == QLatin1String("huge")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Sets the length without writing a gigabyte, so the refusal can be tested quickly.
        QVERIFY(f.resize(1024LL * 1024 * 1024));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    }
    // The read runs beside the test: one stuck in the FIFO's open has no
    // result within the bound, and the rescue, later, lets it come back.
    constexpr int Bound = 30000;
    std::unique_ptr<FifoRescue> rescue;
    // Set for 60 seconds, twice the bound, so it cannot help a stuck read to finish in time and
    // hide the failure.
    if (kind == QLatin1String("fifo"))
        rescue = std::make_unique<FifoRescue>(path, 2 * Bound);
    QByteArray bytes;
    RestoreFileError error = RestoreFileError::None;
    // Atomic because the test polls it while the reader runs. error and bytes are plain variables
    // and are looked at after the join, when the thread can no longer write them.
    std::atomic<bool> done{false};
    std::thread reader([&] {
        error = readRestoreFile(path, 0x6105, &bytes);
        done = true;
    });
    const bool ended = QTest::qWaitFor([&done] { return done.load(); }, Bound);
    // The join comes before the first check. A failed QVERIFY returns from the function, and
    // destroying a std::thread that is still joinable ends the whole program. The rescue is kept
    // until after the join, as a stuck read needs it to come back.
    reader.join();
    rescue.reset();
    QVERIFY(ended);
    QTEST(int(error), "error");
    // On an error the caller's buffer must be empty, so a rejected file cannot be half used.
    if (kind == QLatin1String("whole"))
        QCOMPARE(bytes, good);
    else
        QVERIFY(bytes.isEmpty());
}

void tst_krelay_tools::selfTestDialogStoresThePattern()
{
    Device device;
    // This flag selects the full dialog, 400 high with a list of types. Without it the dialog
    // opens in the simple mode tested next, which is 300 high.
    device.capability.IsSupport0220Address = true;
    SelfTestCfg* cfg = device.capability.m_selfTestCfg;
    cfg->IsSupportRed = cfg->IsSupportWhite = cfg->IsSupportGrid = true;
    cfg->Brightness = 2;
    // Above the limit of 7 on purpose; the reset further down must bring it within range.
    cfg->Spacing = 9;
    cfg->Speed = 1;
    BrowseTestWidget dialog;
    dialog.updateLanguage();
    dialog.setCurrentDevice(&device.capability, &device.paras);
    QCOMPARE(dialog.size(), QSize(450, 400));
    QCOMPARE(dialog.testTypeList()->count(), 2);
    QVERIFY(dialog.parameterPanel()->isHidden());
    QCOMPARE(dialog.pictureList()->count(), 2);
    dialog.pictureList()->setCurrentIndex(1);
    dialog.slot_confirmBtnClicked();
    QCOMPARE(device.paras.getSelfTestParas()->getTestType(), 0);
    // The second picture is white. Its code 4 is stored, not its index 1.
    QCOMPARE(device.paras.getSelfTestParas()->getTestPicture(), 4);
    dialog.testTypeList()->setCurrentIndex(1);
    // Choosing another type refills the picture list: of type 2 this device offers just the grid.
    QCOMPARE(dialog.pictureList()->count(), 1);
    dialog.slot_confirmBtnClicked();
    QCOMPARE(device.paras.getSelfTestParas()->getTestType(), 2);
    QCOMPARE(device.paras.getSelfTestParas()->getTestPicture(), 204);
    // The record holds the catalogue code 204, and getDevicePicture gives 4 for it.
    QCOMPARE(device.paras.getSelfTestParas()->getDevicePicture(), 4);
    // The reset takes the values from the device's configuration, within the limits: 2 and 1 as
    // they are, and 9 as 7.
    dialog.slot_resetSelfTestPara();
    QCOMPARE(dialog.spinBox(TestParam::Brightness)->value(), 2);
    QCOMPARE(dialog.spinBox(TestParam::Spacing)->value(), 7);
    QCOMPARE(dialog.slider(TestParam::Speed)->value(), 1);

    // A device that offers no picture writes nothing undefined.
    Device bare;
    bare.capability.IsSupport0220Address = true;
    // Set before the dialog opens, so the comparison does not depend on the record's own default.
    // With an empty picture list there is no code to store when the dialog is confirmed.
    bare.paras.getSelfTestParas()->setTestPicture(0);
    BrowseTestWidget empty;
    empty.setCurrentDevice(&bare.capability, &bare.paras);
    empty.slot_confirmBtnClicked();
    QCOMPARE(bare.paras.getSelfTestParas()->getTestPicture(), 0);
}

void tst_krelay_tools::selfTestSimpleMode()
{
    Device device;
    BrowseTestWidget dialog;
    dialog.updateLanguage();
    dialog.setCurrentDevice(&device.capability, &device.paras);
    QCOMPARE(dialog.size(), QSize(450, 300));
    QCOMPARE(dialog.pictureList()->count(), 10);
    QCOMPARE(dialog.pictureList()->currentIndex(), 0); // 255: nothing chosen yet
    dialog.pictureList()->setCurrentIndex(8);
    dialog.slot_confirmBtnClicked();
    // Index 8 is the ninth entry of the simple catalogue, code 10. This mode stores into its own
    // record, not the one used by the full dialog.
    QCOMPARE(device.paras.getSelfTestParasPrylOther()->getTestPicture(), 10);
    // The other direction: code 8 is the seventh entry, so a second dialog must select index 6 and
    // show its name.
    device.paras.getSelfTestParasPrylOther()->setTestPicture(8);
    BrowseTestWidget again;
    again.setCurrentDevice(&device.capability, &device.paras);
    QCOMPARE(again.pictureList()->getItemText(again.pictureList()->currentIndex()), QStringLiteral("斜扫"));
}

// Opened again, the dialog shows the pattern the device holds (as the
// device read put it into the record), not the first of the list; the
// normal display ends the test and closes the dialog.
void tst_krelay_tools::selfTestReopenedShowsTheDevicesPattern()
{
    Device device;
    device.capability.IsSupport0220Address = true;
    SelfTestCfg* cfg = device.capability.m_selfTestCfg;
    cfg->IsSupportBlack = cfg->IsSupportRed = cfg->IsSupportWhite = cfg->IsSupportGrid = true;
    // As the device read decodes a white test picture.
    device.paras.getSelfTestParas()->setTestType(0);
    device.paras.getSelfTestParas()->setTestPicture(4);
    const auto shown = [](BrowseTestWidget& dialog) {
        return dialog.pictureList()->getItemText(dialog.pictureList()->currentIndex());
    };
    {
        // The block destroys this dialog before the next one is opened, so the choice can reach
        // the second dialog through the device's record alone.
        BrowseTestWidget dialog;
        dialog.updateLanguage();
        dialog.setCurrentDevice(&device.capability, &device.paras);
        dialog.show();
        QCOMPARE(dialog.pictureList()->count(), 3);
        QCOMPARE(shown(dialog), QStringLiteral("白色"));
        // The grid's group, confirmed.
        dialog.testTypeList()->setCurrentIndex(1);
        dialog.slot_confirmBtnClicked();
    }
    BrowseTestWidget again;
    again.updateLanguage();
    again.setCurrentDevice(&device.capability, &device.paras);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    // Both lists have to follow the record: the type first, as it decides which pictures are
    // listed, and then the picture.
    QCOMPARE(again.testTypeList()->currentText(), QStringLiteral("网格"));
    QCOMPARE(shown(again), QStringLiteral("横竖线交叉"));

    PushButtonEx* normal = nullptr;
    // The dialog has no accessor used here for this button, so it is found by its caption. That is
    // why updateLanguage has to run first.
    for (PushButtonEx* button : again.findChildren<PushButtonEx*>()) {
        if (button->text() == QStringLiteral("正常显示"))
            normal = button;
    }
    QVERIFY(normal);
    QTest::mouseClick(normal, Qt::LeftButton);
    // Waits with the event loop running, so the test holds whether the dialog closes within the
    // click or a little later.
    QTRY_VERIFY(!again.isVisible());
    QCOMPARE(device.paras.getControlParas()->getDisplayMode(), 0);
}

void tst_krelay_tools::thresholdDialogKeepsEditsUntilConfirm()
{
    Device device;
    device.capability.m_monitorProperty->Temperature = true;
    device.capability.m_monitorProperty->Voltage = false;
    thresholdParas* record = device.paras.getThresholdParas();
    record->setTemperatureUpperLimit(85.7);
    // Rounded, this is 3.46, below what the voltage box can show. It would come back as 3.5 if the
    // dialog wrote its boxes to the record.
    record->setVoltageLowerLimit(3.456);
    {
        Boxes boxes;
        BrowseThresholdWidget dialog;
        dialog.setCurrentDevice(&device.capability, &device.paras);
        QCOMPARE(dialog.maxTemperatureBox()->value(), 85);
        QCOMPARE(record->getTemperatureUpperLimit(), 85.7); // opening writes nothing back
        // The boxes do not limit each other, so a minimum of 50 above a maximum of 40 can be
        // entered; the check comes with the confirmation.
        dialog.minTemperatureBox()->setValue(50);
        dialog.maxTemperatureBox()->setValue(40);
        dialog.slot_confirmBtnClicked();
        QVERIFY(boxes.saw(QStringLiteral("温度的最小值不能超过最大值！")));
        // The refusal leaves the record's own starting value in place, and the result of 0 on the
        // next line shows that the dialog was not accepted.
        QCOMPARE(record->getTemperatureLowerLimit(), -20.0);
        QCOMPARE(dialog.result(), 0);
        dialog.maxTemperatureBox()->setValue(60);
        // These edits are valid but belong to a quantity the model does not monitor, so they must
        // not be stored.
        dialog.minVoltageBox()->setValue(6.0);
        dialog.maxVoltageBox()->setValue(7.0);
        dialog.slot_confirmBtnClicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(record->getTemperatureLowerLimit(), 50.0);
        QCOMPARE(record->getTemperatureUpperLimit(), 60.0);
        QCOMPARE(record->getVoltageLowerLimit(), 3.456); // a temperature-only model
    }
    BrowseThresholdWidget cancelled;
    cancelled.setCurrentDevice(&device.capability, &device.paras);
    cancelled.minTemperatureBox()->setValue(10);
    cancelled.close();
    QCOMPARE(record->getTemperatureLowerLimit(), 50.0);
    // Without a device "确定" does nothing and the dialog stays.
    BrowseThresholdWidget none;
    none.setCurrentDevice(nullptr, nullptr);
    none.slot_confirmBtnClicked();
    QCOMPARE(none.result(), 0);
}

void tst_krelay_tools::mirrorDialogSixPorts()
{
    Device device(0x6105, 16);
    // 227 means code 3 for port 1 and code 2 for port 3, shown as list indexes 1 and 2.
    device.paras.getMirrorFlipParas()->setMirroVal1_3(227);
    BrowseMirrorFlipWidget dialog;
    dialog.retranslateUi();
    dialog.setDeviceParas(&device.capability, &device.paras);
    MirrorCustomPort* custom = dialog.customPortWidget();
    // The device reports 16 ports, but the record has room for six.
    QCOMPARE(custom->rowsInUse(), 6);
    QCOMPARE(custom->rowComboBox(1)->currentIndex(), 1);
    QCOMPARE(custom->rowComboBox(3)->currentIndex(), 2);
    custom->rowComboBox(3)->setCurrentIndex(0);
    custom->rowComboBox(4)->setCurrentIndex(2);
    dialog.slot_confirmBtn();
    // Port 3 went back to unchanged, which leaves 192 + 3 = 195. Port 4 was set to code 2, which
    // gives 192 + 2 = 194.
    QCOMPARE(int(device.paras.getMirrorFlipParas()->getMirroVal1_3()), 195);
    QCOMPARE(int(device.paras.getMirrorFlipParas()->getMirroVal4_6()), 194);

    Device few(0x6105, 0);
    BrowseMirrorFlipWidget none;
    none.setDeviceParas(&few.capability, &few.paras);
    QCOMPARE(none.customPortWidget()->rowsInUse(), 0);
    QCOMPARE(none.customPortWidget()->rowsFrame()->height(), 0);
    none.slot_confirmBtn();
    // With no rows at all, confirming must still store a valid byte, and that is the bare base of
    // 192.
    QCOMPARE(int(few.paras.getMirrorFlipParas()->getMirroVal4_6()), 192);

    Device all;
    BrowseMirrorFlipWidget allPorts;
    allPorts.setDeviceParas(&all.capability, &all.paras);
    allPorts.slot_allFlipBtn();
    // Index 2 is code 2 for every port: 192 + 2 + 8 + 32 = 234. The rows of the custom page must
    // follow, so both pages show the same state.
    allPorts.allPortWidget()->comboBox()->setCurrentIndex(2);
    allPorts.slot_confirmBtn();
    QCOMPARE(int(all.paras.getMirrorFlipParas()->getMirroVal1_3()), 234);
    QCOMPARE(allPorts.customPortWidget()->rowComboBox(1)->currentIndex(), 2);

    Boxes boxes;
    Device delayed;
    // A zero delay that is switched on rules out mirroring, so the confirmation is answered with a
    // message and the dialog stays open.
    delayed.paras.getSystemParas()->setZeroDelay(120);
    BrowseMirrorFlipWidget refused;
    refused.setDeviceParas(&delayed.capability, &delayed.paras);
    refused.slot_confirmBtn();
    QVERIFY(boxes.saw(QStringLiteral("零帧延迟已开启！")));
    QCOMPARE(refused.result(), 0);
}

void tst_krelay_tools::fnKeyDialog()
{
    Device device;
    BrowseFnKeysWidget dialog;
    // Without a device no button is checked, which reads as 0.
    QCOMPARE(dialog.checkedCode(), 0);
    device.paras.getFnParas()->setFnFunction(3);
    dialog.setCurrentDevice(&device.paras);
    QCOMPARE(dialog.checkedCode(), 3);
    dialog.choiceButton(1)->setChecked(true);
    dialog.slot_confirmClicked();
    QCOMPARE(device.paras.getFnParas()->getFnFunction(), 1);
    dialog.choiceButton(2)->setChecked(true);
    dialog.close();
    // The next run shows the device's stored code, not the cancelled choice.
    dialog.setCurrentDevice(&device.paras);
    QCOMPARE(dialog.checkedCode(), 1);
}

void tst_krelay_tools::sourceDialogRows()
{
    Device device;
    device.capability.m_inputProperty->IsSupportHotBack = true;
    // Inserted out of order on purpose: the rows must come out sorted by code, with IN1 first.
    for (int code : {3, 1, 2}) {
        VideoSourceInput input;
        input.name = QStringLiteral("IN%1").arg(code);
        device.capability.m_videoSourceInputs.insert(code, input);
    }
    Boxes boxes;
    BrowseSourceWidget dialog;
    dialog.setDeviceData(&device.capability, &device.paras);
    QCOMPARE(dialog.rows().size(), 3);
    QCOMPARE(dialog.rows().first()->inputName(), QStringLiteral("IN1"));
    for (SourceBackupRow* row : dialog.rows())
        QCOMPARE(row->backup(), -1); // nobody chose a backup yet
    // 55 for each of the three inputs and 55 more, 220 in all. With no inputs the frame is 0 high,
    // as the end of this test checks.
    QCOMPARE(dialog.rowsFrame()->height(), 55 * 4);
    dialog.slot_confirmBtnClicked();
    QVERIFY(device.paras.getSourceParas()->getBackupSources().isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    QVERIFY(dialog.rows().at(0)->setBackup(3));
    QVERIFY(boxes.shown.isEmpty());
    // Input 3 now backs up both 1 and 2. That is allowed, so setBackup still returns true, but the
    // user is told.
    QVERIFY(dialog.rows().at(1)->setBackup(3));
    QVERIFY(boxes.saw(QStringLiteral("该源已备份！")));
    dialog.rows().at(2)->setBackup(3); // backs itself up
    // The earlier confirmation left Accepted in the result. It is cleared so that a refused
    // confirmation can be told from that one.
    dialog.setResult(0);
    dialog.slot_confirmBtnClicked();
    QCOMPARE(dialog.result(), 0);
    dialog.rows().at(2)->setBackup(-1);
    dialog.slot_confirmBtnClicked();
    const QList<SourceBackup> pairs = device.paras.getSourceParas()->getBackupSources();
    // Rows set to -1 produce no pair, so two remain: 1 with 3, and 2 with 3.
    QCOMPARE(pairs.size(), 2);
    QCOMPARE(pairs.at(0).getFirstSource(), 1);
    QCOMPARE(pairs.at(0).getSecondSource(), 3);

    // Duplicates already stored are told once, while the rows load.
    boxes.shown.clear();
    dialog.setDeviceData(&device.capability, &device.paras);
    // The whole load raises one message, and the duplicate keeps its backup and is not cleared.
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(dialog.rows().at(1)->backup(), 3);

    Device empty;
    BrowseSourceWidget none;
    none.setDeviceData(&empty.capability, &empty.paras);
    QCOMPARE(none.rows().size(), 0);
    QCOMPARE(none.rowsFrame()->height(), 0);
}

void tst_krelay_tools::backupAndRestoreDialogs()
{
    BrowseBackupWidget backup;
    QVERIFY(!backup.saveButton()->isEnabled());
    QVERIFY(backup.cancelButton()->isHidden());
    backup.slot_updateUI(QStringLiteral("37"));
    QCOMPARE(backup.progressBar()->value(), 37);
    QCOMPARE(backup.statusLabel()->text(), QStringLiteral("开始备份数据"));
    backup.slot_updateUI(QStringLiteral("-1"));
    QCOMPARE(backup.statusLabel()->text(), QStringLiteral("备份失败!"));
    QVERIFY(!backup.cancelButton()->isHidden());
    QCOMPARE(backup.progressBar()->value(), 37);

    RestoreDialog progress;
    progress.setRestoreType(2);
    QCOMPARE(progress.statusLabel()->text(), QStringLiteral("正在还原发送卡配置，请稍候"));
    progress.updateProgress(QStringLiteral("80"));
    progress.updateProgress(QStringLiteral("finish"));
    // A QProgressBar whose minimum and maximum are both 0 shows a busy indicator. The 100 that
    // follows has to restore the maximum, or the bar would stay in that state.
    QCOMPARE(progress.progressBar()->maximum(), 0);
    // Busy while the hardware writes: no transfer percentage beside it.
    QCOMPARE(progress.percentLabel()->text(), QString());
    progress.updateProgress(QStringLiteral("100"));
    QCOMPARE(progress.progressBar()->maximum(), 100);
    QCOMPARE(progress.percentLabel()->text(), QStringLiteral("100%"));
    QCOMPARE(progress.statusLabel()->text(), QStringLiteral("还原完成"));
    QVERIFY(!progress.okButton()->isHidden());

    // A broken file is refused with a message and nothing reaches the record.
    Device device;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.pbk"));
    // 300 equal bytes do not make a valid backup file, though the file itself can be read without
    // trouble.
    QVERIFY(writeText(path, QByteArray(300, '\x07')));
    Boxes boxes;
    BrowseRestoreWidget restore;
    restore.setDeviceParas(&device.capability, &device.paras);
    restore.pathEdit()->setText(path);
    restore.slot_restoreBtnClicked();
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY(device.paras.getSystemParas()->restoreFileBytes().isEmpty());
    // The progress dialog must not be created before the file has been accepted.
    QVERIFY(!restore.progressDialog());
}

// "Save" of a finished backup over an earlier ".pbk" on a full disk: the
// failure is shown, the earlier file is byte for byte kept, and the backup
// stays for another try.
void tst_krelay_tools::backupSaveOnAFullDiskKeepsBothFiles()
{
    FullDisk disk;
    QVERIFY(disk.isValid());
    Device device;
    BrowseBackupWidget backup;
    backup.setDeviceParas(&device.capability, &device.paras);
    backup.show();
    // The path comes from a static function and not from the fixture, so the test makes its folder
    // and deletes the file itself at the end.
    const QString temporary = BrowseBackupWidget::temporaryBackupPath();
    QVERIFY(QDir().mkpath(QFileInfo(temporary).path()));
    const QByteArray fresh(20000, '\x5a');
    QVERIFY(writeText(temporary, fresh));
    const QString target = disk.filePath(QStringLiteral("device.pbk"));
    // Length and content both differ from the new backup, so a swapped, shortened or partly
    // overwritten file shows up in the byte comparison.
    const QByteArray earlier(12000, '\x33');
    QVERIFY(writeText(target, earlier));
    const auto previous = ModalSeam::setFileAnswerer([&target](const ModalSeam::FileQuestion&) { return target; });
    Boxes boxes;
    // No backup ran in this dialog, so the button is still disabled, and a click on a disabled
    // button does nothing.
    backup.saveButton()->setEnabled(true);
    // Filled after both files are written and released before they are compared, so the shortage
    // covers just the save itself.
    disk.fill();
    QTest::mouseClick(backup.saveButton(), Qt::LeftButton);
    disk.release();
    ModalSeam::setFileAnswerer(previous);
    QVERIFY2(boxes.saw(QStringLiteral("备份文件保存失败：")), qPrintable(boxes.shown.join(QLatin1Char('/'))));
    QCOMPARE(FullDisk::bytesOf(target), earlier);
    QCOMPARE(FullDisk::bytesOf(temporary), fresh);
    // A failed save must not leave a partial file of its own beside the target.
    QCOMPARE(disk.leftovers(disk.path()), QStringList());
    QFile::remove(temporary);
}

// A chosen file the restore cannot use, picked with the browse button and
// restored with "还原": one message that says why, nothing sent.
void tst_krelay_tools::restoreSaysWhyItRefusesTheFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing"
                             << "备份文件无法读取，未还原！";
    QTest::newRow("folder") << "folder"
                            << "备份文件无法读取，未还原！";
    QTest::newRow("fifo") << "fifo"
                          << "备份文件无法读取，未还原！";
    QTest::newRow("oversized") << "huge"
                               << "备份文件过大，不是本设备的备份文件！";
    QTest::newRow("broken") << "broken"
                            << "备份文件已损坏或不属于本设备，未还原！";
}

void tst_krelay_tools::restoreSaysWhyItRefusesTheFile()
{
    // The missing kind matches none of the branches below, so nothing is created under the path.
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chosen.pbk"));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("broken"))
        QVERIFY(writeText(path, QByteArray(300, '\x07')));
    else if (kind == QLatin1String("huge")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One byte over the limit, the smallest file that must be refused for its size.
        QVERIFY(f.resize(KRelayPbk::MaxFileSize + 1));
    }
    Device device;
    BrowseRestoreWidget restore;
    restore.setDeviceParas(&device.capability, &device.paras);
    restore.show();
    const auto previous = ModalSeam::setFileAnswerer([&path](const ModalSeam::FileQuestion&) { return path; });
    QPushButton* browse = nullptr;
    QPushButton* start = nullptr;
    for (QPushButton* button : restore.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("还原"))
            start = button;
        else if (button->parentWidget() == restore.pathEdit()->parentWidget() && button->text().isEmpty())
            browse = button;
    }
    // Both pointers are checked before the clicks, so a changed caption or layout ends the test
    // here with a clear failure.
    QVERIFY(browse && start);
    QTest::mouseClick(browse, Qt::LeftButton);
    ModalSeam::setFileAnswerer(previous);
    QCOMPARE(restore.pathEdit()->text(), path);
    // Created after the file was chosen, so the count below covers the restore click alone.
    Boxes boxes;
    QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY2(boxes.saw(message), qPrintable(boxes.shown.first()));
    // The messages for an unreadable file must also name it, in the platform's own notation. The
    // size and damage messages are not held to that.
    if (message.contains(QStringLiteral("无法读取")))
        QVERIFY2(boxes.saw(QDir::toNativeSeparators(path)), qPrintable(boxes.shown.first()));
    QVERIFY(device.paras.getSystemParas()->restoreFileBytes().isEmpty());
    QVERIFY(!restore.progressDialog());
}

// With the widgets module linked, QTEST_MAIN creates the QApplication that the dialogs need before
// the test object runs. The moc include has to stay because the Q_OBJECT class is defined in a
// source file and not in a header.
QTEST_MAIN(tst_krelay_tools)
#include "tst_krelay_tools.moc"
