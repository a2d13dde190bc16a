#pragma once

#include "halvrig_export.h"

#include <QString>

// One register space of the rig: a device's space of one device type, or a
// receiving card at a place of the chain on a device's output. Text form
// (used by descriptions, dumps and tools; "|" because port names hold "/" and ","):
//   "port|device"                device type 0
//   "port|device|sender" ("vp", "device")   device type 0
//   "port|device|dist"           device type 3, the port-distribution space
//   "port|device|type:N"         device type N (not 1)
//   "port|device|output|card"    receiving card (device type 1)
struct HALVRIG_EXPORT RigTarget
{
    QString port;
    int device = 0;
    int deviceType = 0;
    int output = 0;  // receiving cards only
    int card = 0;    // receiving cards only

    static RigTarget deviceSpace(const QString& port, int device, int deviceType = 0);
    static RigTarget cardSpace(const QString& port, int device, int output, int card);

    bool isCard() const { return deviceType == 1; }
    QString toString() const;
    // Key of the device ("port|device") and of the chain ("port|device|output").
    QString deviceKey() const;
    QString chainKey() const;
    static bool parse(const QString& text, RigTarget* out, QString* error = nullptr);

    bool operator==(const RigTarget& other) const;
    bool operator!=(const RigTarget& other) const { return !(*this == other); }
};
