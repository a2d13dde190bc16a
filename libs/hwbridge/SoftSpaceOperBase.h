#pragma once

#include "hwbridge_export.h"

#include "SoftSpaceResultCallback.h"

#include <QList>

class DeviceBaseInfo;
class ScreenDataInSoftSpace;

// What every software-space operator offers. A read is setDeviceInfo,
// readScreenData and, inside the callback, getScreenDataList; a write is
// setDeviceInfo, setScreenDataList and writeScreenData.
//
// A start that returns false sent nothing and will not call back; one that
// returns true calls the callback exactly once. A null callback reports
// nothing.
class HWBRIDGE_EXPORT SoftSpaceOperBase
{
public:
    virtual ~SoftSpaceOperBase();

    // The operator keeps its own copy of the device.
    virtual void setDeviceInfo(DeviceBaseInfo* device) = 0;
    virtual bool readScreenData(SoftSpaceResultCallback callback, void* context) = 0;
    virtual bool writeScreenData(SoftSpaceResultCallback callback, void* context) = 0;
    // The records stay the caller's and are not changed; false when they
    // cannot be written.
    virtual bool setScreenDataList(QList<ScreenDataInSoftSpace*>* screens) = 0;
    // After a successful read, appends new records that the caller owns.
    virtual bool getScreenDataList(QList<ScreenDataInSoftSpace*>* screens) = 0;
};
