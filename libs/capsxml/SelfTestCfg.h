/*
 * Describes which test patterns a device offers and which parameters go with them. Support flags
 * and parameters are independent fields: no setter links them, and a write through a property
 * changes just the one field without a signal. Code that reads a parameter therefore has to look
 * at the flag itself. The support flags start false, so a pattern counts as offered once its
 * property has been written as true.
 */
#pragma once

#include "capsxml_export.h"

#include <QObject>

// Built-in test patterns and their parameters.
class CAPSXML_EXPORT SelfTestCfg : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsSupportTestProperty MEMBER IsSupportTestProperty)
    Q_PROPERTY(int Spacing MEMBER Spacing)
    Q_PROPERTY(int Brightness MEMBER Brightness)
    Q_PROPERTY(int Speed MEMBER Speed)
    Q_PROPERTY(bool IsSupportSpacing MEMBER IsSupportSpacing)
    Q_PROPERTY(bool IsSupportBrighting MEMBER IsSupportBrighting)
    Q_PROPERTY(bool IsSupportSpeed MEMBER IsSupportSpeed)
    Q_PROPERTY(bool IsSupportBlack MEMBER IsSupportBlack)
    Q_PROPERTY(bool IsSupportRed MEMBER IsSupportRed)
    Q_PROPERTY(bool IsSupportGreen MEMBER IsSupportGreen)
    Q_PROPERTY(bool IsSupportBlue MEMBER IsSupportBlue)
    Q_PROPERTY(bool IsSupportWhite MEMBER IsSupportWhite)
    Q_PROPERTY(bool IsSupportMorecolor_H MEMBER IsSupportMorecolor_H)
    Q_PROPERTY(bool IsSupportMorecolor_V MEMBER IsSupportMorecolor_V)
    Q_PROPERTY(bool IsSupportBlack_white MEMBER IsSupportBlack_white)
    Q_PROPERTY(bool IsSupportRedgradient_H MEMBER IsSupportRedgradient_H)
    Q_PROPERTY(bool IsSupportGreengradient_H MEMBER IsSupportGreengradient_H)
    Q_PROPERTY(bool IsSupportBluegradient_H MEMBER IsSupportBluegradient_H)
    Q_PROPERTY(bool IsSupportWhitegradient_H MEMBER IsSupportWhitegradient_H)
    Q_PROPERTY(bool IsSupportRedgradient_V MEMBER IsSupportRedgradient_V)
    Q_PROPERTY(bool IsSupportGreengradient_V MEMBER IsSupportGreengradient_V)
    Q_PROPERTY(bool IsSupportBluegradient_V MEMBER IsSupportBluegradient_V)
    Q_PROPERTY(bool IsSupportWhitegradient_V MEMBER IsSupportWhitegradient_V)
    Q_PROPERTY(bool IsSupportLine_H MEMBER IsSupportLine_H)
    Q_PROPERTY(bool IsSupportLine_V MEMBER IsSupportLine_V)
    Q_PROPERTY(bool IsSupportSlash_L MEMBER IsSupportSlash_L)
    Q_PROPERTY(bool IsSupportSlash_R MEMBER IsSupportSlash_R)
    Q_PROPERTY(bool IsSupportGrid MEMBER IsSupportGrid)
    Q_PROPERTY(bool IsSupportGridoblique MEMBER IsSupportGridoblique)
    Q_PROPERTY(bool IsSupportlock MEMBER IsSupportlock)

public:
    SelfTestCfg();
    SelfTestCfg& operator=(const SelfTestCfg& other);

    bool IsSupportTestProperty = false;
    // Starts at 4 while IsSupportSpacing starts false, so a non-zero value here is no sign that
    // the device supports it.
    int  Spacing = 4;
    // Starts at 2 and has no range check; a write of 0 or of a negative number is stored as given.
    int  Brightness = 2;
    int  Speed = 2;
    bool IsSupportSpacing = false;
    bool IsSupportBrighting = false;
    bool IsSupportSpeed = false;
    bool IsSupportBlack = false;
    bool IsSupportRed = false;
    bool IsSupportGreen = false;
    bool IsSupportBlue = false;
    bool IsSupportWhite = false;
    bool IsSupportMorecolor_H = false;
    bool IsSupportMorecolor_V = false;
    bool IsSupportBlack_white = false;
    bool IsSupportRedgradient_H = false;
    bool IsSupportGreengradient_H = false;
    bool IsSupportBluegradient_H = false;
    bool IsSupportWhitegradient_H = false;
    bool IsSupportRedgradient_V = false;
    bool IsSupportGreengradient_V = false;
    bool IsSupportBluegradient_V = false;
    bool IsSupportWhitegradient_V = false;
    bool IsSupportLine_H = false;
    bool IsSupportLine_V = false;
    bool IsSupportSlash_L = false;
    bool IsSupportSlash_R = false;
    bool IsSupportGrid = false;
    bool IsSupportGridoblique = false;
    // The exact spelling is also the property name, and lookup is case-sensitive: setProperty with
    // IsSupportLock would leave this field alone and add a dynamic property instead.
    bool IsSupportlock = false;
};
