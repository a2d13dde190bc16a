// The adapter's device list and aggregates without a server: the command
// line's device, the selection, the map reports and the description rule.

#include "DeviceCapability.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "PipParas.h"
#include "ScalingParas.h"
#include "outputParas.h"

#include <QSignalSpy>
#include <QtTest>

using namespace krelay;

// Drives the adapter singleton directly, with records and device infos built by hand, and reads
// the outcome from its getters and from signal spies. A test fetches the instance, gives it a
// device list, a record map or a capability map, then selects, attaches or queries. The adapter
// keeps state between calls, so cleanup() deletes the instance and turns the online flag off after
// each test function. The signals checked here arrive within the call that causes them, which is
// why the counts are read without waiting.
class tst_krelay_devicelist : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void commandLineDeviceTakesTheScreenSize();
    void selectionNamesTheAggregateItself();
    void mapReports();
    void oneDescriptionRule();
    void noLinkLeavesTheListAlone();
};

void tst_krelay_devicelist::initTestCase()
{
    // QSignalSpy keeps signal arguments as variants. The pointer type must be known to the meta
    // type system before the tests read it back with value<DeviceSendCardParas*>().
    qRegisterMetaType<DeviceSendCardParas*>();
}

void tst_krelay_devicelist::cleanup()
{
    DeviceDataAdapterForKrelay::deleteInstance();
    KRelayGlobals::setOnline(false);
}

void tst_krelay_devicelist::commandLineDeviceTakesTheScreenSize()
{
    // The fractions show how the sizes become integers: 1919.7 must end as 1919, so it is cut and
    // not rounded. The height gives 1080 either way.
    KRelayGlobals::setScreenSize(1919.7, 1080.2);
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    const DeviceBaseInfo device(0x6105, QStringLiteral("COM5"), 1, true, 8);
    // The device with index 1 comes first and becomes the current one, so the position in the list
    // decides and not the lower index.
    adapter->setDeviceList({device, DeviceBaseInfo(0x6105, QStringLiteral("COM5"), 0, true, 8)});
    DeviceSendCardParas* current = adapter->getCurrentDeviceSendCardParas();
    QVERIFY(current);
    QVERIFY(current->isReduced());
    QCOMPARE(current->getDeviceBaseInfo(), device);
    QCOMPARE(current->getOutputParas()->getScalingParas()->getWindowWidth(), 1919);
    QCOMPARE(current->getOutputParas()->getScalingParas()->getWindowHeight(), 1080);
    QCOMPARE(current->getOutputParas()->getPipParas()->getIPWindowWidth(), 1919);
    QCOMPARE(adapter->getDeviceList().size(), 2);
    // The same first device again: the aggregate and its sizes stay.
    current->getOutputParas()->getScalingParas()->setWindowWidth(nullptr, 640);
    // 640 differs from the screen's 1919, so an aggregate that was rebuilt or resized here would
    // show in the width.
    adapter->setDeviceList({device});
    QCOMPARE(adapter->getCurrentDeviceSendCardParas(), current);
    QCOMPARE(current->getOutputParas()->getScalingParas()->getWindowWidth(), 640);
    // Another device: a new aggregate; the old one goes from the event loop.
    QPointer<DeviceSendCardParas> old = current;
    adapter->setCurrentDevice(DeviceBaseInfo(0x6105, QStringLiteral("COM5"), 0, true, 8));
    // The old aggregate still exists at this point, so its address cannot have been given to the
    // new one and the comparison means something.
    QVERIFY(adapter->getCurrentDeviceSendCardParas() != current);
    QVERIFY(old);
    // No event loop turns inside a test function, so the pending deleteLater() has to be run by
    // hand. The QPointer then clears itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old);
}

