// The locate beacons: of single cabinets, and of every card of devices.

#include "ScannerCardFileAccessor.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "HwBridgeLog.h"

#include "IPaxServerBaseProxy.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"

namespace {

constexpr uchar BeaconOn = 0xA1;
constexpr uchar BeaconOff = 0x05;
constexpr uchar AllBeaconsFlagSet = 0x05;
constexpr uchar AllBeaconsFlagClear = 0x00;

} // namespace

bool ScannerCardFileAccessor::sendBeaconStatus(QList<CabinetInfo*> cabinets, bool on)
{
    if (cabinets.isEmpty()) {
        qCWarning(lcHwBridge, "sendBeaconStatus: no cabinet");
        return false;
    }
    QList<DeviceBase> targets;
    for (const CabinetInfo* cabinet : qAsConst(cabinets)) {
        DeviceBase a;
        if (!cabinetAddress(cabinet, &a, "sendBeaconStatus"))
            return false;
        targets << a;
    }
    m_cabinetBeacons.sequence = Sequence::CabinetBeacons;
    m_cabinetBeacons.tag = on ? TagOpenScannerBeacon : TagCloseScannerBeacon;
    m_cabinetBeacons.data = QByteArray(1, char(on ? BeaconOn : BeaconOff));
    m_cabinetBeacons.done = &ScannerCardFileAccessor::signal_completeWriteScannerBeaconStatus;
    return startBeacons(m_cabinetBeacons, targets);
}

bool ScannerCardFileAccessor::setAllCabinetBeaconStatus(QList<DeviceBaseInfo*> devices, bool flag)
{
    if (devices.isEmpty()) {
        qCWarning(lcHwBridge, "setAllCabinetBeaconStatus: no device");
        return false;
    }
    QList<DeviceBase> targets;
    for (const DeviceBaseInfo* device : qAsConst(devices)) {
        DeviceBase a;
        if (!deviceAddress(device, &a, "setAllCabinetBeaconStatus"))
            return false;
        targets << a;
    }
    m_allBeacons.sequence = Sequence::AllBeacons;
    // Flag true starts a locate (every card to 0x05, then the chosen ones
    // on); false ends it. The logged tag says which, for the rig and the log.
    m_allBeacons.tag = flag ? TagOpenAllScannerBeacon : TagCloseAllScannerBeacon;
    m_allBeacons.data = QByteArray(1, char(flag ? AllBeaconsFlagSet : AllBeaconsFlagClear));
    m_allBeacons.done = &ScannerCardFileAccessor::signal_completeWriteAllScannerBeaconStatus;
    return startBeacons(m_allBeacons, targets);
}

bool ScannerCardFileAccessor::startBeacons(BeaconRun& run, const QList<DeviceBase>& targets)
{
    run.pending = targets;
    if (!writeNextBeacon(run, Step::First)) {
        run.pending.clear();
        return false;
    }
    return true;
}

bool ScannerCardFileAccessor::writeNextBeacon(BeaconRun& run, Step step)
{
    if (run.pending.isEmpty())
        return false;
    const DeviceBase a = run.pending.takeFirst();
    return post(run.sequence, step,
                TGProtocolParser::writeBeaconStatus(a.portName, a.senderIndex, a.portIndex, a.scannerIndex,
                                                    m_writeTimeout, run.tag, run.data),
                [this, &run](const RequestReply& reply) { continueBeacons(run, reply); });
}

void ScannerCardFileAccessor::endBeacons(BeaconRun& run, bool success)
{
    run.pending.clear();
    emit(this->*run.done)(this, success);
}

void ScannerCardFileAccessor::continueBeacons(BeaconRun& run, const RequestReply& reply)
{
    if (!replyOf(reply).success) {
        endBeacons(run, false);
        return;
    }
    if (run.pending.isEmpty()) {
        endBeacons(run, true);
        return;
    }
    if (!writeNextBeacon(run, Step::Next))
        endBeacons(run, false);
}
