// The start window's language switch: the one translator of the program,
// the language dialog and the shared "Language.ini".
#include "AppGuider.h"
#include "KRelaySharedFiles.h"

#include "AppConstants.h"
#include "CustomMegBox.h"
#include "LanguageSelectedDialog.h"
#include "ModalSeam.h"
#include "ProgramFolder.h"
#include "ShellLog.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"

#include "SafeFile.h"
#include "ShownNumbers.h"
#include "StoredSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

QString AppGuider::translationFileOf(const QString& language)
{
    if (language == AppConstants::LangZhCN)
        return QStringLiteral("/Lang/Tessmate_zh_CN.qm");
    if (language == AppConstants::LangFr)
        return QStringLiteral("/Lang/Tessmate_fr.qm");
    if (language == AppConstants::LangDe)
        return QStringLiteral("/Lang/Tessmate_de.qm");
    if (language == AppConstants::LangEs)
        return QStringLiteral("/Lang/Tessmate_es.qm");
    if (language == AppConstants::LangRu)
        return QStringLiteral("/Lang/Tessmate_ru.qm");
    return QStringLiteral("/Lang/Tessmate_en.qm");
}

QString AppGuider::toolkitTranslationFileOf(const QString& programFolder, const QString& language)
{
    // "/Lang/Tessmate_fr.qm" -> "qtbase_fr.qm": the toolkit's own texts (file
    // dialogs, standard buttons) in the same language, laid beside the
    // program's, else from the toolkit's own folder.
    QString suffix = translationFileOf(language).section(QLatin1Char('/'), -1);
    suffix = suffix.mid(suffix.indexOf(QLatin1Char('_')));
    const QString name = QStringLiteral("qtbase") + suffix;
    const QString beside = programFolder + QStringLiteral("/Lang/") + name;
    if (QFileInfo(beside).isFile())
        return beside;
    const QString shipped = QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QLatin1Char('/') + name;
    return QFileInfo(shipped).isFile() ? shipped : QString();
}

QLocale AppGuider::localeOf(const QString& language)
{
    // Dates and numbers follow the texts: the same choice as the translation file.
    const QString file = translationFileOf(language);
    const QString code = file.mid(file.indexOf(QLatin1Char('_')) + 1).chopped(3);
    return QLocale(code);
}

QStringList AppGuider::languagesInFolder(const QString& folder)
{
    // Each shipped translation of the program under its own name, in the
    // order of the shared table; other files (the toolkit's own, stray ones)
    // offer nothing.
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        QString name = it.fileName();
        while (name.startsWith(QLatin1Char('.')))
            name.remove(0, 1);
        files.append(name);
    }
    QStringList names;
    for (const QString& language : AppConstants::languageNames()) {
        if (files.contains(translationFileOf(language).section(QLatin1Char('/'), -1)))
            names.append(language);
    }
    return names;
}

bool AppGuider::writeIniValue(const QString& file, const QString& key, const QString& value)
{
    QString why;
    if (!StoredSettings::write(StoredSettings::declared(key), value, &why, file)) {
        qCWarning(lcShell).noquote() << "AppGuider: the language was not saved:" << why;
        return false;
    }
    return true;
}

bool AppGuider::readIniValue(const QString& file, const QString& key, QString* value)
{
    QString why;
    const QString text = StoredSettings::text(StoredSettings::declared(key), file, &why);
    if (!why.isEmpty())
        qCWarning(lcShell).noquote() << "AppGuider: not read:" << why;
    if (value)
        *value = text;
    return !text.isEmpty();
}

void AppGuider::collectLanguages()
{
    const QString folder = ProgramFolder::path() + QStringLiteral("/Lang");
    qCDebug(lcShell) << "path=" << folder;
    m_languageList = languagesInFolder(folder);
    if (m_languageDialog)
        m_languageDialog->setLanguageList(m_languageList);
}

void AppGuider::setupLanguageFile()
{
    // The folder the plug-in shares with this program.
    m_languageFilePath = KRelaySharedFiles::languageIniPath();
    const QString folder = QFileInfo(m_languageFilePath).path();
    QString native = folder;
    if (!native.endsWith(QLatin1Char('/')))
        native += QLatin1Char('/');
    native = QDir::toNativeSeparators(native);
    if (!QDir().mkpath(native)) {
        qCWarning(lcShell) << "创建目录失败请检查!" << native;
    } else if (!QFileInfo::exists(m_languageFilePath)) {
        if (!SafeFile::write(m_languageFilePath, QByteArray()))
            qCWarning(lcShell, "AppGuider: %s could not be created", qPrintable(m_languageFilePath));
    }
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &AppGuider::slot_langFileChanged, Qt::UniqueConnection);
    watchLanguageFile();
}

