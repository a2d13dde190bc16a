/*
 * Holds input features as separate flags that can be set directly or by property name. The three
 * data-bit flags do not exclude one another, so a record may have Databit8 and Databit10 both
 * true.
 */
#pragma once

#include "capsxml_export.h"

#include <QObject>

// General input features of a controller model.
class CAPSXML_EXPORT inputProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsSupportEDIDMore MEMBER IsSupportEDIDMore)
    Q_PROPERTY(bool IsSupportHotBack MEMBER IsSupportHotBack)
    Q_PROPERTY(bool AutoSwitchInput MEMBER AutoSwitchInput)
    Q_PROPERTY(bool ManualSwitchInput MEMBER ManualSwitchInput)
    Q_PROPERTY(bool SetInput MEMBER SetInput)
    Q_PROPERTY(bool Databit8 MEMBER Databit8)
    Q_PROPERTY(bool Databit10 MEMBER Databit10)
    Q_PROPERTY(bool Databit12 MEMBER Databit12)
    Q_PROPERTY(bool SupportInputSwitch MEMBER SupportInputSwitch)
    Q_PROPERTY(bool IsSupportImageQuality MEMBER IsSupportImageQuality)

public:
    inputProperty();
    inputProperty& operator=(const inputProperty& other);

    bool IsSupportEDIDMore = false;
    bool IsSupportHotBack = false;
    bool AutoSwitchInput = false;
    bool ManualSwitchInput = false;
    bool SetInput = false;
    bool Databit8 = false;
    bool Databit10 = false;
    bool Databit12 = false;
    // Starts true, so a record in which it is never written reads as supported; the same holds for
    // IsSupportImageQuality below.
    bool SupportInputSwitch = true;
    bool IsSupportImageQuality = true;
};
