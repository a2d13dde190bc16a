#include "HWScreenDataAccessor.h"

#include "CabinetInDevice.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapabilityCollection.h"
#include "HwBridgeLog.h"
#include "OnePortLoadInfo.h"
#include "ScreenDataInSoftSpace.h"
#include "ScreenDataSender.h"
#include "SendTargetManager.h"
#include "SoftSpaceOper.h"

#include "DeviceCapability.h"
#include "IPaxServerBaseProxy.h"
#include "PackageBase.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "SerializeToJson.h"
#include "TGProtocolParser.h"
#include "VellEnumDefine.h"

#ifdef TESSMATE_MAIN_BUILD
#include "CardSaveCommands.h"
#include "HWDeviceBkDataAccessor.h"
#include "InstanceServer.h"
#include "PaxServerMessageProxy.h"
#endif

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
    : HWAccessorResData(), m_deviceMap(deviceMap), m_proxy(proxy), m_lane(new RequestLane(proxy, this))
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

#ifdef TESSMATE_MAIN_BUILD
HWScreenDataAccessor::HWScreenDataAccessor(DeviceScreenMap* deviceMap)
    : HWScreenDataAccessor(InstanceServer::getInstance(), deviceMap)
{
}

HWScreenDataAccessor::HWScreenDataAccessor(DeviceScreenMap* deviceMap, ScreenParamMap params)
    : HWScreenDataAccessor(InstanceServer::getInstance(), deviceMap, params)
{
}
#endif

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
#ifdef TESSMATE_MAIN_BUILD
    // The read copied them; it may have ended (and this accessor with it) inside.
    qDeleteAll(devices);
#endif
}

void HWScreenDataAccessor::readScreenDataFromSoftwareSpace(QList<DeviceBaseInfo*> devices)
{
#ifdef TESSMATE_MAIN_BUILD
    if (m_deviceMap == &m_ownDeviceMap)
        deleteSoftSpaceMap();
    else if (m_deviceMap)
        m_deviceMap->clear();
#endif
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
#ifdef TESSMATE_MAIN_BUILD
        const SoftSpaceResultCallback callback = &HWScreenDataAccessor::onScreenDataRead;
#else
        const SoftSpaceResultCallback callback = &HWScreenDataAccessor::onSoftSpaceRead;
#endif
        if (!front->readScreenData(callback, this)) {
            qCWarning(lcHwBridge).noquote() << "HWScreenDataAccessor: the software space of"
                                            << SendTargetManager::makeDeviceKey(device) << "could not be read";
            delete front;
            refused.append(new DataSendRes(DataSendRes::SoftSpaceReadFailed,
                                           device ? device->getCommPortName() : QString(), false));
        }
    }
#ifndef TESSMATE_MAIN_BUILD
    qDeleteAll(devices);
#endif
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
            failure = new DataSendRes(DataSendRes::SoftSpaceReadFailed, portName, false);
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
#ifndef TESSMATE_MAIN_BUILD
                    parseCabinetsForSimplyScreen(screen, device);
