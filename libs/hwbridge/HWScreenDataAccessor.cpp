#include "HWScreenDataAccessor.h"

#include "CabinetInDevice.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapabilityCollection.h"
#include "OnePortLoadInfo.h"
#include "ScreenDataInSoftSpace.h"
#include "ScreenDataSender.h"
#include "SendTargetManager.h"
#include "SoftSpaceOper.h"

#include "DeviceCapability.h"
#include "IPaxServerBaseProxy.h"
#include "PackageBase.h"
#include "PackageRequestWriteData.h"
#include "SerializeToJson.h"
#include "TGProtocolParser.h"

#include <QDebug>
#include <QMutexLocker>
#include <QPointer>

#include <algorithm>

namespace {

void deleteScreen(ScreenDataInSoftSpace* screen)
{
    if (!screen)
        return;
    screen->clearChildLists();
    delete screen;
}

// The byte sum of the screen's stored form: the screen, with copies of its
// records as children, under a plain parent, as compact JSON.
qint32 checkValueOf(const ScreenDataInSoftSpace& screen)
{
    QObject parent;
    auto* copy = new ScreenDataInSoftSpace(screen);
    for (OnePortLoadInfo* load : qAsConst(copy->onePortLoadInfoList))
        load->setParent(copy);
    for (CabinetInDevice* cabinet : qAsConst(copy->cabinetInDeviceList))
        cabinet->setParent(copy);
    copy->setParent(&parent);
    QByteArray json;
    SerializeToJson::saveJson(&parent, json, QJsonDocument::Compact);
    quint32 sum = 0;
    for (char byte : qAsConst(json))
        sum += quint8(byte);
    return qint32(sum);
}

} // namespace

HWScreenDataAccessor::HWScreenDataAccessor(IPaxServerBaseProxy* proxy, DeviceScreenMap* deviceMap)
    : HWAccessorResData(), m_deviceMap(deviceMap), m_proxy(proxy)
{
    qRegisterMetaType<HardwareOperResultEventArgs>("HardwareOperResultEventArgs");
}

HWScreenDataAccessor::HWScreenDataAccessor(IPaxServerBaseProxy* proxy, DeviceScreenMap* deviceMap,
                                           ScreenParamMap params)
    : HWScreenDataAccessor(proxy, deviceMap)
{
    m_params = params;
}

HWScreenDataAccessor::HWScreenDataAccessor(IPaxServerBaseProxy* proxy, QList<ScreenDataInSoftSpace*>& screens)
    : HWScreenDataAccessor(proxy, nullptr)
{
    m_deviceMap = &m_ownDeviceMap;
    convertScreenDataByDev(screens);
}

HWScreenDataAccessor::HWScreenDataAccessor(IPaxServerBaseProxy* proxy, QList<ScreenDataInSoftSpace*>& screens,
                                           QList<ScreenDataOut*> outs)
    : HWScreenDataAccessor(proxy, screens)
{
    convertScreenParaByDev(outs);
}

HWScreenDataAccessor::~HWScreenDataAccessor()
{
    // The fronts and senders still running go with us (children); so do
    // their callbacks.
    qDeleteAll(children());
    freeOwnedDeviceMap();
    freeOwnedParams();
    deleteSendFailureList();
}

QList<DeviceBaseInfo*> HWScreenDataAccessor::orderedDevices(const QList<DeviceBaseInfo*>& devices)
{
    QList<DeviceBaseInfo*> ordered = devices;
    std::stable_sort(ordered.begin(), ordered.end(), [](DeviceBaseInfo* a, DeviceBaseInfo* b) {
        return SendTargetManager::makeDeviceKey(a) < SendTargetManager::makeDeviceKey(b);
    });
    return ordered;
}

void HWScreenDataAccessor::reportStartFailures(QList<DataSendRes*> failures, SendDataType type)
{
    QPointer<HWScreenDataAccessor> self(this);
    while (!failures.isEmpty()) {
        DataSendRes* failure = failures.takeFirst();
        if (!self) {
            delete failure;
            continue;
        }
        sendResultManagerSignal(failure, type);
    }
}

