// The start window's language switch: the languages offered by the
// translation files of the program folder, and "Language.ini" rewritten by
// another process the way editors and the plug-in do it (written aside and
// renamed over the old file): each change switches the program's translator
// without the file being written back, also the second one.

#include "AdapterTestSupport.h"
#include "ShellTestSupport.h"

#include "AppConstants.h"
#include "AppGuider.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr int Bound = 20000;

// What the program's translator makes of a text that every translation knows.
QString languageWord()
{
    return QCoreApplication::translate("LanguageSelectedDialog", "语言");
}

// What the toolkit's own dialogs show for their cancel button.
QString toolkitWord()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

// Another process replaces the file: a temporary file renamed over it.
bool rewriteFromOutside(const QString& path, const QByteArray& language)
{
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"),
                                            QStringLiteral("cat > \"$1.new\" && mv -f \"$1.new\" \"$1\""),
                                            QStringLiteral("sh"), path});
    if (!shell.waitForStarted(10000))
        return false;
    shell.write("[General]\nLanguage=" + language + "\n");
    shell.closeWriteChannel();
    return shell.waitForFinished(10000) && shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestShellLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void languagesOfAFolder_data();
    void languagesOfAFolder();
    void translationFiles_data();
    void translationFiles();
    void startsInTheConfiguredLanguage();
    void outsideRewritesSwitchTheTranslator();
    void sameNameFromOutsideChangesNothing();

private:
    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    AppGuider* m_guider = nullptr;
};

void TestShellLanguage::initTestCase()
{
    QVERIFY(m_env.setUp());
    QVERIFY(m_folder.create());
    ProgramFolder::setPath(m_folder.path());
    AdapterTest::loadCapabilities(m_folder.path() + AppConstants::DevicesFolder);
    // The built translations, beside the program as the build lays them out.
    QDir().mkpath(m_folder.path() + QStringLiteral("/Lang"));
    for (const QString& name : QDir(QStringLiteral(TESSMATE_BIN_DIR "/Lang")).entryList({"*.qm"}, QDir::Files)) {
        QVERIFY(QFile::copy(QStringLiteral(TESSMATE_BIN_DIR "/Lang/") + name,
                            m_folder.path() + QStringLiteral("/Lang/") + name));
    }
    QVERIFY(QFileInfo::exists(m_folder.path() + QStringLiteral("/Lang/Tessmate_en.qm")));

    {
        SystemConfigManager* manager = SystemConfigManager::getInstance();
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + AppConstants::DatasFolder;
        QVERIFY(manager->loadSystemConfig(AppConstants::ConfigFile, folder));
        manager->getSystemConfig()->setLangType(AppConstants::LangZhCN);
        QVERIFY(manager->writeSystemConfig(AppConstants::ConfigFile, folder));
        SystemConfigManager::deleteInstance();
    }
    DeviceDataAdapter::getInstance()->setLinkWaits(AdapterTest::shortWaits());
    m_guider = new AppGuider;
    m_guider->initialize();
}

void TestShellLanguage::cleanupTestCase()
{
    delete m_guider;
    m_guider = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    DeviceCapabilityCollection::deleteInstance();
}

void TestShellLanguage::languagesOfAFolder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("French and German only") << QStringList{"Tessmate_fr.qm", "Tessmate_de.qm"}
                                            << QStringList{AppConstants::LangEn};
    QTest::newRow("Chinese only") << QStringList{"Tessmate_zh_CN.qm"} << QStringList{AppConstants::LangZhCN};
    QTest::newRow("a hidden file counts") << QStringList{".Tessmate_zh_CN.qm", "Tessmate_en.qm"}
                                          << QStringList{AppConstants::LangEn, AppConstants::LangZhCN};
    QTest::newRow("empty") << QStringList{} << QStringList{};
}

void TestShellLanguage::languagesOfAFolder()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, offered);
    QTemporaryDir dir;
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QStringList names = AppGuider::languagesInFolder(dir.path());
    names.sort();
    offered.sort();
    QCOMPARE(names, offered);
}

