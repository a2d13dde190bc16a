#pragma once

#include <QColor>

class LabelEx;

// One row of the export dialog's colour table: the swatch (owned by the
// table) and the colour of its device.
struct DeviceColorCell
{
    LabelEx* label = nullptr;
    QColor color;
};
