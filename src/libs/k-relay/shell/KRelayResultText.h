#pragma once

#include "k-relay_export.h"

#include "KRelayTagApply.h"
#include "ST_OperationRes.h"

#include <QString>

namespace krelay {

// The texts of an operation's progress and result, apart from the widgets
// that show them: the label of each operation, its wait text, the line for
// the log and the status bar, the information box and the firmware
// progress. Every text is translated in the context "MainWindow".
class KRELAY_EXPORT KRelayResultText
{
public:
    // Empty for the tags without a label (above Tag_RestoreSystemConfig).
    static QString label(enum_TagApply tag);
    // "正在" + label + "，请稍候。"; empty for the tags without one (51 and above).
    static QString progressText(enum_TagApply tag);
    // "-失败", "-成功" or empty (running).
    static QString suffix(const ST_OperationRes& report);
    // The log and status-bar line: ["正在"] label suffix [-message [-当前设备：device]].
    static QString reportMessage(const ST_OperationRes& report);
    // The information box of a finished, non-quiet report: label + message + "...".
    static QString boxText(const ST_OperationRes& report);
    // A progress report's dialog text (label, "，", message, "，请稍候。").
    static QString updateText(const ST_OperationRes& report);
    // The firmware loader's progress: its fixed phrases translated, pieces
    // split at single spaces (the result begins with a space).
    static QString firmwareProgressText(const QString& message);
    static QString solidifyText();
};

} // namespace krelay
