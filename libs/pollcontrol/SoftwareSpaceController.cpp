#include "SoftwareSpaceController.h"

#include "BackInfo.h"
#include "BackInfoModelData.h"
#include "CabinetInDevice.h"
#include "CabinetInScreenModelData.h"
#include "DataSendRes.h"
#include "DeviceBaseInfo.h"
#include "DeviceModelData.h"
#include "EquipmentInfo.h"
#include "HWDeviceBkDataAccessor.h"
#include "HWScreenDataAccessor.h"
#include "IPaxServerBaseProxy.h"
#include "OnePortLoadInfo.h"
#include "PollControlLog.h"
#include "ScreenDataInSoftSpace.h"
#include "ScreenModelData.h"
#include "ScreenUnitModelData.h"
#include "SendCardModelData.h"
#include "SendCardPortModelData.h"
#include "StatusModelController.h"

SoftwareSpaceController::SoftwareSpaceController(en_dev_Factory_Type kind) : HWDataControllerBase(kind) {}

SoftwareSpaceController::SoftwareSpaceController(IPaxServerBaseProxy* proxy, en_dev_Factory_Type kind)
    : HWDataControllerBase(proxy, kind)
{
}

SoftwareSpaceController::SoftwareSpaceController(const SoftwareSpaceController& other) : HWDataControllerBase(other)
{
}

SoftwareSpaceController::~SoftwareSpaceController()
{
    qDeleteAll(m_backupDevices);
    for (QList<BackInfo*>* list : qAsConst(m_backupMap)) {
        qDeleteAll(*list);
        delete list;
    }
}

void SoftwareSpaceController::readDeviceInfo(en_dev_Factory_Type kind)
{
    if (kind == this->kind())
        readSpaceInfo();
}

void SoftwareSpaceController::getOneScreenData(ScreenDataInSoftSpace* screen, ScreenUnitModelData* unit)
{
    QList<CabinetInScreenModelData*> cabinets;
    for (const CabinetInDevice* c : screen->cabinetInDeviceList) {
        if (!c)
            continue;
        auto* cabinet = new CabinetInScreenModelData;
        cabinet->setDeviceID(static_cast<unsigned char>(c->getDevID()));
        cabinet->setNetPortID(static_cast<unsigned char>(c->getNetPort()));
        cabinet->setConnnectID(static_cast<unsigned short>(c->getConnectID()));
        cabinet->setXPos(double(quint16(c->getXPos()) + screen->getScrX()));
        cabinet->setYPos(double(quint16(c->getYPos()) + screen->getScrY()));
        cabinet->setWidth(int(c->getWidth()));
        cabinet->setHeight(int(c->getHeight()));
        cabinet->setRotationCenterX(c->getRotationCenterX());
        cabinet->setRotationCenterY(c->getRotationCenterY());
        cabinet->setRotationAngle(c->getRotationAngle());
        cabinet->setStrScreenName(c->getScreenName());
        cabinet->setStrComName(c->getCommPortName());
        cabinet->setDeviceModelId(c->getDeviceModelId());
        unit->setStrScreenName(c->getScreenName());
        cabinets.append(cabinet);
    }
    unit->setListModelScanCardUnion(cabinets);
    unit->setCheckValue(static_cast<unsigned int>(screen->checkValue));
}

void SoftwareSpaceController::getBackupData(const QList<BackInfo*>& pairs, SendCardPortModelData* port)
{
    QList<BackInfoModelData*> links;
    for (const BackInfo* pair : pairs) {
        if (!pair)
            continue;
        auto* link = new BackInfoModelData;
        link->setGuid(pair->GUID);
        link->setMstComName(pair->MSTComName);
        link->setMstDevice(quint8(pair->MSTDevice));
        link->setMstPort(quint8(pair->MSTPort));
        link->setSlvComName(pair->SLVComName);
        link->setSlvDevice(quint8(pair->SLVDevice));
        link->setSlvPort(quint8(pair->SLVPort));
        links.append(link);
    }
    port->setListModelSendCardRedundancy(links);
}

void SoftwareSpaceController::readSpaceInfo()
{
    m_anyAnswered = false;
    m_requested = 0;
    m_screenMap.clear();
    auto* accessor = new HWScreenDataAccessor(proxy(), &m_screenMap);
    m_screenAccessor = accessor;
    connect(accessor, &HWAccessorResData::notifySendBkResult, this, &SoftwareSpaceController::slot_notifySendBkResult,
            Qt::DirectConnection);
    const QList<DeviceModelData*> devices = devDataList();
    // The table's entries may change with the table: only values are kept.
    const EquipmentTableMap table = proxy() ? proxy()->EquipmentTable() : EquipmentTableMap();
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        if (!it.value())
            continue;
        const int moduleId = it.value()->moduleID();
        const int count = it.value()->equipTypeCount();
        const bool inModel = std::any_of(devices.cbegin(), devices.cend(), [moduleId](const DeviceModelData* d) {
            return d->getModelID() == moduleId;
        });
        if (inModel && count > 0) {
            accessor->setReadSoftSpaceInfo(moduleId, it.key(), count);
            m_requested += count;
        }
    }
    accessor->beginReadScreenDataFromSoftSpace();
}

