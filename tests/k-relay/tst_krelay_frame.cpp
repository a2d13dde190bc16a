// The device accessor's frame over a scripted proxy: its tag texts, the
// failure report, the connect-all cycle, the server's exit, the device list
// from the equipment table, the target and the firmware update driver.

#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "EquipmentInfo.h"
#include "NotifyRegisterErrorEventArgs.h"
#include "SendCardAccessorEDID.h"
#include "SendCardforKrelayAccessor.h"
#include "firmwareParas.h"
#include "fixtures/StubProxy.h"
#include "loadProgramAcc.h"
#include "sendProperty.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using namespace krelay;

namespace {

// Counts the connect requests and gives back a fixed answer; the rest stays with StubProxy. The
// call only says whether the request was accepted. Completion is a separate step, which the tests
// trigger by hand through CallBackCompleteConnectAllController.
class CountingProxy : public StubProxy
{
public:
    bool ConnectController() override
    {
        ++connects;
        return answer;
    }
    int connects = 0;
    // Set it to false before the frame calls ConnectController to play a refusal.
    bool answer = true;
};

// Opens the frame's read-back mark to the test.
class Frame : public SendCardforKrelayAccessor
{
public:
    using SendCardforKrelayAccessor::SendCardforKrelayAccessor;
    void startReadBack() { beginReadBack(); }
};

// The description is created without a parent and noted in keep, whose owner frees it with
// qDeleteAll. A count of -1 is passed on as it is and stands for a kind of port that is not given.
DeviceCapability* description(double version, int model, int net, int coaxial, QList<DeviceCapability*>* keep)
{
    auto* cap = new DeviceCapability;
    cap->Version = version;
    cap->setModelID(model);
    // The model is written in hexadecimal and the version in its short form, so 0x6105 with 1.0
    // gives "model 6105 v1".
    cap->Name = QStringLiteral("model %1 v%2").arg(model, 0, 16).arg(version);
    cap->m_sendProperty->setNetCount(net);
    cap->m_sendProperty->setCoaxialCount(coaxial);
    keep->append(cap);
    return cap;
}

// A call posted to the receiver now has run: so has every call posted to it before.
bool postedBeforeRan(QObject* receiver)
{
    // The flag is shared with the posted call: if the wait times out and the call runs later, it
    // still writes to live memory.
    const auto ran = QSharedPointer<bool>::create(false);
    // The queued connection is essential. In the receiver's own thread a direct call would run at
    // once, ahead of the calls already waiting, and prove nothing about them.
    QMetaObject::invokeMethod(
        receiver, [ran] { *ran = true; }, Qt::QueuedConnection);
    // The wait runs the event loop and returns as soon as the flag is set, or false after 30
    // seconds.
    return QTest::qWaitFor([ran] { return *ran; }, 30000);
}

// One row of the equipment table: a model and how many devices sit behind the port. A count of 3
// is expected to become three list entries with the IDs 0, 1 and 2.
QSharedPointer<EquipmentInfo> entry(int model, int count)
{
    const auto info = QSharedPointer<EquipmentInfo>::create();
    info->setModuleID(ushort(model));
    info->setEquipTypeCount(count);
    return info;
}

} // namespace

// Each test builds its own proxy and frame, so no state passes between them. The proxy is declared
// before the frame and therefore outlives it.
class tst_krelay_frame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tagTexts();
    void failureReport_data();
    void failureReport();
    void connectAllOnceAtATime();
    void refusedConnectEndsAsFailed();
    void serverExitToldOnce();
    void deviceListFromTheEquipmentTable();
    void targetFromTheAggregate();
    void firmwareDriverEndsOnce();
    void proxyStaysTheAdapters();
};

void tst_krelay_frame::initTestCase()
{
    // The signal spies keep the report as a QVariant, so its type is registered before the first
    // spy is created.
    qRegisterMetaType<ST_OperationRes>();
}

void tst_krelay_frame::tagTexts()
{
    const QStringList& texts = SendCardforKrelayAccessor::tagTexts();
    QCOMPARE(texts.size(), SendCardforKrelayAccessor::TagTextCount);
    QCOMPARE(texts.first(), QStringLiteral("m_writeDviMode"));
    QCOMPARE(texts.last(), QStringLiteral("writeScreenMontageCtrl"));
    // Misspellings pair requests with their replies: kept letter for letter.
    for (const char* text : {"Temperatureimit", "SmartGery", "VGAautio", "VedioVolume", "writeDeInterlacet",
                             "writewrite3DDenoise", "writeLayoutInputCurRect", "m_writeDviOffsetX", "m_writeDviOffsetY"})
        QVERIFY2(texts.contains(QLatin1String(text)), text);
    // Equal texts would collapse in the set and make it smaller than the list. A doubled text
    // could no longer tell which request a reply belongs to.
    QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), texts.size());
}

