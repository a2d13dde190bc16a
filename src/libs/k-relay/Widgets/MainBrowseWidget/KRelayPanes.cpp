/*
 * Shows the devices as a list and turns a selected row into an announced current device. Rows are
 * built from the shared device map; selectRow() marks a device as pending and asks the adapter to
 * select it, and the adapter's read or failure signal leads to announce(), which makes it the
 * selected one and emits the matching signal. Offline the map is rebuilt from the named devices,
 * online it is completed after a connect all. The two panes at the end only set their names and
 * sizes.
 */
#include "KRelayPanes.h"

#include "DeviceCapability.h"
#include "DeviceDataAdapterForKrelay.h"
#include "EventArgs.h"
#include "NotifyRegisterErrorEventArgs.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "GUserDataLogUtils.h"
#include "KRelayGlobals.h"

#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

KRelayDeviceListPane::KRelayDeviceListPane(KRelayDeviceMap* map, int width, int height, QWidget* parent)
    : QFrame(parent)
    , m_pMap(map)
{
    Q_UNUSED(height)
    setObjectName(QStringLiteral("KRelayDeviceListPane"));
    // A width of zero or less leaves the width to the surrounding layout.
    if (width > 0)
        setFixedWidth(width);
    m_pTitle = new QLabel(this);
    m_pTitle->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font:SimSun Arial;"));
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QStringLiteral("deviceList"));
    m_pList->setStyleSheet(QStringLiteral(
        "QListWidget{background:rgb(48,50,56);color:rgb(230,230,230);border:none;font:SimSun Arial;}"
        "QListWidget::item{height:28px;}QListWidget::item:selected{background:rgb(230,112,7);}"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_pTitle);
    layout->addWidget(m_pList, 1);
    // Skips row -1, which Qt reports when no row is current, and a device already selected or
    // pending, so that it is not requested twice.
    connect(m_pList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < m_rows.size() && m_rows.at(row) != m_pSelected && m_rows.at(row) != m_pPending)
            selectRow(row);
    });
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    // After the accessor has ended its own handling of the completion (a
    // reconnection ends with it): a refresh queued at once would take over
    // the accessor's operation.
    connect(adapter, &DeviceDataAdapterForKrelay::sig_completeConnectAllController, this,
            [this] { QTimer::singleShot(0, this, &KRelayDeviceListPane::slot_completeConnectAll); });
    connect(adapter, &DeviceDataAdapterForKrelay::sigGetSendDeviceParasListAcheived, this,
            &KRelayDeviceListPane::slot_parasRead);
    connect(adapter, &DeviceDataAdapterForKrelay::sigGetSendDeviceParasListAcheivedFailed, this,
            &KRelayDeviceListPane::slot_parasReadFailed);
    updateLanguage(QString());
}

// Frees none of the map's aggregates; within this class only resetDeviceList() deletes them.
KRelayDeviceListPane::~KRelayDeviceListPane() = default;

void KRelayDeviceListPane::updateLanguage(const QString& language)
{
    Q_UNUSED(language)
    m_pTitle->setText(tr("设备列表"));
}

void KRelayDeviceListPane::updateWidgetUI() {}

void KRelayDeviceListPane::updateDeviceList(QList<DeviceBaseInfo> devices)
{
    // An empty list keeps the earlier names. Online the names are only stored here, and the map
    // stays untouched.
    if (!devices.isEmpty())
        m_listNamed = devices;
    if (!KRelayGlobals::isOnline())
        resetDeviceList(devices);
}

