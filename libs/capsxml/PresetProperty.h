/*
 * Holds a preset count and two flags, reachable directly or by property name. An untouched record
 * reads as no presets and no support, because the fields start at 0 or false.
 */
#pragma once

#include "capsxml_export.h"

#include <QObject>

// Preset functions of a video processor.
class CAPSXML_EXPORT PresetProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int PresetCount MEMBER PresetCount)
    Q_PROPERTY(bool IsSupportOutputSplice MEMBER IsSupportOutputSplice)
    Q_PROPERTY(bool IsSupportAutoPlay MEMBER IsSupportAutoPlay)

public:
    PresetProperty();
    PresetProperty& operator=(const PresetProperty& other);

    int  PresetCount = 0;
    bool IsSupportOutputSplice = false;
    bool IsSupportAutoPlay = false;
};
