#include "MyEvent.h"

namespace {

QEvent::Type newType()
{
    return QEvent::Type(QEvent::registerEventType());
}

const QEvent::Type kNotifyRegisterErr = newType();
const QEvent::Type kCompleteConnectEquipment = newType();
const QEvent::Type kBeginConnectAllController = newType();
const QEvent::Type kCompleteConnectAllController = newType();

} // namespace

MyEvent::~MyEvent()
{
    if (m_record)
        m_free(m_record);
}

QEvent::Type MyEvent::notifyRegisterErrType() { return kNotifyRegisterErr; }
QEvent::Type MyEvent::completeConnectEquipmentType() { return kCompleteConnectEquipment; }
QEvent::Type MyEvent::beginConnectAllControllerType() { return kBeginConnectAllController; }
QEvent::Type MyEvent::completeConnectAllControllerType() { return kCompleteConnectAllController; }