// Offline: the devices the main program named get aggregates of their own.
void KRelayDeviceListPane::resetDeviceList(QList<DeviceBaseInfo> devices)
{
    if (!m_pMap)
        return;
    if (!devices.isEmpty())
        m_listNamed = devices;
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    // Both pointers refer to aggregates deleted just below, so they are dropped first. m_rows
    // still holds the old pointers until rebuildList() runs and must not be read before that.
    m_pSelected = nullptr;
    m_pPending = nullptr;
    for (auto& port : *m_pMap)
        qDeleteAll(port);
    m_pMap->clear();
    // Runs over the stored names, not the argument, so a call with an empty list rebuilds the same
    // devices.
    for (const DeviceBaseInfo& device : qAsConst(m_listNamed)) {
        auto* paras = new DeviceSendCardParas(device, false);
        paras->setDeviceCapability(adapter->capabilityOfModel(device.getDevModelID()));
        (*m_pMap)[device.getCommPortName()].insert(device.getDeviceID(), paras);
    }
    // The adapter must know the new aggregates before selectRow() asks it to select one of them.
    adapter->setDeviceSendCardParasMap(*m_pMap);
    rebuildList();
    if (!m_rows.isEmpty())
        selectRow(0);
}

void KRelayDeviceListPane::addDevice(QStringList devices)
{
    Q_UNUSED(devices)
}

// The map passed in is ignored; the rows come from m_pMap, which must already be up to date.
void KRelayDeviceListPane::slotUpdateDeviceChange(KRelayDeviceMap map)
{
    Q_UNUSED(map)
    rebuildList();
}

void KRelayDeviceListPane::slot_completeConnectAll()
{
    if (!m_pMap || !KRelayGlobals::isOnline())
        return;
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    // The aggregates are the main widget's; a reconnection keeps those of
    // devices still there and adds the new ones.
    QList<DeviceBaseInfo> devices;
    adapter->readDeviceBaseInfoList(&devices);
    for (const DeviceBaseInfo& device : qAsConst(devices)) {
        // operator[] adds an empty port when the name is new, so the reference is valid for a
        // first device too.
        QMap<int, DeviceSendCardParas*>& port = (*m_pMap)[device.getCommPortName()];
        if (!port.value(device.getDeviceID(), nullptr))
            port.insert(device.getDeviceID(), new DeviceSendCardParas(device, false));
    }
    adapter->getDeviceSendCardParasMap(*m_pMap);
    // The new aggregates have no row until this call, so it must come before a row is chosen.
    rebuildList();
    int row = m_rows.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_rows.size(); ++i) {
        const DeviceBaseInfo& identity = m_rows.at(i)->getDeviceBaseInfo();
        for (const DeviceBaseInfo& named : qAsConst(m_listNamed)) {
            if (named.getCommPortName() == identity.getCommPortName() && named.getDeviceID() == identity.getDeviceID()) {
                row = i;
                break;
            }
        }
        if (row == i && !m_listNamed.isEmpty())
            break;
    }
    if (row >= 0)
        selectRow(row);
}

QString KRelayDeviceListPane::rowText(const DeviceSendCardParas* paras) const
{
    const DeviceBaseInfo& identity = paras->getDeviceBaseInfo();
    const DeviceCapability* capability = paras->getDeviceCapability();
    // Without a capability name the model id stands in, as at least four hex digits. The device id
    // is shown counting from one: model 0x1a with id 0 on COM3 reads "0x001a-1,COM3".
    const QString name = capability && !capability->Name.isEmpty() ? capability->Name
                                                                   : QStringLiteral("0x%1").arg(identity.getDevModelID(), 4, 16, QLatin1Char('0'));
    return name + QStringLiteral("-") + QString::number(int(identity.getDeviceID()) + 1) + QStringLiteral(",")
           + identity.getCommPortName();
}

void KRelayDeviceListPane::rebuildList()
{
    // Clearing and filling the list changes its current row, which would otherwise start a device
    // selection in the middle of the rebuild.
    const QSignalBlocker quiet(m_pList);
    m_pList->clear();
    m_rows.clear();
    if (!m_pMap)
        return;
    for (auto port = m_pMap->cbegin(); port != m_pMap->cend(); ++port) {
        for (DeviceSendCardParas* paras : port.value()) {
            if (!paras)
                continue;
            // Both lists grow together and null entries are skipped in both, so a list row is also
            // the index into m_rows. The order is that of the maps: by port name, then by device
            // id.
            m_rows.append(paras);
            m_pList->addItem(rowText(paras));
        }
    }
    // Finds the selected device by pointer, as its row may have shifted. If it is gone, no row is
    // restored.
    const int row = m_rows.indexOf(m_pSelected);
    if (row >= 0)
        m_pList->setCurrentRow(row);
}

