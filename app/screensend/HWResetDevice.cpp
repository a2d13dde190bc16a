#include "HWResetDevice.h"

#include "ScreenSendLog.h"

#include "DeviceBaseInfo.h"
#include "IPaxServerBaseProxy.h"
#include "PackageBase.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "SpecialPacketMode.h"
#include "TGProtocolParser.h"

HWResetDevice::HWResetDevice(IPaxServerBaseProxy* proxy)
    : QObject(), m_proxy(proxy), m_lane(new RequestLane(proxy, this))
{
}

HWResetDevice::~HWResetDevice()
{
    // Deleted in the middle of a reset: the server's special mode must not
    // stay taken by a reset nobody finishes.
    if (m_running && m_specialOpen)
        closeSpecialSequence();
}

void HWResetDevice::setTargetDevices(DeviceBaseInfo* device)
{
    if (m_running) {
        qCWarning(lcScreenSend).noquote() << "HWResetDevice: the target stays while a reset runs" << where();
        return;
    }
    m_device = device;
}

QString HWResetDevice::where() const
{
    return QStringLiteral("(device %1-%2)").arg(m_portName).arg(int(static_cast<signed char>(m_deviceIndex)));
}

bool HWResetDevice::startReset()
{
    if (!m_device || !m_proxy || m_running)
        return false;
    m_portName = m_device->getCommPortName();
    m_deviceIndex = static_cast<unsigned char>(m_device->getDeviceID());
    m_running = true;
    if (!resetSoftSpace(m_device)) {
        // The caller learns of it from the result; the refusal the lane still
        // reports belongs to no reset. The sequence is closed as on every end.
        m_lane->newRun();
        m_running = false;
        qCWarning(lcScreenSend).noquote() << "HWResetDevice: the software space overwrite was refused" << where();
        closeSpecialSequence();
        return false;
    }
    return true;
}

bool HWResetDevice::resetSoftSpace(DeviceBaseInfo* device)
{
    if (!device)
        return false;
    PackageRequestWriteData* package = TGProtocolParser::writeSoftwareSpace(
        m_portName, m_deviceIndex, OverwriteTimeout, m_tagSoftSpace, false, 0, OverwriteLength, m_overwriteData);
    return m_lane->send(package, [this](const RequestReply& reply) { slot_resetSoftSpaceCompleteRequest(reply); });
}

bool HWResetDevice::resetHotBackup(DeviceBaseInfo* device)
{
    if (!device)
        return false;
    PackageRequestWriteData* package =
        TGProtocolParser::writeHotBackUpInfo(m_portName, m_deviceIndex, OverwriteTimeout, m_tagBackup, false,
                                             HotBackupBase, 0, OverwriteLength, m_overwriteData);
    return m_lane->send(package, [this](const RequestReply& reply) { slot_resetHotBackupCompleteRequest(reply); });
}

bool HWResetDevice::restoreFactoryValues(DeviceBaseInfo* device)
{
    if (!device)
        return false;
    const SpecialPacketAnswer answer = SpecialPacketMode(SpecialPackId, SpecialPackTimeout).start(m_proxy);
    m_specialOpen = answer.accepted();
    if (!m_specialOpen) {
        qCWarning(lcScreenSend).noquote() << "HWResetDevice: the special packet sequence was not opened, answer"
                                          << answer.code << where();
        finishReset(false);
        return false;
    }
    PackageRequestWriteData* package = TGProtocolParser::Set_ReturnFactoryValuesData(
        m_portName, m_deviceIndex, AllPorts, AllCards, FactoryTimeout, m_tagResetDevice, false);
    if (package)
        package->setReserved2(SpecialPackId);
    return m_lane->send(package, [this](const RequestReply& reply) { slot_resetDeviceCompleteRequest(reply); });
}

// A refusal comes to the step's slot like any failure, so each ends the
// reset there.
void HWResetDevice::slot_resetSoftSpaceCompleteRequest(const RequestReply& reply)
{
    if (!reply.succeeded()) {
        qCWarning(lcScreenSend).noquote() << "HWResetDevice: the software space overwrite failed" << where();
        return finishReset(false);
    }
    resetHotBackup(m_device);
}

void HWResetDevice::slot_resetHotBackupCompleteRequest(const RequestReply& reply)
{
    if (!reply.succeeded()) {
        qCWarning(lcScreenSend).noquote() << "HWResetDevice: the hot-backup overwrite failed" << where();
        return finishReset(false);
    }
    restoreFactoryValues(m_device);
}

void HWResetDevice::slot_resetDeviceCompleteRequest(const RequestReply& reply)
{
    if (!reply.succeeded())
        qCWarning(lcScreenSend).noquote() << "HWResetDevice: the restore-factory command failed" << where();
    finishReset(reply.succeeded());
}

void HWResetDevice::closeSpecialSequence()
{
    // Its answer changes nothing: the reset has ended either way.
    SpecialPacketMode(SpecialPackId, SpecialPackTimeout).end(m_proxy);
    m_specialOpen = false;
}

void HWResetDevice::finishReset(bool success)
{
    if (!m_running)
        return;
    m_running = false;
    closeSpecialSequence();
    emit signal_resetComplete(success, m_device);
}
