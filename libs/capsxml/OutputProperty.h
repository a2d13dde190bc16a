/*
 * Holds output counts and flags as plain public fields, each mirrored by a Q_PROPERTY of the same
 * name. A write through the property goes straight to the field, with no setter, range check or
 * change signal.
 */
#pragma once

#include "capsxml_export.h"

#include <QObject>

// Outputs of a controller model.
class CAPSXML_EXPORT OutputProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int OutputCount MEMBER OutputCount)
    Q_PROPERTY(int DualDVICount MEMBER DualDVICount)
    Q_PROPERTY(bool IsSupportDualDVI MEMBER IsSupportDualDVI)
    Q_PROPERTY(bool IsSupportImageQuality MEMBER IsSupportImageQuality)
    Q_PROPERTY(bool SyncAdjustResolution MEMBER SyncAdjustResolution)

public:
    OutputProperty();
    OutputProperty& operator=(const OutputProperty& other);

    int  OutputCount = 0;
    int  DualDVICount = 0;
    bool IsSupportDualDVI = false;
    bool IsSupportImageQuality = false;
    bool SyncAdjustResolution = false;
};