#endif
                }
                if (accessor->m_deviceMap) {
                    accessor->m_deviceMap->insert(device, screens);
#ifdef TESSMATE_MAIN_BUILD
                    // A caller's map owns what it is given (ScreenDataConvertor::deleteObject).
                    if (accessor->m_deviceMap == &accessor->m_ownDeviceMap)
                        accessor->m_ownedDeviceKeys.insert(device);
#else
                    accessor->m_ownedDeviceKeys.insert(device);
#endif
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

#ifdef TESSMATE_MAIN_BUILD
void HWScreenDataAccessor::onScreenDataRead(void* sender, HardwareOperResultEventArgs* result, void* context)
{
    onSoftSpaceRead(sender, result, context);
}

void HWScreenDataAccessor::onBackupDataWritten(QObject* accessor, QString* comName, bool ok, void* context)
{
    HWDeviceBkDataAccessor::reduConfigDone(accessor, comName, ok, context);
}

void HWScreenDataAccessor::onBackupDataRead(SoftSpaceBackBase* oper, HardwareOperResultEventArgs result,
                                            void* context)
{
    HWDeviceBkDataAccessor::backupReadDone(oper, result, context);
}

namespace {

// The program's device gateway, or null (with a word why) before it exists.
CardSaveCommands* cardSaveCommands(const char* command)
{
    CardSaveCommands* commands = CardSaveCommands::instance();
    if (!commands)
        qCWarning(lcHwBridge, "HWScreenDataAccessor: no device gateway; the %s is not sent", command);
    return commands;
}

} // namespace

bool HWScreenDataAccessor::sendSaveFlashCommand(DeviceBaseInfo* device)
{
    CardSaveCommands* commands = cardSaveCommands("flash save");
    return commands && commands->sendSaveFlashCommand(device);
}

bool HWScreenDataAccessor::sendSyncControlInfo(DeviceBaseInfo* device, bool enable, int first, int second)
{
    CardSaveCommands* commands = cardSaveCommands("sync control block");
    return commands && commands->sendSyncControlInfo(device, enable, first, second);
}
#endif

void HWScreenDataAccessor::parseCabinetsForSimplyScreen(ScreenDataInSoftSpace* screen, DeviceBaseInfo* device)
{
    // A card's other ports still describe their cabinets when one cannot be read.
    if (!CommonFunction::expandPortLoadScreen(screen, device, CommonFunction::BadPortLoad::SkipPort))
        return;
    if (device) {
        for (CabinetInDevice* cabinet : qAsConst(screen->cabinetInDeviceList))
            cabinet->setCommPortName(device->getCommPortName());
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
            qCWarning(lcHwBridge).noquote() << "HWScreenDataAccessor: the screens of"
                                            << SendTargetManager::makeDeviceKey(device)
                                            << "could not be written";
            delete front;
            refused.append(new DataSendRes(DataSendRes::SoftSpaceWriteFailed, device->getCommPortName(), false));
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
        failure = new DataSendRes(DataSendRes::SoftSpaceWriteFailed,
                                  front->getDeviceInfo() ? front->getDeviceInfo()->getCommPortName() : QString(),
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
            qCWarning(lcHwBridge).noquote() << "HWScreenDataAccessor: the screen parameters of"
                                            << SendTargetManager::makeDeviceKey(device) << "could not be sent";
            delete sender;
            refused.append(new DataSendRes(DataSendRes::ScreenParametersFailed, device->getCommPortName(), false));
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
        failure = new DataSendRes(DataSendRes::ScreenParametersFailed, device ? device->getCommPortName() : QString(),
                                  false);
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

    // Every write reports once, its reply or its refusal: all are awaited.
    int sent = 0;
    for (DeviceBaseInfo* device : orderedDevices(m_params.keys())) {
        const ScreenData* data = m_params.value(device);
        if (!data || !data->isSaveToFlash)
            continue;
        // Both replies are awaited: a card that did not keep its parameters
        // loses the screen at the next power cycle.
        writeSyncControl(device, false, 128, 128);
        writeSaveFlash(device);
        sent += 2;
    }
    m_expectedResultCount = sent;
    if (m_expectedResultCount == 0) {
        m_expectedResultCount = 1;
        return sendResultManagerSignal(nullptr, OneShotStep);
    }
}

bool HWScreenDataAccessor::writeSyncControl(DeviceBaseInfo* device, bool enable, int first, int second)
{
    if (!device)
        return false;
    QByteArray data(5, '\0');
    data[0] = char(enable ? 1 : 0);
    data[1] = char(quint8(first));
    data[3] = char(quint8(second));
    const QString portName = device->getCommPortName();
    return m_lane->send(TGProtocolParser::WriteApplyScreenInfoFlag(portName,
                                                                   static_cast<unsigned char>(device->getDeviceID()),
                                                                   RequestTimeout, false, m_syncTag, data),
                        [this, portName](const RequestReply& reply) { CompletedSaveFlash(reply, portName); },
                        m_syncTag);
}

bool HWScreenDataAccessor::writeSaveFlash(DeviceBaseInfo* device)
{
    if (!device)
        return false;
    const QString portName = device->getCommPortName();
    return m_lane->send(TGProtocolParser::writeSaveSendCardsParameters(
                            portName, static_cast<unsigned char>(device->getDeviceID()), RequestTimeout, m_saveTag,
                            false),
                        [this, portName](const RequestReply& reply) { CompletedSaveFlash(reply, portName); },
                        m_saveTag);
}

void HWScreenDataAccessor::CompletedSaveFlash(const RequestReply& reply, const QString& portName)
{
    DataSendRes* failure = nullptr;
    if (reply.completed() && !reply.package->isPackageSuccess()) {
        qCWarning(lcHwBridge).noquote() << "HWScreenDataAccessor:" << reply.tag << "failed on"
                                        << reply.package->getPortName() << "device" << reply.package->getDesAddr();
        failure = new DataSendRes(DataSendRes::ScreenParametersFailed, reply.package->getPortName(), false);
    } else if (!reply.completed()) {
        failure = new DataSendRes(DataSendRes::ScreenParametersFailed, portName, false);
    }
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
        if (capability->DeviceType == 0 || capability->ModelID == VellEnumDefine::VeloraHD)
            targets.append(device);
    }
    // Every write reports once, its reply or its refusal.
    for (int i = 0; i < targets.size(); ++i) {
        DeviceBaseInfo* device = targets.at(i);
        const QString tag = i == targets.size() - 1 ? m_montageCompleteTag : m_montageTag;
        sendScreenMontageCtrl(device->getCommPortName(), static_cast<unsigned char>(device->getDeviceID()), tag);
        ++m_montagePending;
    }
    if (m_montagePending == 0)
        finishMontage();
}

bool HWScreenDataAccessor::sendScreenMontageCtrl(QString portName, unsigned char deviceIndex, QString tag)
{
    const bool taken = m_lane->send(
        TGProtocolParser::setSender_EnableSyncAndTotalData(portName, deviceIndex, RequestTimeout, tag, false, false,
                                                           128, 128),
        [this, portName, deviceIndex](const RequestReply& reply) {
            slot_completedScreenMontageCtrlEvent(reply, portName, deviceIndex);
        },
        tag);
    if (!taken)
        qCWarning(lcHwBridge).noquote() << "HWScreenDataAccessor: the montage control of" << portName << deviceIndex
                                        << "was not sent";
    return taken;
}

void HWScreenDataAccessor::slot_completedScreenMontageCtrlEvent(const RequestReply& reply, const QString& portName,
                                                                unsigned char deviceIndex)
{
    // A write sent on its own belongs to no montage control.
    if (m_montagePending <= 0)
        return;
    if (reply.completed() && !reply.package->isPackageSuccess()) {
        qCWarning(lcHwBridge).noquote() << "HWScreenDataAccessor: the montage control of"
                                        << reply.package->getPortName() << "device" << reply.package->getDesAddr()
                                        << "failed";
        m_montageSuccess = false;
    } else if (!reply.completed()) {
        if (reply.kind == RequestReply::Kind::TimedOut)
            qCWarning(lcHwBridge).noquote() << "HWScreenDataAccessor: the montage control of" << portName
                                            << deviceIndex << "was not answered";
        m_montageSuccess = false;
    }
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
