// The plug-in's "-sender" device list and the device-information text of an
// offline send, as the main program (or anybody starting the plug-in) hands
// them over. The input is split at NUL bytes into arguments; the last
// argument is also read as a device-information text. Every device kept has
// a port name and an index in 0..127.
#include "FuzzSupport.h"

#include "KRelayCmdParser.h"

#include <cstdlib>

using namespace krelay;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QStringList args{QStringLiteral("appname")};
    for (const QByteArray& part : bytes.split('\0'))
        args << QString::fromUtf8(part);
    QList<DeviceBaseInfo> devices;
    KRelayCmdParser::findCmdLineSwitchArgs(args, QStringLiteral("-sender"), devices);
    for (const DeviceBaseInfo& device : qAsConst(devices)) {
        if (device.getCommPortName().isEmpty() || device.getDeviceID() < 0)
            std::abort();
    }
    int model = -1;
    QString port;
    if (KRelayCmdParser::parseDeviceInfoText(args.last(), &model, &port) && (model < 0 || port.isEmpty()))
        std::abort();
    return 0;
}