void KRelayDeviceListPane::selectRow(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    DeviceSendCardParas* paras = m_rows.at(row);
    {
        // Without the blocker, the row change would call selectRow() a second time, since this
        // device is not pending yet.
        const QSignalBlocker quiet(m_pList);
        m_pList->setCurrentRow(row);
    }
    GUserDataLogUtils::writeUserOperationLog(tr("选中设备"), rowText(paras), QString());
    // Must be set before selectDevice(): an answer can arrive during that call, and the slots drop
    // a device that is neither pending nor selected.
    m_pPending = paras;
    DeviceSendCardAssociateBase association;
    association.setParas(paras);
    association.m_listDeviceId = {paras->getDeviceBaseInfo().getDeviceID()};
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    adapter->setCurrentDevice(paras->getDeviceBaseInfo());
    // Online this queues the refresh, whose end comes back through
    // slot_parasRead; offline the adapter answers at once.
    adapter->selectDevice({paras->getDeviceBaseInfo()}, &association);
    // announce() clears m_pPending, so a request already answered inside selectDevice() does not
    // get here and is not reported as failed as well.
    if (KRelayGlobals::isOnline() && adapter->getSelectedParas() == paras && m_pPending == paras) {
        // A refresh that could not even be queued ends here.
        if (!adapter->getSettingThread() || !adapter->isRegistered())
            slot_parasReadFailed(paras);
    }
}

void KRelayDeviceListPane::slot_parasRead(DeviceSendCardParas* paras)
{
    // Drops late answers: if A was only pending when B was clicked, A's result no longer matches
    // either pointer. The selected device is let through, so a repeated read of it is announced
    // again.
    if (!paras || (paras != m_pPending && paras != m_pSelected))
        return;
    announce(paras, false);
}

void KRelayDeviceListPane::slot_parasReadFailed(DeviceSendCardParas* paras)
{
    if (!paras || (paras != m_pPending && paras != m_pSelected))
        return;
    announce(paras, true);
}

void KRelayDeviceListPane::announce(DeviceSendCardParas* paras, bool failed)
{
    // The state is updated before the signals go out, so a receiver that asks selectedParas() gets
    // the new device. A failed read selects the device too, but marks it unavailable.
    m_pPending = nullptr;
    m_pSelected = paras;
    paras->setAvailable(!failed);
    // Lives only until this function returns, so receivers must use the handle during the signal
    // and not keep the pointer.
    DeviceSendCardAssociateBase handle;
    handle.setParas(paras);
    handle.m_listDeviceId = {paras->getDeviceBaseInfo().getDeviceID()};
    if (failed)
        emit sigCurrentDeviceChangeFailed(&handle);
    else
        emit sigCurrentDeviceChange(&handle);
}

void KRelayDeviceListPane::refreshCurrentDevice(DeviceSendCardAssociateBase* handle)
{
    // Changes only the pointer: the highlighted row stays and no signal is sent. A handle without
    // parameters leaves the selection as it is.
    if (handle && handle->getParas())
        m_pSelected = handle->getParas();
}

// ---- the empty panes ------------------------------------------------------------

BrowseViewWidget::BrowseViewWidget(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("BrowseViewWidget"));
    setMinimumSize(200, 200);
}

void BrowseViewWidget::slot_SetShowPipTab(QString tab)
{
    Q_UNUSED(tab)
}

KRelayPropertyPane::KRelayPropertyPane(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("KRelayPropertyPane"));
    // Only the height can follow the layout here, while BrowseViewWidget may grow beyond its
    // minimum in both directions.
    setFixedWidth(380);
}

void KRelayPropertyPane::slot_SetShowPutOutPropertyTab(QString tab)
{
    Q_UNUSED(tab)
}