void tst_krelay_frame::failureReport_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("readingBack");
    QTest::addColumn<QString>("text");
    // The mode alone must not change the text: Rollback_ReadAll is set here too, but no read-back
    // has begun, so "step" comes through.
    QTest::newRow("a write keeps its own text") << int(Rollback_ReadAll) << false << QStringLiteral("step");
    QTest::newRow("read-back of all") << int(Rollback_ReadAll) << true << QStringLiteral("回读所有参数失败");
    QTest::newRow("read-back of the main picture") << int(Rollback_ReadMainPicture) << true << QStringLiteral("回读主画面参数失败");
    QTest::newRow("read-back of the second picture") << int(Rollback_ReadSecondPicture) << true << QStringLiteral("回读副画面参数失败");
    // The expected text is empty, yet the test still demands one report for this row.
    QTest::newRow("read-back of the EDID") << int(Rollback_ReadEDID) << true << QString();
    QTest::newRow("refresh") << int(Rollback_None) << false << QStringLiteral("step");
}

void tst_krelay_frame::failureReport()
{
    QFETCH(int, mode);
    QFETCH(bool, readingBack);
    QFETCH(QString, text);
    CountingProxy proxy;
    Frame frame(&proxy);
    frame.setTagApply(Tag_SetColor);
    frame.setReadBackMode(mode);
    if (readingBack)
        frame.startReadBack();
    QSignalSpy reports(&frame, &IKrelayAccessor::signal_NotifyCompletedApply);
    QSignalSpy rollbacks(&frame, &IKrelayAccessor::sig_compltedExcuteAdapterRollback);
    // A successful step must stay silent. It goes first, so that the single report counted below
    // can only come from the failure.
    frame.notifyOperationResult(Tag_SetColor, QStringLiteral("ok"), true, true);
    QCOMPARE(reports.count(), 0);
    frame.notifyOperationResult(Tag_SetColor, QStringLiteral("step"), false, false);
    QCOMPARE(reports.count(), 1);
    const ST_OperationRes r = reports.first().first().value<ST_OperationRes>();
    QCOMPARE(r.m_eTag, Tag_SetColor);
    QVERIFY(!r.m_bSuccess);
    QVERIFY(!r.m_bQuiet);
    QCOMPARE(r.m_strMessage, text);
    // The end signal belongs to the operation, not to its report.
    QCOMPARE(rollbacks.count(), 0);
}

// The second call arrives while the first is still pending and must not reach the proxy, so the
// connect count stays at 1.
void tst_krelay_frame::connectAllOnceAtATime()
{
    CountingProxy proxy;
    SendCardforKrelayAccessor frame(&proxy);
    QSignalSpy ends(&frame, &IKrelayAccessor::sig_compltedExcuteAdapter);
    QSignalSpy relayed(&frame, &SendCardforKrelayAccessor::sig_completeConnectAllController);
    frame.connectAllControllers();
    frame.connectAllControllers();
    QCOMPARE(proxy.connects, 1);
    QVERIFY(frame.isConnecting());
    EventArgs args;
    // The proxy never completes by itself. The relay is awaited with QTRY_COMPARE, which keeps the
    // event loop running until the frame has handled the callback.
    proxy.CallBackCompleteConnectAllController(&proxy, args);
    QTRY_COMPARE(relayed.count(), 1);
    QCOMPARE(ends.count(), 1);
    // The end carries the reconnect tag although the test set none: connectAllControllers has to
    // bring its own.
    QCOMPARE(ends.first().at(0).value<enum_TagApply>(), Tag_ReconnectDevice);
    QVERIFY(ends.first().at(1).toBool());
    QVERIFY(!frame.isConnecting());
    // A completion of the server's own accord is only passed on.
    frame.setTagApply(Tag_SetColor);
    proxy.CallBackCompleteConnectAllController(&proxy, args);
    QTRY_COMPARE(relayed.count(), 2);
    QCOMPARE(ends.count(), 1);
}

void tst_krelay_frame::refusedConnectEndsAsFailed()
{
    CountingProxy proxy;
    proxy.answer = false;
    SendCardforKrelayAccessor frame(&proxy);
    QSignalSpy ends(&frame, &IKrelayAccessor::sig_compltedExcuteAdapter);
    QSignalSpy reports(&frame, &IKrelayAccessor::signal_NotifyCompletedApply);
    frame.connectAllControllers();
    QCOMPARE(ends.count(), 0); // never inside the call
    QTRY_COMPARE(ends.count(), 1);
    QVERIFY(!ends.first().at(1).toBool());
    QCOMPARE(reports.count(), 1);
    QVERIFY(!frame.isConnecting());
}

