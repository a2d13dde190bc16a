// The Colour page built without the main window: a host and a window of
// the test's own, a screen of three cabinets on two outputs of the rig's
// sending card, and the real communication server. What the user sets on
// the page is read back from the receiving cards: the screen's cards hold
// it, the other cards of the same chains do not. A correction switch ends
// with one result on the status line and the monitor server's pause let go,
// also when a card refuses it or stays silent; the cards then keep their
// type and so does the combo. A choice made while a switch runs is turned
// down, and the combo ends on the type the cards hold.

#include "FakeJobHost.h"
#include "fixtures/ColourCardSupport.h"
#include "fixtures/RibbonTestSupport.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetSendTargets.h"
#include "CheckBoxEx.h"
#include "ColorAdjustFrame.h"
#include "ColourPage.h"
#include "ComboBoxEx.h"
#include "ConfigFile.h"
#include "CustomAdjustBrightness.h"
#include "DeviceBaseInfo.h"
#include "DeviceDataAdapter.h"
#include "DoubleSpinBoxEx.h"
#include "MonitorConfig.h"
#include "ProgramFolder.h"
#include "ScannerCardFileAccessor.h"
#include "ScreenColorParamConfig.h"
#include "ScreenScene.h"
#include "SliderEx.h"
#include "SystemConfigManager.h"
#include "ToolButtonCombine.h"

#include <QtTest>

#include <memory>

namespace {

using namespace ColourCards;

constexpr int Bound = 30000; // upper bound of every wait; no assertion on speed

// The window's part of the page: the devices the adapter lists, online; a
// whole-screen target is the screen's cabinets one by one.
class FakeColourWindow : public ColourPage::Window
{
public:
    ~FakeColourWindow() override { qDeleteAll(devices); }

    const QList<DeviceBaseInfo*>& projectDevices() const override { return devices; }
    const QList<DeviceBaseInfo*>& onlineDevices() const override { return devices; }
    bool isOnlineMode() const override { return true; }
    int colourPageWidth() const override { return 320; }
    CabinetSendTargets getCabinetSendTargets(const QList<CabinetInfo*>& cabinets, DeviceDataAdapter*) override
    {
        CabinetSendTargets targets;
        targets.cabinets = cabinets;
        return targets;
    }
    ScreenColorParamConfig* colourParams() const override { return m_params.get(); }
    void makeColourParams() override
    {
        if (!m_params)
            m_params = std::make_unique<ScreenColorParamConfig>();
    }
    bool colourParamsPending() const override { return false; }
    ScannerCardFileAccessor* scannerCardFileAccessor() override
    {
        DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
        if (!m_accessor && adapter && adapter->serverProxy())
            m_accessor = std::make_unique<ScannerCardFileAccessor>(adapter->serverProxy());
        return m_accessor.get();
    }
    QString currentScreenTabText() const override { return QStringLiteral("屏幕 1"); }
    CabinetPropertyFrame* cabinetPane() const override { return nullptr; }
    CanvasPropertyFrame* canvasPane() const override { return nullptr; }
    CabinetsAlignmentDialog* alignmentDialog() const override { return nullptr; }
    DeviceToolWidget* deviceTools() const override { return nullptr; }

    QList<DeviceBaseInfo*> devices;

private:
    std::unique_ptr<ScreenColorParamConfig> m_params;
    std::unique_ptr<ScannerCardFileAccessor> m_accessor;
};

enum class Setting { Brightness, Gamma, CustomRgb };

} // namespace

Q_DECLARE_METATYPE(Setting)

class TestColourJob : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void settingReachesTheScreenCards_data();
    void settingReachesTheScreenCards();
    void correctionSwitchEndsOnce_data();
    void correctionSwitchEndsOnce();

private:
    QByteArray held(const Place& place, quint32 address, int length) const
    {
        return ColourCards::held(m_folder, place, address, length);
    }
    bool onTargetsOnly(quint32 address, const QByteArray& bytes, const QList<Place>& targets) const
    {
        return ColourCards::onTargetsOnly(m_folder, address, bytes, targets, Bound);
    }

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<FakeJobHost> m_host;
    std::unique_ptr<FakeColourWindow> m_window;
    std::unique_ptr<QWidget> m_content;
    std::unique_ptr<ColourPage> m_page;
    QList<CabinetControl*> m_items;
};