void AppGuider::watchLanguageFile()
{
    // A rewrite that replaces the file (write aside, rename over) drops it
    // from the watcher: add the path again whenever it is not watched.
    if (m_languageFilePath.isEmpty() || !QFileInfo::exists(m_languageFilePath))
        return;
    if (!m_watcher->files().contains(m_languageFilePath))
        m_watcher->addPath(m_languageFilePath);
}

bool AppGuider::loadLanguage(const QString& language)
{
    const QString file = ProgramFolder::path() + translationFileOf(language);
    if (!QFileInfo::exists(file))
        return false;
    if (file == m_translationFile) {
        // Already installed (the start installs it before its first box).
        retranslateForm();
        return true;
    }
    // A fresh translator: an installed one must not be reloaded, since other
    // threads (the link's workers) translate through it at any time.
    auto* translator = new QTranslator(this);
    if (!translator->load(file)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
    m_translator = translator;
    m_translationFile = file;
    // The toolkit's dialogs write dates in the default locale's way.
    ShownNumbers::setLanguageLocale(localeOf(language));
    loadToolkitLanguage(language);
    retranslateForm();
    return true;
}

void AppGuider::loadToolkitLanguage(const QString& language)
{
    if (m_toolkitTranslator) {
        QCoreApplication::removeTranslator(m_toolkitTranslator);
        delete m_toolkitTranslator;
        m_toolkitTranslator = nullptr;
    }
    const QString file = toolkitTranslationFileOf(ProgramFolder::path(), language);
    if (file.isEmpty())
        return;
    auto* translator = new QTranslator(this);
    if (!translator->load(file)) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    m_toolkitTranslator = translator;
}

void AppGuider::applyLanguage(const QString& language)
{
    if (!m_initialized) {
        loadLanguage(language);
        return;
    }
    // A choice the user makes now (not the start's stored language, not a
    // change another program already stored) is applied only once it is
    // stored: else the window would show a language the next start forgets.
    const bool choice = !m_fromLanguageFile && !m_currentLanguage.isEmpty();
    const QString previous = m_currentLanguage;
    if (!m_fromLanguageFile && !m_languageFilePath.isEmpty()) {
        const bool written = writeIniValue(m_languageFilePath, AppConstants::LanguageKey, language);
        watchLanguageFile();
        if (!written) {
            CustomMegBox::informationMessageBox(this, tr("提示"), tr("语言设置保存失败：%1").arg(m_languageFilePath),
                                                tr("确定"));
            if (choice) {
                keepLanguage(previous);
                return;
            }
        }
    }
    if (choice) {
        // Set before the configuration is written: the file's own change
        // notice then finds the name in force.
        m_currentLanguage = language;
        m_config->setLangType(language);
        if (!SystemConfigManager::getInstance()->saveSystemConfig()) {
            CustomMegBox::informationMessageBox(
                this, tr("提示"), tr("配置保存失败：%1").arg(SystemConfigManager::getInstance()->lastError()),
                tr("确定"));
            // The shared file goes back to the language still in force.
            if (!m_languageFilePath.isEmpty())
                writeIniValue(m_languageFilePath, AppConstants::LanguageKey, previous);
            keepLanguage(previous);
            return;
        }
    }
    loadLanguage(language);
    m_currentLanguage = language;
    emit signal_languageApplied(language);
    retranslateUi();
    if (choice)
        return;
    m_config->setLangType(language);
    if (!SystemConfigManager::getInstance()->saveSystemConfig())
        CustomMegBox::informationMessageBox(
            this, tr("提示"), tr("配置保存失败：%1").arg(SystemConfigManager::getInstance()->lastError()), tr("确定"));
}

void AppGuider::keepLanguage(const QString& language)
{
    m_currentLanguage = language;
    m_config->setLangType(language);
    // The main window's choice shows the language in force again.
    emit signal_languageApplied(language);
}

void AppGuider::slot_languageClicked()
{
    if (!m_languageDialog) {
        m_languageDialog = new LanguageSelectedDialog(nullptr);
        m_languageDialog->setLanguageList(m_languageList);
    }
    m_languageDialog->selectLanguage(m_config->getLangType());
    if (ModalSeam::exec(m_languageDialog) != QDialog::Accepted)
        return;
    const QString chosen = m_languageDialog->currentLanguageText();
    m_config->setLangType(chosen);
    emit m_config->signal_languageChanged(m_config, chosen);
}

void AppGuider::slot_languageChanged(void* /*sender*/, QString language)
{
    // The name becomes the current one once it is stored (applyLanguage).
    applyLanguage(language);
}

void AppGuider::slot_langFileChanged(QString /*path*/)
{
    watchLanguageFile();
    QString language;
    if (!readIniValue(m_languageFilePath, AppConstants::LanguageKey, &language))
        return;
    if (language == m_currentLanguage)
        return;
    m_fromLanguageFile = true;
    applyLanguage(language);
    m_fromLanguageFile = false;
}