// ---- Read -------------------------------------------------------------------------

void HWScreenDataAccessor::setReadSoftSpaceInfo(int modelId, const QString& portName, int deviceCount)
{
    SoftSpaceReadInfo info;
    info.modelId = modelId;
    info.portName = portName;
    info.deviceCount = deviceCount;
    m_readInfos.append(info);
}

void HWScreenDataAccessor::beginReadScreenDataFromSoftSpace()
{
    QList<DeviceBaseInfo*> devices;
    for (const SoftSpaceReadInfo& info : qAsConst(m_readInfos)) {
        for (int i = 0; i < info.deviceCount; ++i) {
            auto* device = new DeviceBaseInfo;
            device->setCommPortName(info.portName);
            device->setDevModelID(info.modelId);
            device->setDeviceID(static_cast<signed char>(i));
            devices.append(device);
        }
    }
    readScreenDataFromSoftwareSpace(devices);
}

void HWScreenDataAccessor::readScreenDataFromSoftwareSpace(QList<DeviceBaseInfo*> devices)
{
    deleteSendFailureList();
    m_receivedResultCount = 0;
    m_expectedResultCount = devices.size();
    if (devices.isEmpty())
        return sendResultManagerSignal(nullptr, OneShotStep);

    QList<DataSendRes*> refused;
    for (DeviceBaseInfo* device : qAsConst(devices)) {
        auto* front = new SoftSpaceOper(m_proxy);
        front->setParent(this);
        front->setDeviceInfo(device);
        if (!front->readScreenData(&HWScreenDataAccessor::onSoftSpaceRead, this)) {
            qWarning().noquote() << "HWScreenDataAccessor: the software space of"
                                 << SendTargetManager::makeDeviceKey(device) << "could not be read";
            delete front;
            refused.append(new DataSendRes(6, device ? device->getCommPortName() : QString(), false));
        }
    }
    qDeleteAll(devices);
    reportStartFailures(refused, OneShotStep);
}

void HWScreenDataAccessor::onSoftSpaceRead(void* sender, HardwareOperResultEventArgs* result, void* context)
{
    auto* accessor = static_cast<HWScreenDataAccessor*>(context);
    auto* front = static_cast<SoftSpaceOper*>(sender);
    DataSendRes* failure = nullptr;
    {
        QMutexLocker lock(&accessor->m_mutex);
        DeviceBaseInfo* frontDevice = front->getDeviceInfo();
        const QString portName = frontDevice ? frontDevice->getCommPortName() : QString();
        if (!result || !result->isSuccess) {
            failure = new DataSendRes(6, portName, false);
        } else {
            auto* screens = new QList<ScreenDataInSoftSpace*>;
            if (!front->getScreenDataList(screens) || screens->isEmpty() || !frontDevice) {
                for (ScreenDataInSoftSpace* screen : qAsConst(*screens))
                    deleteScreen(screen);
                delete screens;
            } else {
                auto* device = new DeviceBaseInfo(*frontDevice);
                for (ScreenDataInSoftSpace* screen : qAsConst(*screens)) {
                    for (CabinetInDevice* cabinet : qAsConst(screen->cabinetInDeviceList)) {
                        cabinet->setCommPortName(device->getCommPortName());
                        cabinet->setDeviceModelId(device->getDevModelID());
                    }
                    parseCabinetsForSimplyScreen(screen, device);
                }
                if (accessor->m_deviceMap) {
                    accessor->m_deviceMap->insert(device, screens);
                    accessor->m_ownedDeviceKeys.insert(device);
                } else {
                    for (ScreenDataInSoftSpace* screen : qAsConst(*screens))
                        deleteScreen(screen);
                    delete screens;
                    delete device;
                }
            }
        }
        front->deleteLater();
    }
    accessor->sendResultManagerSignal(failure, OneShotStep);
}

