#pragma once

#include "k-relay_export.h"

#include "KRelayTagApply.h"
#include "SourceBackup.h"

#include <QList>

namespace krelay {

class DeviceSendCardParas;

// The device operations the tool dialogs start: each queues one setting for
// the device of the aggregate on the adapter's setting queue and returns
// whether the queue took it. Nothing here talks to a device.
namespace ToolDialogApply {

KRELAY_EXPORT bool applySelfTest(DeviceSendCardParas* paras);
KRELAY_EXPORT bool applySelfTestMode(DeviceSendCardParas* paras);
KRELAY_EXPORT bool setDisplayMode(DeviceSendCardParas* paras, int mode);
KRELAY_EXPORT bool applyThreshold(DeviceSendCardParas* paras);
KRELAY_EXPORT bool setFnKeyFunction(DeviceSendCardParas* paras, int code);
KRELAY_EXPORT bool setSourceBackupList(DeviceSendCardParas* paras, const QList<SourceBackup>& list);
KRELAY_EXPORT bool applyMirrorFlip(DeviceSendCardParas* paras);
// The long transfers pause the monitor server until their final result.
KRELAY_EXPORT bool applyFirmwareUpdate(DeviceSendCardParas* paras);
KRELAY_EXPORT bool startOneKeyBackup(DeviceSendCardParas* paras);
KRELAY_EXPORT bool restoreConfig(DeviceSendCardParas* paras, int part);

// The monitor server's pause around the long transfers: held from the queue
// until the operation's final result, paired on every road.
class KRELAY_EXPORT MonitorPause
{
public:
    static bool isLong(enum_TagApply tag);
    static void hold(enum_TagApply tag);
    // The final result of the operation (also of one never queued).
    static void release(enum_TagApply tag);
    static bool isHeld();
    // The last command written ("StopMonitorDataSend"/"ResumeMonitorDataSend").
    static QString lastCommand();
};

} // namespace ToolDialogApply

} // namespace krelay
