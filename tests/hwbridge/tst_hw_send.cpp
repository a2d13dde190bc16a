// Sending screens to several devices on the rig: software space, screen
// parameters, sync control and flash save as one operation with one
// report; the montage control; the conversions into per-device maps.

#include "HwScreenTestSupport.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapabilityCollection.h"
#include "HWScreenDataAccessor.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace HwScreenTest;

namespace {

const QUuid StageId("{57a6e000-0000-4000-8000-00000000000a}");
const QUuid FoyerId("{f0e00000-0000-4000-8000-00000000000b}");
// Placed on port A's card before a send; afterwards the first two bytes there have changed from 01
// 55 to 55 00.
const QByteArray ValidConfig = QByteArray::fromHex("0155 2800 3200 6400 3200 02 03 00 0300");

// Writes a capability file with a name, the model number in decimal and the device type. False
// means that the file could not be opened or was not written in full.
bool writeCapability(const QString& path, int modelId, int deviceType)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability>\n <Name>model "
                           + QByteArray::number(modelId) + "</Name>\n <ModelID>" + QByteArray::number(modelId)
                           + "</ModelID>\n <DeviceType>" + QByteArray::number(deviceType)
                           + "</DeviceType>\n</DeviceCapability>\n";
    return file.write(xml) == xml.size();
}

// Lays cabinets of 128 by 128 in a row from x0 rightwards: two from 0 stand at x 0 and 128. Port
// name and model are left unset. The caller owns the screen and frees it with deleteScreens.
ScreenDataInSoftSpace* screenOf(const QUuid& id, const QString& name, int cabinets, uint x0)
{
    auto* screen = new ScreenDataInSoftSpace;
    screen->setUUID(id.toString());
    screen->setScrX(int(x0));
    for (int i = 0; i < cabinets; ++i) {
        screen->cabinetInDeviceList << cabinet(0, 0, uint(i), x0 + uint(i) * 128, 0, 128, 128);
        screen->cabinetInDeviceList.last()->setScreenName(name);
    }
    return screen;
}

// Copies the cabinet values into new objects, so the parameters share nothing with the screen and
// either can be freed first. freeMaps deletes the cabinets and then the ScreenData.
ScreenData* paramsOf(const ScreenDataInSoftSpace* screen, bool flash)
{
    auto* data = new ScreenData;
    data->isSaveToFlash = flash;
    for (const CabinetInDevice* c : screen->cabinetInDeviceList) {
        auto* info = new CabinetInfo;
        info->setUnPortID(static_cast<signed char>(c->getNetPort()));
        info->setUnConnectID(static_cast<unsigned short>(c->getConnectID()));
        info->setPositionX(double(c->getXPos()));
        info->setPositionY(double(c->getYPos()));
        info->setWidth(c->getWidth());
        info->setHeight(c->getHeight());
        data->cabinetList << info;
    }
    return data;
}

// Per device ("port|device"), the registers written, in order.
QMap<QString, QList<quint32>> writesByDevice(const QVector<RigLogEntry>& log)
{
    // Reads are left out. Requests of several ports may mix in the log, but within one key the
    // log's order is kept, and the order checks rely on that.
    QMap<QString, QList<quint32>> writes;
    for (const RigLogEntry& e : log) {
        if (e.request.isWrite())
            writes[e.request.portName + '|' + QString::number(e.request.desAddr)] << e.request.address;
    }
    return writes;
}

// Gives -1 for an address that was not written, so a "greater than" check fails when its left side
// is missing. Pass last to get the final write to a register that is written repeatedly.
int indexOf(const QList<quint32>& list, quint32 address, bool last = false)
{
    return last ? list.lastIndexOf(address) : list.indexOf(address);
}