void HWScreenDataAccessor::parseCabinetsForSimplyScreen(ScreenDataInSoftSpace* screen, DeviceBaseInfo* device)
{
    if (!screen || screen->getScrType() != ScreenDataInSoftSpace::Simply)
        return;
    qDeleteAll(screen->cabinetInDeviceList);
    screen->cabinetInDeviceList.clear();

    const qint64 w = screen->getCabinetWidth();
    const qint64 h = screen->getCabinetHeight();
    const qint64 limit =
        qMin<qint64>(qint64(screen->getCabinetCol()) * screen->getCabinetRow(), MaxCabinetsPerScreen);
    const QList<OnePortLoadInfo*> loads = screen->onePortLoadInfoList;
    const QString portName = device ? device->getCommPortName() : QString();
    qint64 made = 0;
    for (uint c = 0; c < screen->getPortCols(); ++c) {
        for (uint r = 0; r < screen->getPortRows(); ++r) {
            const int index = int(c * screen->getPortRows() + r);
            if (index >= loads.size())
                break;
            const OnePortLoadInfo* load = loads.at(index);
            const qint64 sc = load->getStartCabCol();
            const qint64 sr = load->getStartCabRow();
            const qint64 ec = load->getEndCabCol();
            const qint64 er = load->getEndCabRow();
            if (ec < sc || er < sr) {
                qWarning() << "HWScreenDataAccessor: port" << load->getPort() << "ends before it starts, refused";
                continue;
            }
            const qint64 count = (er - sr + 1) * (ec - sc + 1);
            if (made + count > limit) {
                qWarning() << "HWScreenDataAccessor: port" << load->getPort() << "would hold more than the"
                           << limit << "cabinets of the screen, refused";
                continue;
            }
            const int lineType = int(load->getLineType());
            const qint64 left = sc * w;
            const qint64 right = (ec + 1) * w;
            const qint64 top = sr * h;
            const qint64 bottom = (er + 1) * h;
            qint64 x = left;
            qint64 y = top;
            bool forward = true;
            switch (lineType) {
            case 0:
            case 4:
                break;
            case 1:
                y = bottom - h;
                break;
            case 5:
                y = bottom - h;
                forward = false;
                break;
            case 2:
                x = right - w;
                forward = false;
                break;
            case 6:
                x = right - w;
                break;
            case 3:
            case 7:
                x = right - w;
                y = bottom - h;
                forward = false;
                break;
            default:
                qWarning() << "HWScreenDataAccessor: port" << load->getPort() << "has the unknown line type"
                           << lineType << ", refused";
                continue;
            }
            const bool horizontal = lineType < 4;
            // The step across the chain at every turn.
            const qint64 turn = (lineType == 0 || lineType == 2 || lineType == 4 || lineType == 5) ? 1 : -1;
            for (qint64 k = 0; k < count; ++k) {
                auto* cabinet = new CabinetInDevice;
                cabinet->setDevID(screen->getDeviceID());
                cabinet->setNetPort(load->getPort());
                cabinet->setConnectID(uint(k));
                cabinet->setXPos(uint(x));
                cabinet->setYPos(uint(y));
                cabinet->setWidth(uint(w));
                cabinet->setHeight(uint(h));
                cabinet->setCommPortName(portName);
                if (device) {
                    cabinet->setRotationAngle(load->getRotationAngle());
                    cabinet->setRotationCenterX(load->getRotationCenterX());
                    cabinet->setRotationCenterY(load->getRotationCenterY());
                    screen->setScrType(ScreenDataInSoftSpace::Complex);
                }
                screen->cabinetInDeviceList.append(cabinet);

                if (horizontal) {
                    x += forward ? w : -w;
                    if (x >= right) {
                        x = right - w;
                        forward = false;
                        y += turn * h;
                    } else if (x < left) {
                        x = left;
                        forward = true;
                        y += turn * h;
                    }
                } else {
                    y += forward ? h : -h;
                    if (y >= bottom) {
                        y = bottom - h;
                        forward = false;
                        x += turn * w;
                    } else if (y < top) {
                        y = top;
                        forward = true;
                        x += turn * w;
                    }
                }
            }
            made += count;
        }
    }
    qDeleteAll(screen->onePortLoadInfoList);
    screen->onePortLoadInfoList.clear();
}

