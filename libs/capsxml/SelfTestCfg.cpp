/*
 * Copies a self-test record: the three numeric parameters and the support flags. The copy is
 * written out by hand because QObject deletes its own assignment, so a new field in the header
 * must also get a line here, or the target silently keeps its old value.
 */
#include "SelfTestCfg.h"

SelfTestCfg::SelfTestCfg() = default;

SelfTestCfg& SelfTestCfg::operator=(const SelfTestCfg& other)
{
    if (this == &other)
        return *this;
    IsSupportTestProperty = other.IsSupportTestProperty;
    // Parameters are copied whatever their support flags say: a source with Speed 5 and
    // IsSupportSpeed false gives the target both values unchanged.
    Spacing = other.Spacing;
    Brightness = other.Brightness;
    Speed = other.Speed;
    IsSupportSpacing = other.IsSupportSpacing;
    IsSupportBrighting = other.IsSupportBrighting;
    IsSupportSpeed = other.IsSupportSpeed;
    IsSupportBlack = other.IsSupportBlack;
    IsSupportRed = other.IsSupportRed;
    IsSupportGreen = other.IsSupportGreen;
    IsSupportBlue = other.IsSupportBlue;
    IsSupportWhite = other.IsSupportWhite;
    IsSupportMorecolor_H = other.IsSupportMorecolor_H;
    IsSupportMorecolor_V = other.IsSupportMorecolor_V;
    IsSupportBlack_white = other.IsSupportBlack_white;
    IsSupportRedgradient_H = other.IsSupportRedgradient_H;
    IsSupportGreengradient_H = other.IsSupportGreengradient_H;
    IsSupportBluegradient_H = other.IsSupportBluegradient_H;
    IsSupportWhitegradient_H = other.IsSupportWhitegradient_H;
    IsSupportRedgradient_V = other.IsSupportRedgradient_V;
    IsSupportGreengradient_V = other.IsSupportGreengradient_V;
    IsSupportBluegradient_V = other.IsSupportBluegradient_V;
    IsSupportWhitegradient_V = other.IsSupportWhitegradient_V;
    IsSupportLine_H = other.IsSupportLine_H;
    IsSupportLine_V = other.IsSupportLine_V;
    IsSupportSlash_L = other.IsSupportSlash_L;
    IsSupportSlash_R = other.IsSupportSlash_R;
    IsSupportGrid = other.IsSupportGrid;
    IsSupportGridoblique = other.IsSupportGridoblique;
    IsSupportlock = other.IsSupportlock;
    return *this;
}
