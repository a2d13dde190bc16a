// Screenshots of the main window with its device drawer filled from the
// rig: a new online design on three sending cards, the first card's ports
// with the cabinet types read back, then the eight-port card; in Chinese
// and in English.
#include "DeviceRigSupport.h"
#include "fixtures/GallerySupport.h"
#include "fixtures/RibbonTestSupport.h"

#include "CabinetControl.h"
#include "CabinetData.h"
#include "DeviceDataAdapter.h"
#include "Drawer.h"
#include "DrawerItem.h"
#include "MainWindow.h"
#include "ProgramFolder.h"
#include "ScreenInfPublisher.h"
#include "ScreenScene.h"
#include "StyleHelper.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

const QString Area = QStringLiteral("mainwindow");

} // namespace

// QTest runs initTestCase once, then drawerFromTheRig once for each language row, then
// cleanupTestCase. The adapter, publisher and result sink made at the start serve every row, while
// each row builds and closes its own window, so a row must not leave the adapter stopped or a
// language installed.
class TestMainWindowDevicesGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void drawerFromTheRig_data() { gallery::addLanguageRows(); }
    void drawerFromTheRig();

private:
    AdapterTest::Environment m_env;
    gallery::Language m_language;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    AdapterTest::ProgramFolder m_folder;
    std::unique_ptr<ScreenInfPublisher> m_publisher;
    std::unique_ptr<AdapterTest::ResultSink> m_sink;
};

void TestMainWindowDevicesGallery::initTestCase()
{
    QVERIFY(m_env.setUp());
    QStandardPaths::setTestModeEnabled(true);
    // Each row ends by closing its window. By default Qt quits the application when the last
    // window closes, which could end the event loops that the next row waits in.
    qApp->setQuitOnLastWindowClosed(false);
    qApp->setStyleSheet(StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css")));
    QVERIFY(m_folder.create(devicerig::rigText(3)));
    ProgramFolder::setPath(m_folder.path());
    QVERIFY(!AdapterTest::loadCapabilities(m_caps.path(), devicerig::models()).isEmpty());
    QVERIFY(ribbon::freshSystemConfig(m_config));
    bool linked = false;
    DeviceDataAdapter* adapter =
        AdapterTest::startAdapter(m_folder, DeviceCapabilityCollection::getInstance()->getDeviceCapMap(), &linked);
    QVERIFY(linked);
    m_sink = std::make_unique<AdapterTest::ResultSink>(adapter);
    m_publisher = std::make_unique<ScreenInfPublisher>(nullptr);
    // The spy's wait() counts only signals that arrive while it runs. The check therefore relies
    // on the announcement coming later from the event loop, not from inside refreshScreenInfo().
    QSignalSpy announced(m_publisher.get(), &ScreenInfPublisher::signal_DataChanged);
    m_publisher->refreshScreenInfo(nullptr);
    QVERIFY(announced.wait(30000));
}

void TestMainWindowDevicesGallery::cleanupTestCase()
{
    // Teardown goes backwards through the setup: the sink was built on the adapter, so it goes
    // before the adapter is stopped. Objects left to deleteLater() are then destroyed by the
    // explicit DeferredDelete pass, while the two singletons deleted below still exist.
    m_publisher.reset();
    m_sink.reset();
    AdapterTest::stopAdapter(m_folder);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DeviceCapabilityCollection::deleteInstance();
    SystemConfigManager::deleteInstance();
}

void TestMainWindowDevicesGallery::drawerFromTheRig()
{
    QFETCH(QString, language);
    const QString suffix = gallery::suffixOf(language);
    MainWindow window(m_publisher.get());
    window.setServerConnected(true);

    CabinetData type;
    type.setFactory(QStringLiteral("Maker A"));
    type.setCabinet(QStringLiteral("P2"));
    type.setWidth(128);
    type.setheight(128);
    ScreenCreateParam param;
    param.isOnline = true;
    // The list holds the address of a local, so type has to stay alive as long as param is used.
    // Three columns by two rows ask for six cabinets of 128 by 128, which makes a screen of 384 by
    // 256.
    param.cabinetList = {&type};
    param.columnCount = 3;
    param.rowCount = 2;
    param.lineDirection = 0;
    param.hasLineDirection = true;
    QSignalSpy refreshed(DeviceDataAdapter::getInstance(), &DeviceDataAdapter::signals_updateAllDeviceCompleted);
    QVERIFY(window.createNewProject(param, true, true));
    QVERIFY(refreshed.wait(30000));
    // The language goes in after the window and its project exist, so updateLanguage() has to
    // change texts that are already on show.
    QVERIFY2(m_language.install(language), qPrintable(language));
    window.updateLanguage();
    window.setLeftPanelShown(true);
    window.selectDeviceByIndex(0);
    // The drawer fills from the refresh's end; the panel's layout is posted.
    (void)QTest::qWaitFor([&] { return window.widgets().deviceDrawer()->drawerItemList().size() == 3; }, 30000);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The rig answers for the first three cabinets of the chain: their
    // marks turn green with the poll after the refresh.
    const auto online = [&window] {
        int count = 0;
        for (const CabinetControl* cabinet : window.currentScene()->cabinetsInScene())
            count += cabinet->isOnline() ? 1 : 0;
        return count;
    };
    // Only three of the six cabinets are expected online. The count is polled because the marks
    // change with a later poll, and the picture must not be taken before that.
    QTRY_COMPARE_WITH_TIMEOUT(online(), 3, 30000);
    window.zoomAllViewsToFit();
    // The result of the earlier wait for three drawer items is thrown away, so this comparison is
    // what fails the test if the drawer never filled.
    QCOMPARE(window.widgets().deviceDrawer()->drawerItemList().size(), 3);
    gallery::saveShot(&window, Area, QStringLiteral("window_drawer_from_rig_%1.png").arg(suffix));

    // The eight-port card: four rows shown, the rest scroll.
    window.selectDeviceByIndex(2);
    // Selecting another card posts layout work again. Without this flush the second picture could
    // show the drawer half laid out.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    gallery::saveShot(&window, Area, QStringLiteral("window_drawer_eight_ports_%1.png").arg(suffix));
    m_language.install(QString());
    window.close();
}

QTEST_MAIN(TestMainWindowDevicesGallery)
#include "tst_mainwindow_devices_gallery.moc"
