#pragma once

#include "k-relay_export.h"

#include "NCDefine.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class SelfTestCfg;

namespace krelay {

class DeviceBaseInfo;

// The arithmetic and the catalogues of the tool dialogs, kept apart from the
// widgets so that each table can be checked on its own.
namespace ToolDialogRules {

// ---- frame -----------------------------------------------------------------------------

// What differs from one framed dialog to the next; the frame builds the rest.
struct FrameSpec
{
    const char* className = "";
    int width = 0;
    int height = 0;
    const char* title = ""; // empty: no title bar
    // Title bar height: height * titleNum / titleDen (titleDen 0: titleNum pixels).
    int titleNum = 0;
    int titleDen = 0;
    // Body height: height * bodyNum / bodyDen (bodyDen 0: bodyNum pixels; -1 the rest).
    int bodyNum = 0;
    int bodyDen = 0;
    int bottomNum = 0;
    int bottomDen = 0;
    int closeWidth = 30;
    int closeHeight = 20;
    bool closeSingleImage = false;
    bool closeActivatesParent = false;
    bool tooltipRule = false;
    int separatorHeight = 2;
    int separators = 2; // 1: only between body and bottom bar
    bool stretchAfterBottom = false;
    const char* titleBarStyle = "color:rgb(230,230,230);font:SimSun Arial;";
    const char* bottomBarStyle = "color:rgb(230,230,230);font:SimSun Arial;";
};

enum class Dialog { Firmware, Threshold, FnKeys, Source, Test, MirrorFlip, Restore, Backup };

KRELAY_EXPORT const FrameSpec& frameSpec(Dialog dialog);
KRELAY_EXPORT int titleBarHeight(const FrameSpec& spec);
KRELAY_EXPORT int bodyHeight(const FrameSpec& spec);
KRELAY_EXPORT int bottomBarHeight(const FrameSpec& spec);
KRELAY_EXPORT QString dialogStyleSheet(bool tooltipRule);

// ---- firmware --------------------------------------------------------------------------

// Percentage cut to a whole number, right-aligned in three characters.
KRELAY_EXPORT QString percentText(double percent);
// Device index + 1 with at least two digits.
KRELAY_EXPORT QString deviceNumberText(int deviceIndex);
// The progress message of one loader report (texts of the driver's context).
KRELAY_EXPORT QString progressMessage(const Kv::NCDEFINE::ST_DATAPROCESS& process);
KRELAY_EXPORT Kv::NCDEFINE::load_DeviceBase loadEntry(const DeviceBaseInfo& device);

// What the firmware dialog reads of a package folder: the same description
// the loader takes ("...Config.xml"), through the loader's own reader.
struct PackageInfo
{
    enum class Status { Ok, NoFolder, NoDescription, Unsafe, TooLarge, Unreadable, NoVersion };
    Status status = Status::NoFolder;
    QString moduleId; // as written
    QString version;  // without the shown "V"
};
// The largest package description read; real ones are a few KiB.
constexpr qint64 MaxDescriptionBytes = 1024 * 1024;
KRELAY_EXPORT PackageInfo readPackageInfo(const QString& folder);
// A ModuleID (hexadecimal text) against a device's model id, numerically.
KRELAY_EXPORT bool moduleIdMatches(const QString& moduleId, int modelId);

// ---- self test -------------------------------------------------------------------------

struct TestPattern
{
    int code;
    const char* picture;
    const char* name; // source text, context BrowseTestWidget
    bool SelfTestCfg::*flag;
};
KRELAY_EXPORT const QList<TestPattern>& patternTable();
// type -> source name, for the types 0-3.
KRELAY_EXPORT const char* testTypeName(int type);
// The patterns of the type that the description offers, in code order.
KRELAY_EXPORT QList<TestPattern> offeredPatterns(const SelfTestCfg* cfg, int type);
KRELAY_EXPORT QList<int> offeredTypes(const SelfTestCfg* cfg);
struct SimpleScreen
{
    int code;
    const char* picture;
    const char* name;
};
KRELAY_EXPORT const QList<SimpleScreen>& simpleCatalogue();
KRELAY_EXPORT QString testPicturePath(const char* picture);
// Parameter ranges: brightness 0-3, spacing 0-7, speed 0-3.
enum class TestParam { Brightness, Spacing, Speed };
KRELAY_EXPORT int paramMaximum(TestParam param);
KRELAY_EXPORT int clampParam(TestParam param, int value);

// ---- thresholds ------------------------------------------------------------------------

constexpr int TemperatureMin = -20;
constexpr int TemperatureMax = 85;
constexpr double VoltageMin = 3.5;
constexpr double VoltageMax = 7.5;
// A stored temperature as its box shows it: the fraction dropped, then clamped.
KRELAY_EXPORT int shownTemperature(double stored);
// A stored voltage as its box shows it: two decimals, then clamped.
KRELAY_EXPORT double shownVoltage(double stored);
// The refusal source text of a confirmation, or null when it is accepted.
KRELAY_EXPORT const char* thresholdRefusal(const QString& minTempText, const QString& maxTempText,
                                           const QString& minVoltText, const QString& maxVoltText, int minTemp,
                                           int maxTemp, double minVolt, double maxVolt);

// ---- mirror and flip -------------------------------------------------------------------

// 2-bit codes: 0 unchanged, 2 top-bottom, 3 left-right (1 reads as unchanged).
constexpr int MirrorRows = 6;
KRELAY_EXPORT unsigned char allPortsByte(int key); // keys 0, 89, 90
KRELAY_EXPORT int comboIndexToCode(int index);
KRELAY_EXPORT int codeToComboIndex(int code);
// The two bytes of the port codes (port 1 first); absent groups are 192.
KRELAY_EXPORT QPair<unsigned char, unsigned char> encodeMirror(const QList<int>& codes);
// The code of port (1-6) from the two bytes.
KRELAY_EXPORT int decodeMirror(unsigned char ports1to3, unsigned char ports4to6, int port);
// Rows offered for a port count (the record holds six ports).
KRELAY_EXPORT int mirrorRowCount(int netPortCount);

// ---- backup and restore ----------------------------------------------------------------

// The view of the backup dialog after one progress text.
struct BackupView
{
    enum class State { Preparing, Running, Complete, Failed };
    State state = State::Preparing;
    int bar = 0;
    QString percent;
    bool saveEnabled = false;
    bool cancelShown = false;
};
KRELAY_EXPORT BackupView nextBackupView(const BackupView& view, const QString& text);
KRELAY_EXPORT QString proposedBackupName(signed char deviceIndex);

struct RestoreView
{
    enum class State { Waiting, Sending, Writing, Complete, Failed };
    State state = State::Waiting;
    int bar = 0;
    bool busy = false;
    QString percent;
    bool okShown = false;
};
KRELAY_EXPORT RestoreView nextRestoreView(const RestoreView& view, const QString& text);
// The restore parts' waiting source texts (context RestoreDialog), 0-2.
KRELAY_EXPORT const char* restoreWaitText(int part);
enum class RestoreFileError { None, Unreadable, TooLarge, Broken };
// Reads a chosen restore file whole: its size is checked before it is read
// (no backup the device model writes is larger than the backup format's own
// limit) and a file whose parts disagree, or of another model (modelId < 0
// accepts any), is refused before anything is sent. why gets the reader's
// reason when the file cannot be read.
KRELAY_EXPORT RestoreFileError readRestoreFile(const QString& path, int modelId, QByteArray* bytes,
                                               QString* why = nullptr);
// The whole of one file into another (a backup saved from the model's
// temporary file), committed only when all of it is there; why on failure.
KRELAY_EXPORT bool copyWhole(const QString& from, const QString& to, QString* why);

// ---- input backup ----------------------------------------------------------------------

// One row: the input and the chosen backup (-1: no backup).
struct SourceRow
{
    int input = 0;
    int backup = -1;
};
// Rows height: (40 + 15) * (rows + 1), 0 without rows.
KRELAY_EXPORT int sourceRowsHeight(int rows);
// Whether some chosen backup appears twice.
KRELAY_EXPORT bool hasDuplicateBackup(const QList<SourceRow>& rows, int backup);
// A row that backs itself up is refused: its input, or -1 when all are fine.
KRELAY_EXPORT int selfBackupInput(const QList<SourceRow>& rows);

// ---- Fn key ----------------------------------------------------------------------------

KRELAY_EXPORT const char* fnChoiceName(int code); // 0-3

} // namespace ToolDialogRules

} // namespace krelay
