// Drops onto cabinets, device replacement and the device edit mode; the locate blink and the cabinet requests.
// Not built yet: these change nothing and answer "no"; their menu actions stay disabled.
#include "ScreenScene.h"

// ---- drop, device replacement, device edit mode ----------------------------------------

void ScreenScene::deleteDeviceCabinets(DeviceBaseInfo*) {}
void ScreenScene::replaceDevice(DeviceBaseInfo*, DeviceBaseInfo*) {}
void ScreenScene::releaseDeviceCabinets(signed char, const QString&) {}
void ScreenScene::keepDeviceCabinetsOrigin(DeviceControl*, bool) {}
void ScreenScene::slot_enterEditMode(DeviceControl*, bool) {}
void ScreenScene::slot_currDeviceModeChanged(OperateDeviceItemStatus) {}

// ---- locate blinking and cabinet requests ------------------------------------------------

void ScreenScene::startBeacon(const QList<QGraphicsItem*>&) {}
void ScreenScene::stopBeacon() {}
void ScreenScene::slot_beaconStatusChanged() {}
void ScreenScene::slot_startBeaconStatus() {}
void ScreenScene::slot_stopBeaconStatus() {}
void ScreenScene::updateCabinetPara() {}
void ScreenScene::slot_sendCabinetFirmware() {}