void HWScreenDataAccessor::getSoftSpaceMapByEveryScreen(QList<ScreenDataInSoftSpace*>& screens)
{
    QList<ScreenDataInSoftSpace*> working;
    if (m_deviceMap) {
        for (DeviceBaseInfo* device : orderedDevices(m_deviceMap->keys())) {
            const QList<ScreenDataInSoftSpace*>* list = m_deviceMap->value(device);
            if (!list)
                continue;
            for (ScreenDataInSoftSpace* screen : *list) {
                if (!screen)
                    continue;
                for (CabinetInDevice* cabinet : qAsConst(screen->cabinetInDeviceList))
                    cabinet->setDeviceModelId(device->getDevModelID());
                working.append(screen);
            }
        }
    }

    QStringList identities;
    for (const ScreenDataInSoftSpace* screen : qAsConst(working)) {
        if (!identities.contains(screen->getUUID()))
            identities.append(screen->getUUID());
    }
    for (const QString& identity : qAsConst(identities)) {
        ScreenDataInSoftSpace* merged = nullptr;
        QSet<const QObject*> taken;
        for (ScreenDataInSoftSpace* screen : qAsConst(working)) {
            if (screen->getUUID() != identity)
                continue;
            if (!merged) {
                merged = new ScreenDataInSoftSpace(*screen);
                merged->clearChildLists();
            }
            // The records themselves for now, each once; copied below.
            for (OnePortLoadInfo* load : qAsConst(screen->onePortLoadInfoList)) {
                if (!taken.contains(load)) {
                    taken.insert(load);
                    merged->onePortLoadInfoList.append(load);
                }
            }
            for (CabinetInDevice* cabinet : qAsConst(screen->cabinetInDeviceList)) {
                if (!taken.contains(cabinet)) {
                    taken.insert(cabinet);
                    merged->cabinetInDeviceList.append(cabinet);
                }
            }
        }
        screens.append(new ScreenDataInSoftSpace(*merged));
        merged->onePortLoadInfoList.clear();
        merged->cabinetInDeviceList.clear();
        delete merged;
    }

    int counter = 0;
    for (ScreenDataInSoftSpace* screen : qAsConst(screens)) {
        if (!screen)
            continue;
        screen->checkValue = checkValueOf(*screen);
        if (screen->cabinetInDeviceList.isEmpty())
            continue;
        const QString name = screen->cabinetInDeviceList.first()->getScreenName();
        if (name.isEmpty()) {
            ++counter;
            const QString given = QStringLiteral("Screen (S-%1)").arg(counter);
            for (CabinetInDevice* cabinet : qAsConst(screen->cabinetInDeviceList))
                cabinet->setScreenName(given);
            continue;
        }
        for (ScreenDataInSoftSpace* other : qAsConst(screens)) {
            if (!other || other == screen || other->cabinetInDeviceList.isEmpty()
                || other->cabinetInDeviceList.first()->getScreenName() != name)
                continue;
            ++counter;
            const QString given = name + QStringLiteral("(S-%1)").arg(counter);
            for (CabinetInDevice* cabinet : qAsConst(other->cabinetInDeviceList))
                cabinet->setScreenName(given);
        }
    }
}

void HWScreenDataAccessor::deleteSoftSpaceMap()
{
    if (!m_deviceMap)
        return;
    for (auto it = m_deviceMap->begin(); it != m_deviceMap->end(); ++it) {
        if (QList<ScreenDataInSoftSpace*>* list = it.value()) {
            for (ScreenDataInSoftSpace* screen : qAsConst(*list))
                deleteScreen(screen);
            delete list;
        }
        if (m_ownedDeviceKeys.remove(it.key()))
            delete it.key();
    }
    m_deviceMap->clear();
}

void HWScreenDataAccessor::freeOwnedDeviceMap()
{
    if (m_deviceMap == &m_ownDeviceMap)
        deleteSoftSpaceMap();
    // Keys of a caller's map stay where they are; the caller frees the map.
}

// ---- Conversions ------------------------------------------------------------------

