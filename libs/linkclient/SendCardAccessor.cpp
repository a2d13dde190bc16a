#include "SendCardAccessor.h"

#include "PackageBase.h"
#include "RequestLane.h"

#include <QEventLoop>

SendCardAccessor::SendCardAccessor() : HardwareInteractBase()
{
    m_lane = new RequestLane(m_serverProxy, this);
}

SendCardAccessor::SendCardAccessor(IPaxServerBaseProxy* proxy) : HardwareInteractBase(proxy)
{
    m_lane = new RequestLane(m_serverProxy, this);
}

SendCardAccessor::~SendCardAccessor()
{
    // A save waiting in its own loop returns without touching the accessor.
    if (m_saveLoop)
        m_saveLoop->quit();
}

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

RequestReply SendCardAccessor::reported(const RequestReply& reply)
{
    RequestReply codes = reply;
    switch (reply.kind) {
    case RequestReply::Kind::Refused:
    case RequestReply::Kind::Unbuilt:
        codes.ack = 0;
        codes.comm = CommResults::ok;
        codes.pack = PackageResults::sendError;
        break;
    case RequestReply::Kind::TimedOut:
        codes.ack = 0;
        codes.comm = CommResults::timeout;
        codes.pack = PackageResults::ok;
        break;
    case RequestReply::Kind::Completed:
        break;
    }
    return codes;
}

bool SendCardAccessor::answered(const RequestReply& reply)
{
    return reply.completed() && reply.package && reply.package->isPackageSuccess();
}

void SendCardAccessor::report(const RequestReply& reply, bool isWrite, Flag flag, EResultType kind)
{
    const RequestReply codes = reported(reply);
    reportCodes(isWrite, flag, kind, codes.ack, codes.comm, codes.pack);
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

bool SendCardAccessor::send(PackageBase* request, const QString& tag, Step step)
{
    return m_lane->send(request, [this, step](const RequestReply& reply) { (this->*step)(reply); }, tag);
}
