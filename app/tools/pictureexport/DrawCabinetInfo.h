#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

class DeviceBaseInfo;

// One cabinet as a screen picture draws it, in picture pixels (divided by
// the scale, shifted into the frame, mirrored for the back view). The
// device record is referred to, never owned.
struct DrawCabinetInfo
{
    int posX = 0;
    int posY = 0;
    int width = 64;
    int height = 64;
    DeviceBaseInfo* device = nullptr;
    signed char portId = static_cast<signed char>(0xFF);
    unsigned short connectId = 0xFFFF;
    QColor color;
    QPointF rotationCenter;
    double rotationAngle = 0.0;
    int rotateCenterType = 1;
    QString screenName;
};