void TestColourJob::initTestCase()
{
    QVERIFY(m_env.setUp());
    AdapterTest::shortTimeouts();
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(ribbon::freshSystemConfig(m_config));
    // The colour temperature data of the program folder.
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(m_folder.create(AdapterTest::defaultRigText()));
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_folder, AdapterTest::loadCapabilities(m_caps.path()), &linked);
    QVERIFY(linked);
    QVERIFY(AdapterTest::waitForDevices(m_adapter, 2, Bound));
    // The cards read back, as the window has them once it is online.
    QSignalSpy read(m_adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted);
    m_adapter->updateAllDevice();
    QVERIFY(read.wait(Bound));
}

// The page as the window builds it and takes it online, over a screen of
// the three cabinets with nothing selected.
void TestColourJob::init()
{
    m_host = std::make_unique<FakeJobHost>();
    m_window = std::make_unique<FakeColourWindow>();
    m_adapter->updateDeviceList(&m_window->devices);
    QVERIFY(!m_window->devices.isEmpty());

    ScreenScene* scene = m_host->addScreen();
    QList<CabinetInfo*> records;
    DeviceBaseInfo device(0x0101, Port, 0, true, 4);
    device.setDevOnlineState(1);
    for (const Place& place : OnScreen) {
        auto* cabinet = new CabinetInfo(128, 128);
        cabinet->setPositionX(128 * records.size());
        cabinet->setDeviceinfo(&device);
        cabinet->setUnPortID(static_cast<signed char>(place.out));
        cabinet->setUnConnectID(quint16(place.card));
        cabinet->setToOnLine(true);
        records << cabinet;
    }
    scene->loadCabinets(records);
    scene->updateScreenData();
    qDeleteAll(records);
    m_items = scene->cabinetsInScene();
    QCOMPARE(m_items.size(), OnScreen.size());
    scene->clearSelection();

    m_content = std::make_unique<QWidget>();
    m_page = std::make_unique<ColourPage>(*m_host, *m_window, m_content.get());
    m_page->build();
    m_page->addScreenColorParams();
    m_page->applyModeToColourPanels(true);
}

void TestColourJob::cleanup()
{
    QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}), 1);
    m_page.reset();
    m_content.reset();
    m_items.clear();
    m_window.reset();
    m_host.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestColourJob::cleanupTestCase()
{
    ProgramFolder::setPath(QString());
    AdapterTest::stopAdapter(m_folder);
    DeviceCapabilityCollection::deleteInstance();
    SystemConfigManager::deleteInstance();
}

void TestColourJob::settingReachesTheScreenCards_data()
{
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<bool>("selectOne");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("brightness, whole screen") << Setting::Brightness << false << Block + 1 << QByteArray::fromHex("c8");
    QTest::newRow("gamma, whole screen") << Setting::Gamma << false << Block << QByteArray::fromHex("1a");
    QTest::newRow("custom RGB in sync, whole screen")
        << Setting::CustomRgb << false << Block + 2 << QByteArray::fromHex("b4b4b4");
    QTest::newRow("brightness, one selected cabinet")
        << Setting::Brightness << true << Block + 1 << QByteArray::fromHex("63");
}

