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

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSettings>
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

QStringList AppGuider::languagesInFolder(const QString& folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        const QString name =
            it.fileName().endsWith(QStringLiteral("zh_CN.qm")) ? AppConstants::LangZhCN : AppConstants::LangEn;
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

bool AppGuider::writeIniValue(const QString& file, const QString& key, const QString& value)
{
    // Other programs write the shared files as plain UTF-8 text.
    QString why;
    if (!SafeFile::writeSettings(
            file, [&](QSettings& settings) { settings.setValue(key, value); }, &why, "UTF-8")) {
        qCWarning(lcShell).noquote() << "AppGuider: the language was not saved:" << why;
        return false;
    }
    return true;
}

bool AppGuider::readIniValue(const QString& file, const QString& key, QString* value)
{
    // QSettings would wait for ever on a FIFO in the file's place.
    QString why;
    if (SafeFile::check(file, MaxIniBytes, &why) != SafeFile::ReadStatus::Ok) {
        if (QFileInfo::exists(file) || QFileInfo(file).isSymLink())
            qCWarning(lcShell).noquote() << "AppGuider: not read:" << why;
        if (value)
            value->clear();
        return false;
    }
    QSettings settings(file, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    const QString text = settings.value(key).toString();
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
    retranslateForm();
    return true;
}

void AppGuider::applyLanguage(const QString& language)
{
    if (!m_initialized) {
        loadLanguage(language);
        return;
    }
    if (!m_fromLanguageFile && !m_languageFilePath.isEmpty()) {
        if (!writeIniValue(m_languageFilePath, AppConstants::LanguageKey, language))
            CustomMegBox::informationMessageBox(this, tr("提示"), tr("语言设置保存失败：%1").arg(m_languageFilePath),
                                                tr("确定"));
        watchLanguageFile();
    }
    loadLanguage(language);
    m_currentLanguage = language;
    emit signal_languageApplied(language);
    retranslateUi();
    m_config->setLangType(language);
    if (!SystemConfigManager::getInstance()->saveSystemConfig())
        CustomMegBox::informationMessageBox(
            this, tr("提示"), tr("配置保存失败：%1").arg(SystemConfigManager::getInstance()->lastError()), tr("确定"));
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
    m_currentLanguage = language;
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
