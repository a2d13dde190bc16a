/*
 * Describes one set of hardware twice: as JSON for the rig behind the proxy, and as model records
 * from which the pollers take their addresses. Both sides must agree on ports, device numbers,
 * outputs and card indexes, so a change to rigText() usually needs the same change in places() or
 * fillModel(). The lookup helpers go from a cabinet's letter through places() to the record the
 * model holds at that moment. A test loads the rig, fills a model, attaches it to a poller and
 * then calls runPass(), which returns once the traffic has settled.
 */
#pragma once

// Shared pieces of the poller tests: the rig (two sending cards on two
// ports, six cabinets), the monitoring model that describes it, the
// capability folder, and a pass runner that insists on exactly one
// completion.
//
// COM10|0 (0x0101): output 0 carries cabinets A (monitor card) and B (none);
//                   output 1 is the backup cable of COM3's output 0.
// COM3|0 (0x0101):  output 0 carries C, E, F, cut after C: E and F answer
//                   only over the partner's port COM10; output 1 carries D,
//                   which never answers.

#include "fixtures/ProxySettle.h"

#include "BackInfoModelData.h"
#include "CabinetInScreenModelData.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceModelData.h"
#include "HWDataControllerBase.h"
#include "IPaxServerBaseProxy.h"
#include "MonitorDataModel.h"
#include "PaxServerMessageProxy.h"
#include "Rig.h"
#include "RigTestProxy.h"
#include "ScreenModelData.h"
#include "ScreenUnitModelData.h"
#include "SendCardModelData.h"
#include "SendCardPortModelData.h"
#include "StatusModelController.h"
#include "StatusModelDataSet.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <memory>

namespace PollTest {

// As strings, COM10 sorts before COM3, because '1' is less than '3'. Maps keyed by port name, and
// the request order the tests expect, follow that order.
inline const QString Com10 = QStringLiteral("COM10");
inline const QString Com3 = QStringLiteral("COM3");
// Equals the 257 in the capability file's ModelID and the modelId of the rig's sender; all three
// have to change together.
inline constexpr int SenderModel = 0x0101;

// The models give every card its defaults, and the status entries override them for single
// targets. COM3|0|0|1, which is cabinet E, reports 42.5 degrees and 7 bit errors where the other
// receiving cards report 30 and 5, so a test can tell that a value really came from E.
inline QByteArray rigText()
{
    return QByteArrayLiteral(R"({
      "server": { "enumerateMs": 20 },
      "models": {
        "sc": { "kind": "sender", "modelId": "0x0101", "ports": 4,
                "status": { "backupRole": "master", "hwFlag": "0x98", "signal": true, "selected": null,
                            "signals": [95], "redundant": [],
                            "programs": [ { "addr": "0x04000004", "version": "01.02.0a.10", "remark": "MCU" },
                                          { "addr": "0x04100004", "version": "02.00.00.01", "remark": "FPGA" } ] } },
        "rc": { "kind": "receiver", "modelId": "0x4101",
                "status": { "temperature": 30, "humidity": 40, "voltage": 5.0, "monitorCard": false,
                            "supplyStates": [1, 1, 1, 1], "bitErrors": 5,
                            "fpga": { "version": "01.02.0a.10", "remark": "RC" },
                            "mcu": { "version": "04.06.01.00", "remark": "RCM" } } }
      },
      "ports": [
        { "name": "COM10", "firstSN": "SN-10",
          "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 2 } ] } ] },
        { "name": "COM3", "firstSN": "SN-3",
          "devices": [ { "model": "sc", "chains": [
            { "out": 0, "model": "rc", "count": 3, "cutAfter": 0,
              "backup": { "port": "COM10", "device": 0, "out": 1 } },
            { "out": 1, "model": "rc", "count": 1, "dead": [0] } ] } ] }
      ],
      "status": [
        { "target": "COM10|0|0|0",
          "monitorCard": { "temperature": 35, "humidity": 50, "smoke": false, "fans": [1500, 1500, 1500, 1500],
                           "voltage": 5.0, "supplies": [12, 12, 12, 12, 12, 12, 12, 12], "door": false } },
        { "target": "COM3|0|0|1", "temperature": 42.5, "bitErrors": 7 },
        { "target": "COM3|0", "backupRole": "slave", "redundant": [0], "selected": 5 }
      ]
    })");
}

// The capability folder: model 0x0101 with the hardware version flag, input
// switching and two programs.
inline bool loadCapabilities(const QString& folder)
{
    // Removes the folder itself along with its contents, hence the mkpath() that follows.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(QStringLiteral("model_0101.xml")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // ModelID is decimal here (257 = 0x0101), while the program addresses are hexadecimal without
    // a prefix. The BAD entry carries an address that SenderCardInfoController::programAddress()
    // rejects, so the list also holds a program that cannot be read.
    file.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<DeviceCapability>
 <Version>4.4</Version>
 <Name>SC-4</Name>
 <ModelID>257</ModelID>
 <DeviceType>0</DeviceType>
 <IsSupportHWVersionFlag>true</IsSupportHWVersionFlag>
 <sendProperty>
  <NetPortCount>4</NetPortCount>
 </sendProperty>
 <inputProperty>
  <SupportInputSwitch>true</SupportInputSwitch>
 </inputProperty>
 <ProgramProperty>
  <Content>MCU#4000004|FPGA#4100004|BAD#zz</Content>
 </ProgramProperty>
</DeviceCapability>
)");
    // Closing flushes the text to disk before the collection reads the folder.
    file.close();
    // The collection is shared by the whole process, so the instance of an earlier test is dropped
    // before one is created for this folder. Tests that call this function delete the instance
    // again at their end.
    DeviceCapabilityCollection::deleteInstance();
    return DeviceCapabilityCollection::createInstance(folder) != nullptr;
}

