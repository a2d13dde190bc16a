#ifndef DEVICEBASE_H
#define DEVICEBASE_H

#include "linkclient_export.h"

#include <QString>

#include <cstdint>

// Addresses one sending device, output port and receiving card.
class LINKCLIENT_EXPORT DeviceBase
{
public:
    DeviceBase() = default;
    DeviceBase(const DeviceBase&) = default;
    DeviceBase& operator=(const DeviceBase&) = default;

    uint8_t spare0 = 0;
    // Index of the sending device on its communication port.
    uint8_t senderIndex = 0;
    // Output port; 255 = every port.
    uint8_t portIndex = 0;
    // Receiving card on the port; the main program uses 0xFFFF for all.
    uint16_t scannerIndex = 0;
    // For a read: walk every card of every port.
    bool readAllScanners = false;
    uint8_t spare1 = 0;
    // Communication port name of the sending device.
    QString portName;
};

#endif // DEVICEBASE_H
