// Screenshots of the whole main window for eyes: a new offline design as the
// start window hands it over, then with a cabinet selected and with the
// canvas pane; in Chinese, and in English after the language switch.
#include "fixtures/GallerySupport.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/ShellTestSupport.h"

#include "AppGuider.h"
#include "CabinetControl.h"
#include "CreateProjectForm.h"
#include "KvTabWidget.h"
#include "MainWindow.h"
#include "ProgramFolder.h"
#include "ScreenScene.h"
#include "StyleHelper.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Builds one main window per language row and saves four pictures of it under one gallery area.
// The start window's new-design slot runs first, with its creation form answered by a handler, and
// that brings the window up. The language is then installed, the layout settled and the views
// fitted before the first picture. Each later picture builds on the state the previous one left,
// so the order of the steps in wholeWindow matters.
const QString Area = QStringLiteral("mainwindow");

} // namespace

class TestMainWindowWindowGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void wholeWindow_data() { gallery::addLanguageRows(); }
    void wholeWindow();

private:
    gallery::Language m_language;
    QTemporaryDir m_dir;
    QTemporaryDir m_config;
};

void TestMainWindowWindowGallery::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QVERIFY(m_config.isValid());
    // Rows close their window when they end; without this, closing the last one would ask the
    // application to quit while rows remain.
    qApp->setQuitOnLastWindowClosed(false);
    qApp->setStyleSheet(StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css")));
    ProgramFolder::setPath(m_dir.filePath(QStringLiteral("program")));
    // QTemporaryDir creates only its own folder, so the program folder inside it has to be made
    // here.
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("program"))));
    DeviceCapabilityCollection::deleteInstance();
    DeviceCapabilityCollection::createInstance(QStringLiteral(TESSMATE_FIXTURES "/Devices"));
    shelltest::fillCabinetLibrary({{"Maker A", "P2", 128, 128}, {"Maker A", "P3", 192, 192}});
    QVERIFY(ribbon::freshSystemConfig(m_config));
}

void TestMainWindowWindowGallery::cleanupTestCase()
{
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    DeviceCapabilityCollection::deleteInstance();
    SystemConfigManager::deleteInstance();
}

void TestMainWindowWindowGallery::wholeWindow()
{
    QFETCH(QString, language);
    const QString suffix = gallery::suffixOf(language);

    AppGuider guider;
    guider.setProjectFolder(m_dir.path());
    // Declared after the guider whose publisher it takes, so the window is destroyed first.
    MainWindow window(guider.publisher());
    window.attachStartWindow(&guider);
    shelltest::ModalRecorder modal(1);
    // Answers the creation form by accepting it with automatic wiring checked, and passes on the
    // form's own result, so a form that does not accept is not reported as accepted. Other dialogs
    // get 1, the value of QDialog::Accepted.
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
    // Fitted once shown and laid out in the new language.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    window.zoomAllViewsToFit();

    // The suffix keeps the pictures of the language rows apart.
    gallery::saveShot(&window, Area, QStringLiteral("window_new_design_%1.png").arg(suffix));

    ScreenScene* scene = window.currentScene();
    QVERIFY(scene);
    const QList<CabinetControl*> cabinets = scene->cabinetsInScene();
    QVERIFY(!cabinets.isEmpty());
    cabinets.first()->setSelected(true);
    // Lets the window react to the selection before the picture is taken.
    QCoreApplication::processEvents();
    gallery::saveShot(&window, Area, QStringLiteral("window_cabinet_selected_%1.png").arg(suffix));

    // The device page of the ribbon, offline.
    window.widgets().toolTabWidget()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    gallery::saveShot(&window, Area, QStringLiteral("window_device_page_%1.png").arg(suffix));
    window.widgets().toolTabWidget()->setCurrentIndex(2);

    // The ribbon folded, the property pane on the canvas.
    scene->clearSelection();
    window.widgets().toolBarFoldButton()->click();
    QCoreApplication::processEvents();
    gallery::saveShot(&window, Area, QStringLiteral("window_ribbon_folded_%1.png").arg(suffix));
    m_language.install(QString());
}

QTEST_MAIN(TestMainWindowWindowGallery)
#include "tst_mainwindow_window_gallery.moc"
