/*
 * Builds the user-visible texts of an operation from its tag and its ST_OperationRes report. Two
 * tables of source strings, indexed by the tag's number, give the name and the wait sentence;
 * label() is the base that reportMessage(), boxText() and updateText() extend with the report's
 * message. The table strings and fixed phrases are translated at the moment of the call, so a text
 * follows the language installed at that time. The report's own message and device name go in as
 * they come, except that a firmware progress message has its known phrases replaced.
 */
#include "KRelayResultText.h"

#include <QCoreApplication>
#include <QStringList>

namespace krelay {

namespace {

// Indexed by int(enum_TagApply), so the rows have to stand in the order of the tag values: a row
// inserted or moved shifts the name of each tag after it. The 53 rows cover 0 to 52. Rows 36 and
// 37 carry the same text, and both are needed to keep the later rows in place. QT_TRANSLATE_NOOP
// only marks a literal for the translation tools; the table holds the source text.
const char* const s_labels[] = {QT_TRANSLATE_NOOP("krelay::MainWindow", "设置颜色"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置通讯参数"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "切换主通道源"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "切换副通道源"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置显示模式"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "加载模板"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "保存模板"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "删除模板"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置监控阈值"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置Fn1按键指向的功能"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置备份源"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置ADC校准"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置VGA自动调整"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置去隔行"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置智能灰阶"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置3D降噪"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置3D模式"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "3D设置"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置特效切换"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "硬件锁屏"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置零帧延迟"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置拼接参数"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置主画面参数"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置主画面参数到其它"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置副画面参数"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置排布方式"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置位深"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置视频源的类型"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置EDID"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "切换EDID"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "调节音量"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "启用或者禁用音频"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置音频模式"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "同步视频源"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置PIP布局"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置3D"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置自测试画面"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置自测试画面"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "刷新设备"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "恢复出厂"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "升级"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "重连设备"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "参数固化"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "主副画面交换"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置播放操作"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置开关声音操作"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置U盘播放音量大小"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置循环方式"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置U盘接口选择"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设备重命名"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置镜像翻转"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "设置一键备份"),
                                QT_TRANSLATE_NOOP("krelay::MainWindow", "还原系统配置")};

// Same index as s_labels but only 51 rows, 0 to 50, so tags 51 and 52 have a name and no wait
// sentence. Each row is a whole sentence, not a prefix joined to the label, which lets a
// translation order the words its own way; a label that changes needs its sentence changed here
// too.
const char* const s_progress[] = {QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置颜色，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置通讯参数，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在切换主通道源，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在切换副通道源，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置显示模式，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在加载模板，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在保存模板，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在删除模板，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置监控阈值，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置Fn1按键指向的功能，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置备份源，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置ADC校准，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置VGA自动调整，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置去隔行，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置智能灰阶，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置3D降噪，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置3D模式，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在3D设置，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置特效切换，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在硬件锁屏，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置零帧延迟，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置拼接参数，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置主画面参数，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置主画面参数到其它，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置副画面参数，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置排布方式，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置位深，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置视频源的类型，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置EDID，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在切换EDID，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在调节音量，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在启用或者禁用音频，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置音频模式，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在同步视频源，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置PIP布局，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置3D，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置自测试画面，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置自测试画面，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在刷新设备，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在恢复出厂，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在升级，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在重连设备，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在参数固化，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在主副画面交换，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置播放操作，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置开关声音操作，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置U盘播放音量大小，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置循环方式，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置U盘接口选择，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设备重命名，请稍候。"),
                                  QT_TRANSLATE_NOOP("krelay::MainWindow", "正在设置镜像翻转，请稍候。")};

// Looks the text up by context and source string and gives back the source itself when no
// translation is found. The context must equal the one in the QT_TRANSLATE_NOOP marks, otherwise
// the marked entries are missed and the Chinese source shows.
QString translated(const char* text)
{
    return QCoreApplication::translate("krelay::MainWindow", text);
}

} // namespace

QString KRelayResultText::label(enum_TagApply tag)
{
    const int index = int(tag);
    // The limit is taken from the array, so an appended row is reachable without a change here: 52
    // gives the last row, 53 an empty string. The signed index also lets a negative tag value be
    // caught.
    if (index < 0 || index >= int(sizeof s_labels / sizeof *s_labels))
        return QString();
    return translated(s_labels[index]);
}

// A tag can have a label and still get nothing here: 51 is inside s_labels but past the end of
// s_progress. A caller has to test this result by itself and not rely on label().
QString KRelayResultText::progressText(enum_TagApply tag)
{
    const int index = int(tag);
    if (index < 0 || index >= int(sizeof s_progress / sizeof *s_progress))
        return QString();
    return translated(s_progress[index]);
}

// Failure is tested before progress, so a report without success reads as failed even while
// m_bInProgress is set. Success is stated only once the operation no longer runs; running without
// a failure leaves the name bare.
QString KRelayResultText::suffix(const ST_OperationRes& report)
{
    if (!report.m_bSuccess)
        return QStringLiteral("-") + translated(QT_TRANSLATE_NOOP("krelay::MainWindow", "失败"));
    if (!report.m_bInProgress)
        return QStringLiteral("-") + translated(QT_TRANSLATE_NOOP("krelay::MainWindow", "成功"));
    return QString();
}

// An empty result means the tag has no label, and then the message is dropped with it; a caller
// can use that to leave the line out.
QString KRelayResultText::reportMessage(const ST_OperationRes& report)
{
    const QString name = label(report.m_eTag);
    if (name.isEmpty())
        return QString();
    // The prefix depends on m_bInProgress alone and the suffix on both flags. Tag 28 gives
    // 正在设置EDID while it runs, 设置EDID-成功 when done, and 正在设置EDID-失败 for a failure reported with the
    // progress flag still set.
    QString message = (report.m_bInProgress ? translated(QT_TRANSLATE_NOOP("krelay::MainWindow", "正在")) : QString())
                      + name + suffix(report);
    if (!report.m_strMessage.isEmpty()) {
        message += QStringLiteral("-") + report.m_strMessage;
        // The device is named only for a failure that also has a message. With message "timeout"
        // and device "A1", a finished tag 28 reads 设置EDID-失败-timeout-当前设备：A1; with an empty
        // message it ends after 失败.
        if (!report.m_bSuccess && !report.m_strDevice.isEmpty())
            message += QStringLiteral("-") + translated(QT_TRANSLATE_NOOP("krelay::MainWindow", "当前设备："))
                       + report.m_strDevice;
    }
    return message;
}

// Looks at neither the success nor the progress flag, so the choice of which reports get a box
// lies with the caller. There is no early exit as in reportMessage(): for a tag without a label
// the message and the dots remain.
QString KRelayResultText::boxText(const ST_OperationRes& report)
{
    return label(report.m_eTag) + report.m_strMessage + QStringLiteral("...");
}

// Without a message the result is the label and the closing request to wait, for the firmware
// upgrade too. With one, tag 28 and message "50%" give 设置EDID，50%，请稍候。
QString KRelayResultText::updateText(const ST_OperationRes& report)
{
    QString text = label(report.m_eTag);
    if (!report.m_strMessage.isEmpty()) {
        // The firmware message brings its own wording, so it replaces the label instead of
        // following it; appending would name the upgrade twice.
        if (report.m_eTag == Tag_FirmwareUpgrade)
            text = firmwareProgressText(report.m_strMessage);
        else
            text += translated(QT_TRANSLATE_NOOP("krelay::MainWindow", "，")) + report.m_strMessage;
    }
    return text + translated(QT_TRANSLATE_NOOP("krelay::MainWindow", "，请稍候。"));
}

// Replaces a piece only when it equals a known phrase as a whole, so a device name or a percentage
// passes through unchanged. For example "正在升级 当前更新进度： 40%" becomes " 正在升级 ，当前更新进度： 40%" when no
// translation is installed.
QString KRelayResultText::firmwareProgressText(const QString& message)
{
    // These three are compared with the incoming message and therefore stay untranslated. They
    // must match the sender's wording exactly, colon included; a phrase that differs is shown as
    // it arrived.
    const QString device = QStringLiteral("正在升级设备：");
    const QString upgrading = QStringLiteral("正在升级");
    const QString progress = QStringLiteral("当前更新进度：");
    QString text;
    // Empty pieces are kept by split(), so two spaces in a row survive in the result, and an empty
    // message yields a single space.
    const QStringList pieces = message.split(QLatin1Char(' '));
    for (const QString& piece : pieces) {
        // Put before each piece, the first included, which restores the separators that split()
        // removed and adds the leading space.
        text += QLatin1Char(' ');
        if (piece == device)
            text += translated(QT_TRANSLATE_NOOP("krelay::MainWindow", "正在升级设备："));
        else if (piece == upgrading)
            text += translated(QT_TRANSLATE_NOOP("krelay::MainWindow", "正在升级"));
        else if (piece == progress)
            text += translated(QT_TRANSLATE_NOOP("krelay::MainWindow", "，"))
                    + translated(QT_TRANSLATE_NOOP("krelay::MainWindow", "当前更新进度："));
        else
            text += piece;
    }
    return text;
}

// A fixed sentence that needs no tag. It differs from the row progressText() holds for 参数固化, so
// the two are not interchangeable.
QString KRelayResultText::solidifyText()
{
    return translated(QT_TRANSLATE_NOOP("krelay::MainWindow", "参数正在固化到硬件，请稍候。"));
}

} // namespace krelay
