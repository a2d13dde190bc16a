/*
 * Holds audio options as flags that start false, each open to direct access and to lookup by
 * property name.
 */
#pragma once

#include "capsxml_export.h"

#include <QObject>

// Audio functions of a video processor.
class CAPSXML_EXPORT audioInputProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool AudioInput MEMBER AudioInput)
    Q_PROPERTY(bool HDMIAudio MEMBER HDMIAudio)
    Q_PROPERTY(bool OutlineAudio MEMBER OutlineAudio)
    Q_PROPERTY(bool EnableDisable MEMBER EnableDisable)
    Q_PROPERTY(bool Volume MEMBER Volume)

public:
    audioInputProperty();
    audioInputProperty& operator=(const audioInputProperty& other);

    bool AudioInput = false;
    bool HDMIAudio = false;
    bool OutlineAudio = false;
    bool EnableDisable = false;
    // A flag, not a level: it can hold just true or false.
    bool Volume = false;
};
