#include "DeviceSendCardAssociateBase.h"

DeviceSendCardAssociateBase::DeviceSendCardAssociateBase(QObject* parent) : QObject(parent)
{
}

DeviceSendCardAssociateBase::~DeviceSendCardAssociateBase() = default;
