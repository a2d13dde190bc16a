/*
 * Counts the reports of a multi-device step, collects the failures and then either starts the next
 * step or signals the end.
 */
#include "HWAccessorResData.h"

HWAccessorResData::HWAccessorResData()
{
    qRegisterMetaType<DataSendRes*>("DataSendRes*");
    qRegisterMetaType<QList<DataSendRes*>>("QList<DataSendRes*>");
    qRegisterMetaType<SendDataType>("SendDataType");
}

HWAccessorResData::~HWAccessorResData() = default;

void HWAccessorResData::sendResultManagerSignal(DataSendRes* failure, SendDataType type)
{
    if (failure)
        m_sendFailureList.append(failure);
    ++m_receivedResultCount;
    if (m_receivedResultCount < m_expectedResultCount)
        return;
    // OneShotStep marks a last step. With three devices and one failure, the third report skips
    // sendNextLoop and ends the operation with false.
    if (m_sendFailureList.isEmpty() && type != OneShotStep && sendNextLoop(type))
        return;
    sendCompleteSignal();
}

bool HWAccessorResData::sendNextLoop(SendDataType)
{
    return true;
}

void HWAccessorResData::sendCompleteSignal()
{
    const QList<DataSendRes*> failures = m_sendFailureList;
    emit notifySendBkResult(failures, failures.isEmpty());
}

void HWAccessorResData::deleteSendFailureList()
{
    qDeleteAll(m_sendFailureList);
    m_sendFailureList.clear();
}

void HWAccessorResData::sendResultManagerSlot(DataSendRes*, SendDataType) {}
