#include "HWAccessorSender.h"

#include "ScreenSendLog.h"

#include "DeviceBaseInfo.h"

#include "PackageBase.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"

#include <QDebug>

HWAccessorSender* HWAccessorSender::s_instance = nullptr;

HWAccessorSender* HWAccessorSender::getInstance(IPaxServerBaseProxy* proxy)
{
    if (!s_instance)
        s_instance = new HWAccessorSender(proxy);
    return s_instance;
}

void HWAccessorSender::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

HWAccessorSender::HWAccessorSender(IPaxServerBaseProxy* proxy)
    : HardwareInteractBase(proxy), m_lane(new RequestLane(proxy, this))
{
}

HWAccessorSender::~HWAccessorSender() = default;

void HWAccessorSender::screenMontageCtrlForAllDevInf(QList<DeviceBaseInfo*> devices)
{
    if (m_pending > 0) {
        qCWarning(lcScreenSend) << "HWAccessorSender: a montage control is running; this one is refused";
        emit signal_completedScreenMontageCtrl(false);
        return;
    }
    devices.removeAll(nullptr);
    m_success = true;
    if (devices.isEmpty()) {
        emit signal_completedScreenMontageCtrl(true);
        return;
    }
    // Counted before the first write: every write reports later, never inside the send.
    m_pending = devices.size();
    for (int i = 0; i < devices.size(); ++i) {
        DeviceBaseInfo* device = devices.at(i);
        const QString tag = i == devices.size() - 1 ? m_completeTag : m_tag;
        sendScreenMontageCtrl(device->getCommPortName(), static_cast<uchar>(device->getDeviceID()), tag);
    }
}

bool HWAccessorSender::sendScreenMontageCtrl(QString portName, uchar deviceIndex, QString tag)
{
    PackageRequestWriteData* package = TGProtocolParser::setSender_EnableSyncAndTotalData(
        portName, deviceIndex, RequestTimeout, tag, false, false, MontageTotal, MontageTotal);
    const bool taken = m_lane->send(package, [this](const RequestReply& reply) {
        slot_completedScreenMontageCtrlEvent(reply);
    }, tag);
    if (!taken)
        qCWarning(lcScreenSend).noquote() << "HWAccessorSender: the montage control of" << portName << deviceIndex
                                          << "was not sent";
    return taken;
}

void HWAccessorSender::slot_completedScreenMontageCtrlEvent(const RequestReply& reply)
{
    // A write sent on its own belongs to no montage control.
    if (m_pending <= 0)
        return;
    if (!reply.completed() || !reply.package->isPackageSuccess()) {
        qCWarning(lcScreenSend).noquote() << "HWAccessorSender: the montage control" << reply.tag << "failed";
        m_success = false;
    }
    if (--m_pending > 0)
        return;
    const bool success = m_success;
    m_success = true;
    emit signal_completedScreenMontageCtrl(success);
}
