// The property panels queue their own settings and store through the plain
// setters; the records' apply operations are separate calls. Against the
// server program each panel action reaches the worker once and the device
// register once, never twice.

#include "fixtures/KRelayPanelFixtures.h"
#include "fixtures/KRelayRigSupport.h"

#include "AdapterSettingThread.h"
#include "BrowsePropertyAudioWidget.h"
#include "BrowsePropertySystemWidget.h"
#include "CheckBoxEx.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "MirrorFlipParas.h"
#include "PaxServerMessageProxy.h"
#include "controlParas.h"
#include "systemParas.h"

#include <QComboBox>
#include <QSignalSpy>

#include <functional>

using namespace krelay;

using namespace KRelayTest;

namespace {
// Base of the expected register addresses: the channel effect, for example, is looked for at Block
// + 0x29 = 0x02200029.
constexpr quint32 Block = 0x02200000;
using SystemAct = std::function<void(BrowsePropertySystemWidget&)>;

// Chooses an entry by its shown text. findText() gives -1 for a missing one, which fails the test
// here; QVERIFY2 returns from pick() alone. setCurrentIndex() signals a change just when the index
// differs, so the text must not be the entry already shown.
void pick(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
}
} // namespace
Q_DECLARE_METATYPE(SystemAct)

class tst_krelay_ops_panels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void systemPanelSendsOnce_data();
    void systemPanelSendsOnce();
    void audioPanelSendsOnce();

private:
    DeviceSendCardParas* device() const { return m_map.value(QStringLiteral("COM7")).value(0); }
    // Ends of the worker and writes at address while act runs.
    QPair<int, int> count(const std::function<void()>& act, quint32 address);

    Environment m_env;
    Descriptions m_descriptions;
    ProgramFolder m_folder;
    DeviceDataAdapterForKrelay* m_adapter = nullptr;
    DeviceDataAdapterForKrelay::ParasMap m_map;
    // Every panel control shown: the descriptions of the rig offer few of them.
    std::unique_ptr<DeviceCapability> m_cap;
    DeviceSendCardAssociateBase m_handle;
};

void tst_krelay_ops_panels::initTestCase()
{
    qRegisterMetaType<ST_OperationRes>();
    qRegisterMetaType<ST_AdapterSetting>();
    QVERIFY(m_env.setUp(0.05));
    const auto capabilities = m_descriptions.load();
    QVERIFY(m_folder.create(krelayRigText()));
    KRelayGlobals::setOnline(true);
    m_adapter = DeviceDataAdapterForKrelay::getInstance();
    m_adapter->setDeviceCapabilityMap(capabilities);
    QSignalSpy connected(m_adapter, &DeviceDataAdapterForKrelay::sig_completeConnectAllController);
    QVERIFY(m_folder.startServer());
    m_adapter->initServerLink(m_folder.serverPath(), false);
    QVERIFY(connected.count() > 0 || connected.wait(40000));
    m_adapter->getDeviceSendCardParasMap(m_map);
    QVERIFY(device());
    m_cap = KRelayPanelFixtures::capability(KRelayPanelFixtures::Kind::Everything);
    m_cap->IsSupport0220Address = true;
    // The device gets a plain pointer while m_cap keeps ownership; m_cap is a member, so it
    // outlives the devices deleted in cleanupTestCase().
    device()->setDeviceCapability(m_cap.get());
    // Fixed starting values, set before a panel is filled from the device, so the rows do not
    // depend on what was read from the rig.
    device()->getSystemParas()->setIs3DOpen(true);
    device()->getMirrorFlipParas()->setMirroVal1_3(0);
    device()->getMirrorFlipParas()->setMirroVal4_6(0);
    device()->getControlParas()->setMainScreenSource(2);
    m_handle.setParas(device());
    m_adapter->restoreSelectedParas(device(), {});
}

void tst_krelay_ops_panels::cleanupTestCase()
{
    // The adapter is deleted before the aggregates it handed out, and the server goes last.
    DeviceDataAdapterForKrelay::deleteInstance();
    for (auto& port : m_map)
        qDeleteAll(port);
    m_folder.killServers();
}

