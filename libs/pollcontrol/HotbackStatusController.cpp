/*
 * Reads the hot-backup state in two phases that run one after the other, each through an accessor
 * object created for it. readSenderRedunant() starts the roles, and their slot stores them and
 * starts readPortRedunant(), whose slot stores the port states and ends the pass. m_anyAnswered
 * carries the outcome of the first phase over to the final result.
 */
#include "HotbackStatusController.h"

#include "DeviceModelData.h"
#include "NetPortHotBackupStatus.h"

HotbackStatusController::HotbackStatusController(en_dev_Factory_Type kind) : HWDataControllerBase(kind) {}

HotbackStatusController::HotbackStatusController(IPaxServerBaseProxy* proxy, en_dev_Factory_Type kind)
    : HWDataControllerBase(proxy, kind)
{
}

HotbackStatusController::HotbackStatusController(const HotbackStatusController& other) : HWDataControllerBase(other)
{
}

void HotbackStatusController::readDeviceInfo(en_dev_Factory_Type kind)
{
    if (kind == this->kind())
        readSenderRedunant();
}

void HotbackStatusController::readSenderRedunant()
{
    m_anyAnswered = false;
    auto* accessor = new SingleSenderRedunantAccessor(proxy());
    connect(accessor, &SingleSenderRedunantAccessor::signal_allMesReturn, this,
            &HotbackStatusController::slot_getDevMStypeMap);
    accessor->setDeviceList(devDataList());
    // When the start is refused, the accessor is deleted here and the pass is ended here, since no
    // slot will do either.
    if (!accessor->startRead()) {
        delete accessor;
        finishPass(false);
    }
}

void HotbackStatusController::slot_getDevMStypeMap(SingleSenderRedunantAccessor::RoleMap& roles)
{
    for (auto it = roles.constBegin(); it != roles.constEnd(); ++it) {
        // Looked up now: the model may have been replaced while the roles were read.
        DeviceModelData* device = findDevice(it.key());
        if (device)
            device->setDeviceSHotBackupType(it.value());
    }
    m_anyAnswered = !roles.isEmpty();
    // The accessor is still emitting its signal at this point, so it may only be deleted once
    // control is back in the event loop.
    if (QObject* accessor = sender())
        accessor->deleteLater();
    readPortRedunant();
}

void HotbackStatusController::readPortRedunant()
{
    auto* accessor = new SenderPortStateAccessor(proxy());
    connect(accessor, &SenderPortStateAccessor::signal_allPortMesReturn, this,
            &HotbackStatusController::slot_getPortLinkStateMap);
    accessor->setDeviceList(devDataList());
    // A refused second phase fails the whole pass, although roles from the first phase may already
    // be stored.
    if (!accessor->startReadRedundancy()) {
        delete accessor;
        finishPass(false);
    }
}

void HotbackStatusController::slot_getPortLinkStateMap(SenderPortStateAccessor::PortMap& ports)
{
    for (auto it = ports.constBegin(); it != ports.constEnd(); ++it) {
        DeviceModelData* device = findDevice(it.key());
        if (!device)
            continue;
        // A fresh list is built for each device and replaces the former one as a whole, in the
        // order the ports were reported.
        QList<NetPortHotBackupStatus*> list;
        for (const SenderPortStateAccessor::LinkBKinfo& port : it.value()) {
            auto* status = new NetPortHotBackupStatus;
            status->setResultType(port.Result);
            status->setIsRedundant(port.IsRedundant);
            list.append(status);
        }
        device->setLsNetPortRedundancyStatus(list);
    }
    if (QObject* accessor = sender())
        accessor->deleteLater();
    // One answer in either phase is enough: with no roles but port states from a single device the
    // pass still succeeds.
    finishPass(m_anyAnswered || !ports.isEmpty());
}
