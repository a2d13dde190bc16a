/*
 * Supplies the shared half of a server proxy: a locked equipment table, empty defaults for the
 * optional hooks, and the step from a record held by reference to a signal that carries its
 * address. A derived proxy inherits the CallBack methods; directly connected receivers run inside
 * such a call, before it returns, while the record is still alive. The record pointer types are
 * registered with Qt's meta-type system during static initialization.
 */
#include "IPaxServerBaseProxy.h"

#include <QMetaType>

namespace {

// The signal records cross threads when a receiver lives elsewhere (the
// plug-in's proxy has a thread of its own).
const bool g_typesRegistered = [] {
    qRegisterMetaType<BeginPackageRequestEventArgs*>();
    qRegisterMetaType<CompletePackageRequestEventArgs*>();
    qRegisterMetaType<NotifyRegisterErrorEventArgs*>();
    qRegisterMetaType<ConnectEquipmentEventArgs*>();
    qRegisterMetaType<EventArgs*>();
    return true;
}();

} // namespace

IPaxServerBaseProxy::IPaxServerBaseProxy(QObject* parent)
    : QObject(parent)
{
    // Names the constant so that the compiler does not report it as unused; the registration
    // itself runs without this line.
    Q_UNUSED(g_typesRegistered)
}

IPaxServerBaseProxy::~IPaxServerBaseProxy() = default;

EquipmentTableMap IPaxServerBaseProxy::EquipmentTable() const
{
    // The return value is copied before the locker is destroyed, so the copy is made under the
    // lock. QMap shares its data, which keeps that time short.
    QMutexLocker lock(&m_tableMutex);
    return m_equipmentTable;
}

void IPaxServerBaseProxy::setEquipmentTable(const EquipmentTableMap& table)
{
    QMutexLocker lock(&m_tableMutex);
    m_equipmentTable = table;
}

void IPaxServerBaseProxy::Initalize() {}
void IPaxServerBaseProxy::Terminate() {}
void IPaxServerBaseProxy::IsHighSpeed(bool) {}

void IPaxServerBaseProxy::CallBackBroadcastBeginRequestEvent(void* sender, BeginPackageRequestEventArgs& args)
{
    emit BroadcastBeginRequestEvent(sender, &args);
}

void IPaxServerBaseProxy::CallBackBroadcastRecvedReplyEvent(void* sender, CompletePackageRequestEventArgs& args)
{
    emit BroadcastRecvedReplyEvent(sender, &args);
}

void IPaxServerBaseProxy::CallBackNotifyRegisterErrEvent(void* sender, NotifyRegisterErrorEventArgs& args)
{
    emit NotifyRegisterErrEvent(sender, &args);
}

void IPaxServerBaseProxy::CallBackBeginConnectEquipment(void* sender, ConnectEquipmentEventArgs& args)
{
    emit BeginConnectEquipment(sender, &args);
}

void IPaxServerBaseProxy::CallBackCompleteConnectEquipment(void* sender, ConnectEquipmentEventArgs& args)
{
    emit CompleteConnectEquipment(sender, &args);
}

void IPaxServerBaseProxy::CallBackBeginConnectAllController(void* sender, EventArgs& args)
{
    emit BeginConnectAllController(sender, &args);
}

void IPaxServerBaseProxy::CallBackCompleteConnectAllController(void* sender, EventArgs& args)
{
    emit CompleteConnectAllController(sender, &args);
}

void IPaxServerBaseProxy::CallBackEquipmentChangeEvent(void* sender, EventArgs& args)
{
    emit EquipmentChangeEvent(sender, &args);
}
