#pragma once

// The firmware tests' rig and screen: one sending card 0x0101 on COM3 with
// two receiving cards 0x4509 on its first output, each holding an FPGA and
// an MCU program and a serial number (and the same behind a second
// communication port, COM4); a screen of the two cabinets wired to COM3's
// cards and one unwired cabinet; the receiving-card model in the read-back
// support list.

#include "AdapterTestSupport.h"
#include "FirmwareTestSupport.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceSupportConfig.h"
#include "DeviceSupportControl.h"
#include "ProgramFolder.h"
#include "ScannerFirmwareSurpportRead.h"
#include "ScreenScene.h"
#include "SystemConfigManager.h"

#include <QJsonArray>

namespace FirmwareWindow {

const QString Port = QStringLiteral("COM3");
const QString OtherPort = QStringLiteral("COM4");
constexpr int CardModel = 0x4509;
constexpr int SenderModel = 0x0101;
constexpr int CardCount = 2;
// The receiving card's serial-number register (two bytes, low first).
constexpr quint32 SerialRegister = 0x0200008B;

inline QString cardTarget(int card, const QString& port = Port)
{
    return QStringLiteral("%1|0|0|%2").arg(port).arg(card);
}

inline QByteArray oldFpga()
{
    return FirmwareTest::programImage(900, QByteArray::fromHex("01000001"), "old FPGA", 1);
}

inline QByteArray oldMcu()
{
    return FirmwareTest::programImage(400, QByteArray::fromHex("01000a02"), "old MCU", 2);
}

// Card c's serial number: 0x2B3C + c.
inline QByteArray serialBytes(int card)
{
    const quint16 serial = quint16(0x2B3C + card);
    QByteArray bytes;
    bytes.append(char(serial & 0xFF));
    bytes.append(char(serial >> 8));
    return bytes;
}

inline QByteArray rigText()
{
    QJsonArray blobs;
    for (const QString& port : {Port, OtherPort}) {
        for (int c = 0; c < CardCount; ++c) {
            blobs << AdapterTest::blob(cardTarget(c, port), FirmwareTest::CardFpgaArea,
                                       FirmwareTest::withCheck(oldFpga()));
            blobs << AdapterTest::blob(cardTarget(c, port), FirmwareTest::CardMcuArea,
                                       FirmwareTest::withCheck(oldMcu()));
            blobs << AdapterTest::blob(cardTarget(c, port), SerialRegister, serialBytes(c));
        }
    }
    QJsonObject root = QJsonDocument::fromJson(R"({
      "server": { "version": "2.5.1", "enumerateMs": 20 },
      "models": { "sc": { "kind": "sender", "modelId": "0x0101", "ports": 2 },
                  "rc": { "kind": "receiver", "modelId": "0x4509" } },
      "ports": [ { "name": "COM3", "maxPacket": 1024, "firstSN": "SN-3",
                   "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 2 } ] } ] },
                 { "name": "COM4", "maxPacket": 1024, "firstSN": "SN-4",
                   "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 2 } ] } ] } ]
    })")
                           .object();
    root.insert(QStringLiteral("blobs"), blobs);
    return QJsonDocument(root).toJson();
}

inline QMap<int, DeviceCapability*> capabilities(const QString& folder)
{
    AdapterTest::CapabilityModel sender;
    sender.modelId = SenderModel;
    sender.netPorts = 2;
    return AdapterTest::loadCapabilities(folder, {sender});
}

// The card model in the read-back list; the process's support control
// keeps the configuration, the caller frees it after the control let go.
inline DeviceSupportConfig* installReadBackSupport()
{
    auto* config = new DeviceSupportConfig;
    auto* entry = new ScannerFirmwareSurpportRead(config);
    entry->setDeviceID(CardModel);
    config->setScannerFirmwareSurpportReadList({entry});
    DeviceSupportControl::getInstance()->setDeviceSupportConfig(config);
    return config;
}

// Undoes the firmware tests' set-up: the program folder, the read-back
// support (support is freed), the server and the process's configuration.
inline void tearDown(AdapterTest::ProgramFolder& folder, DeviceSupportConfig* support)
{
    ::ProgramFolder::setPath(QString());
    DeviceSupportControl::getInstance()->setDeviceSupportConfig(nullptr);
    delete support;
    AdapterTest::stopAdapter(folder);
    DeviceCapabilityCollection::deleteInstance();
    SystemConfigManager::deleteInstance();
}

// A cabinet at x wired to card (or unwired with card < 0) of the sending card.
inline CabinetInfo* cabinetRecord(int x, int card, int model = CardModel, const QString& port = Port)
{
    auto* cabinet = new CabinetInfo(128, 128);
    cabinet->setPositionX(x);
    cabinet->setPositionY(0);
    if (card >= 0) {
        DeviceBaseInfo device(SenderModel, port, 0, true, 2);
        device.setDevOnlineState(1);
        cabinet->setDeviceinfo(&device);
        cabinet->setUnPortID(0);
        cabinet->setUnConnectID(quint16(card));
        cabinet->setToOnLine(true);
    }
    cabinet->setModelId(model);
    return cabinet;
}

// The screen's cabinets left to right, loaded as a stored screen is: card
// 0, card 1, unwired. The scene keeps copies; the receiving-card model is
// set on the scene's records.
inline QList<CabinetControl*> placeScreen(ScreenScene* scene)
{
    const QList<CabinetInfo*> records = {cabinetRecord(0, 0), cabinetRecord(200, 1), cabinetRecord(400, -1)};
    scene->loadCabinets(records);
    scene->updateScreenData();
    qDeleteAll(records);
    QList<CabinetControl*> items = scene->cabinetsInScene();
    std::sort(items.begin(), items.end(), [](CabinetControl* a, CabinetControl* b) {
        return a->getCabinetInfo()->getPositionX() < b->getCabinetInfo()->getPositionX();
    });
    for (CabinetControl* item : items)
        item->getCabinetInfo()->setModelId(CardModel);
    return items;
}

inline void select(ScreenScene* scene, const QList<CabinetControl*>& items)
{
    scene->clearSelection();
    for (CabinetControl* item : items)
        item->setSelected(true);
    QCoreApplication::processEvents();
}

} // namespace FirmwareWindow
