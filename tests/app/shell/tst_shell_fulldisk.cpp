// Every small file the main program saves, saved again on a full disk: the
// save says it failed and why, the file saved before is byte for byte what
// it was, and no temporary file is left beside it.
#include "fixtures/FullDisk.h"

#include "AppConstants.h"
#include "AppGuider.h"
#include "ArrayOfColorRestoreInfoList.h"
#include "CabinetData.h"
#include "CabinetLibraryManager.h"
#include "ColorGamutInfo.h"
#include "ColorRestoreInfoList.h"
#include "ColourGamutSerializeController.h"
#include "ConfigFile.h"
#include "CryptRc2.h"
#include "KRelaySharedFiles.h"
#include "MonitorServiceController.h"
#include "MultiBatchFileIO.h"
#include "ProfessorSettingParameter.h"
#include "ProjectSession.h"
#include "SafeFile.h"
#include "ScannerCardFileManager.h"
#include "ScreenFileWriter.h"
#include "SeamAccessWord.h"
#include "SeamDataSerializer.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "VellCurrencyCommon.h"

#include <QStandardPaths>
#include <QtTest>

#include <functional>

namespace {

// Saves the file the n-th time (a different content each time); false with
// the reason in *why when it was not saved. Returns the path it saves to.
struct Site
{
    // The folder handed in is the application data folder. A site whose class fixes its own
    // location ignores the argument and returns that location, so the test can still read the
    // right file. The callback runs once per row while the disk has room, so it may also lay out
    // input files.
    std::function<QString(const QString& folder)> path;
    // Called with n = 1, 2 and 3: with room, on the full disk, and with room again. Where n goes
    // into the content, a second save that slipped through would show up in the byte comparison.
    std::function<bool(const QString& path, int n, QString* why)> save;
};

} // namespace

// QTest keeps column values in a QVariant, so the type must be known to the meta-type system
// before addColumn and QFETCH use it. The macro has to stand at global scope, hence outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Site)

class tst_shell_fulldisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void siteKeepsItsFile_data();
    void siteKeepsItsFile();

private:
    // One disk serves all rows, so each row that fills it must release it again before the next
    // row starts.
    std::unique_ptr<FullDisk> m_disk;
};

// Runs before any row asks for a path. The environment and the application name must both be in
// place by then, because QStandardPaths builds its answers from them.
void tst_shell_fulldisk::initTestCase()
{
    m_disk = std::make_unique<FullDisk>();
    QVERIFY(m_disk->isValid());
    // The program's data and configuration folders lie on that disk.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_disk->filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_disk->filePath(QStringLiteral("config"))));
    // AppDataLocation ends in the application name. With no organisation name set, the sites save
    // below data/Tessmate on the test disk.
    QCoreApplication::setApplicationName(QStringLiteral("Tessmate"));
    qInfo("full disk: %s", m_disk->isTmpfs() ? "a tmpfs of 256 KiB" : "the file size limit");
}

