#include "SendCardAccessor.h"

#include "IPaxServerBaseProxy.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"

#include <QDebug>

SendCardAccessor::SendCardAccessor() : HardwareInteractBase()
{
}

SendCardAccessor::SendCardAccessor(IPaxServerBaseProxy* proxy) : HardwareInteractBase(proxy)
{
}

SendCardAccessor::~SendCardAccessor() = default;

void SendCardAccessor::setWriteDevice(const DeviceBase& device)
{
    m_writeDevice = device;
}

SenderDataInfo SendCardAccessor::SendCardDataInfo() const
{
    return m_dataInfo;
}

void SendCardAccessor::setSendCardDataInfo(const SenderDataInfo& info)
{
    m_dataInfo = info;
}

void SendCardAccessor::SetIsZoom(bool on)
{
    m_dataInfo.zoom = on;
}

void SendCardAccessor::SetIsMutiplySourceLayout(bool on)
{
    m_dataInfo.multipleSourceLayout = on;
}

void SendCardAccessor::SetIsEachSourceCanSet(bool on)
{
    m_dataInfo.eachSourceCanSet = on;
}

void SendCardAccessor::SetIsAdjustColorParam(bool on)
{
    m_dataInfo.adjustColorParam = on;
}

void SendCardAccessor::ApplyScreenMontageCtrl(DeviceBase)
{
}

void SendCardAccessor::NotifyCompletedResult(ResultDataOfDevice* result, PackageBase* package, bool isWrite,
                                             bool& flag, EResultType kind)
{
    if (!result)
        return;
    result->setResultType(kind);
    if (package) {
        result->setAckResult(package->getAckCode());
        result->setCommResult(package->getCommResult());
        result->setPackageResult(package->getPackResult());
    } else {
        result->setAckResult(0);
        result->setCommResult(CommResults::ok);
        result->setPackageResult(PackageResults::ok);
    }
    result->setIsWrite(isWrite);
    flag = true;
    NotifyCompletedEvent(result);
}

void SendCardAccessor::report(PackageBase* package, bool isWrite, Flag flag, EResultType kind)
{
    auto* result = new ResultDataOfDevice;
    NotifyCompletedResult(result, package, isWrite, result->operationFlags.*flag, kind);
}

void SendCardAccessor::reportCodes(bool isWrite, Flag flag, EResultType kind, AckResults ack, CommResults comm,
                                   PackageResults packageResult)
{
    auto* result = new ResultDataOfDevice;
    result->setResultType(kind);
    result->setAckResult(ack);
    result->setCommResult(comm);
    result->setPackageResult(packageResult);
    result->setIsWrite(isWrite);
    result->operationFlags.*flag = true;
    NotifyCompletedEvent(result);
}

bool SendCardAccessor::isOurs(PackageBase* package) const
{
    return package && package->getUserToken() == static_cast<const void*>(this);
}

void SendCardAccessor::releaseLater(PackageBase* package)
{
    if (!package)
        return;
    QObject::disconnect(package, nullptr, nullptr, nullptr);
    package->deleteLater();
}

bool SendCardAccessor::sendRead(PackageRequestReadData* request, const QString& tag, Slot slot)
{
    if (!request) {
        failUnsent(nullptr, tag, false, slot);
        return false;
    }
    request->setUserToken(this);
    connect(request, &PackageBase::CompleteRequestEvent, this, slot, Qt::AutoConnection);
    if (m_serverProxy && m_serverProxy->SendRequestReadData(request))
        return true;
    failUnsent(request, tag, false, slot);
    return false;
}

bool SendCardAccessor::sendWrite(PackageRequestWriteData* request, const QString& tag, Slot slot,
                                 Qt::ConnectionType type)
{
    if (!request) {
        failUnsent(nullptr, tag, true, slot);
        return false;
    }
    request->setUserToken(this);
    connect(request, &PackageBase::CompleteRequestEvent, this, slot, type);
    if (m_serverProxy && m_serverProxy->SendRequestWriteData(request))
        return true;
    failUnsent(request, tag, true, slot);
    return false;
}

void SendCardAccessor::failUnsent(PackageBase* request, const QString& tag, bool isWrite, Slot slot)
{
    qWarning().noquote() << "SendCardAccessor: request" << tag
                         << (request ? "refused by the server link" : "could not be built") << "- nothing sent";
    if (request) {
        QObject::disconnect(request, &PackageBase::CompleteRequestEvent, this, nullptr);
    } else {
        if (isWrite)
            request = new PackageRequestWriteData;
        else
            request = new PackageRequestReadData;
        request->setTag(tag);
        request->setPortName(m_writeDevice.portName);
        request->setUserToken(this);
    }
    // The request stands in for its own reply: the slot's failure branch
    // reports and frees it.
    request->setPackResult(PackageResults::sendError);
    (this->*slot)(m_serverProxy, request);
}
