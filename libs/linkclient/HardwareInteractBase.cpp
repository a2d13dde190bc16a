/*
 * Carries the proxy pointer and the three reserved values between accessors by hand, because
 * QObject itself cannot be copied, and turns a finished operation into a signal.
 */
#include "HardwareInteractBase.h"

HardwareInteractBase::HardwareInteractBase()
    : QObject(nullptr)
{
}

HardwareInteractBase::HardwareInteractBase(IPaxServerBaseProxy* proxy)
    : QObject(nullptr)
    , m_serverProxy(proxy)
{
}

// The QObject part starts afresh, so receivers connected to other hear nothing from the copy until
// they connect to it.
HardwareInteractBase::HardwareInteractBase(const HardwareInteractBase& other)
    : QObject(nullptr)
    , reservedByte1(other.reservedByte1)
    , reservedByte2(other.reservedByte2)
    , reservedWord(other.reservedWord)
    , m_serverProxy(other.m_serverProxy)
{
}

HardwareInteractBase& HardwareInteractBase::operator=(const HardwareInteractBase& other)
{
    if (this != &other) {
        reservedByte1 = other.reservedByte1;
        reservedByte2 = other.reservedByte2;
        reservedWord = other.reservedWord;
        m_serverProxy = other.m_serverProxy;
    }
    return *this;
}

HardwareInteractBase::~HardwareInteractBase() = default;

void HardwareInteractBase::NotifyCompletedEvent(ResultDataBase* result)
{
    emit OnNotifyCompletedEvent(result);
}
