#pragma once

#include "cfgsentinel_export.h"

#include <QString>

// The files the main program and the video-processor plug-in share besides
// the command files: the offline parameter file, the device hand-over
// ("DeviceUpdate.ini") and the chosen language ("Language.ini"). They lie in
// one folder of the user's data folder, "Tessmate/Application", that is kept
// across sessions and closed to other users (mode 0700, owned by the user,
// not a link), so no other user can plant or read one. Every path is empty
// when that folder is refused.
//
// The send exchange between the two programs, over the command files:
//   1. the main program writes the device-information text "[modelid,port]"
//      into the device-information file (DeviceInfoConfig), then the
//      request "StopKRelayDataSend" into the plug-in's command file
//      (KRelayConfig);
//   2. the plug-in answers every request exactly once, with
//      "ResumeTessmateDataSend" (sent) or "KRelaySendFail" (not sent), in the
//      main program's command file (TessmateConfig).
// Neither program writes into its own command file, and an answer is never a
// request, so neither side can set the other off again.
class CFGSENTINEL_EXPORT KRelaySharedFiles
{
public:
    static QString folder();
    static QString parameterFileName() { return QStringLiteral("K-RelayConfigFile.xml"); }
    static QString parameterFilePath();
    // The plug-in's reader takes no larger parameter file.
    static constexpr qint64 MaxParameterFileBytes = 16 * 1024 * 1024;
    static QString deviceUpdateIniPath();
    static QString languageIniPath();

    static QString sendRequest() { return QStringLiteral("StopKRelayDataSend"); }
    static QString sendDone() { return QStringLiteral("ResumeTessmateDataSend"); }
    static QString sendFailed() { return QStringLiteral("KRelaySendFail"); }
};
