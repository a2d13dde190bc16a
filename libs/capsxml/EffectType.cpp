/*
 * Assigns the transition effect values of one record to another, one field at a time, since
 * QObject offers no copying.
 */
#include "EffectType.h"

EffectType::EffectType() = default;

EffectType& EffectType::operator=(const EffectType& other)
{
    if (this == &other)
        return *this;
    // The compiler does not notice a field missing from this list; the target would silently keep
    // its old value. Extend the list whenever the class gains a field.
    FadeInFadeOut = other.FadeInFadeOut;
    UpperLeftFlyIn = other.UpperLeftFlyIn;
    LeftFlyIn = other.LeftFlyIn;
    DownLeftFlyIn = other.DownLeftFlyIn;
    BottomFlyIn = other.BottomFlyIn;
    TopFlyIn = other.TopFlyIn;
    DownRightFlyIn = other.DownRightFlyIn;
    UpperRightFlyIn = other.UpperRightFlyIn;
    RightFlyIn = other.RightFlyIn;
    LeftRightExtension = other.LeftRightExtension;
    UpDownExtension = other.UpDownExtension;
    ZoomIn = other.ZoomIn;
    UpperLeftCutIn = other.UpperLeftCutIn;
    LeftCutIn = other.LeftCutIn;
    DownLeftCutIn = other.DownLeftCutIn;
    BottomCutIn = other.BottomCutIn;
    TopCutIn = other.TopCutIn;
    DownRightCutIn = other.DownRightCutIn;
    UpperRightCutIn = other.UpperRightCutIn;
    RightCutIn = other.RightCutIn;
    CutIn = other.CutIn;
    windowShade = other.windowShade;
    return *this;
}