// Collects the reports of one accessor. A failure is kept as text, its type and port, such as "3
// COM7", so no DataSendRes is needed once the signal is over.
struct Completion
{
    int reports = 0;
    bool success = false;
    QStringList failures;
    void connectTo(HWScreenDataAccessor* accessor)
    {
        // The accessor is the context object, so the connection ends with it. The lambda keeps a
        // pointer to this Completion, which must stay in place while reports can still come.
        QObject::connect(accessor, &HWAccessorResData::notifySendBkResult, accessor,
                         [this](QList<DataSendRes*> list, bool ok) {
                             ++reports;
                             success = ok;
                             for (const DataSendRes* f : list)
                                 failures << QStringLiteral("%1 %2").arg(f->errorType).arg(f->portName);
                         });
    }
};

} // namespace

class TestHwSend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void sendsToTwoDevicesAndReadsBack();
    void failedStepEndsTheSend_data();
    void failedStepEndsTheSend();
    void nothingToSendCompletesAtOnce();
    void montageControlReportsOnce_data();
    void montageControlReportsOnce();
    void screensAreSplitByDevice();
    void parametersAreSplitByDevice();

private:
    void buildMaps();
    void freeMaps();
    void waitFor(const Completion& completion);

    QTemporaryDir m_capabilities;
    std::unique_ptr<RigTestProxy> m_proxy;
    // Both maps are keyed by the addresses of m_deviceA and m_deviceB. The lists and parameters
    // behind the keys are heap objects, built before each test and deleted after it.
    HWScreenDataAccessor::DeviceScreenMap m_devices;
    HWScreenDataAccessor::ScreenParamMap m_params;
    DeviceBaseInfo m_deviceA{257, PortA, 0, true, 4};
    DeviceBaseInfo m_deviceB{4356, PortB, 0, true, 4};
};

void TestHwSend::initTestCase()
{
    QVERIFY(m_capabilities.isValid());
    QVERIFY(writeCapability(m_capabilities.filePath("a.xml"), 257, 0));
    QVERIFY(writeCapability(m_capabilities.filePath("b.xml"), 4356, 0));
    // 0x6101 is 24833 and 0x1103 is 4355, two of the models in the montage rows. Model 999, also
    // used there, gets no file and so stays unknown.
    QVERIFY(writeCapability(m_capabilities.filePath("c.xml"), 0x6101, 5));
    QVERIFY(writeCapability(m_capabilities.filePath("d.xml"), 0x1103, 1));
    // The files have to be in the directory before the collection is created from it. The one
    // instance serves all tests and goes in cleanupTestCase.
    QVERIFY(DeviceCapabilityCollection::createInstance(m_capabilities.path()));
}

void TestHwSend::cleanupTestCase()
{
    DeviceCapabilityCollection::deleteInstance();
}

void TestHwSend::init()
{
    m_proxy = startRig();
    QVERIFY(m_proxy);
    buildMaps();
}

void TestHwSend::cleanup()
{
    freeMaps();
    stopRig(m_proxy);
}

// Device A shows the stage, device B the foyer and keeps its parameters in flash.
void TestHwSend::buildMaps()
{
    ScreenDataInSoftSpace* stage = screenOf(StageId, QStringLiteral("Stage"), 2, 0);
    ScreenDataInSoftSpace* foyer = screenOf(FoyerId, QStringLiteral("Foyer"), 1, 0);
    m_params.insert(&m_deviceA, paramsOf(stage, false));
    m_params.insert(&m_deviceB, paramsOf(foyer, true));
    m_devices.insert(&m_deviceA, new QList<ScreenDataInSoftSpace*>{stage});
    m_devices.insert(&m_deviceB, new QList<ScreenDataInSoftSpace*>{foyer});
}

// Deletes the values but not the keys, which are members of this class. Cabinets go before their
// ScreenData, since they are reached through it.
void TestHwSend::freeMaps()
{
    for (QList<ScreenDataInSoftSpace*>* list : qAsConst(m_devices)) {
        deleteScreens(*list);
        delete list;
    }
    m_devices.clear();
    for (ScreenData* data : qAsConst(m_params)) {
        qDeleteAll(data->cabinetList);
        delete data;
    }
    m_params.clear();
}

