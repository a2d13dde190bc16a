// Screenshots for eyes: the start window with a saved project in its
// recent list, the project tab's open-file chooser, and the main window
// after the project was opened from the recent list; in Chinese and English.
#include "fixtures/GallerySupport.h"
#include "fixtures/ProjectTestSupport.h"
#include "fixtures/ShellTestSupport.h"

#include "AppGuider.h"
#include "DeviceDataAdapter.h"
#include "Drawer.h"
#include "DrawerItem.h"
#include "EquipListWidget.h"
#include "KvTabWidget.h"
#include "ProgramFolder.h"
#include "StyleHelper.h"
#include "fixtures/AdapterTestSupport.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

const QString Area = QStringLiteral("mainwindow");

} // namespace

class TestMainWindowProjectGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void openProject_data() { gallery::addLanguageRows(); }
    void openProject();

private:
    gallery::Language m_language;
    QTemporaryDir m_dir;
    QTemporaryDir m_config;
    QString m_archive;
};

void TestMainWindowProjectGallery::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QVERIFY(m_config.isValid());
    qApp->setQuitOnLastWindowClosed(false);
    qApp->setStyleSheet(StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css")));
    ProgramFolder::setPath(m_dir.filePath(QStringLiteral("program")));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("program/Devices"))));
    for (const QString& name : QDir(QStringLiteral(TESSMATE_FIXTURES "/Devices")).entryList({"*.xml"}, QDir::Files))
        QFile::copy(QStringLiteral(TESSMATE_FIXTURES "/Devices/") + name,
                    m_dir.filePath(QStringLiteral("program/Devices/")) + name);
    DeviceDataAdapter::getInstance()->setLinkWaits(AdapterTest::shortWaits());
    DeviceCapabilityCollection::deleteInstance();
    projecttest::loadFixtureCapabilities();
    QVERIFY(ribbon::freshSystemConfig(m_config));

    // The project the pictures show, saved once.
    MainWindow builder(nullptr);
    shelltest::ModalRecorder answers(1);
    QString why;
    QVERIFY2(projecttest::buildProject(&builder, m_dir.path(), QStringLiteral("展厅.大屏"), 40, 40, &why),
             qPrintable(why));
    QVERIFY(builder.saveProjectFile());
    m_archive = m_dir.path() + QStringLiteral("/展厅.大屏.srcx");
    QVERIFY(QFileInfo(m_archive).isFile());
}

void TestMainWindowProjectGallery::cleanupTestCase()
{
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    DeviceCapabilityCollection::deleteInstance();
    SystemConfigManager::deleteInstance();
}

void TestMainWindowProjectGallery::openProject()
{
    QFETCH(QString, language);
    const QString suffix = gallery::suffixOf(language);
    QVERIFY2(m_language.install(language), qPrintable(language));

    AppGuider guider;
    guider.setProjectFolder(m_dir.path());
    guider.initialize();
    MainWindow window(guider.publisher());
    window.attachStartWindow(&guider);
    window.updateLanguage();
    shelltest::ModalRecorder modal(1);

    // The chooser the project tab's Open shows: caption, folder and filter.
    QFileDialog chooser(&window, MainWindow::tr("打开文件"), m_dir.path(),
                        MainWindow::tr("工程文件") + QStringLiteral(" (*.srcx)"));
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    // It lists its folder from a thread of its own: listed whole before the picture.
    auto* files = chooser.findChild<QFileSystemModel*>();
    QVERIFY(files);
    QSignalSpy listed(files, &QFileSystemModel::directoryLoaded);
    chooser.resize(860, 460);
    QTRY_VERIFY_WITH_TIMEOUT(listed.contains(QVariantList{chooser.directory().absolutePath()}), 30000);
    gallery::saveShot(&chooser, Area, QStringLiteral("project_open_chooser_%1.png").arg(suffix));
    chooser.hide();

    // Opened through the start window's open button: it hands over.
    guider.show();
    guider.retranslateUi();
    const QString archive = m_archive;
    const auto previous = ModalSeam::setFileAnswerer([archive](const ModalSeam::FileQuestion&) { return archive; });
    guider.slot_openClicked();
    ModalSeam::setFileAnswerer(previous);
    QVERIFY2(window.isVisible(), qPrintable(window.lastProjectError()));
    QVERIFY(!guider.isVisible());
    QCOMPARE(window.getProjectName(), QStringLiteral("展厅.大屏"));
    QCOMPARE(window.screenCount(), 3);
    // Fitted here rather than by the window's own late fit, once it is laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    window.zoomAllViewsToFit();
    gallery::saveShot(&window, Area, QStringLiteral("project_opened_window_%1.png").arg(suffix));
    // Every device's header buttons lie inside the device pane, also under
    // a long device name.
    for (DrawerItem* item : window.widgets().deviceDrawer()->drawerItemList()) {
        QScrollArea* pane = nullptr;
        for (QWidget* up = item->parentWidget(); up && !pane; up = up->parentWidget())
            pane = qobject_cast<QScrollArea*>(up);
        QVERIFY(pane);
        for (QToolButton* button : item->findChildren<QToolButton*>()) {
            if (!button->isVisible())
                continue;
            const QRect inPane(button->mapTo(pane->viewport(), QPoint(0, 0)), button->size());
            QVERIFY2(pane->viewport()->rect().contains(inPane),
                     qPrintable(QStringLiteral("%1: a header button at x %2, %3 wide, in a pane of %4")
                                    .arg(item->getDeviceName())
                                    .arg(inPane.x())
                                    .arg(inPane.width())
                                    .arg(pane->viewport()->width())));
        }
    }

    // Closed again: the start window comes back with the project first in
    // its recent list.
    QVERIFY(window.close());
    QCoreApplication::processEvents();
    QVERIFY(guider.isVisible());
    gallery::saveShot(&guider, Area, QStringLiteral("project_start_window_recent_%1.png").arg(suffix));
    m_language.install(QString());
}

QTEST_MAIN(TestMainWindowProjectGallery)
#include "tst_mainwindow_project_gallery.moc"
