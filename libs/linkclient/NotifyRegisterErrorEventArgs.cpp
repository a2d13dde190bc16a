#include "NotifyRegisterErrorEventArgs.h"

NotifyRegisterErrorEventArgs::NotifyRegisterErrorEventArgs() = default;

NotifyRegisterErrorEventArgs::NotifyRegisterErrorEventArgs(const QString& errInfo)
    : m_errInfo(errInfo)
{
}

NotifyRegisterErrorEventArgs::NotifyRegisterErrorEventArgs(const NotifyRegisterErrorEventArgs&) = default;
NotifyRegisterErrorEventArgs& NotifyRegisterErrorEventArgs::operator=(const NotifyRegisterErrorEventArgs&) = default;
NotifyRegisterErrorEventArgs::~NotifyRegisterErrorEventArgs() = default;
