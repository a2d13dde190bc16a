#include "HWScreenTPDOAccessor.h"

#include "ScreenSendLog.h"

#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "ScreenDataSender.h"
#include "SendTargetManager.h"

#include <QDebug>

HWScreenTPDOAccessor::HWScreenTPDOAccessor() : QObject() {}

HWScreenTPDOAccessor::HWScreenTPDOAccessor(IPaxServerBaseProxy* proxy, QMap<int, DeviceCapability*> capabilities)
    : QObject(), m_proxy(proxy), m_capabilities(capabilities)
{
}

// A sender still running goes with us (a child), and its callback with it.
HWScreenTPDOAccessor::~HWScreenTPDOAccessor() = default;

void HWScreenTPDOAccessor::sendScreenData(CabinetMap* data, OffsetMap* offsets)
{
    if (m_sending) {
        qCWarning(lcScreenSend) << "HWScreenTPDOAccessor: a send is running; this one is refused";
        return emitSendComplete(false);
    }
    if (!data || data->isEmpty()) {
        m_data = data;
        m_offsets = offsets;
        return emitSendComplete(true);
    }
    m_data = data;
    m_offsets = offsets;
    m_devices = data->keys();
    m_sending = true;
    sendNextDevice(true);
}

void HWScreenTPDOAccessor::sendNextDevice(bool first)
{
    if (first)
        m_next = 0;
    else if (m_next >= m_devices.size())
        return emitSendComplete(true);
    if (m_next >= m_devices.size() || !m_data)
        return emitSendComplete(true);

    DeviceBaseInfo* device = m_devices.at(m_next++);
    QList<CabinetInfo*>* cabinets = m_data->value(device, nullptr);
    const QString where = device ? SendTargetManager::makeDeviceKey(device) : QStringLiteral("(no device)");

    const DeviceCapability* capability = device ? m_capabilities.value(device->getDevModelID(), nullptr) : nullptr;
    if (!capability || !capability->m_sendProperty) {
        qCWarning(lcScreenSend).noquote() << "HWScreenTPDOAccessor: the model of" << where
                                          << "is not in the capability table; the send ends";
        return emitSendComplete(false);
    }
    const bool realTime = capability->m_sendProperty->RealTime;
    const QPoint offset = m_offsets ? m_offsets->value(device, QPoint(0, 0)) : QPoint(0, 0);

    auto* sender = new ScreenDataSender(m_proxy);
    sender->setParent(this);
    // Only what changed since the device's last send.
    if (!sender->setScreenData(device, offset.x(), offset.y(), cabinets, realTime, true)
        || !sender->start(&HWScreenTPDOAccessor::onDeviceSendFinished, this)) {
        qCWarning(lcScreenSend).noquote() << "HWScreenTPDOAccessor: the screen of" << where
                                          << "could not be sent; the send ends";
        delete sender;
        return emitSendComplete(false);
    }
}

void HWScreenTPDOAccessor::onDeviceSendFinished(void* sender, HardwareOperResultEventArgs* result, void* context)
{
    auto* accessor = static_cast<HWScreenTPDOAccessor*>(context);
    auto* deviceSender = static_cast<ScreenDataSender*>(sender);
    const bool success = result && result->isSuccess;
    if (!success) {
        DeviceBaseInfo* device = deviceSender ? deviceSender->getDeviceInfo() : nullptr;
        qCWarning(lcScreenSend).noquote() << "HWScreenTPDOAccessor: the screen of"
                                          << (device ? SendTargetManager::makeDeviceKey(device) : QString())
                                          << "failed; the devices after it are not sent";
    }
    // It is still inside its own report.
    if (deviceSender)
        deviceSender->deleteLater();
    if (!success)
        return accessor->emitSendComplete(false);
    accessor->sendNextDevice(false);
}

void HWScreenTPDOAccessor::emitSendComplete(bool success)
{
    m_sending = false;
    m_devices.clear();
    emit signal_sendScreenDataComplete(this, success);
}
