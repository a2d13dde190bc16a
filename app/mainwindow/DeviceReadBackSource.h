#pragma once

#include "ReadBackCabinetSource.h"

#include <QObject>

// The editor's read-back questions answered from the device data adapter's
// property data of each device.
class DeviceReadBackSource : public QObject, public ReadBackCabinetSource
{
public:
    explicit DeviceReadBackSource(QObject* parent = nullptr);
    // Stops being the editor's source when it goes.
    ~DeviceReadBackSource() override;

    bool hasReadBackCabinets(DeviceBaseInfo* device, int port) const override;
};
