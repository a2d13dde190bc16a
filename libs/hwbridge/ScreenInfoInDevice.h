#pragma once

#include <QUuid>

// One area of a sending device on one screen: where on the device's input
// source the picture of the device's wired cabinets of that screen comes
// from (x, y) and how large it is.
class ScreenInfoInDevice
{
public:
    QUuid screenUuid;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};