void HWScreenDataAccessor::convertScreenDataByDev(const QList<ScreenDataInSoftSpace*>& screens)
{
    if (!m_deviceMap)
        m_deviceMap = &m_ownDeviceMap;
    if (m_deviceMap == &m_ownDeviceMap)
        deleteSoftSpaceMap();
    else
        m_deviceMap->clear();

    struct DeviceOfCabinet
    {
        QString portName;
        uint index = 0;
        int modelId = 0;
    };
    QList<DeviceOfCabinet> devices;
    for (const ScreenDataInSoftSpace* screen : screens) {
        if (!screen)
            continue;
        for (const CabinetInDevice* cabinet : screen->cabinetInDeviceList) {
            const bool known = std::any_of(devices.cbegin(), devices.cend(), [cabinet](const DeviceOfCabinet& d) {
                return d.index == cabinet->getConnectID() && d.portName == cabinet->getCommPortName();
            });
            if (!known)
                devices.append({cabinet->getCommPortName(), cabinet->getConnectID(), cabinet->getDeviceModelId()});
        }
    }
    for (const DeviceOfCabinet& device : qAsConst(devices)) {
        QList<const ScreenDataInSoftSpace*> held;
        QStringList identities;
        for (const ScreenDataInSoftSpace* screen : screens) {
            if (!screen || identities.contains(screen->getUUID()))
                continue;
            const bool holds = std::any_of(screen->cabinetInDeviceList.cbegin(), screen->cabinetInDeviceList.cend(),
                                           [&device](const CabinetInDevice* cabinet) {
                                               return cabinet->getConnectID() == device.index
                                                      && cabinet->getCommPortName() == device.portName;
                                           });
            if (holds) {
                identities.append(screen->getUUID());
                held.append(screen);
            }
        }
        if (held.isEmpty())
            continue;
        auto* list = new QList<ScreenDataInSoftSpace*>;
        for (const ScreenDataInSoftSpace* screen : qAsConst(held))
            list->append(new ScreenDataInSoftSpace(*screen));
        auto* key = new DeviceBaseInfo;
        key->setCommPortName(device.portName);
        key->setDeviceID(static_cast<signed char>(device.index));
        key->setDevModelID(device.modelId);
        m_deviceMap->insert(key, list);
        m_ownedDeviceKeys.insert(key);
    }
}

void HWScreenDataAccessor::freeOwnedParams()
{
    for (DeviceBaseInfo* key : qAsConst(m_ownedParamKeys)) {
        m_params.remove(key);
        delete key;
    }
    m_ownedParamKeys.clear();
    for (ScreenData* data : qAsConst(m_ownedScreenData)) {
        qDeleteAll(data->cabinetList);
        delete data;
    }
    m_ownedScreenData.clear();
}