// One loss of the server can show up as two notices with different texts. Together they may give
// only one relay and one report, until serverLinkRestored arms the frame again.
void tst_krelay_frame::serverExitToldOnce()
{
    CountingProxy proxy;
    SendCardforKrelayAccessor frame(&proxy);
    QSignalSpy reports(&frame, &IKrelayAccessor::signal_NotifyCompletedApply);
    QSignalSpy relayed(&frame, &SendCardforKrelayAccessor::sig_notifyRegisterErrEvent);
    NotifyRegisterErrorEventArgs missed(QStringLiteral("HandShakeServerProviderErr"));
    NotifyRegisterErrorEventArgs changed(QStringLiteral("ServerProviderChanged"));
    proxy.CallBackNotifyRegisterErrEvent(&proxy, missed);
    proxy.CallBackNotifyRegisterErrEvent(&proxy, changed);
    QTRY_COMPARE(relayed.count(), 1);
    // Both notices were posted before the marker: the second one has been handled too.
    QVERIFY(postedBeforeRan(&frame));
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(reports.count(), 1);
    const ST_OperationRes r = reports.first().first().value<ST_OperationRes>();
    // The exit belongs to no running operation, hence the empty tag.
    QCOMPARE(r.m_eTag, Tag_None);
    QCOMPARE(r.m_strMessage, QStringLiteral("服务退出"));
    // Registered again, a later loss is told anew.
    frame.serverLinkRestored();
    proxy.CallBackNotifyRegisterErrEvent(&proxy, missed);
    QTRY_COMPARE(relayed.count(), 2);
}

void tst_krelay_frame::deviceListFromTheEquipmentTable()
{
    CountingProxy proxy;
    SendCardforKrelayAccessor frame(&proxy);
    QList<DeviceCapability*> keep;
    SendCardforKrelayAccessor::CapabilityMap map;
    // The key is the version with the model, so 0x6105 can have two descriptions. They differ in
    // port count, 8 against 16, which shows below which one was chosen.
    map.insert(qMakePair(1.0, 0x6105), description(1.0, 0x6105, 8, -1, &keep));
    map.insert(qMakePair(2.0, 0x6105), description(2.0, 0x6105, 16, -1, &keep));
    map.insert(qMakePair(1.0, 0x1105), description(1.0, 0x1105, -1, 2, &keep));
    map.insert(qMakePair(1.0, 0x1107), description(1.0, 0x1107, -1, -1, &keep));
    frame.setCapabilityMap(map);

    QList<DeviceBaseInfo> list{DeviceBaseInfo(1, QStringLiteral("old"), 0, true, 1)};
    frame.readDeviceBaseInfoList(list);
    QCOMPARE(list.size(), 1); // no equipment: untouched

    // Model 0x0101 has no description and must yield no device. The counts 3, 1 and 1 of the other
    // ports make the five entries expected.
    proxy.setEquipmentTable({{QStringLiteral("COM5"), entry(0x6105, 3)},
                             {QStringLiteral("COM3"), entry(0x0101, 1)},
                             {QStringLiteral("COM9"), entry(0x1105, 1)},
                             {QStringLiteral("net/1"), entry(0x1107, 1)}});
    // The old entry must be replaced, not added to: keeping it would give six.
    frame.readDeviceBaseInfoList(list);
    QCOMPARE(list.size(), 5);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(list.at(i).getCommPortName(), QStringLiteral("COM5"));
        QCOMPARE(int(list.at(i).getDeviceID()), i);
        QCOMPARE(int(list.at(i).getPortCount()), 16); // the highest Version
        QCOMPARE(list.at(i).getDevModelID(), 0x6105);
    }
    QCOMPARE(list.at(3).getCommPortName(), QStringLiteral("COM9"));
    QCOMPARE(int(list.at(3).getPortCount()), 2); // coaxial when no Ethernet ports are given
    QCOMPARE(int(list.at(4).getPortCount()), 0);
    QCOMPARE(frame.deviceBaseInfoList().size(), 5);
    QCOMPARE(frame.loadProgram()->devices().size(), 5);
    // The capability map holds plain pointers to the descriptions, so they are freed last, after
    // the final read of the list.
    proxy.setEquipmentTable({});
    qDeleteAll(keep);
}