void SoftwareSpaceController::slot_notifySendBkResult(QList<DataSendRes*> failures, bool ok)
{
    if (sender() && sender() == m_screenAccessor)
        screensRead(failures, ok);
    else if (sender() && sender() == m_backupAccessor)
        backupRead(failures, ok);
}

void SoftwareSpaceController::screensRead(const QList<DataSendRes*>& failures, bool ok)
{
    auto* accessor = static_cast<HWScreenDataAccessor*>(m_screenAccessor);
    m_screenAccessor = nullptr;
    const bool someAnswered = ok || failures.size() < m_requested;
    qCDebug(lcPollControl) << "sendFailureList:" << failures.size();
    if (someAnswered)
        m_anyAnswered = m_anyAnswered || m_requested > 0 || ok;
    ScreenModelData* model = modelController ? modelController->getScreenModeData() : nullptr;
    if (someAnswered && model) {
        QSet<QString> failedPorts;
        for (const DataSendRes* f : failures) {
            if (f)
                failedPorts.insert(f->portName);
        }
        QList<ScreenDataInSoftSpace*> screens;
        accessor->getSoftSpaceMapByEveryScreen(screens);
        QList<ScreenUnitModelData*> units;
        QSet<QString> names;
        for (ScreenDataInSoftSpace* screen : qAsConst(screens)) {
            auto* unit = new ScreenUnitModelData;
            getOneScreenData(screen, unit);
            names.insert(unit->getKeyName());
            units.append(unit);
            qDeleteAll(screen->cabinetInDeviceList);
            qDeleteAll(screen->onePortLoadInfoList);
            delete screen;
        }
        // A port that did not answer keeps the screens it showed before.
        for (const ScreenUnitModelData* old : model->getListScreenUnitModelData()) {
            if (!old || names.contains(old->getKeyName()))
                continue;
            const QList<CabinetInScreenModelData*> cabinets = old->getListModelScanCardUnion();
            const bool onFailedPort = std::any_of(cabinets.cbegin(), cabinets.cend(), [&](const CabinetInScreenModelData* c) {
                return c && failedPorts.contains(c->getStrComName());
            });
            if (onFailedPort)
                units.append(new ScreenUnitModelData(*old));
        }
        model->setListScreenUnitModelData(units, true);
        accessor->deleteSoftSpaceMap();
    }
    accessor->deleteLater();
    readBackupInfo();
}

void SoftwareSpaceController::readBackupInfo()
{
    qDeleteAll(m_backupDevices);
    m_backupDevices.clear();
    const EquipmentTableMap table = proxy() ? proxy()->EquipmentTable() : EquipmentTableMap();
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        // The pairs are kept by the first device of each port.
        auto* device = new DeviceBaseInfo;
        device->setCommPortName(it.key());
        device->setDeviceID(0);
        m_backupDevices.insert(it.key(), device);
    }
    auto* accessor = new HWDeviceBkDataAccessor(proxy(), m_backupDevices, &m_backupMap);
    m_backupAccessor = accessor;
    connect(accessor, &HWAccessorResData::notifySendBkResult, this, &SoftwareSpaceController::slot_notifySendBkResult,
            Qt::DirectConnection);
    accessor->readDeviceBkDataFromSoftwareSpace();
}

void SoftwareSpaceController::backupRead(const QList<DataSendRes*>& failures, bool ok)
{
    QObject* accessor = m_backupAccessor;
    m_backupAccessor = nullptr;
    QSet<QString> failedPorts;
    for (const DataSendRes* f : failures) {
        if (f)
            failedPorts.insert(f->portName);
    }
    SendCardModelData* sendCards = modelController ? modelController->getSendCardModelData() : nullptr;
    if (sendCards) {
        QMap<QString, SendCardPortModelData*> ports = sendCards->getMapModelSendCardPort();
        for (auto it = m_backupMap.constBegin(); it != m_backupMap.constEnd(); ++it) {
            // A port whose read failed keeps the pairs it had.
            if (failedPorts.contains(it.key()))
                continue;
            m_anyAnswered = true;
            SendCardPortModelData* port = ports.value(it.key());
            if (!port) {
                port = new SendCardPortModelData;
                port->setStrCommPortName(it.key());
                ports.insert(it.key(), port);
            }
            getBackupData(*it.value(), port);
        }
        sendCards->setMapModelSendCardPort(ports, false);
    }
    for (QList<BackInfo*>* list : qAsConst(m_backupMap)) {
        qDeleteAll(*list);
        delete list;
    }
    m_backupMap.clear();
    accessor->deleteLater();
    Q_UNUSED(ok)
    // Nothing to read counts as done; every read failing does not.
    finishPass(m_anyAnswered || (m_requested == 0 && m_backupDevices.isEmpty()));
}