void HWScreenDataAccessor::convertScreenParaByDev(const QList<ScreenDataOut*>& outs)
{
    freeOwnedParams();
    m_params.clear();

    QList<ScreenData*> made;
    for (const ScreenDataOut* out : outs) {
        if (!out)
            continue;
        auto* data = new ScreenData;
        data->dviStartX = out->dviStartX;
        data->dviStartY = out->dviStartY;
        data->isSaveToFlash = out->isSaveToFlash;
        data->isSupportRotation = out->isSupportRotation;
        for (const CabinetInDevice* cabinet : out->cabinetList) {
            if (!cabinet)
                continue;
            auto* info = new CabinetInfo;
            info->setPositionX(double(cabinet->getXPos()));
            info->setPositionY(double(cabinet->getYPos()));
            info->setUnPortID(static_cast<signed char>(cabinet->getNetPort()));
            info->setUnConnectID(static_cast<unsigned short>(cabinet->getConnectID()));
            info->setWidth(cabinet->getWidth());
            info->setHeight(cabinet->getHeight());
            info->setGroupID(cabinet->getGroupID());
            info->setGroupName(cabinet->getGroupName());
            info->setGroupColor(cabinet->getGroupColor());
            info->setFactory(cabinet->getCabinetFactory());
            info->setCabinetName(cabinet->getCabinetName());
            info->setRotationAngle(float(cabinet->getRotationAngle()));
            info->setRotationCenter(float(cabinet->getRotationCenterX()), float(cabinet->getRotationCenterY()));
            info->setGroupAngle(cabinet->getGroupAngle());
            info->setGroupCenterX(cabinet->getGroupCenterX());
            info->setGroupCenterY(cabinet->getGroupCenterY());
            info->setGroupPosX(cabinet->getGroupX());
            info->setGroupPosY(cabinet->getGroupY());
            info->setGroupWidth(cabinet->getGroupWidth());
            info->setGroupHeight(cabinet->getGroupHeihgt());
            info->setCabinetsize(cabinet->getCabinetsize());
            info->setCabinetweight(cabinet->getCabinetweight());
            info->setCabinetpower(cabinet->getCabinetpower());
            info->setScreenName(cabinet->getScreenName());
            info->setCabinetHsize(cabinet->getCabinetHsize());
            info->setCabinetConfigPath(cabinet->getCabinetConfigFilePath());
            info->setCabinetPointspace(cabinet->getCabinetPointspace());
            info->setStrCommPortName(cabinet->getCommPortName());
            data->cabinetList.append(info);
        }
        made.append(data);
        m_ownedScreenData.append(data);
    }

    for (ScreenData* data : qAsConst(made)) {
        for (const CabinetInfo* cabinet : qAsConst(data->cabinetList)) {
            const QString portName = cabinet->getStrCommPortName();
            const auto index = static_cast<signed char>(cabinet->getUnConnectID());
            const QList<DeviceBaseInfo*> keys = m_params.keys();
            const bool known = std::any_of(keys.cbegin(), keys.cend(), [&](const DeviceBaseInfo* key) {
                return key->getCommPortName() == portName && key->getDeviceID() == index;
            });
            if (known)
                continue;
            auto* key = new DeviceBaseInfo;
            key->setCommPortName(portName);
            key->setDeviceID(index);
            m_params.insert(key, data);
            m_ownedParamKeys.insert(key);
        }
    }
}

// ---- Send: software space ---------------------------------------------------------

void HWScreenDataAccessor::writeScreenDataToSoftwareSpace()
{
    deleteSendFailureList();
    m_receivedResultCount = 0;
    m_expectedResultCount = m_deviceMap ? m_deviceMap->size() : 0;
    if (m_expectedResultCount == 0)
        return sendResultManagerSignal(nullptr, OneShotStep);

    QList<DataSendRes*> refused;
    for (DeviceBaseInfo* device : orderedDevices(m_deviceMap->keys())) {
        auto* front = new SoftSpaceOper(m_proxy);
        front->setParent(this);
        front->setDeviceInfo(device);
        if (!front->setScreenDataList(m_deviceMap->value(device))
            || !front->writeScreenData(&HWScreenDataAccessor::onSoftSpaceWritten, this)) {
            qWarning().noquote() << "HWScreenDataAccessor: the screens of" << SendTargetManager::makeDeviceKey(device)
                                 << "could not be written";
            delete front;
            refused.append(new DataSendRes(3, device->getCommPortName(), false));
        }
    }
    reportStartFailures(refused, SoftSpaceWriteStep);
}

void HWScreenDataAccessor::onSoftSpaceWritten(void* sender, HardwareOperResultEventArgs* result, void* context)
{
    auto* accessor = static_cast<HWScreenDataAccessor*>(context);
    auto* front = static_cast<SoftSpaceOper*>(sender);
    DataSendRes* failure = nullptr;
    if (!result || !result->isSuccess)
        failure = new DataSendRes(3, front->getDeviceInfo() ? front->getDeviceInfo()->getCommPortName() : QString(),
                                  false);
    front->deleteLater();
    accessor->sendResultManagerSignal(failure, SoftSpaceWriteStep);
}

bool HWScreenDataAccessor::sendNextLoop(SendDataType type)
{
    switch (type) {
    case SoftSpaceWriteStep:
        return sendDeviceScreenParam(false);
    case ScreenParameterStep:
        SaveScreenDataToFlash();
        return true;
    default:
        return false;
    }
}

// ---- Send: screen parameters ------------------------------------------------------

