// The input tab's apply against the server program: the operator's custom
// resolution reaches the rig's EDID bank (both checksums), a silent or
// refusing device ends with one failed report and leaves the panel usable
// with the operator's values, and offline edits send nothing at all. The
// system tab's zero delay reaches its register unless a mirror code of 2
// or 3 blocks it, which writes nothing.
#include "KRelayAdapterRest.h"
#include "fixtures/KRelayRigSupport.h"

#include "AdapterSettingThread.h"
#include "BrowsePropertyAudioWidget.h"
#include "BrowsePropertyColortWidget.h"
#include "BrowsePropertyInputWidget.h"
#include "BrowsePropertySystemWidget.h"
#include "CustomWidget.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"
#include "KRelayEdidCodec.h"
#include "KRelayGlobals.h"
#include "KRelayPanelSupport.h"
#include "MirrorFlipParas.h"
#include "ModalSeam.h"
#include "PaxServerMessageProxy.h"
#include "SendCardforKrelayAccessor.h"
#include "colorParas.h"
#include "controlParas.h"
#include "inputParas.h"
#include "systemParas.h"

#include "CheckBoxEx.h"
#include "PushButtonEx.h"
#include "RadioButtonEx.h"
#include "SliderExMouse.h"
#include "SpinBoxEx.h"

#include <QSignalSpy>

using namespace krelay;

using namespace KRelayTest;

namespace {
constexpr quint32 EdidWindow = 0x08000000;
constexpr int Dvi = 0x10;
} // namespace

class tst_krelay_panels_rig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void inputApplyReachesTheEdidBank();
    void applyFaults_data();
    void applyFaults();
    void offlineEditsSendNothing();
    void mirrorInterlock_data();
    void mirrorInterlock();

private:
    DeviceSendCardParas* device() const { return m_map.value(QStringLiteral("COM6")).value(0, nullptr); }
    // The panel on COM6's DVI in custom view with the operator's size typed in.
    void typeCustom(BrowsePropertyInputWidget& panel, DeviceSendCardAssociateBase& handle, int w, int h);
    // Nothing of the adapter's can still come: no setting queued or running,
    // no request out on the link (an answered one is in the rig's log).
    bool idle() const;

    Environment m_env;
    Descriptions m_descriptions;
    ProgramFolder m_folder;
    DeviceDataAdapterForKrelay* m_adapter = nullptr;
    DeviceDataAdapterForKrelay::ParasMap m_map;
};

void tst_krelay_panels_rig::initTestCase()
{
    qRegisterMetaType<ST_OperationRes>();
    qRegisterMetaType<ST_AdapterSetting>();
    QVERIFY(m_env.setUp(0.05));
    const auto capabilities = m_descriptions.load();
    QVERIFY(capabilities.size() >= 6);
    QVERIFY(m_folder.create(krelayRigText()));
    KRelayGlobals::setOnline(true);
    m_adapter = DeviceDataAdapterForKrelay::getInstance();
    m_adapter->setDeviceCapabilityMap(capabilities);
    QSignalSpy connected(m_adapter, &DeviceDataAdapterForKrelay::sig_completeConnectAllController);
    // The server is started and waited for first: a large rig takes a while to come up under the sanitizers.
    QVERIFY(m_folder.startServer());
    m_adapter->initServerLink(m_folder.serverPath(), false);
    QVERIFY(connected.count() > 0 || connected.wait(40000));
    m_adapter->getDeviceSendCardParasMap(m_map);
    QVERIFY(device());
    QVERIFY(device()->getDeviceCapability());
}

void tst_krelay_panels_rig::cleanupTestCase()
{
    DeviceDataAdapterForKrelay::deleteInstance();
    for (auto& port : m_map)
        qDeleteAll(port);
    m_folder.killServers();
}

bool tst_krelay_panels_rig::idle() const
{
    return KRelayTest::workerAtRest(m_adapter);
}

