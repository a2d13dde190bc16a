/*
 * Records the available colour adjustments as flags, plus a range and a default for sharpness, all
 * reachable by name as Qt properties.
 */
#pragma once

#include "capsxml_export.h"

#include <QObject>

// Colour adjustments a video processor offers.
class CAPSXML_EXPORT Color : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Brightness MEMBER Brightness)
    Q_PROPERTY(bool Hue MEMBER Hue)
    Q_PROPERTY(bool Saturation MEMBER Saturation)
    Q_PROPERTY(bool Contrast MEMBER Contrast)
    Q_PROPERTY(bool Sharpness MEMBER Sharpness)
    Q_PROPERTY(int Sharpnessmin MEMBER Sharpnessmin)
    Q_PROPERTY(int Sharpnessmax MEMBER Sharpnessmax)
    Q_PROPERTY(int Sharpnessdefault MEMBER Sharpnessdefault)

public:
    Color();
    Color& operator=(const Color& other);

    bool Brightness = false;
    bool Hue = false;
    bool Saturation = false;
    bool Contrast = false;
    bool Sharpness = false;
    // These three are independent numbers: nothing in this class keeps the default between min and
    // max.
    int  Sharpnessmin = 0;
    int  Sharpnessmax = 0;
    int  Sharpnessdefault = 0;
};
