// Screenshots of the start window for eyes, over the real server with the
// build's default rig, once in Chinese and once in English, saved as PNG
// files into the gallery folder of the build tree.

#include "fixtures/AdapterTestSupport.h"
#include "fixtures/GallerySupport.h"
#include "fixtures/ShellTestSupport.h"

#include "AppConstants.h"
#include "AppGuider.h"
#include "CabinetData.h"
#include "CabinetLibraryManager.h"
#include "ModalSeam.h"
#include "EquipListWidget.h"
#include "StyleHelper.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"

#include <QApplication>
#include <QImage>
#include <QSet>
#include <QStandardPaths>
#include <QTreeWidget>

namespace {

// Names a file in the gallery's shell folder. Passing "." names the folder itself, which
// initTestCase uses to create it before the first picture is saved.
QString galleryPath(const QString& file)
{
    return gallery::path(QStringLiteral("shell"), file);
}

} // namespace

// One window is built in initTestCase and reused by every row of shots. Each row therefore sets
// its own language first, and no row may rely on the state the one before it left behind.
class TestShellAppGuiderGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shots_data();
    void shots();

private:
    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_files;
    // Owned by hand: created in initTestCase and deleted in cleanupTestCase, so the window is gone
    // before m_files, m_folder and m_env are destroyed with the test object. It stays null if the
    // setup stops early, and deleting null does nothing.
    AppGuider* m_guider = nullptr;
};

void TestShellAppGuiderGallery::initTestCase()
{
    QVERIFY(m_env.setUp());
    QVERIFY(m_files.isValid());
    QVERIFY(QDir().mkpath(galleryPath(".")));
    QVERIFY(m_folder.create());
    // The program is pointed at the temporary folder first. The copies below then fill that
    // folder, and all of them must be in place before the AppGuider is constructed.
    ProgramFolder::setPath(m_folder.path());
    AdapterTest::loadCapabilities(m_folder.path() + AppConstants::DevicesFolder);
    QDir().mkpath(m_folder.path() + QStringLiteral("/Lang"));
    for (const QString& name : QDir(QStringLiteral(TESSMATE_BIN_DIR "/Lang")).entryList({"*.qm"}, QDir::Files))
        QFile::copy(QStringLiteral(TESSMATE_BIN_DIR "/Lang/") + name, m_folder.path() + QStringLiteral("/Lang/") + name);
    // The pictures of the program folder, as the build lays them out.
    const QString source = QStringLiteral(TESSMATE_APP_SOURCE_DIR "/shell/programfolder/Resource");
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // The path relative to the source keeps the subfolders: a/b.png below the source folder
        // ends up as Resource/a/b.png in the program folder.
        const QString target = m_folder.path() + QStringLiteral("/Resource/") + QDir(source).relativeFilePath(file);
        // QFile::copy does not create missing folders, so the target's parent has to exist first.
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }

    // The cabinet types the program folder delivers, for the new design's cabinet selection.
    const QString types = QStringLiteral(TESSMATE_BIN_DIR "/rcfgxFile");
    QDirIterator typeFiles(types, {QStringLiteral("*.rcfgx")}, QDir::Files, QDirIterator::Subdirectories);
    while (typeFiles.hasNext()) {
        const QString file = typeFiles.next();
        const QString target = m_folder.path() + QStringLiteral("/rcfgxFile/") + QDir(types).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).path());
        // A cabinet type that cannot be copied stops the setup here, because shots() later
        // compares the dialog's tree with the library filled from these files.
        QVERIFY(QFile::copy(file, target));
    }

    {
        // The settings are seeded through the file: load, change, write, then drop the manager, so
        // that the next getInstance() starts from a new one. The config pointer belongs to that
        // manager and must not be used after deleteInstance(), which is why it lives in its own
        // block.
        SystemConfigManager* manager = SystemConfigManager::getInstance();
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + AppConstants::DatasFolder;
        QVERIFY(manager->loadSystemConfig(AppConstants::ConfigFile, folder));
        SystemConfig* config = manager->getSystemConfig();
        config->setLangType(AppConstants::LangZhCN);
        const QDateTime now = QDateTime::currentDateTime();
        const QString live = m_files.filePath(QStringLiteral("Stadium east.srcx"));
        QFile file(live);
        // Opening for writing creates the file, so this one recent project exists on disk. The
        // other two entries name files that are not created, so the list holds both present and
        // missing projects.
        QVERIFY(file.open(QIODevice::WriteOnly));
        config->addRecentProject(live, now.addSecs(-60));
        config->addRecentProject(m_files.filePath(QStringLiteral("Lobby wall.srcx")), now.addSecs(-3600));
        config->addRecentProject(m_files.filePath(QStringLiteral("Stage left.srcx")), now.addDays(-2));
        QVERIFY(manager->writeSystemConfig(AppConstants::ConfigFile, folder));
        SystemConfigManager::deleteInstance();
    }
    // The program sets the global style sheet for the whole application.
    qApp->setStyleSheet(StyleHelper::readStyleFile(":/qss/global_style.css"));
    // The short waits are set on the shared adapter before the window is constructed, so that
    // whatever the window starts there already runs with them.
    DeviceDataAdapter::getInstance()->setLinkWaits(AdapterTest::shortWaits());
    m_guider = new AppGuider;
    m_guider->initialize();
    m_guider->show();
    m_guider->retranslateUi();
    QVERIFY(QTest::qWaitForWindowExposed(m_guider));
    // The devices are listed before their screens are read: the shots wait for both.
    QTRY_VERIFY_WITH_TIMEOUT(!m_guider->deviceListWidget()->getDeviceItemList().isEmpty(), 30000);
    // The macro keeps the event loop running while it polls, so answers from the devices can still
    // arrive. 30000 ms is the upper limit, not a fixed delay.
    QTRY_VERIFY_WITH_TIMEOUT(!m_guider->screenListWidget()->getDeviceItemList().isEmpty(), 30000);
}