bool HWScreenDataAccessor::sendDeviceScreenParam(bool countOnly)
{
    if (countOnly) {
        deleteSendFailureList();
        m_receivedResultCount = 0;
        m_expectedResultCount = m_params.size();
        return false;
    }
    m_receivedResultCount = 0;
    m_expectedResultCount = m_params.size();
    if (m_params.isEmpty())
        return false;

    QList<DataSendRes*> refused;
    for (DeviceBaseInfo* device : orderedDevices(m_params.keys())) {
        ScreenData* data = m_params.value(device);
        auto* sender = new ScreenDataSender(m_proxy);
        sender->setParent(this);
        QList<CabinetInfo*> cabinets = data ? data->cabinetList : QList<CabinetInfo*>();
        if (!data
            || !sender->setScreenData(device, data->dviStartX, data->dviStartY, &cabinets, data->isSupportRotation,
                                      false)
            || !sender->start(&HWScreenDataAccessor::onScreenParamSent, this)) {
            qWarning().noquote() << "HWScreenDataAccessor: the screen parameters of"
                                 << SendTargetManager::makeDeviceKey(device) << "could not be sent";
            delete sender;
            refused.append(new DataSendRes(4, device->getCommPortName(), false));
        }
    }
    reportStartFailures(refused, OneShotStep);
    return true;
}

void HWScreenDataAccessor::onScreenParamSent(void* sender, HardwareOperResultEventArgs* result, void* context)
{
    auto* accessor = static_cast<HWScreenDataAccessor*>(context);
    auto* paramSender = static_cast<ScreenDataSender*>(sender);
    DataSendRes* failure = nullptr;
    if (!result || !result->isSuccess) {
        DeviceBaseInfo* device = paramSender->getDeviceInfo();
        failure = new DataSendRes(4, device ? device->getCommPortName() : QString(), false);
    }
    paramSender->deleteLater();
    accessor->sendResultManagerSignal(failure, ScreenParameterStep);
}

// ---- Send: sync control and flash save --------------------------------------------

void HWScreenDataAccessor::SaveScreenDataToFlash()
{
    deleteSendFailureList();
    m_receivedResultCount = 0;
    m_expectedResultCount = 0;

    QList<DataSendRes*> refused;
    int sent = 0;
    for (DeviceBaseInfo* device : orderedDevices(m_params.keys())) {
        const ScreenData* data = m_params.value(device);
        if (!data || !data->isSaveToFlash)
            continue;
        // Both replies are awaited: a card that did not keep its parameters
        // loses the screen at the next power cycle.
        if (sendSyncControlInfo(device, false, 128, 128))
            ++sent;
        else
            refused.append(new DataSendRes(4, device->getCommPortName(), false));
        if (sendSaveFlashCommand(device))
            ++sent;
        else
            refused.append(new DataSendRes(4, device->getCommPortName(), false));
    }
    m_expectedResultCount = sent + refused.size();
    if (m_expectedResultCount == 0) {
        m_expectedResultCount = 1;
        return sendResultManagerSignal(nullptr, OneShotStep);
    }
    reportStartFailures(refused, OneShotStep);
}

bool HWScreenDataAccessor::sendSyncControlInfo(DeviceBaseInfo* device, bool enable, int first, int second)
{
    if (!m_proxy || !device)
        return false;
    QByteArray data(5, '\0');
    data[0] = char(enable ? 1 : 0);
    data[1] = char(quint8(first));
    data[3] = char(quint8(second));
    PackageRequestWriteData* package = TGProtocolParser::WriteApplyScreenInfoFlag(
        device->getCommPortName(), static_cast<unsigned char>(device->getDeviceID()), RequestTimeout, false, m_syncTag,
        data);
    if (!package)
        return false;
    connect(package, &PackageBase::CompleteRequestEvent, this, &HWScreenDataAccessor::CompletedSaveFlash,
            Qt::QueuedConnection);
    if (!m_proxy->SendRequestWriteData(package)) {
        PackageBase::clear(package);
        return false;
    }
    return true;
}

