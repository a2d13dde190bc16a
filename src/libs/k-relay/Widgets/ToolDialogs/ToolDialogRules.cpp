/*
 * Turns device values, stored settings and loader texts into what the tool dialogs show, and turns
 * what the user chose back into codes and bytes. The fixed tables are built on first use and only
 * read afterwards; nothing else is remembered between calls, so a progress view is passed in and
 * its successor returned. The self-test choices come from one table filtered by the flags of a
 * device description. Package and restore files are read through SafeFile with a size limit and
 * then parsed, and each failure becomes a status value. Names and refusals are returned as
 * untranslated source texts for the caller to translate; only the firmware progress message is
 * translated here.
 */
#include "ToolDialogRules.h"

#include "DeviceBaseInfo.h"
#include "KRelayPbk.h"
#include "PackageDescription.h"
#include "DataPackage.h"
#include "SelfTestCfg.h"

#include "SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace krelay {

namespace ToolDialogRules {

// ---- frame -----------------------------------------------------------------------------

namespace {

// Stores the two pointers, not copies, so cls and title must outlive the spec; the table below
// passes string literals. The last six numbers are three pairs for title bar, body and bottom bar:
// a fraction of the height, or pixels when the second number is 0.
FrameSpec makeSpec(const char* cls, int w, int h, const char* title, int tn, int td, int bn, int bd, int on, int od)
{
    FrameSpec s;
    s.className = cls;
    s.width = w;
    s.height = h;
    s.title = title;
    s.titleNum = tn;
    s.titleDen = td;
    s.bodyNum = bn;
    s.bodyDen = bd;
    s.bottomNum = on;
    s.bottomDen = od;
    return s;
}

// Multiplies before dividing, because 1 / 8 alone would already be 0 in integers. 275 * 1 / 8
// gives 34, the remainder being dropped; with den 0, num comes back unchanged as pixels.
int part(int height, int num, int den)
{
    return den > 0 ? height * num / den : num;
}

} // namespace

// Returns a reference into a table that lives as long as the program, so callers may keep it.
const FrameSpec& frameSpec(Dialog dialog)
{
    static const QMap<Dialog, FrameSpec> specs = [] {
        QMap<Dialog, FrameSpec> m;
        FrameSpec f = makeSpec("krelay::BrowseFirmwareWidget", 465, 275, "固件程序升级", 1, 8, 1, 2, 1, 4);
        f.tooltipRule = true;
        f.closeActivatesParent = true;
        m.insert(Dialog::Firmware, f);
        m.insert(Dialog::Threshold, makeSpec("krelay::BrowseThresholdWidget", 395, 260, "监控阈值", 1, 9, 7, 9, 2, 9));
        FrameSpec fn = makeSpec("krelay::BrowseFnKeysWidget", 395, 275, "Fn键配置", 1, 8, 6, 8, 1, 4);
        fn.closeWidth = fn.closeHeight = 14;
        fn.closeSingleImage = true;
        m.insert(Dialog::FnKeys, fn);
        FrameSpec src = makeSpec("krelay::BrowseSourceWidget", 580, 500, "输入源备份", 1, 13, 10, 13, 2, 13);
        src.closeWidth = src.closeHeight = 14;
        src.bottomBarStyle = "color:rgb(230,230,230);";
        m.insert(Dialog::Source, src);
        FrameSpec t = makeSpec("krelay::BrowseTestWidget", 450, 400, "自测试", 40, 0, -1, 0, 65, 0);
        t.tooltipRule = true;
        m.insert(Dialog::Test, t);
        FrameSpec mi = makeSpec("krelay::BrowseMirrorFlipWidget", 460, 280, "镜像翻转", 1, 9, 7, 9, 2, 9);
        mi.bottomBarStyle = "color: rgb(210,210,210); font: SimSun Arial;";
        m.insert(Dialog::MirrorFlip, mi);
        // Restore and Backup are given in pixels that add up exactly to the dialog's height: 32 +
        // 179 + 50 and two separators of 1 make 263 here, and 160 + 51 + 1 make 212 for Backup.
        // Changing one of these numbers means adjusting another.
        FrameSpec r = makeSpec("krelay::BrowseRestoreWidget", 514, 263, "还原", 32, 0, 179, 0, 50, 0);
        r.closeActivatesParent = true;
        r.separatorHeight = 1;
        r.stretchAfterBottom = true;
        r.bottomBarStyle = "";
        m.insert(Dialog::Restore, r);
        FrameSpec b = makeSpec("krelay::BrowseBackupWidget", 394, 212, "", 0, 0, 160, 0, 51, 0);
        b.separatorHeight = 1;
        b.separators = 1;
        b.stretchAfterBottom = true;
        b.bottomBarStyle = "";
        m.insert(Dialog::Backup, b);
        return m;
    }();
    // The result of find is used without a test, which holds because each value of Dialog is
    // inserted above. A new value needs its entry there first.
    return *specs.find(dialog);
}

// Looks at the first character of the title, so the pointer must not be null. A spec without a
// title gets no height, whatever its numbers say.
int titleBarHeight(const FrameSpec& spec)
{
    return *spec.title ? part(spec.height, spec.titleNum, spec.titleDen) : 0;
}

int bodyHeight(const FrameSpec& spec)
{
    // A negative bodyNum asks for the remaining height. For Test that is 400 - 40 - 65 - 4 = 291,
    // the 4 being two separators of 2 pixels.
    if (spec.bodyNum >= 0)
        return part(spec.height, spec.bodyNum, spec.bodyDen);
    const int separators = spec.separators * spec.separatorHeight;
    return spec.height - titleBarHeight(spec) - bottomBarHeight(spec) - separators;
}

int bottomBarHeight(const FrameSpec& spec)
{
    return part(spec.height, spec.bottomNum, spec.bottomDen);
}

QString dialogStyleSheet(bool tooltipRule)
{
    QString sheet = QStringLiteral(
        "QDialog{background:rgb(56,58,63);color:rgb(230,230,230);border:1px solid rgb(8,7,12);font:SimSun Arial;}");
    if (tooltipRule)
        sheet += QStringLiteral("QToolTip{background-color:rgb(54,56,63);color:rgb(226,226,226);font:SimSun "
                                "Arial;border:1px solid rgb(30,30,34);}");
    return sheet;
}

// ---- firmware --------------------------------------------------------------------------

QString percentText(double percent)
{
    // Cutting instead of rounding keeps 99.9 at 99, so 100 is not shown before it is reached. The
    // padding to three characters keeps the message the same length as the number grows.
    const int whole = int(std::trunc(percent));
    return QStringLiteral("%1").arg(whole, 3, 10, QLatin1Char(' '));
}

// Index 0 gives "01" and index 99 gives "100": the width is a minimum and cuts nothing off.
QString deviceNumberText(int deviceIndex)
{
    return QStringLiteral("%1").arg(deviceIndex + 1, 2, 10, QLatin1Char('0'));
}

QString progressMessage(const Kv::NCDEFINE::ST_DATAPROCESS& process)
{
    // The first % is followed by a space, so arg() takes it for plain text and it ends up right
    // behind the percentage. The file index counts from 0: the first of three files gives "%
    // (1/3)".
    const QString files = QStringLiteral("% (%1/%2)").arg(process.currentFileIndex + 1).arg(process.fileCount);
    const QString progress = QCoreApplication::translate("krelay::loadProgramAcc", "当前更新进度：");
    // A broadcast report leaves out the device number, as it is not about a single device.
    if (process.broadcast)
        return QCoreApplication::translate("krelay::loadProgramAcc", "正在升级") + QLatin1Char(' ') + progress
               + QLatin1Char(' ') + percentText(process.percent) + files;
    return QCoreApplication::translate("krelay::loadProgramAcc", "正在升级设备：") + QLatin1Char(' ')
           + deviceNumberText(process.deviceIndex) + QLatin1Char(' ') + progress + QLatin1Char(' ')
           + percentText(process.percent) + files;
}

Kv::NCDEFINE::load_DeviceBase loadEntry(const DeviceBaseInfo& device)
{
    Kv::NCDEFINE::load_DeviceBase entry;
    // The field takes eight bits, so only ids from 0 to 255 arrive unchanged.
    entry.deviceIndex = quint8(device.getDeviceID());
    entry.portIndex = device.getPortCount();
    entry.scannerIndex = 0xFFFF;
    entry.commPortName = device.getCommPortName();
    entry.modelId = device.getDevModelID();
    return entry;
}

// Works through the checks in order and returns at the first that fails, with the status naming
// it. The module id and version are filled only after the description has been parsed.
PackageInfo readPackageInfo(const QString& folder)
{
    PackageInfo info;
    if (folder.isEmpty())
        return info;
    // The filter takes hidden and system entries too, and the order ignores case, so "aConfig.xml"
    // comes before "BConfig.xml". The order matters, since the first match wins.
    const QDir dir(folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    // Catches a folder that does not exist or cannot be listed; the status is still NoFolder. The
    // filter does not exclude "." and "..", so an existing folder without files normally passes
    // here and ends as NoDescription.
    if (entries.isEmpty())
        return info;
    // The loader loads the first "...Config.xml"; the dialog shows and checks that one.
    QString name;
    for (const QString& entry : entries) {
        // The comparison respects case, so "Config.XML" does not count. A directory with a fitting
        // name does match and is then refused by the isFile() test below.
        if (entry.endsWith(QLatin1String("Config.xml"))) {
            name = entry;
            break;
        }
    }
    // Set ahead of the test, so that the early return below carries it.
    info.status = PackageInfo::Status::NoDescription;
    if (name.isEmpty())
        return info;
    const QFileInfo file(dir.filePath(name));
    // Both paths are resolved through symbolic links before they are compared, and either is empty
    // when it does not exist. A link to a file elsewhere resolves to another parent folder and no
    // longer equals root.
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString target = file.canonicalFilePath();
    // A description that leads out of the package is no part of it.
    if (root.isEmpty() || target.isEmpty() || !file.isFile()
        || QFileInfo(target).canonicalPath() != root) {
        info.status = PackageInfo::Status::Unsafe;
        return info;
    }
    QByteArray xml;
    // Reads the resolved path, the one just compared with root, rather than the name found in the
    // folder.
    switch (SafeFile::read(target, MaxDescriptionBytes, &xml)) {
    case SafeFile::ReadStatus::Ok:
        break;
    case SafeFile::ReadStatus::TooLarge:
        info.status = PackageInfo::Status::TooLarge;
        return info;
    default:
        info.status = PackageInfo::Status::Unreadable;
        return info;
    }
    Kv::NLoad::DataPackage package;
    if (!Kv::NLoad::PackageDescription::loadConfig(xml, &package)) {
        info.status = PackageInfo::Status::Unreadable;
        return info;
    }
    info.moduleId = package.ModuleID();
    info.version = package.Version();
    // With NoVersion the module id is still filled in, so a caller can go on to compare it.
    info.status = info.version.isEmpty() ? PackageInfo::Status::NoVersion : PackageInfo::Status::Ok;
    return info;
}

// Compares as numbers, so case and leading zeros do not matter: "0x001a" and "1A" both match model
// 26. Text that is not hexadecimal, or is empty, matches nothing.
bool moduleIdMatches(const QString& moduleId, int modelId)
{
    QString text = moduleId.trimmed();
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    // The sign is tested before the conversion, since uint(-1) is 4294967295 and would equal
    // "FFFFFFFF".
    return ok && !text.isEmpty() && modelId >= 0 && value == uint(modelId);
}

// ---- self test -------------------------------------------------------------------------

const QList<TestPattern>& patternTable()
{
    static const QList<TestPattern> table = {
        {0, "black.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "黑色"), &SelfTestCfg::IsSupportBlack},
        {1, "red.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "红色"), &SelfTestCfg::IsSupportRed},
        {2, "green.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "绿色"), &SelfTestCfg::IsSupportGreen},
        {3, "blue.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "蓝色"), &SelfTestCfg::IsSupportBlue},
        {4, "white.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "白色"), &SelfTestCfg::IsSupportWhite},
        {5, "ver.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "竖条"), &SelfTestCfg::IsSupportMorecolor_V},
        {6, "hol.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "横条"), &SelfTestCfg::IsSupportMorecolor_H},
        {7, "grid.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "棋盘"), &SelfTestCfg::IsSupportBlack_white},
        {100, "hRed.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "水平红色渐变"),
         &SelfTestCfg::IsSupportRedgradient_H},
        {101, "hGreen.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "水平绿色渐变"),
         &SelfTestCfg::IsSupportGreengradient_H},
        {102, "hBlue.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "水平蓝色渐变"),
         &SelfTestCfg::IsSupportBluegradient_H},
        {103, "hWhite.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "水平白色渐变"),
         &SelfTestCfg::IsSupportWhitegradient_H},
        {104, "vRed.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "垂直红色渐变"),
         &SelfTestCfg::IsSupportRedgradient_V},
        {105, "vGreen.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "垂直绿色渐变"),
         &SelfTestCfg::IsSupportGreengradient_V},
        {106, "vBlue.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "垂直蓝色渐变"),
         &SelfTestCfg::IsSupportBluegradient_V},
        {107, "vWhite.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "垂直白色渐变"),
         &SelfTestCfg::IsSupportWhitegradient_V},
        // The horizontal line follows the _V flag and the vertical one the _H flag.
        {200, "hLine.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "白色横线"), &SelfTestCfg::IsSupportLine_V},
        {201, "vLine.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "白色竖线"), &SelfTestCfg::IsSupportLine_H},
        {202, "lLine.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "白色左斜"), &SelfTestCfg::IsSupportSlash_L},
        {203, "rLine.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "白色右斜"), &SelfTestCfg::IsSupportSlash_R},
        {204, "vhLine.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "横竖线交叉"), &SelfTestCfg::IsSupportGrid},
        {205, "lrLine.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "左斜右斜交叉"),
         &SelfTestCfg::IsSupportGridoblique},
        {300, "map.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "定位"), &SelfTestCfg::IsSupportlock},
    };
    return table;
}

const char* testTypeName(int type)
{
    switch (type) {
    case 0:
        return QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "纯色");
    case 1:
        return QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "渐变");
    case 2:
        return QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "网格");
    case 3:
        return QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "定位");
    default: return "";
    }
}

QList<TestPattern> offeredPatterns(const SelfTestCfg* cfg, int type)
{
    QList<TestPattern> out;
    if (!cfg || type < 0 || type > 3)
        return out;
    for (const TestPattern& p : patternTable()) {
        // Integer division gives the type, 204 / 100 being 2, and cfg->*(p.flag) reads the flag
        // this row names from the given description.
        if (p.code / 100 == type && cfg->*(p.flag))
            out.append(p);
    }
    return out;
}

// Types without an offered pattern are left out, so the list can have gaps such as 0, 2. Take the
// type from the value, not from its position. Without a description the list is empty.
QList<int> offeredTypes(const SelfTestCfg* cfg)
{
    QList<int> out;
    for (int type = 0; type <= 3; ++type) {
        if (!offeredPatterns(cfg, type).isEmpty())
            out.append(type);
    }
    return out;
}

// These codes are numbered apart from those in patternTable: 2 is red here but green there. The
// two must not be mixed.
const QList<SimpleScreen>& simpleCatalogue()
{
    static const QList<SimpleScreen> table = {
        {2, "red.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "红色")},
        {3, "green.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "绿色")},
        {4, "blue.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "蓝色")},
        {5, "white.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "白色")},
        {6, "horizontal.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "横线")},
        {7, "vertical.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "竖线")},
        {8, "obliqueline.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "斜扫")},
        {9, "256gray.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "256灰度")},
        {10, "aging.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "老化")},
        {16, "logo.png", QT_TRANSLATE_NOOP("krelay::BrowseTestWidget", "预存画面显示")},
    };
    return table;
}

// Gives a path in the Qt resources. Both tables use it with bare file names, and a name found in
// both, such as "red.png", leads to the same picture.
QString testPicturePath(const char* picture)
{
    return QStringLiteral(":/resource/image/testScreen/") + QLatin1String(picture);
}

int paramMaximum(TestParam param)
{
    return param == TestParam::Spacing ? 7 : 3;
}

// Out-of-range values move to the nearest limit: 9 becomes 7 for spacing and 3 for the others, and
// -1 becomes 0.
int clampParam(TestParam param, int value)
{
    return qBound(0, value, paramMaximum(param));
}

// ---- thresholds ------------------------------------------------------------------------

int shownTemperature(double stored)
{
    // NaN compares with nothing, so it is answered before the clamp.
    if (std::isnan(stored))
        return TemperatureMin;
    // Clamping comes before the conversion to int, which is undefined for a double outside the int
    // range. As both limits are whole numbers, the result is the same as when cutting first: 30.9
    // gives 30, -5.7 gives -5 and 120.0 gives 85.
    const double t = std::trunc(qBound(double(TemperatureMin), stored, double(TemperatureMax)));
    return int(t);
}

double shownVoltage(double stored)
{
    if (std::isnan(stored))
        return VoltageMin;
    // Rounds in hundredths: 4.256 becomes 425.6, then 426, then 4.26. Clamping last keeps the
    // result within the limits.
    return qBound(VoltageMin, std::round(stored * 100.0) / 100.0, VoltageMax);
}

// The first failed test decides the message, so the user sees one reason at a time. Empty boxes
// come first, because their numbers mean nothing. Equal minimum and maximum are accepted, and the
// limits themselves are not checked here.
const char* thresholdRefusal(const QString& minTempText, const QString& maxTempText, const QString& minVoltText,
                             const QString& maxVoltText, int minTemp, int maxTemp, double minVolt, double maxVolt)
{
    if (minTempText.isEmpty())
        return QT_TRANSLATE_NOOP("krelay::BrowseThresholdWidget", "温度的最小值不能为空！");
    if (maxTempText.isEmpty())
        return QT_TRANSLATE_NOOP("krelay::BrowseThresholdWidget", "温度的最大值不能为空！");
    if (minVoltText.isEmpty())
        return QT_TRANSLATE_NOOP("krelay::BrowseThresholdWidget", "电压的最小值不能为空！");
    if (maxVoltText.isEmpty())
        return QT_TRANSLATE_NOOP("krelay::BrowseThresholdWidget", "电压的最大值不能为空！");
    if (minTemp > maxTemp)
        return QT_TRANSLATE_NOOP("krelay::BrowseThresholdWidget", "温度的最小值不能超过最大值！");
    if (minVolt > maxVolt)
        return QT_TRANSLATE_NOOP("krelay::BrowseThresholdWidget", "电压的最小值不能超过最大值！");
    return nullptr;
}

// ---- mirror and flip -------------------------------------------------------------------

unsigned char allPortsByte(int key)
{
    return key == 89 ? 255 : key == 90 ? 234 : 192;
}

// Index and code run in opposite order, 1 to 3 and 2 to 2, and codeToComboIndex is the inverse.
// Change both together. Index -1, an empty selection in Qt, gives 0.
int comboIndexToCode(int index)
{
    return index == 1 ? 3 : index == 2 ? 2 : 0;
}

int codeToComboIndex(int code)
{
    return code == 3 ? 1 : code == 2 ? 2 : 0;
}

QPair<unsigned char, unsigned char> encodeMirror(const QList<int>& codes)
{
    // Both bytes start with the top two bits set and the six code bits clear, so a port missing
    // from the list reads as unchanged.
    unsigned char bytes[2] = {0xC0, 0xC0};
    for (int i = 0; i < qMin(codes.size(), MirrorRows); ++i) {
        // Only 2 and 3 pass, the rest becomes 0. This also keeps a code within its two bits, so it
        // cannot spill into its neighbour.
        const int code = codes.at(i) == 2 || codes.at(i) == 3 ? codes.at(i) : 0;
        // Three ports share a byte, the first in the lowest bits. Codes 3, 0, 2 give 3 | 2 << 4 =
        // 35, and with the 192 already there 227; the second byte stays 192.
        bytes[i / 3] = static_cast<unsigned char>(bytes[i / 3] | (code << (2 * (i % 3))));
    }
    return qMakePair(bytes[0], bytes[1]);
}

// Undoes encodeMirror, but counts ports from 1 where the list counts from 0. With 227 in the first
// byte, port 3 reads (227 >> 4) & 3 = 2. The top two bits are never read, and a port out of range
// reads as 0.
int decodeMirror(unsigned char ports1to3, unsigned char ports4to6, int port)
{
    if (port < 1 || port > MirrorRows)
        return 0;
    const unsigned char byte = port <= 3 ? ports1to3 : ports4to6;
    const int code = (byte >> (2 * ((port - 1) % 3))) & 3;
    return code == 1 ? 0 : code;
}

int mirrorRowCount(int netPortCount)
{
    return qBound(0, netPortCount, MirrorRows);
}

// ---- backup and restore ----------------------------------------------------------------

BackupView nextBackupView(const BackupView& view, const QString& text)
{
    // Starts from the old view, so whatever a branch does not set carries over. After a failure,
    // the bar and the percentage stay where they were.
    BackupView next = view;
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    // Text that is not a number counts as 0, not as the failure value -1.
    const int value = ok ? n : 0;
    if (value == -1) {
        next.state = BackupView::State::Failed;
        next.cancelShown = true;
        return next;
    }
    // A number outside 0-100 leaves the bar alone, though its text is still shown below.
    if (value >= 0 && value <= 100)
        next.bar = value;
    next.percent = text + QLatin1Char('%');
    next.state = BackupView::State::Running;
    // Must follow the general Running state, which it replaces. The save button is enabled only
    // here.
    if (value == 100) {
        next.state = BackupView::State::Complete;
        next.saveEnabled = true;
        next.cancelShown = true;
    }
    return next;
}

QString proposedBackupName(signed char deviceIndex)
{
    // Counts from 1 like deviceNumberText, but without a leading zero: index 0 gives the suffix 1.
    const signed char number = static_cast<signed char>(deviceIndex + 1);
    return QStringLiteral("CorvaPX_%1").arg(int(number));
}

RestoreView nextRestoreView(const RestoreView& view, const QString& text)
{
    // Built like nextBackupView, from a copy of the old view, with one more text, "finish", that
    // is not a percentage.
    RestoreView next = view;
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    const int value = ok ? n : 0;
    if (value == -1) {
        next.state = RestoreView::State::Failed;
        next.okShown = true;
        return next;
    }
    // Must come before the percentage part: "finish" is not a number and counts as 0, so it would
    // set the bar back to 0 and show "finish%".
    if (text == QLatin1String("finish")) {
        next.state = RestoreView::State::Writing;
        next.busy = true;
        return next;
    }
    // The next percentage after "finish" ends the busy display.
    next.busy = false;
    if (value >= 0 && value <= 100)
        next.bar = value;
    next.percent = text + QLatin1Char('%');
    next.state = RestoreView::State::Sending;
    if (value == 100) {
        next.state = RestoreView::State::Complete;
        next.okShown = true;
    }
    return next;
}

const char* restoreWaitText(int part)
{
    switch (part) {
    case 0:
        return QT_TRANSLATE_NOOP("krelay::RestoreDialog", "正在还原系统配置，请稍候");
    case 1:
        return QT_TRANSLATE_NOOP("krelay::RestoreDialog", "正在还原接收卡配置，请稍候");
    case 2:
        return QT_TRANSLATE_NOOP("krelay::RestoreDialog", "正在还原发送卡配置，请稍候");
    // An unknown part gives null, while testTypeName and fnChoiceName give an empty text, so this
    // result needs a test before use.
    default: return nullptr;
    }
}

RestoreFileError readRestoreFile(const QString& path, int modelId, QByteArray* bytes, QString* why)
{
    if (path.isEmpty())
        return RestoreFileError::Unreadable;
    // Through the reader: a FIFO or a device is refused before it is opened.
    QByteArray content;
    // Only the reader is given why; an empty path or a Broken file adds no reason of its own.
    switch (SafeFile::read(path, KRelayPbk::MaxFileSize, &content, why)) {
    case SafeFile::ReadStatus::Ok:
        break;
    case SafeFile::ReadStatus::TooLarge:
        return RestoreFileError::TooLarge;
    default:
        return RestoreFileError::Unreadable;
    }
    // The parsed form is dropped. Parsing serves only as the check, and the caller gets the raw
    // bytes.
    KRelayPbk::File parsed;
    if (KRelayPbk::parse(content, modelId, &parsed) != KRelayPbk::Error::None)
        return RestoreFileError::Broken;
    // Filled only after all checks have passed, so on an error the caller's buffer is untouched.
    // bytes may be null when only the verdict is wanted.
    if (bytes)
        *bytes = content;
    return RestoreFileError::None;
}

// ---- input backup ----------------------------------------------------------------------

int sourceRowsHeight(int rows)
{
    // Four rows take 55 * 5 = 275, one row's height more than the rows themselves.
    return rows > 0 ? (40 + 15) * (rows + 1) : 0;
}

// Answers for one backup input: with backups 2, -1, 2 it is true for 2. Negative values return
// early, since any number of rows may have no backup.
bool hasDuplicateBackup(const QList<SourceRow>& rows, int backup)
{
    if (backup < 0)
        return false;
    int seen = 0;
    for (const SourceRow& row : rows) {
        if (row.backup == backup && ++seen >= 2)
            return true;
    }
    return false;
}

// Reports the first such row in list order. Its input equals a backup that is not negative, so it
// cannot be confused with -1.
int selfBackupInput(const QList<SourceRow>& rows)
{
    for (const SourceRow& row : rows) {
        if (row.backup >= 0 && row.backup == row.input)
            return row.input;
    }
    return -1;
}

// ---- Fn key ----------------------------------------------------------------------------

const char* fnChoiceName(int code)
{
    switch (code) {
    case 0:
        return QT_TRANSLATE_NOOP("krelay::BrowseFnKeysWidget", "黑屏");
    case 1:
        return QT_TRANSLATE_NOOP("krelay::BrowseFnKeysWidget", "锁定");
    case 2:
        return QT_TRANSLATE_NOOP("krelay::BrowseFnKeysWidget", "正常显示");
    case 3:
        return QT_TRANSLATE_NOOP("krelay::BrowseFnKeysWidget", "开启双画面");
    default: return "";
    }
}

// Unlike in readRestoreFile, why must not be null here. The source is opened first, so a source
// that cannot be opened ends the call before the target is touched.
bool copyWhole(const QString& from, const QString& to, QString* why)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        *why = in.errorString();
        return false;
    }
    QString readError;
    const bool copied = SafeFile::write(
        to,
        [&](QIODevice& out) {
            char buffer[64 * 1024];
            for (;;) {
                const qint64 n = in.read(buffer, sizeof buffer);
                // A negative count is a read error and 0 is the end of the file. They must stay
                // apart, or a copy cut short would be reported as complete.
                if (n < 0) {
                    readError = in.errorString();
                    return false;
                }
                if (n == 0)
                    return true;
                if (out.write(buffer, n) != n)
                    return false;
            }
        },
        why);
    // The writer cannot know why its callback gave up, so a read error replaces whatever reason it
    // left.
    if (!readError.isEmpty())
        *why = readError;
    return copied;
}

} // namespace ToolDialogRules

} // namespace krelay
