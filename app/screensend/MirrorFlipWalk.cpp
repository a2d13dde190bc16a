#include "MirrorFlipWalk.h"

#include "DeviceBaseInfo.h"
#include "DeviceDataAdapter.h"
#include "DeviceLinkSupervisor.h"
#include "LinkSettings.h"
#include "RequestLane.h"
#include "ResultDataOfDevice.h"
#include "ScreenSendLog.h"
#include "SendCardAccessor.h"

#include <QStringList>
#include <QTimer>

namespace {

// Time-out of each mirror request of the sending-card accessor, and what
// the walk's watchdog allows beyond the two requests of a step.
constexpr int kMirrorRequestTimeoutMs = 3000;
constexpr int kMirrorWatchdogSlackMs = 1000;

} // namespace

MirrorFlipWalk::MirrorFlipWalk(DeviceDataAdapter* adapter, DeviceLinkSupervisor* link)
    : m_adapter(adapter), m_link(link)
{
}

void MirrorFlipWalk::readMirrorData(const QMap<QString, QList<DeviceBaseInfo*>>& devices)
{
    // The walks share their positions and the accessor's mirror steps: a
    // second walk would take over the replies of the running one.
    if (m_walk != Walk::None) {
        qCWarning(lcScreenSend, "DeviceDataAdapter: a mirror walk is running; the read is refused");
        emit m_adapter->signal_readMirrorEnd(false);
        return;
    }
    if (m_readMap != devices)
        m_readMap = devices;
    m_walkPort = 0;
    m_walkDevice = 0;
    m_walk = Walk::Read;
    readAtWalkPosition();
}

template <typename PerPort>
bool MirrorFlipWalk::skipToDevice(const QMap<QString, PerPort>& map)
{
    const QStringList ports = map.keys();
    while (m_walkPort < ports.size() && m_walkDevice >= map.value(ports.at(m_walkPort)).size()) {
        ++m_walkPort;
        m_walkDevice = 0;
    }
    return m_walkPort < ports.size();
}

void MirrorFlipWalk::readAtWalkPosition()
{
    // Ports without devices have nothing to read.
    if (!skipToDevice(m_readMap)) {
        finishRead(true);
        return;
    }
    const QString port = m_readMap.keys().at(m_walkPort);
    const DeviceBaseInfo* device = m_readMap.value(port).at(m_walkDevice);
    SendCardAccessor* accessor = m_link->sendCardAccessor();
    if (!device || !accessor) {
        qCWarning(lcScreenSend).noquote() << "DeviceDataAdapter: no device at" << port << m_walkDevice
                                          << "- the mirror read ends";
        finishRead(false);
        return;
    }
    armWatchdog();
    accessor->ReadMirrorFlip1_3(port, uchar(device->getDeviceID()));
}

void MirrorFlipWalk::mirrorDataRead(quint8 ports1to3, quint8 ports4to6)
{
    if (m_walk != Walk::Read)
        return;
    const QStringList ports = m_readMap.keys();
    if (m_walkPort < ports.size()) {
        const QString port = ports.at(m_walkPort);
        const QList<DeviceBaseInfo*> devices = m_readMap.value(port);
        if (m_walkDevice < devices.size() && devices.at(m_walkDevice))
            m_result[port][quint8(devices.at(m_walkDevice)->getDeviceID())] = {ports1to3, ports4to6};
    }
    ++m_walkDevice;
    readAtWalkPosition();
}

void MirrorFlipWalk::armWatchdog()
{
    if (!m_watchdog) {
        m_watchdog = new QTimer(this);
        m_watchdog->setSingleShot(true);
        connect(m_watchdog, &QTimer::timeout, this, &MirrorFlipWalk::timedOut);
    }
    // A step is two requests, each ended by its lane at its time-out plus
    // the link's margin and the lane's grace: only a lost report is later.
    const int request = qMax(kMirrorRequestTimeoutMs, LinkSettings::timeoutFloorMs())
                        + LinkSettings::timeoutMarginMs() + RequestLane::DefaultGraceMs;
    m_watchdog->start(2 * request + kMirrorWatchdogSlackMs);
}

void MirrorFlipWalk::timedOut()
{
    if (m_walk == Walk::None)
        return;
    qCWarning(lcScreenSend, "DeviceDataAdapter: a mirror walk step got no answer; the walk ends");
    if (m_walk == Walk::Read)
        finishRead(false);
    else
        finishWrite(false);
}

void MirrorFlipWalk::finishRead(bool ok)
{
    if (m_watchdog)
        m_watchdog->stop();
    m_walk = Walk::None;
    emit m_adapter->signal_allMirrorData(m_result);
    emit m_adapter->signal_readMirrorEnd(ok);
}

void MirrorFlipWalk::writeMirrorData(const MirrorValues& values)
{
    if (m_walk != Walk::None) {
        qCWarning(lcScreenSend, "DeviceDataAdapter: a mirror walk is running; the write is refused");
        emit m_adapter->signal_writeMirrorEnd(false);
        return;
    }
    // Each device takes two bytes (ports 1 to 3, then 4 to 6); a shorter
    // entry would leave a device half written.
    for (auto port = values.constBegin(); port != values.constEnd(); ++port) {
        for (auto device = port->constBegin(); device != port->constEnd(); ++device) {
            if (device->size() < 2) {
                qCWarning(lcScreenSend).noquote()
                    << "DeviceDataAdapter: the mirror values of" << port.key() << int(device.key())
                    << "hold" << device->size() << "bytes, two are needed; nothing is written";
                emit m_adapter->signal_writeMirrorEnd(false);
                return;
            }
        }
    }
    if (m_writeMap != values)
        m_writeMap = values;
    m_walkPort = 0;
    m_walkDevice = 0;
    m_walk = Walk::Write;
    writeAtWalkPosition();
}

void MirrorFlipWalk::writeAtWalkPosition()
{
    if (!skipToDevice(m_writeMap)) {
        finishWrite(true);
        return;
    }
    SendCardAccessor* accessor = m_link->sendCardAccessor();
    if (!accessor) {
        finishWrite(false);
        return;
    }
    const QString port = m_writeMap.keys().at(m_walkPort);
    const QMap<quint8, QList<quint8>> devices = m_writeMap.value(port);
    const quint8 deviceIndex = devices.keys().at(m_walkDevice);
    QList<uchar> values = devices.value(deviceIndex);
    armWatchdog();
    accessor->writeMirrorFlipPort1_3(port, deviceIndex, values);
}

void MirrorFlipWalk::portWritten(bool ok)
{
    if (m_walk != Walk::Write)
        return;
    if (!ok) {
        finishWrite(false);
        return;
    }
    ++m_walkDevice;
    writeAtWalkPosition();
}

void MirrorFlipWalk::finishWrite(bool ok)
{
    if (m_watchdog)
        m_watchdog->stop();
    m_walk = Walk::None;
    emit m_adapter->signal_writeMirrorEnd(ok);
}

void MirrorFlipWalk::cardOperationFailed(const ResultDataOfDevice& result)
{
    // A failed mirror read or write comes as a failed device read or write
    // of the sending-card accessor, and ends the walk that waits for it. A
    // result carries no tag: a base-information read of a refresh failing
    // while a read walk runs ends the walk too, which is better than a walk
    // that never ends.
    if (m_walk == Walk::None || !result.operationFlags.deviceInfoRead)
        return;
    if (m_walk == Walk::Read && !result.isWrite())
        finishRead(false);
    else if (m_walk == Walk::Write && result.isWrite())
        finishWrite(false);
}