// A cabinet's full address: port, sending card, output and position in the chain. The letter
// exists only in the tests and is never written to the model.
struct CabinetPlace
{
    const char* name;
    QString port;
    int device;
    int output;
    int card;
};

// A, B on screen "S1"; C, E, F, D on screen "S2".
inline QList<CabinetPlace> places()
{
    // The order matters: fillModel() appends cabinets in this order within each screen, and the
    // card walk is expected to visit them the same way. E and F keep their places on COM3 although
    // they answer only through COM10.
    return {{"A", Com10, 0, 0, 0}, {"B", Com10, 0, 0, 1}, {"C", Com3, 0, 0, 0},
            {"E", Com3, 0, 0, 1},  {"F", Com3, 0, 0, 2},  {"D", Com3, 0, 1, 0}};
}

// Device number 0 fits the rig, which has a single sending card on each port. The four outputs
// match both the rig and the capability file.
inline DeviceModelData* device(const QString& port)
{
    auto* d = new DeviceModelData;
    d->setStrCommPortName(port);
    d->setDeviceId(0);
    d->setModelID(SenderModel);
    d->setNetportCount(4);
    return d;
}

// Expects a fresh model: it builds new records throughout and hands them to the model's setters.
inline void fillModel(StatusModelController* model)
{
    QMap<QString, SendCardPortModelData*> ports;
    for (const QString& name : {Com10, Com3}) {
        auto* port = new SendCardPortModelData;
        port->setStrCommPortName(name);
        port->setListModelSendCardUnit({device(name)});
        ports.insert(name, port);
    }
    // The same link as the "backup" entry in rigText(): master COM3, device 0, output 0; slave
    // COM10, device 0, output 1. It tells a poller where to ask for E and F once COM3 fails.
    auto* link = new BackInfoModelData;
    link->setMstComName(Com3);
    link->setMstDevice(0);
    link->setMstPort(0);
    link->setSlvComName(Com10);
    link->setSlvDevice(0);
    link->setSlvPort(1);
    // The link is stored with the master's port only; COM10 gets no entry of its own.
    ports.value(Com3)->setListModelSendCardRedundancy({link});
    model->getSendCardModelData()->setMapModelSendCardPort(ports, false);

    QList<ScreenUnitModelData*> screens;
    for (const QString& screenName : {QStringLiteral("S1"), QStringLiteral("S2")}) {
        auto* screen = new ScreenUnitModelData;
        screen->setStrScreenName(screenName);
        QList<CabinetInScreenModelData*> cabinets;
        for (const CabinetPlace& p : places()) {
            // Keeps a cabinet when "is on COM10" and "this is S1" are both true or both false. A
            // is kept for S1 and skipped for S2; C the other way round.
            if ((p.port == Com10) != (screenName == QLatin1String("S1")))
                continue;
            auto* c = new CabinetInScreenModelData;
            c->setStrComName(p.port);
            c->setDeviceID(uchar(p.device));
            c->setNetPortID(uchar(p.output));
            c->setConnnectID(ushort(p.card));
            c->setStrScreenName(screenName);
            c->setDeviceModelId(SenderModel);
            cabinets.append(c);
        }
        screen->setListModelScanCardUnion(cabinets);
        screens.append(screen);
    }
    model->getScreenModeData()->setListScreenUnitModelData(screens, false);
}