// The first report ends the wait, then the pending requests drain and queued events run. After
// that a count of one shows that no later reply reported again.
void TestHwSend::waitFor(const Completion& completion)
{
    QTRY_VERIFY_WITH_TIMEOUT(completion.reports > 0, Bound);
    QTRY_COMPARE_WITH_TIMEOUT(m_proxy->pendingRequestCount(), 0, Bound);
    QCoreApplication::processEvents();
    QCOMPARE(completion.reports, 1);
}

void TestHwSend::sendsToTwoDevicesAndReadsBack()
{
    QVERIFY(m_proxy->rig()->poke(RigTarget::deviceSpace(PortA, 0), ScreenConfig, ValidConfig));
    m_proxy->rig()->clearLog();
    HWScreenDataAccessor accessor(m_proxy.get(), &m_devices, m_params);
    Completion done;
    done.connectTo(&accessor);
    accessor.writeScreenDataToSoftwareSpace();
    waitFor(done);
    QVERIFY(done.success);
    QVERIFY(done.failures.isEmpty());

    // Per device: the software space, the flag that invalidates the card's
    // own configuration, then the screen parameters; the flash save only
    // where asked for, after every parameter is out.
    const QVector<RigLogEntry> log = m_proxy->rig()->log();
    const QMap<QString, QList<quint32>> writes = writesByDevice(log);
    for (const QString& device : {PortA + "|0", PortB + "|0"}) {
        const QList<quint32> w = writes.value(device);
        QCOMPARE(w.first(), SoftSpace);
        // Compares the first flag write with the last write to 0x05002000, so the flag cannot slip
        // in between two writes to that register.
        QVERIFY(indexOf(w, ScreenConfig) > indexOf(w, 0x05002000, true));
        QVERIFY(indexOf(w, 0x02000024) > indexOf(w, ScreenConfig));
    }
    // Device A asked for no flash save, so neither the sync control nor the save register may be
    // written on it.
    QCOMPARE(indexOf(writes.value(PortA + "|0"), 0x020000D4), -1);
    QCOMPARE(indexOf(writes.value(PortA + "|0"), 0x01000001), -1);
    const QList<quint32> b = writes.value(PortB + "|0");
    QVERIFY(indexOf(b, 0x020000D4) > indexOf(b, 0x02000024, true));
    QVERIFY(indexOf(b, 0x01000001) > indexOf(b, 0x020000D4));
    int lastParameter = 0;
    // Starts past the end of the log, so that qMin takes the first entry of the flash stage,
    // whichever of its two registers comes first.
    int firstFlash = log.size();
    for (int i = 0; i < log.size(); ++i) {
        const RigRequest& r = log.at(i).request;
        if (r.address == 0x02000024)
            lastParameter = i;
        if (r.address == 0x020000D4 || r.address == 0x01000001)
            firstFlash = qMin(firstFlash, i);
        if (r.address == 0x020000D4) {
            QCOMPARE(r.data, QByteArray::fromHex("0080008000"));
            QCOMPARE(r.tag, QStringLiteral("WriteSyncControlInfo"));
        }
        if (r.address == 0x01000001)
            QCOMPARE(r.tag, QStringLiteral("writeSaveSendCardsParameters"));
    }
    // The log covers both ports, so this also shows that B's flash stage waits for A's parameters,
    // which the checks per device above cannot tell.
    QVERIFY(firstFlash > lastParameter);
    QCOMPARE(m_proxy->rig()->peek(RigTarget::deviceSpace(PortA, 0), ScreenConfig, 2), QByteArray::fromHex("5500"));

    // A fresh read finds the same screens.
    HWScreenDataAccessor::DeviceScreenMap readMap;
    // The reader starts with an empty map and fills it from the devices, so what it finds cannot
    // come from the maps that were sent.
    HWScreenDataAccessor reader(m_proxy.get(), &readMap);
    Completion read;
    read.connectTo(&reader);
    reader.setReadSoftSpaceInfo(257, PortA, 1);
    reader.setReadSoftSpaceInfo(4356, PortB, 1);
    reader.beginReadScreenDataFromSoftSpace();
    waitFor(read);
    QVERIFY(read.success);
    QList<ScreenDataInSoftSpace*> screens;
    reader.getSoftSpaceMapByEveryScreen(screens);
    // The gathered screens are still used after the reader's own map is gone, and the test frees
    // them itself.
    reader.deleteSoftSpaceMap();
    QCOMPARE(screens.size(), 2);
    // COM7-0 sorts before port A's card.
    QCOMPARE(describe(screens.at(0)), describe(m_devices.value(&m_deviceB)->first()));
    QCOMPARE(describe(screens.at(1)), describe(m_devices.value(&m_deviceA)->first()));
    deleteScreens(screens);
    // Carries out any deleteLater still waiting, so that it happens before cleanup takes the rig
    // down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestHwSend::failedStepEndsTheSend_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QStringList>("failures");
    QTest::addColumn<bool>("parametersSent");
    QTest::addColumn<bool>("flashSaved");

    // The software space of both devices comes before any parameters: when B fails here, A gets no
    // parameters either.
    QTest::newRow("software space of B")
        << QByteArray(R"({"kind":"reply","comm":5,"select":{"target":"COM7|0","op":"write","addr":"0x05000000"}})")
        << QStringList{"3 COM7"} << false << false;
    // The failure on A alone is enough to drop B's flash save: that stage does not start after a
    // failed parameter write on either device.
    QTest::newRow("parameters of A")
        << QByteArray(R"({"kind":"reply","ack":2,"select":{"target":"net/10.0.0.2,1|0","addr":"0x02000024"}})")
        << QStringList{"4 " + PortA} << true << false;
    QTest::newRow("flash save of B")
        << QByteArray(R"({"kind":"reply","ack":2,"select":{"target":"COM7|0","addr":"0x01000001"}})")
        << QStringList{"4 COM7"} << true << true;
    // The flash save still goes out after a failed sync control, so flashSaved is true. The column
    // says that the request was sent, not that the stage succeeded.
    QTest::newRow("sync control of B")
        << QByteArray(R"({"kind":"reply","comm":2,"select":{"target":"COM7|0","addr":"0x020000D4"}})")
        << QStringList{"4 COM7"} << true << true;
}

