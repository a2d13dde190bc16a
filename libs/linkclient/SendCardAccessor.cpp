/*
 * Holds the settings of a send card and gives its requests a common way out and back. Requests
 * leave through send(), which passes them to the request lane along with the member function that
 * handles the reply. Such a step can test the reply with answered() and pass its outcome to
 * report(), which ends in NotifyCompletedEvent. The setters here only change stored state and send
 * nothing.
 */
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
    // Replaces the whole record, including the four switches set singly below, so a single switch
    // set earlier is lost.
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

// Fills a result the caller supplies; without a package it is reported as a success, with ack 0
// and both codes ok.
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
    // Raised before the event goes out, so that code run by the notification already finds it set.
    flag = true;
    NotifyCompletedEvent(result);
}

bool SendCardAccessor::answered(const RequestReply& reply)
{
    // The order matters: the package pointer is tested before it is used.
    return reply.completed() && reply.package && reply.package->isPackageSuccess();
}

void SendCardAccessor::report(const RequestReply& reply, bool isWrite, Flag flag, EResultType kind)
{
    // The lane's codes stand as they are, also for a refusal or a time-out.
    reportCodes(isWrite, flag, kind, reply.ack, reply.comm, reply.pack);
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
    // The flag is a pointer to member, so one function can serve different operations.
    result->operationFlags.*flag = true;
    NotifyCompletedEvent(result);
}

bool SendCardAccessor::send(PackageBase* request, const QString& tag, Step step)
{
    return m_lane->send(request, [this, step](const RequestReply& reply) { (this->*step)(reply); }, tag);
}
