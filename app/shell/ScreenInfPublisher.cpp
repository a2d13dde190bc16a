#include "ScreenInfPublisher.h"

#include "CabinetInfo.h"
#include "DataSendRes.h"
#include "DeviceDataAdapter.h"
#include "HWScreenDataAccessor.h"
#include "IPaxServerBaseProxy.h"
#include "ScreenDataConvertor.h"
#include "ScreenDataInEditZone.h"
#include "ShellLog.h"

#include <QTimer>

#include <algorithm>

bool ScreenInfPublisher::s_fullSend = false;

ScreenInfPublisher::ScreenInfPublisher(QObject* parent)
    : QObject(parent)
    , m_adapter(DeviceDataAdapter::getInstance())
    , m_connectTimer(new QTimer(this))
    , m_readTimer(new QTimer(this))
{
    m_connectTimer->setSingleShot(true);
    m_readTimer->setSingleShot(true);
    connect(m_connectTimer, &QTimer::timeout, this, &ScreenInfPublisher::connectTimedOut);
    connect(m_readTimer, &QTimer::timeout, this, &ScreenInfPublisher::readTimedOut);
    connect(m_adapter, &DeviceDataAdapter::signals_completeConnectAllController, this,
            &ScreenInfPublisher::slot_completeConnectAllController);
    connect(m_adapter, &DeviceDataAdapter::signals_notifyRegisterErrEvent, this,
            &ScreenInfPublisher::slot_notifyRegisterErrEvent);
}

ScreenInfPublisher::~ScreenInfPublisher()
{
    if (m_accessor) {
        disconnect(m_accessor, nullptr, this, nullptr);
        // Its reads in flight go with it (children).
        delete m_accessor;
        m_accessor = nullptr;
    }
    ScreenDataConvertor::deleteObject(&m_softSpace);
    deleteScreens(&m_screens);
    if (m_adapter)
        disconnect(m_adapter, nullptr, this, nullptr);
    qDeleteAll(m_devices);
    m_devices.clear();
}

// ---- full-send flag ------------------------------------------------------------

void ScreenInfPublisher::setFullSendFlag(bool value)
{
    s_fullSend = value;
}

bool ScreenInfPublisher::fullSendFlag()
{
    return s_fullSend;
}

bool ScreenInfPublisher::takeFullSendFlag()
{
    const bool value = s_fullSend;
    s_fullSend = false;
    return value;
}

// ---- requests ------------------------------------------------------------------

void ScreenInfPublisher::refreshScreenInfo(void* tag)
{
    if (m_refreshRequested)
        return;
    m_refreshRequested = true;
    m_requestTag = tag;
    if (m_reading) {
        // Its completion would be dropped by the running read: asked at the read's end.
        m_askAfterRead = true;
        return;
    }
    askConnectAll();
}

void ScreenInfPublisher::askConnectAll()
{
    m_askAfterRead = false;
    if (!m_adapter || !m_adapter->ConnectController()) {
        qCWarning(lcShell, "ScreenInfPublisher: no server link to connect the controllers; the refresh ends");
        QTimer::singleShot(0, this, [this] {
            if (m_refreshRequested && !m_reading)
                failPendingRequest();
        });
        return;
    }
    m_connectTimer->start(qMax(0, m_waits.connectMs));
}

void ScreenInfPublisher::connectTimedOut()
{
    if (!m_refreshRequested || m_reading)
        return;
    qCWarning(lcShell, "ScreenInfPublisher: the controllers were not connected in time; the refresh ends");
    failPendingRequest();
}

void ScreenInfPublisher::failPendingRequest()
{
    m_connectTimer->stop();
    m_refreshRequested = false;
    m_askAfterRead = false;
    void* tag = m_requestTag;
    m_requestTag = nullptr;
    announce(tag, true);
}

// ---- cycle ---------------------------------------------------------------------

void ScreenInfPublisher::slot_completeConnectAllController(void* sender, EventArgs* args)
{
    Q_UNUSED(sender)
    Q_UNUSED(args)
    if (m_reading)
        return;
    m_connectTimer->stop();
    const bool requested = m_refreshRequested;
    m_refreshRequested = false;
    m_cycleTag = requested ? m_requestTag : nullptr;
    m_requestTag = nullptr;

    QList<DeviceBaseInfo*> fresh;
    const bool changed = takeFreshDevices(&fresh);
    if (changed) {
        m_devicesReloaded = true;
        qDeleteAll(m_devices);
        m_devices = fresh;
        m_devicesLoaded = true;
    } else {
        qDeleteAll(fresh);
    }

    if ((changed || requested) && !m_devices.isEmpty()) {
        startRead();
        return;
    }
    // Nothing to read. An unchanged, non-empty list keeps its screens.
    if (m_devices.isEmpty())
        replaceScreens({});
    announce(m_cycleTag, false);
}

