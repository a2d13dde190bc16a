/*
 * Maps a device result to a row of a fixed operation table, and a row to its display text or
 * colour step. Rows are numbered from 1 in table order, so 0 is free to mean unknown. The named
 * rows in the header are fixed numbers: inserting or moving a table entry shifts them, and the
 * header must change with it.
 */
#include "DeviceOperationTable.h"

#include "ResultDataOfDevice.h"

#include <QCoreApplication>

namespace {

// One operation: the flag that reports it and its untranslated text.
struct OperationRow
{
    int flag; // ResultOperationFlags index, -1 for the colour temperature
    const char* text;
};

// The texts keep the window's translation context.
constexpr OperationRow OperationRows[] = {
    {ResultOperationFlags::EdidWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "发送EDID")},
    {ResultOperationFlags::SourceTypeSetIndex, QT_TRANSLATE_NOOP("MainWindow", "切换源")},
    {ResultOperationFlags::AudioControlSetIndex, QT_TRANSLATE_NOOP("MainWindow", "设置音频源")},
    {ResultOperationFlags::HueSetIndex, QT_TRANSLATE_NOOP("MainWindow", "设置色调")},
    {ResultOperationFlags::SaturationSetIndex, QT_TRANSLATE_NOOP("MainWindow", "设置饱和度")},
    {ResultOperationFlags::ContrastSetIndex, QT_TRANSLATE_NOOP("MainWindow", "设置对比度")},
    {ResultOperationFlags::ScalingWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置截取缩放")},
    {ResultOperationFlags::DeviceInfoReadIndex, QT_TRANSLATE_NOOP("MainWindow", "读取发送卡参数")},
    {ResultOperationFlags::EdidReadIndex, QT_TRANSLATE_NOOP("MainWindow", "读取EDID")},
    {ResultOperationFlags::DviOffsetXWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置DVI偏移X")},
    {ResultOperationFlags::DviOffsetYWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置DVI偏移Y")},
    {ResultOperationFlags::GlobalBrightnessWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置全局亮度")},
    {ResultOperationFlags::RedBrightnessWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置红色亮度")},
    {ResultOperationFlags::GreenBrightnessWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置绿色亮度")},
    {ResultOperationFlags::BlueBrightnessWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置蓝色亮度")},
    {ResultOperationFlags::GainWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置电流增益")},
    {ResultOperationFlags::GammaWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置Gamma")},
    {17, QT_TRANSLATE_NOOP("MainWindow", "设置读取接收卡参数")},
    {ResultOperationFlags::SenderParamsSavedIndex, QT_TRANSLATE_NOOP("MainWindow", "设置发送卡保存命令")},
    {ResultOperationFlags::ScannerParamsSavedIndex, QT_TRANSLATE_NOOP("MainWindow", "设置接收卡保存命令")},
    {ResultOperationFlags::SelfTestWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置测试画面")},
    {ResultOperationFlags::MappingWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置Mapping")},
    {ResultOperationFlags::BitModeWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置18位模式")},
    {ResultOperationFlags::CrispViewWrittenIndex, QT_TRANSLATE_NOOP("MainWindow", "设置CrispView")},
    {-1, QT_TRANSLATE_NOOP("MainWindow", "设置色温")},
};
// Taken from the array itself, so the bounds in rowOf and text follow when entries are added.
constexpr int OperationRowCount = int(sizeof(OperationRows) / sizeof(OperationRows[0]));

} // namespace

// Scans from the top and returns the first hit, so table order is also priority: if source and
// gamma are both flagged, the result is 2, not 17.
int DeviceOperationTable::rowOf(const ResultOperationFlags& flags)
{
    for (int row = 0; row < OperationRowCount; ++row) {
        const int flag = OperationRows[row].flag;
        // A negative flag marks the colour temperature, which has no single index: all four of its
        // parts must be written before the row counts.
        if (flag >= 0 ? flags.at(flag)
                      : flags.colorTempRedWritten && flags.colorTempVRedWritten && flags.colorTempGreenWritten
                            && flags.colorTempBlueWritten)
            return row + 1;
    }
    return Unknown;
}

QString DeviceOperationTable::text(int row)
{
    // Must stay ahead of the lookup below, which subtracts 1: row 0 would otherwise read before
    // the array.
    if (row < 1 || row > OperationRowCount)
        return QCoreApplication::translate("MainWindow", "未知操作");
    return QCoreApplication::translate("MainWindow", OperationRows[row - 1].text);
}

// The gain row, 16, lies between blue and gamma but has no step, so the steps cannot be computed
// from the row number.
int DeviceOperationTable::colourStepOf(int row)
{
    switch (row) {
    case GlobalBrightness:
        return 0;
    case RedBrightness:
        return 1;
    case GreenBrightness:
        return 2;
    case BlueBrightness:
        return 3;
    case Gamma:
        return 4;
    default:
        return -1;
    }
}
