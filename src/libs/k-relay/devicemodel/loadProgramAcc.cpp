/*
 * Stands between the plug-in's firmware update and the loader it creates and owns.
 * setUpdataDevList() hands over the devices and update() starts a folder; progress comes back
 * through slot_upDatePercent() as result records, and the loader's end result is passed on as
 * signal_CompletedUpdate.
 */
#include "loadProgramAcc.h"

#include "LoadProgramAccessor.h"
#include "NLoadprogram.h"
#include "ToolDialogRules.h"

#include <cmath>

namespace krelay {

loadProgramAcc::loadProgramAcc(IPaxServerBaseProxy* proxy)
    : m_pLoader(new Kv::Load::NLoadprogram(proxy))
{
    connect(m_pLoader, &Kv::Load::NLoadprogram::signal_upDatePercent, this, &loadProgramAcc::slot_upDatePercent);
    connect(m_pLoader, &Kv::Load::NLoadprogram::signal_upDataResult, this, &loadProgramAcc::signal_CompletedUpdate);
}

loadProgramAcc::~loadProgramAcc()
{
    delete m_pLoader;
}

void loadProgramAcc::setUpdataDevList(QList<DeviceBaseInfo> devices)
{
    QList<Kv::NCDEFINE::load_DeviceBase> list;
    for (const DeviceBaseInfo& device : qAsConst(devices))
        list.append(ToolDialogRules::loadEntry(device));
    if (!m_pLoader)
        return;
    m_pLoader->setUpdataDevList(list);
    // While a run is in progress the list kept here stays unchanged, so devices() does not switch
    // to the newly given entries.
    if (!m_pLoader->accessor() || !m_pLoader->accessor()->isRunning())
        m_listDevices = list;
}

QList<Kv::NCDEFINE::load_DeviceBase> loadProgramAcc::devices() const
{
    return m_listDevices;
}

bool loadProgramAcc::isLoading() const
{
    return m_pLoader && m_pLoader->accessor() && m_pLoader->accessor()->isRunning();
}

void loadProgramAcc::update(QString folder)
{
    // With -1 in all three, the first report of a new run passes the repeat check even at 0
    // percent, file 0, device 0.
    m_iLastShown = m_iLastFile = m_iLastDevice = -1;
    // Any result but Started becomes a failed end at once, before update() returns.
    if (m_pLoader && m_pLoader->update(folder) == Kv::Load::LoadProgramAccessor::Started)
        return;
    // The owner reports the operation's one final record on this end.
    emit signal_CompletedUpdate(false);
}

void loadProgramAcc::stopUpdate()
{
    if (m_pLoader)
        m_pLoader->exitLoad(true);
}

void loadProgramAcc::slot_upDatePercent(Kv::NCDEFINE::ST_DATAPROCESS process)
{
    // Fractions are dropped: 41.2 and then 41.9 both give 41, so the second report is skipped
    // unless the file or device index has changed.
    const int whole = int(std::trunc(process.percent));
    if (whole == m_iLastShown && process.currentFileIndex == m_iLastFile && process.deviceIndex == m_iLastDevice)
        return;
    m_iLastShown = whole;
    m_iLastFile = process.currentFileIndex;
    m_iLastDevice = process.deviceIndex;
    ST_OperationRes result;
    result.m_eTag = enum_TagApply(m_iTag);
    result.m_bSuccess = true;
    result.m_bInProgress = true;
    result.m_bQuiet = true;
    result.m_bUpdateProgress = true;
    result.m_strMessage = ToolDialogRules::progressMessage(process);
    emit signal_NotifyCompletedApply(result);
}

} // namespace krelay