void tst_krelay_panels_rig::typeCustom(BrowsePropertyInputWidget& panel, DeviceSendCardAssociateBase& handle, int w, int h)
{
    device()->getControlParas()->setMainScreenSource(Dvi);
    InputSourceParam* dvi = device()->getInputParas()->sourceRecord(Dvi);
    dvi->setSplices(2);
    // What a refresh reads: the joined source's timing under code + 1.
    InputSourceEDIDParam* shown = dvi->edidRecord(Dvi + 1);
    shown->setValWidth(1920);
    shown->setValHeight(1080);
    shown->setValRate(60);
    m_adapter->getSendCardAccessor()->setCurrentDevice(device());
    handle.setParas(device());
    panel.slotCurrentDeviceChange(&handle);
    QCOMPARE(panel.currentSource(), Dvi);
    panel.customRadio()->click();
    panel.customWidget()->widthBox()->setValue(w);
    emit panel.customWidget()->widthBox()->editingFinished();
    panel.customWidget()->heightBox()->setValue(h);
    emit panel.customWidget()->heightBox()->editingFinished();
}

void tst_krelay_panels_rig::inputApplyReachesTheEdidBank()
{
    BrowsePropertyInputWidget panel;
    DeviceSendCardAssociateBase handle;
    typeCustom(panel, handle, 1280, 720);
    AdapterSettingThread* worker = m_adapter->getSettingThread();
    QSignalSpy ends(worker, &AdapterSettingThread::sig_compltedExcuteAdapter);
    clearRequestLog();
    QList<bool> queued;
    KRelayPanelSupport::setOperationSink([this, &queued](const ST_AdapterSetting& s) {
        queued << m_adapter->queueAdapterSetting(s);
        return queued.last();
    });
    panel.applyButton()->click();
    KRelayPanelSupport::setOperationSink({});
    QCOMPARE(queued, QList<bool>{true});
    // A joined source's write is followed by a read of the whole device; its
    // outcome belongs to the refresh chain's tests, the write is checked here.
    QVERIFY(ends.wait(15000));
    QCOMPARE(ends.count(), 1);
    QCOMPARE(ends.first().first().value<ST_AdapterSetting>().m_eTagApply, Tag_SetEDID);
    bool written = false;
    for (const RigLogEntry& e : requestsOf(QStringLiteral("COM6")))
        written |= e.request.isWrite() && e.request.address == EdidWindow;
    QVERIFY(written);
    // One of the source's banks holds the operator's timing, both checksums right.
    const RigTarget space = RigTarget::deviceSpace(QStringLiteral("COM6"), 0);
    bool found = false;
    for (int bank = Dvi; bank < Dvi + 16 && !found; ++bank) {
        const QByteArray edid = peek(m_folder, space, RigEdidBanks::bankAddress(bank), 256);
        KRelayEdidCodec::DetailedTiming t;
        if (KRelayEdidCodec::decodeTiming(edid, &t) && t.width == 1280 && t.height == 720)
            found = KRelayEdidCodec::checksumsValid(edid);
    }
    QVERIFY(found);
}

void tst_krelay_panels_rig::applyFaults_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::newRow("silent") << QByteArray(R"({"kind":"silence","select":{"target":"COM6|0","addr":"0x08000000","op":"write"}})");
    QTest::newRow("failure code") << QByteArray(R"({"reply":{"ack":4},"select":{"target":"COM6|0","addr":"0x08000000","op":"write"}})");
}

void tst_krelay_panels_rig::applyFaults()
{
    QFETCH(QByteArray, fault);
    QVERIFY(clearFaults());
    QVERIFY2(armFault(fault) > 0, fault.constData());
    BrowsePropertyInputWidget panel;
    DeviceSendCardAssociateBase handle;
    typeCustom(panel, handle, 1024, 600);
    AdapterSettingThread* worker = m_adapter->getSettingThread();
    QSignalSpy ends(worker, &AdapterSettingThread::sig_compltedExcuteAdapter);
    QSignalSpy reports(m_adapter, &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply);
    panel.applyButton()->click();
    // The panel waits for nothing: usable at once, the operator's values kept.
    QVERIFY(panel.isEnabled());
    QCOMPARE(panel.customWidget()->widthBox()->value(), 1024);
    QVERIFY(ends.wait(20000));
    QVERIFY(idle());
    QCOMPARE(ends.count(), 1);
    QVERIFY(!ends.first().at(1).toBool());
    int failures = 0;
    for (const QList<QVariant>& r : qAsConst(reports))
        failures += r.first().value<ST_OperationRes>().m_bSuccess ? 0 : 1;
    QCOMPARE(failures, 1);
    QVERIFY(panel.isEnabled());
    QCOMPARE(panel.customWidget()->widthBox()->value(), 1024);
    QCOMPARE(panel.customWidget()->heightBox()->value(), 600);
    QVERIFY(clearFaults());
}