bool HWScreenDataAccessor::sendSaveFlashCommand(DeviceBaseInfo* device)
{
    if (!m_proxy || !device)
        return false;
    PackageRequestWriteData* package = TGProtocolParser::writeSaveSendCardsParameters(
        device->getCommPortName(), static_cast<unsigned char>(device->getDeviceID()), RequestTimeout, m_saveTag, false);
    if (!package)
        return false;
    connect(package, &PackageBase::CompleteRequestEvent, this, &HWScreenDataAccessor::CompletedSaveFlash,
            Qt::QueuedConnection);
    if (!m_proxy->SendRequestWriteData(package)) {
        PackageBase::clear(package);
        return false;
    }
    return true;
}

void HWScreenDataAccessor::CompletedSaveFlash(void*, PackageBase* package)
{
    if (!package)
        return;
    const QString tag = package->getTag();
    if (tag != m_syncTag && tag != m_saveTag) {
        PackageBase::clear(package);
        return;
    }
    DataSendRes* failure = nullptr;
    if (!package->isPackageSuccess()) {
        qWarning().noquote() << "HWScreenDataAccessor:" << tag << "failed on" << package->getPortName() << "device"
                             << package->getDesAddr();
        failure = new DataSendRes(4, package->getPortName(), false);
    }
    PackageBase::clear(package);
    sendResultManagerSignal(failure, OneShotStep);
}

// ---- Montage control --------------------------------------------------------------

void HWScreenDataAccessor::screenMontageCtrlForAllDevInf(QList<DeviceBaseInfo*> devices)
{
    QMap<int, DeviceCapability*> capabilities;
    if (const DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance())
        capabilities = collection->getDeviceCapMap();
    QList<DeviceBaseInfo*> targets;
    for (DeviceBaseInfo* device : qAsConst(devices)) {
        if (!device)
            continue;
        const DeviceCapability* capability = capabilities.value(device->getDevModelID());
        if (!capability)
            continue;
        if (capability->DeviceType == 0 || capability->ModelID == 0x6101)
            targets.append(device);
    }
    for (int i = 0; i < targets.size(); ++i) {
        DeviceBaseInfo* device = targets.at(i);
        const QString tag = i == targets.size() - 1 ? m_montageCompleteTag : m_montageTag;
        if (sendScreenMontageCtrl(device->getCommPortName(), static_cast<unsigned char>(device->getDeviceID()), tag))
            ++m_montagePending;
        else
            m_montageSuccess = false;
    }
    if (m_montagePending == 0)
        finishMontage();
}

bool HWScreenDataAccessor::sendScreenMontageCtrl(QString portName, unsigned char deviceIndex, QString tag)
{
    if (!m_proxy)
        return false;
    PackageRequestWriteData* package = TGProtocolParser::setSender_EnableSyncAndTotalData(
        portName, deviceIndex, RequestTimeout, tag, false, false, 128, 128);
    if (!package)
        return false;
    connect(package, &PackageBase::CompleteRequestEvent, this,
            &HWScreenDataAccessor::slot_completedScreenMontageCtrlEvent, Qt::QueuedConnection);
    if (!m_proxy->SendRequestWriteData(package)) {
        qWarning().noquote() << "HWScreenDataAccessor: the montage control of" << portName << deviceIndex
                             << "was not sent";
        PackageBase::clear(package);
        return false;
    }
    return true;
}

void HWScreenDataAccessor::slot_completedScreenMontageCtrlEvent(void*, PackageBase* package)
{
    if (!package)
        return;
    const QString tag = package->getTag();
    if ((tag != m_montageTag && tag != m_montageCompleteTag) || m_montagePending <= 0) {
        PackageBase::clear(package);
        return;
    }
    if (!package->isPackageSuccess()) {
        qWarning().noquote() << "HWScreenDataAccessor: the montage control of" << package->getPortName() << "device"
                             << package->getDesAddr() << "failed";
        m_montageSuccess = false;
    }
    PackageBase::clear(package);
    if (--m_montagePending == 0)
        finishMontage();
}

void HWScreenDataAccessor::finishMontage()
{
    const bool success = m_montageSuccess;
    m_montageSuccess = true;
    m_montagePending = 0;
    emit signal_completedScreenMontageCtrl(success);
}
