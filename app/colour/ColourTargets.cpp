#include "ColourTargets.h"

#include "DeviceDataAdapter.h"

#include <QPointer>

#include <algorithm>

namespace {
int sendDepth = 0;

struct SendEndHook
{
    QPointer<QObject> context;
    std::function<void()> hook;
};

// Every panel's targets, so that a send forgets what the others sent.
QList<ColourTargets*>& allTargets()
{
    static QList<ColourTargets*> all;
    return all;
}

QList<SendEndHook>& sendEndHooks()
{
    static QList<SendEndHook> hooks;
    return hooks;
}

void pruneSendEndHooks()
{
    QList<SendEndHook>& hooks = sendEndHooks();
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [](const SendEndHook& h) { return !h.context; }),
                hooks.end());
}

void sendEnded()
{
    pruneSendEndHooks();
    // A copy: a hook may add another one.
    const QList<SendEndHook> now = sendEndHooks();
    for (const SendEndHook& h : now) {
        if (h.context)
            h.hook();
    }
}
} // namespace

ColourTargets::ColourTargets()
{
    allTargets().append(this);
}

ColourTargets::~ColourTargets()
{
    allTargets().removeAll(this);
}

bool ColourTargets::isSending()
{
    return sendDepth > 0;
}

void ColourTargets::onSendEnd(QObject* context, std::function<void()> hook)
{
    pruneSendEndHooks();
    if (context && hook)
        sendEndHooks().append({context, std::move(hook)});
}

void ColourTypedBoxes::changed(const QAbstractSpinBox* box)
{
    if (!isShowing())
        m_typed.insert(box);
}

void ColourTargets::setDeviceList(const QList<DeviceBaseInfo*>& devices)
{
    if (devices == m_devices)
        return;
    m_devices = devices;
    m_sent.clear();
}

void ColourTargets::setPortList(const QList<PortInfo*>& ports)
{
    if (ports == m_ports)
        return;
    m_ports = ports;
    m_sent.clear();
}

void ColourTargets::setCabinetList(const QList<CabinetInfo*>& cabinets)
{
    if (cabinets == m_cabinets)
        return;
    m_cabinets = cabinets;
    m_sent.clear();
}

DeviceDataAdapter* ColourTargets::adapter()
{
    return DeviceDataAdapter::getInstance();
}

ColourTargets::Outcome ColourTargets::send(const QString& key, const QVariant& value,
                                           const std::function<bool(DeviceDataAdapter*)>& call)
{
    const auto last = m_sent.constFind(key);
    if (last != m_sent.constEnd() && *last == value)
        return Outcome::Unchanged;
    DeviceDataAdapter* device = adapter();
    if (!device)
        return Outcome::Refused;
    device->setListDeviceBase(m_devices, m_ports, m_cabinets);
    ++sendDepth;
    const bool taken = call(device);
    --sendDepth;
    if (taken) {
        for (ColourTargets* other : qAsConst(allTargets())) {
            if (other != this)
                other->forgetSent();
        }
        m_sent.insert(key, value);
    } else {
        m_sent.remove(key);
    }
    sendEnded();
    return taken ? Outcome::Sent : Outcome::Refused;
}
