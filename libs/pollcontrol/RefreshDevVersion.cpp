/*
 * Runs another poller as a child and passes its progress and completion on as its own. Both read
 * methods go through start(), and the completion slot frees the child and ends this pass.
 */
#include "RefreshDevVersion.h"

#include "ScannerBoardVersionController.h"
#include "SenderCardInfoController.h"

RefreshDevVersion::RefreshDevVersion(en_dev_Factory_Type kind) : HWDataControllerBase(kind) {}

RefreshDevVersion::RefreshDevVersion(IPaxServerBaseProxy* proxy, en_dev_Factory_Type kind)
    : HWDataControllerBase(proxy, kind)
{
}

RefreshDevVersion::RefreshDevVersion(const RefreshDevVersion& other) : HWDataControllerBase(other) {}

void RefreshDevVersion::readDeviceInfo(en_dev_Factory_Type kind)
{
    if (kind == this->kind())
        readSenderCard();
}

void RefreshDevVersion::readSenderCard()
{
    start(new SenderCardInfoController(proxy(), en_Factory_SenderCardInfo));
}

void RefreshDevVersion::readScannerBoard()
{
    start(new ScannerBoardVersionController(proxy(), en_Factory_ScannerBoardVersion));
}

void RefreshDevVersion::start(HWDataControllerBase* poller)
{
    poller->setParent(this);
    // Has to be set before the poller starts, because without a model controller it finds no
    // devices.
    poller->modelController = modelController;
    // Connected before the start, since a poller with nothing to read can complete inside
    // readDeviceInfo().
    connect(poller, &HWDataControllerBase::signal_completedReadData, this,
            &RefreshDevVersion::signal_completedReadVersionData);
    connect(poller, &HWDataControllerBase::signal_resultProcess, this, &HWDataControllerBase::signal_resultProcess);
    poller->readDeviceInfo(poller->kind());
}

void RefreshDevVersion::signal_completedReadVersionData(bool success, en_dev_Factory_Type)
{
    // The poller is still emitting, so its deletion is deferred.
    if (QObject* poller = sender())
        poller->deleteLater();
    // Reports this object's kind, not that of the child.
    finishPass(success);
}