// Searches the model anew on each call, so after the records have been replaced it returns the new
// one. Don't keep the pointer across a replacement. An unknown letter, or a cabinet missing from
// the model, gives nullptr.
inline CabinetInScreenModelData* cabinet(StatusModelController* model, const char* name)
{
    for (const CabinetPlace& p : places()) {
        if (qstrcmp(p.name, name) != 0)
            continue;
        for (ScreenUnitModelData* screen : model->getScreenModeData()->getListScreenUnitModelData()) {
            for (CabinetInScreenModelData* c : screen->getListModelScanCardUnion()) {
                if (c->getStrComName() == p.port && c->getDeviceID() == p.device && c->getNetPortID() == p.output
                    && c->getConnnectID() == p.card)
                    return c;
            }
        }
    }
    return nullptr;
}

// An unknown port yields a null pointer from the map, and a port without devices an empty list;
// both end as nullptr.
inline DeviceModelData* senderDevice(StatusModelController* model, const QString& port)
{
    const SendCardPortModelData* p = model->getSendCardModelData()->getMapModelSendCardPort().value(port);
    return p && !p->getListModelSendCardUnit().isEmpty() ? p->getListModelSendCardUnit().first() : nullptr;
}

// Values of the receiving card; those of the monitor card in the same cabinet come from
// monitorCard().
inline MonitorDataModel* card(StatusModelController* model, const char* name)
{
    CabinetInScreenModelData* c = cabinet(model, name);
    return c ? c->getMonitorDataModel()->scannerMonitorData() : nullptr;
}

inline MonitorDataModel* monitorCard(StatusModelController* model, const char* name)
{
    CabinetInScreenModelData* c = cabinet(model, name);
    return c ? c->getMonitorDataModel()->monitorCardMonitorData() : nullptr;
}

// See ProxySettle::settle().
inline bool settle(IPaxServerBaseProxy* proxy, int boundMs = 30000)
{
    return ProxySettle::settle(proxy, boundMs);
}

// Starts a pass and waits for its end; false unless exactly one completion
// of the poller's own kind came. *success gets its verdict.
inline bool runPass(HWDataControllerBase* poller, bool* success, int boundMs = 30000)
{
    // The spy must exist before the pass starts, because a poller whose requests are refused may
    // finish inside readDeviceInfo(). For the same reason isEmpty() is checked first: wait() only
    // notices signals that arrive after it is called.
    QSignalSpy spy(poller, &HWDataControllerBase::signal_completedReadData);
    poller->readDeviceInfo(poller->kind());
    if (spy.isEmpty() && !spy.wait(boundMs))
        return false;
    // A second completion would come from what is still out, or from the
    // handling of what came back.
    if (!settle(poller->proxy(), boundMs))
        return false;
    // Argument 0 of the signal is the verdict, argument 1 the kind. On any failure *success keeps
    // the caller's value.
    if (spy.size() != 1 || spy.at(0).at(1).value<en_dev_Factory_Type>() != poller->kind())
        return false;
    *success = spy.at(0).at(0).toBool();
    return true;
}

} // namespace PollTest
