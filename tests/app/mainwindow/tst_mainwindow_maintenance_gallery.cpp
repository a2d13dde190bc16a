// Screenshots of the maintenance actions for eyes: the port-load strip with
// one overloaded and one normal output, the factory reset's question and its
// wait dialog; in Chinese and in English.
#include "fixtures/AdapterTestSupport.h"
#include "fixtures/GallerySupport.h"
#include "fixtures/RibbonTestSupport.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "Dialog_Processing.h"
#include "MainWindow.h"
#include "PacedWait.h"
#include "ProgramFolder.h"
#include "ScreenScene.h"
#include "StyleHelper.h"
#include "Ui_MainWindow.h"

#include <QApplication>
#include <QFrame>

namespace {

const QString Area = QStringLiteral("mainwindow");

// Returns a heap object that the caller must delete. Ports count from zero, so port 0 is the
// output called 1 in the test below. Every cabinet gets y 100, so only x sets them apart.
CabinetInfo* wiredCabinet(const DeviceBaseInfo* device, int port, int x, int width, int height)
{
    auto* cabinet = new CabinetInfo;
    cabinet->setWidth(width);
    cabinet->setHeight(height);
    cabinet->setPositionX(x);
    cabinet->setPositionY(100);
    cabinet->setUnPortID(static_cast<signed char>(port));
    cabinet->setUnConnectID(0);
    cabinet->setModelId(0x4101);
    cabinet->setFactory(QStringLiteral("Maker A"));
    cabinet->setCabinetName(QStringLiteral("P2"));
    DeviceBaseInfo copy(*device);
    cabinet->setDeviceinfo(&copy);
    return cabinet;
}

} // namespace

// The members outlive the language rows, while each row builds its own rig and window inside
// maintenance().
class TestMainWindowMaintenanceGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls this before maintenance() and then runs that function once for each row added
    // here.
    void maintenance_data() { gallery::addLanguageRows(); }
    void maintenance();

private:
    AdapterTest::Environment m_env;
    gallery::Language m_language;
    QTemporaryDir m_dir;
    QTemporaryDir m_config;
    QTemporaryDir m_caps;
};

void TestMainWindowMaintenanceGallery::initTestCase()
{
    QVERIFY(m_env.setUp());
    // Sends QStandardPaths to its test locations, so the run does not touch the user's own
    // settings.
    QStandardPaths::setTestModeEnabled(true);
    // The window of one language row closes before the next row starts; with Qt's default that
    // could ask the application to quit between rows.
    qApp->setQuitOnLastWindowClosed(false);
    qApp->setStyleSheet(StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css")));
    ProgramFolder::setPath(m_dir.path());
    QVERIFY(ribbon::freshSystemConfig(m_config));
}

// A failed QVERIFY returns from maintenance() at once and skips the handler reset near its end, so
// the hooks are cleared here as well.
void TestMainWindowMaintenanceGallery::cleanupTestCase()
{
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    PacedWait::setHandler({});
    SystemConfigManager::deleteInstance();
}

void TestMainWindowMaintenanceGallery::maintenance()
{
    QFETCH(QString, language);
    const QString suffix = gallery::suffixOf(language);
    AdapterTest::InProcessRig rig;
    QJsonObject description = QJsonDocument::fromJson(AdapterTest::defaultRigText()).object();
    description.remove(QStringLiteral("blobs"));
    QVERIFY(rig.load(QJsonDocument(description).toJson()));
    QVERIFY(rig.attach(AdapterTest::loadCapabilities(m_caps.path())));
    QVERIFY2(m_language.install(language), qPrintable(language));
    {
        MainWindow window(nullptr);
        QVERIFY(window.addDefaultScreen());
        window.setOnlineMode(true);
        QList<DeviceBaseInfo*> known;
        DeviceDataAdapter::getInstance()->updateDeviceList(&known);
        QList<DeviceBaseInfo> online;
        for (const DeviceBaseInfo* device : qAsConst(known))
            online.append(*device);
        // The list holds pointers this test must free; the values were copied into online first.
        qDeleteAll(known);
        window.takeOnlineDevices(online);
        window.loadProjectDevices(true, {});
        QVERIFY(!window.deviceList().isEmpty());
        const DeviceBaseInfo* device = window.deviceList().first();
        // Output 1 beyond its load, output 2 within it.
        const QList<CabinetInfo*> cabinets{wiredCabinet(device, 0, 100, 820, 820),
                                           wiredCabinet(device, 1, 920, 640, 480)};
        // The first cabinet spans x 100 to 920, exactly where the second begins, so they touch
        // without overlapping. Their areas are 820 x 820 = 672400 and 640 x 480 = 307200.
        window.currentScene()->loadCabinets(cabinets);
        qDeleteAll(cabinets);
        window.selectDeviceByIndex(0);
        window.updateLanguage();
        window.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setBottomPanelShown(true);
        window.updatePortLoads(false);
        window.zoomAllViewsToFit();
        // The panel's layout and the scene's repaint are posted: done before the picture.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // Exactly one: zero would mean the large cabinet was not flagged, two that the small one
        // was flagged too.
        QVERIFY(window.overloadedPortCount() == 1);
        gallery::saveShot(&window, Area, QStringLiteral("maintenance_port_load_%1.png").arg(suffix));

        // The factory reset: its question, then its wait dialog while the
        // device settles; the answer closes the question without a reset.
        int shots = 0;
        // Only the first dialog is pictured; later ones are just counted and hidden, so no dialog
        // blocks the run.
        ribbon::Answerer answers([&](QDialog* dialog) {
            ++shots;
            if (shots == 1)
                gallery::saveShot(dialog, Area, QStringLiteral("maintenance_reset_question_%1.png").arg(suffix));
            dialog->hide();
            return 1;
        });
        bool waited = false;
        // Stands in for the timed wait and ignores its duration. Only the first call looks for a
        // visible wait dialog, but every call must pass done on, or the sequence would stop there.
        PacedWait::setHandler([&](int, QObject* context, std::function<void()> done) {
            if (!waited) {
                waited = true;
                Dialog_Processing* wait = nullptr;
                for (Dialog_Processing* dialog : window.findChildren<Dialog_Processing*>()) {
                    if (dialog->isVisible())
                        wait = dialog;
                }
                if (wait)
                    gallery::saveShot(wait, Area, QStringLiteral("maintenance_reset_wait_%1.png").arg(suffix));
            }
            // The zero timer runs done from the event loop, after this handler has returned, and
            // drops it if context is destroyed first.
            QTimer::singleShot(0, context, done);
        });
        window.slot_toolFactoryClicked();
        // Keeps the event loop turning, which the zero timers need, until a second dialog has been
        // answered or 15 seconds have passed.
        QTRY_VERIFY_WITH_TIMEOUT(shots >= 2, 15000);
        QVERIFY(waited);
        // The handler captures window, waited and suffix by reference, so it is removed while they
        // still exist.
        PacedWait::setHandler({});
        QVERIFY(rig.settle());
    }
    m_language.install(QString());
    rig.detach();
}

QTEST_MAIN(TestMainWindowMaintenanceGallery)
#include "tst_mainwindow_maintenance_gallery.moc"