bool ScreenInfPublisher::takeFreshDevices(QList<DeviceBaseInfo*>* fresh)
{
    if (m_adapter)
        m_adapter->updateDeviceList(fresh);
    if (fresh->isEmpty())
        return !m_devices.isEmpty();
    if (fresh->size() != m_devices.size())
        return true;
    for (const DeviceBaseInfo* candidate : qAsConst(*fresh)) {
        const bool known = std::any_of(m_devices.cbegin(), m_devices.cend(),
                                       [candidate](const DeviceBaseInfo* kept) { return *kept == *candidate; });
        if (!known)
            return true;
    }
    return false;
}

void ScreenInfPublisher::startRead()
{
    m_reading = true;
    setFullSendFlag(true);
    // Fire and forget: the adapter files each answer in the device's record.
    if (m_adapter) {
        for (DeviceBaseInfo* device : qAsConst(m_devices))
            m_adapter->readCoaxialportState(device);
    }
    emit signal_readScreenData(this, m_cycleTag);

    IPaxServerBaseProxy* proxy = m_adapter ? m_adapter->serverProxy() : nullptr;
    if (!proxy) {
        qCWarning(lcShell, "ScreenInfPublisher: no server link for the screen read; the cycle ends");
        QTimer::singleShot(0, this, [this] {
            if (m_reading && !m_accessor)
                finishRead(true);
        });
        return;
    }
    m_accessor = new HWScreenDataAccessor(proxy, &m_softSpace);
    connect(m_accessor, &HWAccessorResData::notifySendBkResult, this,
            &ScreenInfPublisher::slot_completeReadScreenDataAccessor);
    m_readTimer->start(qMax(0, m_waits.readMs));
    // The accessor copies the devices; its report may come inside this call.
    const QList<DeviceBaseInfo*> devices = m_devices;
    m_accessor->readScreenDataFromSoftwareSpace(devices);
}

void ScreenInfPublisher::slot_completeReadScreenDataAccessor(QList<DataSendRes*> results, bool success)
{
    // What failed on some device does not stop the cycle: whatever was read is announced.
    Q_UNUSED(results)
    Q_UNUSED(success)
    if (!m_reading)
        return;
    finishRead(false);
}

void ScreenInfPublisher::readTimedOut()
{
    if (!m_reading)
        return;
    qCWarning(lcShell, "ScreenInfPublisher: the screen read did not end in time; what was read is announced");
    finishRead(true);
}

void ScreenInfPublisher::finishRead(bool failed)
{
    m_readTimer->stop();
    if (m_accessor) {
        disconnect(m_accessor, nullptr, this, nullptr);
        // An abandoned read's requests end with it; a finished one may still be inside its report.
        m_accessor->deleteLater();
        m_accessor = nullptr;
    }
    QList<ScreenDataInEditZone*> screens;
    ScreenDataConvertor::getScreenDataInEditZone(&m_softSpace, &screens);
    ScreenDataConvertor::deleteObject(&m_softSpace);
    replaceScreens(screens);
    m_reading = false;
    announce(m_cycleTag, failed);
    if (m_refreshRequested && m_askAfterRead)
        askConnectAll();
}

void ScreenInfPublisher::announce(void* tag, bool failed)
{
    m_published.clear();
    for (const DeviceBaseInfo* device : qAsConst(m_devices))
        m_published.append(DeviceBaseInfo(*device));
    m_lastCycleFailed = failed;
    const bool reloaded = m_devicesReloaded;
    m_devicesReloaded = false;
    m_cycleTag = nullptr;
    emit signal_DataChanged(this, tag, m_devicesLoaded, reloaded);
}

QList<DeviceBaseInfo> ScreenInfPublisher::getDeviceList() const
{
    return m_published;
}

QList<DeviceBaseInfo> ScreenInfPublisher::devicesBeingRead() const
{
    QList<DeviceBaseInfo> devices;
    if (m_reading) {
        for (const DeviceBaseInfo* device : qAsConst(m_devices))
            devices.append(DeviceBaseInfo(*device));
    }
    return devices;
}

void ScreenInfPublisher::replaceScreens(const QList<ScreenDataInEditZone*>& screens)
{
    deleteScreens(&m_screens);
    m_screens = screens;
}

void ScreenInfPublisher::deleteScreens(QList<ScreenDataInEditZone*>* screens)
{
    for (ScreenDataInEditZone* screen : qAsConst(*screens)) {
        qDeleteAll(screen->cabinets);
        delete screen;
    }
    screens->clear();
}

// ---- relay ---------------------------------------------------------------------

void ScreenInfPublisher::slot_notifyRegisterErrEvent(void* sender, NotifyRegisterErrorEventArgs* args)
{
    // A pending request gets no completion from a server that went away.
    if (m_refreshRequested && !m_reading && m_connectTimer->isActive())
        failPendingRequest();
    emit signals_notifyRegisterErrEvent(sender, args);
}