// Only registers callbacks. No file is written here, because siteKeepsItsFile calls them later,
// once per row.
void tst_shell_fulldisk::siteKeepsItsFile_data()
{
    QTest::addColumn<Site>("site");

    // The manager takes a folder and a file name instead of a full path, so the save splits the
    // path again. The load comes first on each call and must succeed even for save 1, when this
    // row has not yet written the file.
    QTest::newRow("config.cfg") << Site{
        [](const QString& folder) { return folder + QStringLiteral("/Datas/config.cfg"); },
        [](const QString& path, int n, QString* why) {
            SystemConfigManager* manager = SystemConfigManager::getInstance();
            const QString folder = QFileInfo(path).path();
            if (!manager->loadSystemConfig(AppConstants::ConfigFile, folder))
                return false;
            // Saves 1 and 3 ask for English and save 2 for Chinese, so the save on the full disk
            // asks for something other than what is stored.
            manager->getSystemConfig()->setLangType(n % 2 ? AppConstants::LangEn : AppConstants::LangZhCN);
            const bool saved = manager->writeSystemConfig(AppConstants::ConfigFile, folder);
            *why = manager->lastError();
            return saved;
        }};
    QTest::newRow("cabinet library index") << Site{
        [](const QString& folder) { return folder + QStringLiteral("/Cabinets/VellManageCabinets.xml"); },
        [](const QString& path, int n, QString* why) {
            // Drops the last folder from the path: /d/Cabinets/VellManageCabinets.xml has the path
            // /d/Cabinets, and the section from 0 to -2 leaves /d, the folder that path() was
            // given.
            const QString data = QFileInfo(path).path().section(QLatin1Char('/'), 0, -2);
            CabinetLibraryManager library(data, QStringLiteral(TESSMATE_BIN_DIR));
            CabinetData type;
            type.setFactory(QStringLiteral("User"));
            type.setCabinet(QStringLiteral("Type %1").arg(n));
            type.setWidth(64);
            type.setheight(32);
            library.appendCabinets({&type});
            const bool saved = library.saveIndex();
            *why = library.lastError();
            return saved;
        }};
    // The service decides where it saves, so both callbacks ignore the folder and the path. The
    // test depends on monitorConfigFilePath() naming the file that saveConfig() writes.
    QTest::newRow("monitoring configuration") << Site{
        [](const QString&) { return MonitorServiceController::monitorConfigFilePath(); },
        [](const QString&, int, QString* why) {
            MonitorServiceController service;
            const bool saved = service.saveConfig();
            *why = service.lastSaveError();
            return saved;
        }};
    QTest::newRow("seam working copy") << Site{
        [](const QString& folder) { return folder + QStringLiteral("/seam/hwdata/screen1.saj"); },
        [](const QString& path, int n, QString* why) {
            // Save 1 creates the folders while there is room. By save 2 they exist and mkpath has
            // nothing to do, so the full disk is met in writeSajFile.
            QDir().mkpath(QFileInfo(path).path());
            return SeamDataSerializer::writeSajFile(QByteArray("[") + QByteArray::number(n) + "]", path, why);
        }};
    QTest::newRow("multi-batch .lxy") << Site{
        [](const QString& folder) { return folder + QStringLiteral("/batches.lxy"); },
        [](const QString& path, int n, QString* why) {
            ColorGamutInfo info;
            info.DicBatchName.insert(n, QStringLiteral("batch %1").arg(n));
            return MultiBatchFileIO::saveLxyFile(path, info, why);
        }};
    // writeIniValue gives back only success or failure here, so why stays empty and the row must
    // be on the list of silent sites at the end of the test.
    QTest::newRow("Language.ini") << Site{
        [](const QString& folder) { return folder + QStringLiteral("/Application/Language.ini"); },
        [](const QString& path, int n, QString*) {
            QDir().mkpath(QFileInfo(path).path());
            return AppGuider::writeIniValue(path, AppConstants::LanguageKey,
                                            n % 2 ? AppConstants::LangEn : AppConstants::LangZhCN);
        }};
    QTest::newRow("shared command file") << Site{
        [](const QString& folder) { return folder + QStringLiteral("/MonitorConfig"); },
        [](const QString& path, int n, QString*) {
            return ConfigFile::writeText(path, n % 2 ? QStringLiteral("StopMonitorDataSend")
                                                     : QStringLiteral("ResumeMonitorDataSend"));
        }};
    QTest::newRow("screen file") << Site{
        [](const QString& folder) { return folder + QStringLiteral("/SceneInfo_1.xml"); },
        [](const QString& path, int n, QString* why) {
            // The three saves hold 100, 200 and 300 bytes, so their lengths alone tell them apart.
            return ScreenFileWriter::saveFile(path, QByteArray(n * 100, 's'), why);
        }};
    QTest::newRow("seam access word") << Site{
        [](const QString&) { return SeamAccessWord::settingsPath(); },
        [](const QString&, int n, QString*) { return SeamAccessWord::store(QStringLiteral("word%1").arg(n)); }};
    // An empty list is enough, but the file written for it must still hold some bytes, because the
    // test refuses an empty first save.
    QTest::newRow("receiving-card configuration file") << Site{
        [](const QString& folder) { return folder + QStringLiteral("/card.rcfg"); },
        [](const QString& path, int, QString*) { return ScannerCardFileManager::creatScannerCardFile(path, {}); }};
    QTest::newRow("colour expert settings .fcg") << Site{
        [](const QString& folder) { return folder + QStringLiteral("/typed.fcg"); },
        [](const QString& path, int n, QString* why) {
            ProfessorSettingParameter settings;
            settings.getColorRestoreInfoList()->setScreenName(QStringLiteral("屏幕%1").arg(n));
            ColourGamutSerializeController* controller = ColourGamutSerializeController::getInstance();
            const bool saved = controller->saveProfessorSettingXml(settings, path);
            *why = controller->lastError();
            return saved;
        }};
    QTest::newRow("colour gamut file") << Site{
        [](const QString&) { return ColourGamutSerializeController::colourGamutPath(); },
        [](const QString&, int n, QString* why) {
            ArrayOfColorRestoreInfoList array;
            // The number of lists grows with n: save 1 holds 屏幕0, save 2 would hold 屏幕0 and 屏幕1.
            for (int i = 0; i < n; ++i) {
                auto* list = new ColorRestoreInfoList;
                list->setScreenName(QStringLiteral("屏幕%1").arg(i));
                array.appendColorRestoreInfoList(list);
            }
            ColourGamutSerializeController* controller = ColourGamutSerializeController::getInstance();
            const bool saved = controller->saveColourGamutXml(array);
            *why = controller->lastError();
            return saved;
        }};
    // The read-back's image, encrypted from a plain file beside it.
    QTest::newRow("RC2-encrypted file") << Site{
        [](const QString& folder) {
            // The plain file of the save on the full disk is laid out before.
            SafeFile::write(folder + QStringLiteral("/plain2.bin"), QByteArray(6000, 'b'));
            return folder + QStringLiteral("/B_MCU.dat");
        },
        [](const QString& path, int n, QString*) {
            const QString plain = QFileInfo(path).path() + QStringLiteral("/plain%1.bin").arg(n);
            // Save 2 uses the plain2.bin that the path callback laid out. Writing it now would
            // fail on the full disk and end the save before any encryption was tried. Saves 1 and
            // 3 write 3000 and 9000 bytes of their own.
            if (n != 2 && !SafeFile::write(plain, QByteArray(3000 * n, char('a' + n))))
                return false;
            CryptRc2 rc2;
            return rc2.ReadFileToEncryptOrDecrypt(plain, path, CRYPT_ENCRYPT, CRYPT_CBC_CHUNKED);
        }};
    QTest::newRow("link library file") << Site{
        [](const QString& folder) { return folder + QStringLiteral("/Program.dat"); },
        [](const QString& path, int n, QString*) {
            // Only save 1 finds no file and lays down a single byte first. On the full disk the
            // file already exists, so the failure has to come from SaveFile.
            if (!QFileInfo::exists(path) && !SafeFile::write(path, QByteArray("x")))
                return false;
            return VellCurrencyCommon::SaveFile(path, QByteArray(2000 * n, char('0' + n)));
        }};
    // An opened project hands its plug-in parameters to the shared folder.
    QTest::newRow("plug-in parameter hand-over") << Site{
        [](const QString&) { return KRelaySharedFiles::parameterFilePath(); },
        [](const QString& path, int n, QString*) {
            const QString project = QFileInfo(path).path() + QStringLiteral("/opened%1").arg(n);
            const QByteArray bytes = "<K-Relay n=\"" + QByteArray::number(n) + "\"/>" + QByteArray(1000, ' ');
            if (!QDir().mkpath(project) || !SafeFile::write(project + QStringLiteral("/K-RelayConfigFile.xml"), bytes))
                return false;
            ProjectSession().shareKRelayConfigOf(project);
            // The result is judged by the shared file itself. If the copy from save 1 is still
            // there, it carries n="1", differs from these bytes and counts as not saved.
            return FullDisk::bytesOf(path) == bytes;
        }};
}

