// Screenshots of the main window for eyes: a cabinet type of the board
// pressed and one cabinet of it placed by a click (the add-cabinet mode),
// and a device frame in its edit mode (the hardware tools disabled); in
// Chinese and in English.
#include "fixtures/GallerySupport.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/ShellTestSupport.h"

#include "AppGuider.h"
#include "CabinetInfo.h"
#include "CreateProjectForm.h"
#include "DeviceControl.h"
#include "DevicePlacement.h"
#include "GraphicsView.h"
#include "MainWindow.h"
#include "ProgramFolder.h"
#include "SceneView.h"
#include "ScreenScene.h"
#include "StyleHelper.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

namespace {

const QString Area = QStringLiteral("mainwindow");

} // namespace

class TestMainWindowPlacementGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void placementModes_data() { gallery::addLanguageRows(); }
    void placementModes();

private:
    gallery::Language m_language;
    int m_clicks = 0;
    QTemporaryDir m_dir;
    QTemporaryDir m_config;
};

void TestMainWindowPlacementGallery::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QVERIFY(m_config.isValid());
    qApp->setQuitOnLastWindowClosed(false);
    qApp->setStyleSheet(StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css")));
    ProgramFolder::setPath(m_dir.filePath(QStringLiteral("program")));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("program"))));
    DeviceCapabilityCollection::deleteInstance();
    DeviceCapabilityCollection::createInstance(QStringLiteral(TESSMATE_FIXTURES "/Devices"));
    shelltest::fillCabinetLibrary({{"Maker A", "P2", 128, 128}, {"Maker A", "P3", 192, 192}});
    QVERIFY(ribbon::freshSystemConfig(m_config));
}

void TestMainWindowPlacementGallery::cleanupTestCase()
{
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    DeviceCapabilityCollection::deleteInstance();
    SystemConfigManager::deleteInstance();
}

void TestMainWindowPlacementGallery::placementModes()
{
    QFETCH(QString, language);
    const QString suffix = gallery::suffixOf(language);

    AppGuider guider;
    guider.setProjectFolder(m_dir.path());
    MainWindow window(guider.publisher());
    window.attachStartWindow(&guider);
    shelltest::ModalRecorder modal(1);
    modal.setHandler([](QDialog* dialog) {
        if (auto* form = qobject_cast<CreateProjectForm*>(dialog)) {
            form->setAutoLineChecked(true);
            form->accept();
            return form->result();
        }
        return 1;
    });
    guider.slot_newOffLine();
    QVERIFY(window.isVisible());
    QVERIFY2(m_language.install(language), qPrintable(language));
    window.updateLanguage();
    window.showNormal();
    window.resize(1400, 860);
    // A loaded machine delivers the window's size late: the clicks below are
    // placed on the fitted view, so wait for it rather than for a fixed time.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.size(), QSize(1400, 860));
    QCoreApplication::processEvents();
    window.zoomAllViewsToFit();
    QCoreApplication::processEvents();

    // Add-cabinet mode: the board's first type pressed, one cabinet placed
    // by a click on the free canvas right of the design.
    SceneView* view = window.currentView();
    ScreenScene* scene = window.currentScene();
    QVERIFY(view && scene);
    window.on_controlBoardCabinets(0);
    QCOMPARE(int(scene->getMode()), int(AddCabinetMode));
    QWidget* viewport = view->getGraphicsView()->viewport();
    QRectF design;
    for (CabinetInfo* cabinet : scene->getAllCabinetInfos())
        design |= QRectF(cabinet->getPositionX(), cabinet->getPositionY(), cabinet->getWidth(), cabinet->getHeight());
    // Each row clicks elsewhere: the toolkit would take a click where the
    // previous row clicked for a double click, which ends the mode.
    const QPoint free = view->getGraphicsView()->mapFromScene(design.right() + 200, design.top() + 64)
                        + QPoint(m_clicks++ * 40, 0);
    QVERIFY(viewport->rect().contains(free));
    const int before = scene->getAllCabinetInfos().size();
    QTest::mouseMove(viewport, free);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, free);
    QCoreApplication::processEvents();
    QCOMPARE(scene->getAllCabinetInfos().size(), before + 1);
    QCOMPARE(int(scene->getMode()), int(AddCabinetMode));
    gallery::saveShot(&window, Area, QStringLiteral("window_add_cabinet_mode_%1.png").arg(suffix));

    // Device edit mode of the design's first device frame.
    emit view->cancelAddCabinetMode();
    view->setSceneMode(SelectMode);
    QVERIFY(!scene->getDeviceControls().isEmpty());
    DeviceControl* frame = scene->getDeviceControls().first();
    frame->setVisible(true);
    scene->applyDeviceEditMode(frame, true);
    QVERIFY(!window.placement()->hardwareToolsEnabled());
    QCoreApplication::processEvents();
    gallery::saveShot(&window, Area, QStringLiteral("window_device_edit_mode_%1.png").arg(suffix));
    scene->applyDeviceEditMode(frame, false);
    QVERIFY(window.placement()->hardwareToolsEnabled());
    m_language.install(QString());
}

QTEST_MAIN(TestMainWindowPlacementGallery)
#include "tst_mainwindow_placement_gallery.moc"
