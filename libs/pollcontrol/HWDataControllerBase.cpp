/*
 * Gives the pollers their common ground: access to the devices of the model, requests through a
 * lane, progress reports and the end of a pass. Derived pollers send a package with send(), unwrap
 * the answer with readReply(), find their record again with findDevice() and finish with
 * finishPass(). The model controller is a plain pointer that may be null, and the methods here
 * that use it check for that.
 */
#include "HWDataControllerBase.h"

#include "DeviceModelData.h"
#include "IPaxServerBaseProxy.h"
#include "MonitorRefreshResultMode.h"
#include "PackageRequestReadData.h"
#include "SendCardModelData.h"
#include "SendCardPortModelData.h"
#include "StatusModelController.h"
#include "VellCurrencyCommon.h"

namespace {

void registerTypes()
{
    // Qt needs these enums registered as meta types to carry them as signal arguments through a
    // queued connection.
    qRegisterMetaType<en_dev_Factory_Type>("en_dev_Factory_Type");
    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");
}

} // namespace

HWDataControllerBase::HWDataControllerBase(en_dev_Factory_Type kind) : HWDataControllerBase(nullptr, kind)
{
}

HWDataControllerBase::HWDataControllerBase(IPaxServerBaseProxy* proxy, en_dev_Factory_Type kind)
    : QObject(), m_proxy(proxy), m_kind(kind), m_lane(new RequestLane(proxy, this))
{
    registerTypes();
}

// A QObject cannot be copied, so this builds a new object with a lane of its own. Parent,
// connections and pending requests stay with the source.
HWDataControllerBase::HWDataControllerBase(const HWDataControllerBase& other)
    : HWDataControllerBase(other.m_proxy, other.m_kind)
{
}

HWDataControllerBase& HWDataControllerBase::operator=(const HWDataControllerBase& other)
{
    if (this != &other) {
        m_proxy = other.m_proxy;
        m_kind = other.m_kind;
        // The lane holds the proxy too and has to follow the change, or requests would still go
        // through the old one.
        m_lane->setProxy(m_proxy);
    }
    return *this;
}

HWDataControllerBase::~HWDataControllerBase() = default;

QList<DeviceModelData*> HWDataControllerBase::devDataList() const
{
    QList<DeviceModelData*> devices;
    if (!modelController || !modelController->getSendCardModelData())
        return devices;
    const QMap<QString, SendCardPortModelData*> ports = modelController->getSendCardModelData()->getMapModelSendCardPort();
    for (SendCardPortModelData* port : ports) {
        if (!port)
            continue;
        for (DeviceModelData* device : port->getListModelSendCardUnit()) {
            if (device)
                devices.append(device);
        }
    }
    return devices;
}

DeviceModelData* HWDataControllerBase::findDevice(const PollDeviceKey& key) const
{
    // The list is built anew on every call, so the result reflects the model at this moment. Keep
    // the key across requests, not the pointer.
    for (DeviceModelData* device : devDataList()) {
        if (keyOf(device) == key)
            return device;
    }
    return nullptr;
}

PollDeviceKey HWDataControllerBase::keyOf(const DeviceModelData* device)
{
    // For a null device the key keeps its default index of -1, and isValid() returns false.
    PollDeviceKey key;
    if (device) {
        key.port = device->getStrCommPortName();
        key.device = device->getDeviceId();
    }
    return key;
}

bool HWDataControllerBase::parseProgramBlock(const QByteArray& block, QString* version, QString* remark)
{
    // Any other size is refused before the outputs are touched, so they keep their old values.
    // Both pointers must be non-null.
    if (block.size() != 256)
        return false;
    *version = QStringLiteral("V") + VellCurrencyCommon::GetVerInfo(block.mid(4, 4));
    *remark = VellCurrencyCommon::GetRemarks(block.mid(8));
    return true;
}

void HWDataControllerBase::send(PackageBase* package, const RequestLane::Handler& handler)
{
    m_lane->send(package, handler);
}

PackageRequestReadData* HWDataControllerBase::readReply(const RequestReply& reply)
{
    // Completed is not the same as succeeded: a package returned here may still belong to a failed
    // request, so callers check succeeded() as well. A package of another type gives null.
    if (!reply.completed())
        return nullptr;
    return dynamic_cast<PackageRequestReadData*>(reply.package);
}

void HWDataControllerBase::publishProgress(enum_socket_cmd_Type readType, enum_device_Type currentType,
                                           const QString& port, int device, int netIndex, int connectIndex,
                                           bool withCabinet)
{
    // Without a result record the step is not reported, and the pass itself goes on.
    MonitorRefreshResultMode* result = modelController ? modelController->getRefreshResult() : nullptr;
    if (!result)
        return;
    result->setDeviceId(device);
    result->setStrComName(port);
    // A step of a whole device names no output and no card: the last
    // cabinet's would name a place of another device.
    result->setNetIndex(withCabinet ? netIndex : 0xFF);
    result->setConnectIndex(withCabinet ? connectIndex : 0xFFFF);
    result->setReadType(readType);
    result->setCurrentType(currentType);
    result->setRefreshing(true);
    // Emitted last, so that a receiver finds the record already filled. The command is read back
    // from the record instead of being taken from the parameter.
    emit signal_resultProcess(enum_socket_cmd_Type(result->getReadTypes()));
}

void HWDataControllerBase::finishPass(bool success)
{
    emit signal_completedReadData(success, m_kind);
}