// The two indexes change places by name: backupDeviceIndex 3 arrives as the target's deviceIndex,
// and deviceIndex 0xFF as its desAddr.
void tst_krelay_frame::targetFromTheAggregate()
{
    CountingProxy proxy;
    SendCardforKrelayAccessor frame(&proxy);
    ST_DeviceAddress address;
    address.backupDeviceIndex = 3;
    address.deviceIndex = 0xFF;
    address.portName = QStringLiteral("COM5");
    frame.setDeviceAddress(address);
    const ST_TargetAddress target = frame.edidAccessor()->targetAddress();
    QCOMPARE(int(target.deviceIndex), 3);
    QCOMPARE(int(target.desAddr), 0xFF);
    QCOMPARE(target.portName, QStringLiteral("COM5"));
    // Clearing the current device must leave the address as it was.
    frame.setCurrentDevice(nullptr);
    QCOMPARE(frame.deviceAddress().portName, QStringLiteral("COM5"));
    DeviceSendCardParas paras(DeviceBaseInfo(0x1105, QStringLiteral("COM9"), 1, true, 4), false);
    // A real device replaces the port and the device index, here with COM9 and 1, while the backup
    // index keeps its 3. The frame hands back this same object, so it must live as long as it is
    // in use.
    frame.setCurrentDevice(&paras);
    QCOMPARE(frame.deviceAddress().portName, QStringLiteral("COM9"));
    QCOMPARE(int(frame.deviceAddress().deviceIndex), 1);
    QCOMPARE(int(frame.deviceAddress().backupDeviceIndex), 3);
    QCOMPARE(frame.edidAccessor()->deviceParas(), &paras);
}

void tst_krelay_frame::firmwareDriverEndsOnce()
{
    CountingProxy proxy;
    SendCardforKrelayAccessor frame(&proxy);
    QList<DeviceCapability*> keep;
    frame.setCapabilityMap({{qMakePair(1.0, 0x6105), description(1.0, 0x6105, 8, -1, &keep)},
                            {qMakePair(1.0, 0x1105), description(1.0, 0x1105, 4, -1, &keep)}});
    // The list gets three devices, two of model 0x6105 and one of 0x1105, so a loader that took
    // them all would be noticed.
    proxy.setEquipmentTable({{QStringLiteral("COM5"), entry(0x6105, 2)}, {QStringLiteral("COM9"), entry(0x1105, 1)}});
    QList<DeviceBaseInfo> list;
    frame.readDeviceBaseInfoList(list);
    DeviceSendCardParas paras(list.first(), false);
    paras.getFirmwareParas()->setProgramPath(QStringLiteral("/packages/kr8"));
    frame.setCurrentDevice(&paras);
    frame.setTagApply(Tag_FirmwareUpgrade);
    QSignalSpy ends(&frame, &IKrelayAccessor::sig_compltedExcuteAdapter);
    QSignalSpy reports(&frame, &IKrelayAccessor::signal_NotifyCompletedApply);
    frame.updateFirmware(list.first());
    loadProgramAcc* loader = frame.loadProgram();
    // Tag and devices are checked before the event loop runs again: they must be in place when
    // updateFirmware returns.
    QCOMPARE(loader->operationTag(), int(Tag_FirmwareUpgrade));
    QCOMPARE(loader->devices().size(), 2); // the devices of the same model only
    // A folder that is no package ends the update at once, with one result.
    QTRY_COMPARE(ends.count(), 1);
    QVERIFY(!ends.first().at(1).toBool());
    QCOMPARE(reports.count(), 1);
    QVERIFY(!loader->isLoading());
    // The processing dialog's cancel stops nothing once the update is over,
    // and never ends another operation.
    frame.setTagApply(Tag_SetFnKey);
    frame.stopLoadProgram();
    // A signal that must not come cannot be waited for. The marker gives anything stopLoadProgram
    // posted to the frame time to run before the counts are compared.
    QVERIFY(postedBeforeRan(&frame));
    QCOMPARE(ends.count(), 1);
    QCOMPARE(reports.count(), 1);
    proxy.setEquipmentTable({});
    qDeleteAll(keep);
}

void tst_krelay_frame::proxyStaysTheAdapters()
{
    auto* proxy = new CountingProxy;
    // The guard turns null if the frame deletes the proxy on its way out. The proxy is on the heap
    // so that such a deletion fails the test instead of damaging the stack.
    QPointer<CountingProxy> guard(proxy);
    {
        SendCardforKrelayAccessor frame(proxy);
        QVERIFY(frame.edidAccessor());
        QVERIFY(frame.hasEquipment() == false);
    }
    QVERIFY(guard);
    delete proxy;
}

QTEST_MAIN(tst_krelay_frame)
#include "tst_krelay_frame.moc"
