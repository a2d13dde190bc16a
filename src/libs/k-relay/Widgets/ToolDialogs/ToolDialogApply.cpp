/*
 * Turns each dialog operation into one ST_AdapterSetting and passes it on through a single helper,
 * queue. The public functions differ only in the tag and in the payload they fill in: a snapshot
 * of a record, a number, a flag or a list. For the three long operations the helper also takes a
 * monitor pause, which is given back here only if queueing fails; otherwise whoever handles the
 * final result has to call MonitorPause::release with the same tag.
 */
#include "ToolDialogApply.h"

#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "KRelayPanelSupport.h"
#include "KRelaySnapshot.h"
#include "MirrorFlipParas.h"
#include "MonitorPauseHolders.h"
#include "ST_AdapterSetting.h"
#include "selfTestParas.h"
#include "selfTestParasPrylOther.h"
#include "thresholdParas.h"

#include <QSet>

#include <functional>

namespace krelay {

namespace ToolDialogApply {

using KRelaySnapshot::snapshot;

namespace {

// Returns false for a null aggregate before fill runs, so the callers' lambdas may dereference
// paras untested.
bool queue(enum_TagApply tag, DeviceSendCardParas* paras, const std::function<void(ST_AdapterSetting&)>& fill = {})
{
    if (!paras)
        return false;
    ST_AdapterSetting setting;
    setting.m_eTagApply = tag;
    setting.m_eRollbackType = Rollback_None;
    setting.m_pDeviceParas = paras;
    setting.m_device = paras->getDeviceBaseInfo();
    // An empty std::function tests false, which is how a tag without payload, such as the firmware
    // upgrade, passes.
    if (fill)
        fill(setting);
    const bool longRun = MonitorPause::isLong(tag);
    // Held before the setting is handed over. Taken afterwards, a final result that arrived first
    // would find nothing to release and the pause would remain.
    if (longRun)
        MonitorPause::hold(tag);
    bool queued = false;
    // The sink is asked first. If it returns true, queued is its answer; only otherwise does the
    // adapter's queue get the setting.
    if (!KRelayPanelSupport::toOperationSink(setting, &queued))
        queued = DeviceDataAdapterForKrelay::getInstance()->queueAdapterSetting(setting);
    if (!queued && longRun)
        MonitorPause::release(tag);
    return queued;
}

// The tags held by this library, each at most once, created on first use.
QSet<int>& holders()
{
    static QSet<int> set;
    return set;
}

// Counted with the main program's holders: both write the one command file.
QString holderName(enum_TagApply tag)
{
    // A tag with the value 7 gives "k-relay/7", so each operation is a holder of its own.
    return QStringLiteral("k-relay/%1").arg(int(tag));
}

} // namespace

bool applySelfTest(DeviceSendCardParas* paras)
{
    return queue(Tag_SetSelfTest, paras,
                 [paras](ST_AdapterSetting& s) { s.m_pSelfTestParas = snapshot(s, paras->getSelfTestParas()); });
}

bool applySelfTestMode(DeviceSendCardParas* paras)
{
    return queue(Tag_SetSelfTestOther, paras,
                 [paras](ST_AdapterSetting& s) { s.m_pSelfTestParasOther = snapshot(s, paras->getSelfTestParasPrylOther()); });
}

bool setDisplayMode(DeviceSendCardParas* paras, int mode)
{
    return queue(Tag_SetDisplayMode, paras, [mode](ST_AdapterSetting& s) { s.m_iValue = mode; });
}

bool applyThreshold(DeviceSendCardParas* paras)
{
    return queue(Tag_SetThreshold, paras,
                 [paras](ST_AdapterSetting& s) { s.m_pThresholdParas = snapshot(s, paras->getThresholdParas()); });
}

bool setFnKeyFunction(DeviceSendCardParas* paras, int code)
{
    return queue(Tag_SetFnKey, paras, [code](ST_AdapterSetting& s) { s.m_iValue = code; });
}

bool setSourceBackupList(DeviceSendCardParas* paras, const QList<SourceBackup>& list)
{
    // Capturing the list by reference is enough because fill runs before queue returns and is not
    // kept.
    return queue(Tag_SetBackupSource, paras, [&list](ST_AdapterSetting& s) { s.m_listSourceBackup = list; });
}

bool applyMirrorFlip(DeviceSendCardParas* paras)
{
    return queue(Tag_SetMirrorFlip, paras,
                 [paras](ST_AdapterSetting& s) { s.m_pMirrorFlipParas = snapshot(s, paras->getMirrorFlipParas()); });
}

bool applyFirmwareUpdate(DeviceSendCardParas* paras)
{
    return queue(Tag_FirmwareUpgrade, paras);
}

bool startOneKeyBackup(DeviceSendCardParas* paras)
{
    return queue(Tag_OneKeyBackup, paras, [](ST_AdapterSetting& s) { s.m_bValue = true; });
}

bool restoreConfig(DeviceSendCardParas* paras, int part)
{
    return queue(Tag_RestoreSystemConfig, paras, [part](ST_AdapterSetting& s) { s.m_iValue = part; });
}

bool MonitorPause::isLong(enum_TagApply tag)
{
    return tag == Tag_FirmwareUpgrade || tag == Tag_OneKeyBackup || tag == Tag_RestoreSystemConfig;
}

void MonitorPause::hold(enum_TagApply tag)
{
    // Holds are not counted: a second hold of the same tag changes nothing, and one release ends
    // it.
    if (holders().contains(int(tag)))
        return;
    holders().insert(int(tag));
    MonitorPauseHolders::hold(holderName(tag));
}

void MonitorPause::release(enum_TagApply tag)
{
    // remove tells whether the tag was held, so an unmatched release does not reach the shared
    // holders.
    if (holders().remove(int(tag)))
        MonitorPauseHolders::release(holderName(tag));
}

bool MonitorPause::isHeld()
{
    // Looks at this library's tags only, not at holders registered elsewhere.
    return !holders().isEmpty();
}

QString MonitorPause::lastCommand()
{
    return MonitorPauseHolders::lastCommand();
}

} // namespace ToolDialogApply

} // namespace krelay