// Runs act and returns the ends of the worker and the writes at address. One click sent once gives
// {1, 1}; the same setting queued twice would give {2, 2}. If no end comes, the first wait runs
// out after 30 seconds, ends stays 0 and the caller's comparison fails.
QPair<int, int> tst_krelay_ops_panels::count(const std::function<void()>& act, quint32 address)
{
    int ends = 0;
    auto c = connect(m_adapter->getSettingThread(), &AdapterSettingThread::sig_compltedExcuteAdapter, this,
                     [&ends](const ST_AdapterSetting&, bool) { ++ends; });
    clearRequestLog();
    act();
    (void)QTest::qWaitFor([&] { return ends > 0; }, 30000);
    // A second send would be queued or running until its end is counted.
    AdapterSettingThread* worker = m_adapter->getSettingThread();
    PaxServerMessageProxy* link = m_adapter->getServerProxy();
    const bool idle = QTest::qWaitFor(
        [&] { return !worker->isBusy() && worker->queuedCount() == 0 && link->pendingRequestCount() == 0; }, 30000);
    // QVERIFY holds a plain return and cannot be used in a function that returns a value, so the
    // check behind it is called directly; it records the failure and the code runs on.
    QTest::qVerify(idle, "idle", "", __FILE__, __LINE__);
    // The lambda refers to the local ends, so the connection must not outlive this call.
    disconnect(c);
    int writes = 0;
    // A write counts when its start address matches exactly; reads, and writes that begin
    // elsewhere, add 0.
    for (const RigLogEntry& e : requestsOf(QStringLiteral("COM7")))
        writes += e.request.isWrite() && e.request.address == address ? 1 : 0;
    return {ends, writes};
}

void tst_krelay_ops_panels::systemPanelSendsOnce_data()
{
    QTest::addColumn<SystemAct>("act");
    QTest::addColumn<quint32>("address");
    // The entries are found by their displayed wording, so a changed label shows up as a failure
    // in pick().
    QTest::newRow("channel effect") << SystemAct([](BrowsePropertySystemWidget& p) {
        pick(p.effectBox(), QStringLiteral("中心收缩"));
    }) << Block + 0x29;
    QTest::newRow("denoise") << SystemAct([](BrowsePropertySystemWidget& p) {
        pick(p.denoiseBox(), QStringLiteral("较高"));
    }) << Block + 0xF1;
    QTest::newRow("smart grey") << SystemAct([](BrowsePropertySystemWidget& p) { p.greyBox()->click(); })
                                << Block + 0xF2;
    QTest::newRow("de-interlace") << SystemAct([](BrowsePropertySystemWidget& p) { p.deinterlaceBox()->click(); })
                                  << Block + 0xF3;
    QTest::newRow("LCD lock") << SystemAct([](BrowsePropertySystemWidget& p) { p.lcdLockBox()->click(); })
                              << Block + 0xF7;
}

void tst_krelay_ops_panels::systemPanelSendsOnce()
{
    QFETCH(SystemAct, act);
    QFETCH(quint32, address);
    BrowsePropertySystemWidget panel;
    // The panel is filled before count() clears the log, so requests sent by then are not taken
    // for the action's.
    panel.slotCurrentDeviceChange(&m_handle);
    const QPair<int, int> sent = count([&] { act(panel); }, address);
    QCOMPARE(sent.first, 1);
    QCOMPARE(sent.second, 1);
}

void tst_krelay_ops_panels::audioPanelSendsOnce()
{
    BrowsePropertyAudioWidget panel;
    panel.slotCurrentDeviceChange(&m_handle);
    // A disabled Qt button ignores click(); checked here, that shows at once instead of as zero
    // sends after a 30 second wait.
    QVERIFY(panel.audioBox()->isEnabled());
    const QPair<int, int> sent = count([&] { panel.audioBox()->click(); }, Block + 0xA0);
    QCOMPARE(sent.first, 1);
    QCOMPARE(sent.second, 1);
}

QTEST_MAIN(tst_krelay_ops_panels)
#include "tst_krelay_ops_panels.moc"
