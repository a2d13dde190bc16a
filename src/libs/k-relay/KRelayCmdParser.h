#pragma once

#include "k-relay_export.h"

#include "DeviceBaseInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace krelay {

// The device list the main program hands over on the command line:
// "appname", "-sender", then a JSON array of objects with "PortName",
// "DeviceID", "DeviceModelID" (and "DeviceCount", not used).
class KRELAY_EXPORT KRelayCmdParser
{
public:
    // Appends the devices of every JSON array that follows the switch
    // (case-insensitive). True when the arguments give no usable device
    // list: no switch, or a text after it that is no JSON array (logged; the
    // devices of the valid arrays are kept). Whether the plug-in runs hosted
    // is not decided here: only the stand-alone program is stand-alone.
    static bool findCmdLineSwitchArgs(const QStringList& args, const QString& switchName, QList<DeviceBaseInfo>& devices);
    static bool findCmdLineSwitchArgs(int argc, char** argv, const QString& switchName, QList<DeviceBaseInfo>& devices);
    // One array: the entries with a port name and a device index in
    // 0..127 are appended. False for a text that is not a JSON array.
    static bool LoadDevicesJsonString(const QString& text, QList<DeviceBaseInfo>& devices);
    // The device-information text of an offline send, "[modelid,port]"
    // (brackets optional); false when it names no device.
    static bool parseDeviceInfoText(const QString& text, int* modelId, QString* port);
};

} // namespace krelay