void TestShellAppGuiderGallery::cleanupTestCase()
{
    // The order matters: the window goes first, then the objects it left to deleteLater, and only
    // then the adapter and the capability collection they may still refer to. The posted deletions
    // are sent by hand because no event loop runs here to deliver them.
    delete m_guider;
    m_guider = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    DeviceCapabilityCollection::deleteInstance();
}

void TestShellAppGuiderGallery::shots_data()
{
    // The language is the code handed to applyLanguage. The suffix ends both file names of a row,
    // so the rows do not overwrite each other: "zh" gives appguider_zh.png and
    // appguider_newonline_zh.png.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("chinese") << AppConstants::LangZhCN << "zh";
    QTest::newRow("english") << AppConstants::LangEn << "en";
    QTest::newRow("french") << AppConstants::LangFr << "fr";
}

void TestShellAppGuiderGallery::shots()
{
    QFETCH(QString, language);
    QFETCH(QString, suffix);
    m_guider->applyLanguage(language);
    QCOMPARE(m_guider->currentLanguage(), language);
    // Laid out and painted in the new language.
    gallery::settle();
    const QPixmap shot = m_guider->grab();
    // QPixmap::size() counts device pixels, so this holds only at a scale factor of 1. At a factor
    // of 2 a window of the same size would give 1606 x 1426.
    QCOMPARE(shot.size(), QSize(803, 713));
    const QString file = galleryPath(QStringLiteral("appguider_%1.png").arg(suffix));
    QVERIFY2(shot.save(file), qPrintable(file));
    // A picture that is blank or nearly so has few colours: 8 still fails, 9 passes.
    QVERIFY2(gallery::distinctColours(shot) > 8, qPrintable(file + ": nearly flat picture"));

    // The new online design over the rig's devices, as the dialog shows it.
    QString dialogFile;
    // Stays at -1 when no dialog came up or when it held no tree, so the comparison with the
    // number of makers fails in both cases.
    int makers = -1;
    // The answerer takes the place of a user at the dialog. It captures locals by reference, so
    // the previous answerer has to be put back before this function returns. QVERIFY cannot be
    // used inside, since it returns without a value and the lambda returns an int. The lambda only
    // records what it saw, and the checks follow after the slot.
    const ModalSeam::DialogAnswerer previous = ModalSeam::setDialogAnswerer([&](QDialog* dialog) {
        if (auto* tree = dialog->findChild<QTreeWidget*>())
            makers = tree->topLevelItemCount();
        dialog->show();
        (void)QTest::qWaitForWindowExposed(dialog);
        gallery::settle();
        dialogFile = galleryPath(QStringLiteral("appguider_newonline_%1.png").arg(suffix));
        dialog->grab().save(dialogFile);
        dialog->hide();
        // The dialog is answered as if it had been cancelled; only its picture and its tree are
        // wanted.
        return int(QDialog::Rejected);
    });
    m_guider->slot_newOnLine();
    ModalSeam::setDialogAnswerer(previous);
    const QList<CabinetData*> types = CabinetLibraryManager::getInstance()->getCabinetList();
    // The set folds types of the same maker together: two types by one maker and one by another
    // give 2, the number of top-level branches expected in the tree.
    QSet<QString> libraryMakers;
    for (const CabinetData* type : types)
        libraryMakers.insert(type->property("Factory").toString());
    QVERIFY2(libraryMakers.contains(QStringLiteral("Tessmate")), "the delivered cabinet types are not in the library");
    // The online design offers the library's types, one branch per maker.
    QCOMPARE(makers, libraryMakers.size());
    // An empty path means the answerer never ran, and a path without a file means that saving
    // failed.
    QVERIFY2(!dialogFile.isEmpty() && QFileInfo::exists(dialogFile), "the new online design dialog was not shown");
}

QTEST_MAIN(TestShellAppGuiderGallery)
#include "tst_shell_appguider_gallery.moc"