void TestShellLanguage::translationFiles_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("en") << AppConstants::LangEn << "/Lang/Tessmate_en.qm";
    QTest::newRow("zh") << AppConstants::LangZhCN << "/Lang/Tessmate_zh_CN.qm";
    QTest::newRow("fr") << AppConstants::LangFr << "/Lang/Tessmate_fr.qm";
    QTest::newRow("de") << AppConstants::LangDe << "/Lang/Tessmate_de.qm";
    QTest::newRow("es") << AppConstants::LangEs << "/Lang/Tessmate_es.qm";
    QTest::newRow("ru") << AppConstants::LangRu << "/Lang/Tessmate_ru.qm";
    QTest::newRow("unknown") << "Klingon" << "/Lang/Tessmate_en.qm";
}

void TestShellLanguage::translationFiles()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    QCOMPARE(AppGuider::translationFileOf(language), file);
}

void TestShellLanguage::startsInTheConfiguredLanguage()
{
    QCOMPARE(m_guider->currentLanguage(), AppConstants::LangZhCN);
    QVERIFY(m_guider->translationFile().endsWith(QStringLiteral("Tessmate_zh_CN.qm")));
    QCOMPARE(languageWord(), QStringLiteral("语言"));
    QCOMPARE(toolkitWord(), QStringLiteral("取消"));
    QStringList offered = m_guider->languageList();
    offered.sort();
    QStringList expected{AppConstants::LangEn, AppConstants::LangZhCN};
    expected.sort();
    QCOMPARE(offered, expected);
    QSettings file(m_guider->languageFilePath(), QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    QCOMPARE(file.value(AppConstants::LanguageKey).toString(), AppConstants::LangZhCN);
}

void TestShellLanguage::outsideRewritesSwitchTheTranslator()
{
    const QString path = m_guider->languageFilePath();
    const struct
    {
        QString language;
        QString word;
        QString toolkit;
        QString file;
    } changes[] = {
        {AppConstants::LangEn, QStringLiteral("Language"), QStringLiteral("Cancel"), QStringLiteral("Tessmate_en.qm")},
        {AppConstants::LangZhCN, QStringLiteral("语言"), QStringLiteral("取消"), QStringLiteral("Tessmate_zh_CN.qm")},
        {AppConstants::LangEn, QStringLiteral("Language"), QStringLiteral("Cancel"), QStringLiteral("Tessmate_en.qm")}};
    for (const auto& change : changes) {
        QVERIFY(rewriteFromOutside(path, change.language.toUtf8()));
        const QByteArray written = contents(path);
        QTRY_COMPARE_WITH_TIMEOUT(m_guider->currentLanguage(), change.language, Bound);
        QVERIFY(m_guider->translationFile().endsWith(change.file));
        QCOMPARE(languageWord(), change.word);
        // The toolkit's dialogs follow the program's language.
        QCOMPARE(toolkitWord(), change.toolkit);
        QCOMPARE(SystemConfigManager::getInstance()->getSystemConfig()->getLangType(), change.language);
        // Applied without writing the file back.
        QTest::qWait(100);
        QCOMPARE(contents(path), written);
    }
}

void TestShellLanguage::sameNameFromOutsideChangesNothing()
{
    const QString path = m_guider->languageFilePath();
    const QString before = m_guider->translationFile();
    QSignalSpy applied(m_guider, &AppGuider::signal_languageApplied);
    QVERIFY(rewriteFromOutside(path, m_guider->currentLanguage().toUtf8()));
    // A following real change shows the watch still stands, and that the same name did nothing.
    const QString other =
        m_guider->currentLanguage() == AppConstants::LangEn ? AppConstants::LangZhCN : AppConstants::LangEn;
    QVERIFY(rewriteFromOutside(path, other.toUtf8()));
    QTRY_COMPARE_WITH_TIMEOUT(m_guider->currentLanguage(), other, Bound);
    QCOMPARE(applied.count(), 1);
    QVERIFY(m_guider->translationFile() != before);
}

QTEST_MAIN(TestShellLanguage)
#include "tst_shell_language.moc"