void TestHwSend::failedStepEndsTheSend()
{
    QFETCH(QByteArray, fault);
    QFETCH(QStringList, failures);
    QFETCH(bool, parametersSent);
    QFETCH(bool, flashSaved);
    QVERIFY(m_proxy->rig()->armFault(QJsonDocument::fromJson(fault).object()) > 0);

    auto* accessor = new HWScreenDataAccessor(m_proxy.get(), &m_devices, m_params);
    Completion done;
    // Has to be connected before the slot that deletes the accessor. Slots run in the order of
    // connection and deletion ends the accessor's connections, so the other way round this report
    // would be lost.
    done.connectTo(accessor);
    // The owner deletes the accessor inside its report, as the main window does.
    connect(accessor, &HWAccessorResData::notifySendBkResult, accessor, [accessor] { delete accessor; });
    accessor->writeScreenDataToSoftwareSpace();
    waitFor(done);
    QVERIFY(!done.success);
    QCOMPARE(done.failures, failures);

    bool parameters = false;
    bool flash = false;
    for (const RigLogEntry& e : m_proxy->rig()->log()) {
        parameters = parameters || e.request.address == 0x02000024;
        flash = flash || e.request.address == 0x01000001;
    }
    QCOMPARE(parameters, parametersSent);
    QCOMPARE(flash, flashSaved);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestHwSend::nothingToSendCompletesAtOnce()
{
    HWScreenDataAccessor::DeviceScreenMap empty;
    HWScreenDataAccessor idle(m_proxy.get(), &empty);
    Completion none;
    none.connectTo(&idle);
    idle.writeScreenDataToSoftwareSpace();
    // No events have been processed since the call, so the report came from inside it.
    QCOMPARE(none.reports, 1);
    QVERIFY(none.success);

    // Screens without parameters: the software space alone, then done.
    HWScreenDataAccessor screensOnly(m_proxy.get(), &m_devices);
    Completion done;
    done.connectTo(&screensOnly);
    screensOnly.writeScreenDataToSoftwareSpace();
    waitFor(done);
    QVERIFY(done.success);
    // The parameter, sync control and flash registers lie below SoftSpace, so this rules them out.
    // ScreenConfig is let through because its flag follows the software space.
    for (const RigLogEntry& e : m_proxy->rig()->log())
        QVERIFY(e.request.address >= SoftSpace || e.request.address == ScreenConfig);

    // A device whose screen list is empty cannot be written.
    HWScreenDataAccessor::DeviceScreenMap blank;
    QList<ScreenDataInSoftSpace*> nothing;
    blank.insert(&m_deviceA, &nothing);
    HWScreenDataAccessor refused(m_proxy.get(), &blank);
    Completion failed;
    failed.connectTo(&refused);
    refused.writeScreenDataToSoftwareSpace();
    // Unlike an empty map, an empty list for a device is a failure. It too is reported within the
    // call.
    QCOMPARE(failed.reports, 1);
    QCOMPARE(failed.failures, QStringList{"3 " + PortA});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestHwSend::montageControlReportsOnce_data()
{
    QTest::addColumn<QStringList>("devices"); // "port|index|model"
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QStringList>("sent");    // "port|index tag"
    QTest::addColumn<bool>("success");

    const QString a0 = PortA + "|0|257";
    const QString a1 = PortA + "|1|24833";
    const QString b0 = "COM7|0|4356";
    // The last request sent carries screenMontageCtrlComplete, those before it screenMontageCtrl.
    QTest::newRow("three devices") << QStringList{a0, a1, b0} << QByteArray()
                                   << QStringList{PortA + "|0 screenMontageCtrl", PortA + "|1 screenMontageCtrl",
                                                  "COM7|0 screenMontageCtrlComplete"}
                                   << true;
    // Model 999 has no capability file and is skipped. The closing tag then belongs to COM7, the
    // last device really sent to; tied to the end of the list, no request would carry it.
    QTest::newRow("last one unknown") << QStringList{a0, b0, PortA + "|1|999"} << QByteArray()
                                      << QStringList{PortA + "|0 screenMontageCtrl",
                                                     "COM7|0 screenMontageCtrlComplete"}
                                      << true;
    // Model 4355 is known but has device type 1. It is skipped like an unknown one and does not
    // make the outcome a failure.
    QTest::newRow("last one no sending card") << QStringList{a0, PortA + "|1|4355"} << QByteArray()
                                              << QStringList{PortA + "|0 screenMontageCtrlComplete"} << true;
    // A failure on the first device does not hold back the others; it shows in the single outcome
    // at the end.
    QTest::newRow("first one fails")
        << QStringList{a0, a1, b0}
        << QByteArray(R"({"kind":"reply","ack":3,"select":{"target":"net/10.0.0.2,1|0","addr":"0x020000D4"}})")
        << QStringList{PortA + "|0 screenMontageCtrl", PortA + "|1 screenMontageCtrl",
                       "COM7|0 screenMontageCtrlComplete"}
        << false;
    QTest::newRow("none") << QStringList{} << QByteArray() << QStringList{} << true;
}

void TestHwSend::montageControlReportsOnce()
{
    QFETCH(QStringList, devices);
    QFETCH(QByteArray, fault);
    QFETCH(QStringList, sent);
    QFETCH(bool, success);
    if (!fault.isEmpty())
        QVERIFY(m_proxy->rig()->armFault(QJsonDocument::fromJson(fault).object()) > 0);

    // The accessor works on these pointers, so the test keeps the devices until the replies are in
    // and frees them at the end.
    QList<DeviceBaseInfo*> targets;
    for (const QString& text : devices) {
        const QStringList f = text.split('|');
        targets << new DeviceBaseInfo(f[2].toInt(), f[0], static_cast<signed char>(f[1].toInt()), true, 4);
    }
    HWScreenDataAccessor accessor(m_proxy.get(), &m_devices);
    // Made before the call, so that an outcome reported during the call is counted as well.
    QSignalSpy spy(&accessor, &HWScreenDataAccessor::signal_completedScreenMontageCtrl);
    accessor.screenMontageCtrlForAllDevInf(targets);
    QTRY_VERIFY_WITH_TIMEOUT(spy.count() > 0, Bound);
    QTRY_COMPARE_WITH_TIMEOUT(m_proxy->pendingRequestCount(), 0, Bound);
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toBool(), success);

    QStringList seen;
    for (const RigLogEntry& e : m_proxy->rig()->log()) {
        QCOMPARE(e.request.address, quint32(0x020000D4));
        QCOMPARE(e.request.data, QByteArray::fromHex("0080008000"));
        // Two of the cards share a port, yet each is addressed on its own instead of by one
        // broadcast.
        QVERIFY(!e.request.broadcast);
        seen << QStringLiteral("%1|%2 %3").arg(e.request.portName).arg(e.request.desAddr).arg(e.request.tag);
    }
    // The ports answer independently: the rig's log need not keep the send order.
    seen.sort();
    sent.sort();
    QCOMPARE(seen, sent);
    qDeleteAll(targets);
}

void TestHwSend::screensAreSplitByDevice()
{
    // One screen over two cards of port A (device indices in ConnectID),
    // another on port A's first card only.
    ScreenDataInSoftSpace* wide = screenOf(StageId, QStringLiteral("Stage"), 3, 0);
    wide->cabinetInDeviceList.at(2)->setConnectID(1);
    ScreenDataInSoftSpace* small = screenOf(FoyerId, QStringLiteral("Foyer"), 1, 0);
    for (ScreenDataInSoftSpace* s : {wide, small}) {
        // screenOf sets neither port nor model, and the split needs both to tell which device a
        // cabinet belongs to.
        for (CabinetInDevice* c : qAsConst(s->cabinetInDeviceList)) {
            c->setCommPortName(PortA);
            c->setDeviceModelId(257);
        }
    }
    wide->cabinetInDeviceList.at(1)->setConnectID(0);
    QList<ScreenDataInSoftSpace*> screens{wide, small};
    HWScreenDataAccessor accessor(m_proxy.get(), screens);
    HWScreenDataAccessor::DeviceScreenMap* map = accessor.getSoftSpaceMap();
    QCOMPARE(map->size(), 2);
    QStringList split;
    // The map is keyed by pointers, whose order says nothing about the devices. orderedDevices
    // gives the fixed order that the comparison needs.
    for (DeviceBaseInfo* device : HWScreenDataAccessor::orderedDevices(map->keys())) {
        QStringList ids;
        for (const ScreenDataInSoftSpace* s : *map->value(device)) {
            // The map holds copies, not the screens passed in: the wide screen appears once under
            // each card. The originals remain the test's to delete.
            QVERIFY(s != wide && s != small);
            ids << s->getUUID();
        }
        split << QStringLiteral("%1-%2 (%3): %4")
                     .arg(device->getCommPortName())
                     .arg(int(device->getDeviceID()))
                     .arg(device->getDevModelID())
                     .arg(ids.join(','));
    }
    QCOMPARE(split, (QStringList{PortA + "-0 (257): " + StageId.toString() + ',' + FoyerId.toString(),
                                 PortA + "-1 (257): " + StageId.toString()}));
    deleteScreens(screens);
}

void TestHwSend::parametersAreSplitByDevice()
{
    ScreenDataOut first;
    first.dviStartX = 16;
    first.dviStartY = 32;
    first.isSaveToFlash = true;
    ScreenDataOut second;
    QList<CabinetInDevice*> cabinets;
    for (int i = 0; i < 3; ++i) {
        // Cabinets 0 and 1 sit on card 0 of port A, cabinet 2 on card 1 of port B. They stand at x
        // 0, 100 and 200, with y 7.
        auto* c = cabinet(0, uint(i), uint(i < 2 ? 0 : 1), uint(i) * 100, 7, 100, 50, 4);
        c->setCommPortName(i < 2 ? PortA : PortB);
        c->setGroupName(QStringLiteral("Left"));
        c->setRotationAngle(12.5);
        c->setCabinetConfigFilePath(QStringLiteral("/cabinets/p2.rcfgx"));
        cabinets << c;
    }
    first.cabinetList = {cabinets.at(0), cabinets.at(1)};
    // Cabinet 0 is in both lists, so port A's card is met a second time, now with the default
    // parameters of second.
    second.cabinetList = {cabinets.at(2), cabinets.at(0)};
    QList<ScreenDataInSoftSpace*> none;
    HWScreenDataAccessor accessor(m_proxy.get(), none, {&first, &second});

    const HWScreenDataAccessor::ScreenParamMap params = accessor.getScreenParamMap();
    QStringList split;
    for (DeviceBaseInfo* device : HWScreenDataAccessor::orderedDevices(params.keys())) {
        // A device gets the full cabinet list of its screen: COM7-1 counts two cabinets although
        // cabinet 2 alone is on it.
        const ScreenData* data = params.value(device);
        split << QStringLiteral("%1-%2: %3 cabinets, dvi %4,%5, flash %6")
                     .arg(device->getCommPortName())
                     .arg(int(device->getDeviceID()))
                     .arg(data->cabinetList.size())
                     .arg(data->dviStartX)
                     .arg(data->dviStartY)
                     .arg(data->isSaveToFlash ? "yes" : "no");
    }
    // A device met again keeps its first parameters.
    QCOMPARE(split, (QStringList{"COM7-1: 2 cabinets, dvi 0,0, flash no",
                                 PortA + "-0: 2 cabinets, dvi 16,32, flash yes"}));
    // The last device in order is port A's card, and entry 1 is the second cabinet made above,
    // with x 1 * 100 = 100 and port 1.
    const CabinetInfo* converted = params.value(HWScreenDataAccessor::orderedDevices(params.keys()).last())
                                       ->cabinetList.at(1);
    QCOMPARE(converted->getPositionX(), 100);
    QCOMPARE(converted->getPosY(), 7.0);
    QCOMPARE(int(converted->getUnPortID()), 1);
    QCOMPARE(converted->getUnConnectID(), quint16(0));
    QCOMPARE(converted->getWidth(), 100u);
    QCOMPARE(converted->getGroupID(), 4u);
    QCOMPARE(converted->getGroupName(), QStringLiteral("Left"));
    QCOMPARE(converted->getRotationAngle(), 12.5);
    QCOMPARE(converted->getCabinetConfigPath(), QStringLiteral("/cabinets/p2.rcfgx"));
    QCOMPARE(converted->getStrCommPortName(), PortA);
    // No screens were passed in, and parameters alone add no entry to the software space map.
    QCOMPARE(accessor.getSoftSpaceMap()->size(), 0);
    // The two ScreenDataOut lists borrow the cabinets. Cabinet 0 is in both, so freeing through
    // the lists would delete it twice.
    qDeleteAll(cabinets);
}

QTEST_GUILESS_MAIN(TestHwSend)
#include "tst_hw_send.moc"