// Saves three times: once to have a file worth keeping, once on the full disk, and once after the
// space is back, which shows that the failure left nothing behind that blocks later saves.
void tst_shell_fulldisk::siteKeepsItsFile()
{
    QFETCH(Site, site);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(QDir().mkpath(data));
    const QString path = site.path(data);
    QString why;
    QVERIFY2(site.save(path, 1, &why), qPrintable(why));
    const QByteArray before = FullDisk::bytesOf(path);
    // With nothing in the file, the later comparison could not show that old content survived.
    QVERIFY(!before.isEmpty());

    m_disk->fill();
    // Clears what save 1 may have left, so that any text found later comes from the failed save.
    why.clear();
    const bool saved = site.save(path, 2, &why);
    // Released before the first check, because a failing QVERIFY returns from the function at once
    // and would leave the disk full for the rows that follow.
    m_disk->release();
    QVERIFY(!saved);
    QCOMPARE(FullDisk::bytesOf(path), before);
    QCOMPARE(m_disk->leftovers(QFileInfo(path).path()), QStringList());
    // The row name decides whether silence is acceptable. A new row that sets no reason fails
    // below until its name is added to that list, spelled exactly as in newRow.
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    // The sites that hand a reason back name the file in it (under the file
    // size limit a site may fail earlier, in a scratch file of its own).
    if (!why.isEmpty())
        QVERIFY2(!m_disk->isTmpfs() || why.contains(QFileInfo(path).fileName())
                     || why.contains(QDir::toNativeSeparators(path)),
                 qPrintable(why));
    else
        QVERIFY2(tag == QLatin1String("Language.ini") || tag == QLatin1String("shared command file")
                     || tag == QLatin1String("seam access word")
                     || tag == QLatin1String("receiving-card configuration file")
                     || tag == QLatin1String("RC2-encrypted file") || tag == QLatin1String("link library file")
                     || tag == QLatin1String("plug-in parameter hand-over"),
                 "the site gave no reason");

    // With room again the same save goes through.
    QVERIFY2(site.save(path, 3, &why), qPrintable(why));
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(tst_shell_fulldisk)
#include "tst_shell_fulldisk.moc"