void tst_krelay_devicelist::selectionNamesTheAggregateItself()
{
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    // Two ports with a device of the same index.
    DeviceSendCardParas com5(DeviceBaseInfo(0x6105, QStringLiteral("COM5"), 0, true, 8), false);
    // Both records have index 0 and differ in port and model. A look-up by index alone could
    // return com5, so the address of com6 is what has to come back.
    DeviceSendCardParas com6(DeviceBaseInfo(0x6116, QStringLiteral("COM6"), 0, true, 16), false);
    DeviceDataAdapterForKrelay::ParasMap map;
    map[QStringLiteral("COM5")].insert(0, &com5);
    map[QStringLiteral("COM6")].insert(0, &com6);
    adapter->setDeviceSendCardParasMap(map);
    QSignalSpy achieved(adapter, &DeviceDataAdapterForKrelay::sigGetSendDeviceParasListAcheived);
    DeviceSendCardAssociateBase association;
    association.m_pParas = &com6;
    association.m_listDeviceId = {0};
    adapter->selectDevice({com5.getDeviceBaseInfo(), com6.getDeviceBaseInfo()}, &association);
    QCOMPARE(achieved.count(), 1);
    QCOMPARE(achieved.first().first().value<DeviceSendCardParas*>(), &com6);
    QCOMPARE(adapter->getSelectedParas(), &com6);
    // Nothing chosen: nothing selected, nothing told.
    association.m_pParas = nullptr;
    adapter->selectDevice({}, &association);
    QCOMPARE(achieved.count(), 1);
    QVERIFY(!adapter->getSelectedParas());
    // Online without a link the refresh cannot be queued: nothing is told.
    KRelayGlobals::setOnline(true);
    association.m_pParas = &com5;
    adapter->selectDevice({}, &association);
    QCOMPARE(achieved.count(), 1);
}

void tst_krelay_devicelist::mapReports()
{
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    QSignalSpy achieved(adapter, &DeviceDataAdapterForKrelay::sigGetSendDeviceParasListAcheived);
    DeviceDataAdapterForKrelay::ParasMap empty;
    // The port and the index exist but the record is null: the map is not empty by its keys, yet
    // it holds no record to report.
    empty[QStringLiteral("COM5")].insert(0, nullptr);
    adapter->setDeviceSendCardParasMap(empty);
    QCOMPARE(achieved.count(), 1);
    QCOMPARE(achieved.first().first().value<DeviceSendCardParas*>(), nullptr);
    // Online without equipment an empty map is told as none.
    KRelayGlobals::setOnline(true);
    DeviceDataAdapterForKrelay::ParasMap map;
    adapter->getDeviceSendCardParasMap(map);
    QCOMPARE(achieved.count(), 2);
    QVERIFY(map.isEmpty());
}

void tst_krelay_devicelist::oneDescriptionRule()
{
    DeviceCapability older;
    older.Version = 1.0;
    older.setModelID(0x6105);
    DeviceCapability newer;
    newer.Version = 2.0;
    newer.setModelID(0x6105);
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    // The key is version first, then model, so one model can be present twice. Of 1.0 and 2.0 the
    // higher version must win.
    adapter->setDeviceCapabilityMap({{qMakePair(1.0, 0x6105), &older}, {qMakePair(2.0, 0x6105), &newer}});
    DeviceSendCardParas listed(DeviceBaseInfo(0x6105, QStringLiteral("COM5"), 0, true, 8), false);
    DeviceDataAdapterForKrelay::ParasMap map;
    map[QStringLiteral("COM5")].insert(0, &listed);
    adapter->setDeviceSendCardParasMap(map);
    // Needs both maps set before it: it gives the listed records their description from the
    // capabilities.
    adapter->attachDeviceCapabilities();
    adapter->setCurrentDevice(listed.getDeviceBaseInfo());
    // The list, the current device and every look-up take the same one.
    QCOMPARE(listed.getDeviceCapability(), &newer);
    QCOMPARE(adapter->getCurrentDeviceSendCardParas()->getDeviceCapability(), &newer);
    QCOMPARE(adapter->capabilityOfModel(0x6105), &newer);
    QCOMPARE(adapter->capabilityOfModel(0x1105), nullptr);
}

void tst_krelay_devicelist::noLinkLeavesTheListAlone()
{
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    // The list starts with one entry so that a read without a link can be told from one that
    // clears its output.
    QList<DeviceBaseInfo> out{DeviceBaseInfo(0x1105, QStringLiteral("COM9"), 0, true, 4)};
    adapter->readDeviceBaseInfoList(&out);
    QCOMPARE(out.size(), 1);
    ST_AdapterSetting setting;
    setting.m_eTagApply = Tag_Solidify;
    QVERIFY(!adapter->queueAdapterSetting(setting));
    // Without a link a reconnection fails at once, after its progress report.
    QSignalSpy reports(adapter, &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply);
    adapter->reconnectServer();
    QCOMPARE(reports.count(), 2);
}

QTEST_MAIN(tst_krelay_devicelist)
#include "tst_krelay_devicelist.moc"
