/*
 * Holds window counts and feature flags under property names that equal the field names. Fresh
 * records report no windows and no features. Fields change without a signal, so a reader learns of
 * a new value by reading again.
 */
#pragma once

#include "capsxml_export.h"

#include <QObject>

// Window (layer) functions of a video processor.
class CAPSXML_EXPORT WindowProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int WindowCount MEMBER WindowCount)
    Q_PROPERTY(bool IsImageQuality MEMBER IsImageQuality)
    Q_PROPERTY(bool IsRotation MEMBER IsRotation)
    Q_PROPERTY(bool IsTransparent MEMBER IsTransparent)
    Q_PROPERTY(bool IsLockSync MEMBER IsLockSync)
    Q_PROPERTY(int IsWindowCountOfDP MEMBER IsWindowCountOfDP)
    Q_PROPERTY(bool IsInputSwitch MEMBER IsInputSwitch)
    Q_PROPERTY(bool IsInputCut MEMBER IsInputCut)
    Q_PROPERTY(bool IsBorder MEMBER IsBorder)

public:
    WindowProperty();
    WindowProperty& operator=(const WindowProperty& other);

    int  WindowCount = 0;
    bool IsImageQuality = false;
    bool IsRotation = false;
    bool IsTransparent = false;
    bool IsLockSync = false;
    // An integer in spite of the Is prefix; assigning it to a bool would lose the count.
    int  IsWindowCountOfDP = 0;
    bool IsInputSwitch = false;
    bool IsInputCut = false;
    bool IsBorder = false;
};
