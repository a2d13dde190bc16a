#include "DeviceSendCardAssociateBase.h"

namespace krelay {

DeviceSendCardAssociateBase::DeviceSendCardAssociateBase(QObject* parent) : QObject(parent)
{
}

DeviceSendCardAssociateBase::~DeviceSendCardAssociateBase() = default;

} // namespace krelay
