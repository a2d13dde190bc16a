/*
 * Holds one yes/no flag per channel switching effect and exposes it to Qt's property system under
 * the field's own name, so code that knows only the name can read or write it.
 */
#pragma once

#include "capsxml_export.h"

#include <QObject>

// Channel switching effects a video processor offers.
class CAPSXML_EXPORT ChannelSwitchEffect : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsSupportChannel_Off MEMBER IsSupportChannel_Off)
    Q_PROPERTY(bool IsSupportChannel_Cut MEMBER IsSupportChannel_Cut)
    Q_PROPERTY(bool IsSupportChannel_Fade MEMBER IsSupportChannel_Fade)
    Q_PROPERTY(bool IsSupportChannel_Popup MEMBER IsSupportChannel_Popup)
    Q_PROPERTY(bool IsSupportChannel_CenterMin MEMBER IsSupportChannel_CenterMin)
    Q_PROPERTY(bool IsSupportChannel_CenterMax MEMBER IsSupportChannel_CenterMax)
    Q_PROPERTY(bool IsSupportChannel_LeftMin MEMBER IsSupportChannel_LeftMin)
    Q_PROPERTY(bool IsSupportChannel_LeftMax MEMBER IsSupportChannel_LeftMax)

public:
    ChannelSwitchEffect();
    // QObject cannot be copied, so the class needs its own operator for DeviceCapability to assign
    // one record's flags to another.
    ChannelSwitchEffect& operator=(const ChannelSwitchEffect& other);

    // An effect counts as not offered until a property write or an assignment sets its flag.
    bool IsSupportChannel_Off = false;
    bool IsSupportChannel_Cut = false;
    bool IsSupportChannel_Fade = false;
    bool IsSupportChannel_Popup = false;
    bool IsSupportChannel_CenterMin = false;
    bool IsSupportChannel_CenterMax = false;
    bool IsSupportChannel_LeftMin = false;
    bool IsSupportChannel_LeftMax = false;
};