void TestColourJob::settingReachesTheScreenCards()
{
    QFETCH(Setting, setting);
    QFETCH(bool, selectOne);
    QFETCH(quint32, address);
    QFETCH(QByteArray, bytes);

    ColorAdjustFrame* frame = m_page->colorAdjustFrame();
    QVERIFY(m_page->colorAdjustFrame()->isScreenAdjust());
    QList<Place> targets = OnScreen;
    if (selectOne) {
        // The user selects the cabinet of output 1, the window tells the
        // page, and the user unticks the whole-screen adjustment.
        for (CabinetControl* item : qAsConst(m_items))
            item->setSelected(item->getCabinetInfo()->getUnPortID() == 1);
        m_page->sceneHaveChanged(m_host->currentScene());
        QVERIFY(frame->screenAdjustBox()->isEnabled());
        frame->screenAdjustBox()->click();
        QVERIFY(!frame->isScreenAdjust());
        QCOMPARE(m_page->targetCabinets().size(), 1);
        targets = {OnScreen.at(2)};
    } else {
        QCOMPARE(m_page->targetCabinets().size(), OnScreen.size());
    }

    switch (setting) {
    case Setting::Brightness:
        frame->brightnessSlider()->setValue(quint8(bytes.at(0)));
        emit frame->brightnessSlider()->sliderMouseRealse();
        break;
    case Setting::Gamma:
        frame->gammaSpinBox()->setValue(quint8(bytes.at(0)) / 10.0);
        emit frame->gammaSpinBox()->editingFinished();
        break;
    case Setting::CustomRgb: {
        frame->customColorTempButton()->click();
        CustomAdjustBrightness* custom = m_page->customAdjustBrightness();
        QVERIFY(!custom->isHidden());
        custom->syncBox()->setChecked(true);
        custom->slider(CustomAdjustBrightness::Green)->setValue(quint8(bytes.at(1)));
        emit custom->slider(CustomAdjustBrightness::Green)->sliderMouseRealse();
        break;
    }
    }
    QVERIFY(onTargetsOnly(address, bytes, targets));
    QVERIFY(m_host->failedConnections.isEmpty());
}

void TestColourJob::correctionSwitchEndsOnce_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("switched");

    QTest::newRow("accepted") << QString() << true;
    QTest::newRow("refused") << QStringLiteral("refuse") << false;
    QTest::newRow("silent") << QStringLiteral("silence") << false;
}

void TestColourJob::correctionSwitchEndsOnce()
{
    QFETCH(QString, fault);
    QFETCH(bool, switched);

    const QString commands = MonitorConfig::getMonitorConfigFilePath();
    QVERIFY(MonitorConfig::writeMonitorConfig(commands, QStringLiteral("no command")));
    const QByteArray before = held(OnScreen.at(2), Block + 0x51, 1);
    // The type the cards do not hold yet: "亮度校正", else "色度校正".
    const int index = before == QByteArray::fromHex("03") ? 1 : 2;
    const QByteArray wanted(1, char(ColourPage::correctionValue(index)));
    const int shown = m_page->correctionTypeCombo()->currentIndex();
    if (!fault.isEmpty()) {
        const QString rule = QStringLiteral(R"({ "select": { "target": "%1|0|1|0" }, "kind": "%2" })").arg(Port, fault);
        QVERIFY(AdapterTest::armFault(rule.toUtf8()) > 0);
    }

    m_page->correctionTypeCombo()->setCurrentIndex(index);
    QVERIFY(m_page->isCorrectionSwitching());
    QVERIFY(m_host->monitorPause().isPaused());
    // A second choice while the first runs is turned down; in the end the
    // combo shows what the cards hold.
    m_page->correctionTypeCombo()->setCurrentIndex(index == 1 ? 2 : 1);
    QCOMPARE(m_host->lastStatus(), QStringLiteral("正在切换校正类型，请稍候。"));
    QVERIFY(QTest::qWaitFor([this] { return !m_page->isCorrectionSwitching(); }, Bound));

    const QString success = QStringLiteral("切换校正类型成功！");
    const QString failure = QStringLiteral("切换校正类型失败！");
    QCOMPARE(m_host->statuses.count(success) + m_host->statuses.count(failure), 1);
    QCOMPARE(m_host->lastStatus(), switched ? success : failure);
    QCOMPARE(m_host->lastWasError(), !switched);
    QCOMPARE(m_page->correctionTypeCombo()->currentIndex(), switched ? index : shown);
    QVERIFY(!m_host->monitorPause().isPaused());
    QCOMPARE(ConfigFile::readText(commands), QStringLiteral("ResumeMonitorDataSend"));
    if (switched)
        QVERIFY(onTargetsOnly(Block + 0x51, wanted, OnScreen));
    else
        QCOMPARE(held(OnScreen.at(2), Block + 0x51, 1), before);
}

QTEST_MAIN(TestColourJob)
#include "tst_mainwindow_colourjob.moc"
