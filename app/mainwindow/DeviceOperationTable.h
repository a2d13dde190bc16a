#pragma once

#include <QString>

struct ResultOperationFlags;

// The operation table of the device data adapter's results: the first
// operation flag set in a result names its row (1-based, table order);
// rows with a role of their own have names.
class DeviceOperationTable
{
public:
    enum Row {
        Unknown = 0,
        SwitchSource = 2,
        DviOffsetX = 10,
        DviOffsetY = 11,
        GlobalBrightness = 12,
        RedBrightness = 13,
        GreenBrightness = 14,
        BlueBrightness = 15,
        Gamma = 17,
        SendCardSave = 19,
        ReceivingCardSave = 20,
    };

    static int rowOf(const ResultOperationFlags& flags);
    // The operation text of a row as the window shows it; "未知操作"
    // outside the table.
    static QString text(int row);
    // The colour step (0 global … 3 blue, 4 gamma) of a row, -1 for none.
    static int colourStepOf(int row);
};