void tst_krelay_panels_rig::offlineEditsSendNothing()
{
    KRelayGlobals::setOnline(false);
    m_adapter->setDeviceList({device()->getDeviceBaseInfo()});
    DeviceSendCardParas* current = m_adapter->getCurrentDeviceSendCardParas();
    QVERIFY(current);
    current->setDeviceCapability(device()->getDeviceCapability());
    DeviceSendCardAssociateBase handle;
    handle.setParas(device());
    BrowsePropertyColortWidget colour;
    BrowsePropertySystemWidget system;
    BrowsePropertyAudioWidget audio;
    colour.slotCurrentDeviceChange(&handle);
    system.slotCurrentDeviceChange(&handle);
    audio.slotCurrentDeviceChange(&handle);
    QVERIFY(clearRequestLog());
    colour.slider(0)->setValue(77);
    system.greyBox()->click();
    audio.audioBox()->click();
    audio.usbBox()->click();
    QVERIFY(idle());
    QVERIFY(requestsOf(QStringLiteral("COM6")).isEmpty());
    QCOMPARE(current->getColorParas()->getContrast(), 77);
    KRelayGlobals::setOnline(true);
}

void tst_krelay_panels_rig::mirrorInterlock_data()
{
    QTest::addColumn<int>("ports1To3");
    QTest::addColumn<int>("ports4To6");
    QTest::addColumn<bool>("blocked");
    QTest::newRow("no mirror") << 0x00 << 0x00 << false;
    QTest::newRow("port 1 flipped (code 1)") << 0x01 << 0x00 << false;
    QTest::newRow("port 1 code 2") << 0x02 << 0x00 << true;
    QTest::newRow("port 6 code 3") << 0x00 << 0x30 << true;
}

void tst_krelay_panels_rig::mirrorInterlock()
{
    QFETCH(int, ports1To3);
    QFETCH(int, ports4To6);
    QFETCH(bool, blocked);
    constexpr quint32 ZeroDelay = 0x02000074;
    SystemProperty* system = device()->getDeviceCapability()->m_systemProperty;
    QVERIFY(system);
    const bool had = system->ZeroFrameDelay;
    system->ZeroFrameDelay = true;
    device()->getMirrorFlipParas()->setMirroVal1_3(static_cast<unsigned char>(ports1To3));
    device()->getMirrorFlipParas()->setMirroVal4_6(static_cast<unsigned char>(ports4To6));
    device()->getSystemParas()->setZeroDelay(0);
    m_adapter->getSendCardAccessor()->setCurrentDevice(device());
    BrowsePropertySystemWidget panel;
    DeviceSendCardAssociateBase handle;
    handle.setParas(device());
    panel.slotCurrentDeviceChange(&handle);
    int boxes = 0;
    const ModalSeam::DialogAnswerer previous = ModalSeam::setDialogAnswerer([&boxes](QDialog*) {
        ++boxes;
        return 1;
    });
    const auto writes = [] {
        QList<QByteArray> out;
        for (const RigLogEntry& e : requestsOf(QStringLiteral("COM6")))
            if (e.request.isWrite() && e.request.address == ZeroDelay)
                out << e.request.data;
        return out;
    };
    QVERIFY(clearRequestLog());
    QVERIFY(!panel.zeroDelayBox()->isChecked());
    panel.zeroDelayBox()->click();
    if (blocked) {
        QVERIFY(idle());
        QCOMPARE(boxes, 1);
        QVERIFY(!panel.zeroDelayBox()->isChecked());
        QCOMPARE(device()->getSystemParas()->property("ZeroDelay").toInt(), 0);
        QVERIFY(writes().isEmpty());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(writes().size(), 1, 30000);
        // The write's operation has ended: a second write would be logged by now.
        QVERIFY(idle());
        QCOMPARE(boxes, 0);
        QCOMPARE(writes(), QList<QByteArray>{QByteArray(1, char(120))});
        QCOMPARE(peek(m_folder, RigTarget::deviceSpace(QStringLiteral("COM6"), 0), ZeroDelay, 1), QByteArray(1, char(120)));
    }
    ModalSeam::setDialogAnswerer(previous);
    device()->getMirrorFlipParas()->setMirroVal1_3(0);
    device()->getMirrorFlipParas()->setMirroVal4_6(0);
    system->ZeroFrameDelay = had;
}

QTEST_MAIN(tst_krelay_panels_rig)
#include "tst_krelay_panels_rig.moc"
