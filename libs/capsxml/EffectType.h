/*
 * Stores one integer per transition effect and makes each available as a Qt property named exactly
 * like its field. A write by name goes straight into the field, with no setter and no change
 * signal in between.
 */
#pragma once

#include "capsxml_export.h"

#include <QObject>

// Transition effects a video processor offers.
class CAPSXML_EXPORT EffectType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int FadeInFadeOut MEMBER FadeInFadeOut)
    Q_PROPERTY(int UpperLeftFlyIn MEMBER UpperLeftFlyIn)
    Q_PROPERTY(int LeftFlyIn MEMBER LeftFlyIn)
    Q_PROPERTY(int DownLeftFlyIn MEMBER DownLeftFlyIn)
    Q_PROPERTY(int BottomFlyIn MEMBER BottomFlyIn)
    Q_PROPERTY(int TopFlyIn MEMBER TopFlyIn)
    Q_PROPERTY(int DownRightFlyIn MEMBER DownRightFlyIn)
    Q_PROPERTY(int UpperRightFlyIn MEMBER UpperRightFlyIn)
    Q_PROPERTY(int RightFlyIn MEMBER RightFlyIn)
    Q_PROPERTY(int LeftRightExtension MEMBER LeftRightExtension)
    Q_PROPERTY(int UpDownExtension MEMBER UpDownExtension)
    Q_PROPERTY(int ZoomIn MEMBER ZoomIn)
    Q_PROPERTY(int UpperLeftCutIn MEMBER UpperLeftCutIn)
    Q_PROPERTY(int LeftCutIn MEMBER LeftCutIn)
    Q_PROPERTY(int DownLeftCutIn MEMBER DownLeftCutIn)
    Q_PROPERTY(int BottomCutIn MEMBER BottomCutIn)
    Q_PROPERTY(int TopCutIn MEMBER TopCutIn)
    Q_PROPERTY(int DownRightCutIn MEMBER DownRightCutIn)
    Q_PROPERTY(int UpperRightCutIn MEMBER UpperRightCutIn)
    Q_PROPERTY(int RightCutIn MEMBER RightCutIn)
    Q_PROPERTY(int CutIn MEMBER CutIn)
    Q_PROPERTY(int windowShade MEMBER windowShade)

public:
    EffectType();
    // Needed because QObject cannot be copied; DeviceCapability uses it to copy the effects of a
    // whole record.
    EffectType& operator=(const EffectType& other);

    // These are integers, not flags, and the class accepts any value. An effect that is never
    // written stays at 0.
    int FadeInFadeOut = 0;
    int UpperLeftFlyIn = 0;
    int LeftFlyIn = 0;
    int DownLeftFlyIn = 0;
    int BottomFlyIn = 0;
    int TopFlyIn = 0;
    int DownRightFlyIn = 0;
    int UpperRightFlyIn = 0;
    int RightFlyIn = 0;
    int LeftRightExtension = 0;
    int UpDownExtension = 0;
    int ZoomIn = 0;
    int UpperLeftCutIn = 0;
    int LeftCutIn = 0;
    int DownLeftCutIn = 0;
    int BottomCutIn = 0;
    int TopCutIn = 0;
    int DownRightCutIn = 0;
    int UpperRightCutIn = 0;
    int RightCutIn = 0;
    int CutIn = 0;
    // Property names are case-sensitive: setProperty("windowShade", 1) sets this field, while
    // "WindowShade" would only create a dynamic property and leave the field at 0.
    int windowShade = 0;
};
