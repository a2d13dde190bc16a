#include "SystemConfigManager.h"

#include "CopyRightInfo.h"
#include "PrestorePicture.h"
#include "ProgramFolder.h"
#include "ProjectInfo.h"
#include "SerializeToXML.h"
#include "FoundationLog.h"
#include "SystemConfig.h"

#include "SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace {

// Used for the check on load and for the root on write; if the two differed, a saved file would be
// rejected at the next start.
const QString rootName = QStringLiteral("SystemConfig");

// Maps class names to makers of parentless objects. What loading attaches to the settings through
// them is deleted again at the end of loadSystemConfig().
Serializer::ObjectFactory configFactory()
{
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("SystemConfig"), [] { return new SystemConfig; });
    factory.insert(QStringLiteral("ProjectInfo"), [] { return new ProjectInfo; });
    factory.insert(QStringLiteral("PrestorePicture"), [] { return new PrestorePicture; });
    return factory;
}

} // namespace

SystemConfigManager* SystemConfigManager::s_instance = nullptr;

SystemConfigManager* SystemConfigManager::getInstance()
{
    if (!s_instance)
        s_instance = new SystemConfigManager;
    return s_instance;
}

SystemConfigManager::~SystemConfigManager()
{
    delete m_systemConfig;
    delete m_copyRightInfo;
}

// Pointers from getInstance() and the records behind them are invalid afterwards. A later
// getInstance() builds a new manager that has no settings until they are loaded.
void SystemConfigManager::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

bool SystemConfigManager::ensureFolder(const QString& folder)
{
    // QDir takes an empty path as the current directory, which exists, so without this test the
    // settings would end up wherever the program was started.
    if (folder.isEmpty())
        return false;
    if (QDir(folder).exists())
        return true;
    qCDebug(lcFoundation) << "LoadFromFile::path = " << folder;
    return QDir().mkpath(folder) && QDir(folder).exists();
}

// Only logs the outcome and reports nothing to the caller: a broken settings file does not stop
// loading.
void SystemConfigManager::setAside(const QString& file, const QString& why)
{
    QString failed;
    const QString aside = SafeFile::setAside(file, &failed);
    if (!aside.isEmpty())
        qCWarning(lcFoundation).noquote() << "settings file" << file << "cannot be read (" << why << "); kept as"
                                          << aside << "and the settings start from the defaults";
    else
        qCWarning(lcFoundation).noquote() << "settings file" << file << "cannot be read (" << why
                                          << ") nor moved aside (" << failed << "); it is left in place";
}

// Guards a write: true means `path` may be written, false that an unreadable file is still there
// and *why holds the text for the user. `why` must not be null.
bool SystemConfigManager::keepUnread(const QString& path, QString* why)
{
    QString reason;
    // Compared as text, so loading and saving must form the path from the same folder and name.
    const bool unreadAtLoad = path == m_unreadPath;
    // exists() follows links and is false for a dangling one, hence the second test. With nothing
    // at the path there is nothing to keep, and the note from loading is dropped.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        if (unreadAtLoad) {
            m_unreadPath.clear();
            m_unreadReason.clear();
        }
        return true;
    }
    // A file that failed at load is moved aside without another try: even if it could be read by
    // now, its contents never reached the settings in memory. Other paths are probed, and only an
    // unreadable file needs keeping.
    if (unreadAtLoad)
        reason = m_unreadReason;
    else if (SafeFile::read(path, MaxConfigBytes, nullptr, &reason) != SafeFile::ReadStatus::Unreadable)
        return true;
    QString failed;
    const QString aside = SafeFile::setAside(path, &failed);
    if (aside.isEmpty()) {
        // Whatever the settings hold now, the file may hold more.
        *why = QCoreApplication::translate("SystemConfigManager", "%1 无法读取（%2），也无法移到一旁（%3）；设置未保存")
                   .arg(QDir::toNativeSeparators(path), reason, failed);
        return false;
    }
    qCWarning(lcFoundation).noquote() << "settings file" << path << "could not be read (" << reason << "); kept as"
                                      << aside << "before the settings are written";
    if (unreadAtLoad) {
        m_unreadPath.clear();
        m_unreadReason.clear();
    }
    return true;
}

// Hands out the load failure once; a second call returns an empty path. It clears only the pair
// meant for telling the user, so the pair that guards the next write stays in force.
QString SystemConfigManager::takeUnreadAtLoad(QString* why)
{
    const QString path = m_untoldPath;
    if (why)
        *why = m_untoldReason;
    m_untoldPath.clear();
    m_untoldReason.clear();
    return path;
}

// True means the settings are usable, not that a file was read: a missing, broken or unreadable
// file also gives true. Only a folder that cannot be made gives false, and then the remembered
// name and folder stay unchanged.
bool SystemConfigManager::loadSystemConfig(const QString& fileName, const QString& folder)
{
    if (!m_systemConfig)
        m_systemConfig = new SystemConfig;
    if (!ensureFolder(folder))
        return false;

    const QString path = QDir(folder).filePath(fileName);
    QByteArray bytes;
    QString why;
    const SafeFile::ReadStatus read = SafeFile::read(path, MaxConfigBytes, &bytes, &why);
    // This attempt replaces the earlier verdict on the same file; a new failure sets the note
    // again below.
    if (path == m_unreadPath) {
        m_unreadPath.clear();
        m_unreadReason.clear();
    }
    if (read != SafeFile::ReadStatus::Missing) {
        if (read == SafeFile::ReadStatus::Ok) {
            QDomDocument document;
            QString error;
            int line = 0;
            // Parsed here only as a test, so that a broken document or a foreign root is found
            // before loadXml() changes the settings. A root named "Other" gives the reason "root
            // element Other".
            if (!document.setContent(bytes, &error, &line))
                why = QStringLiteral("line %1: %2").arg(line).arg(error);
            else if (document.documentElement().tagName() != rootName)
                why = QStringLiteral("root element %1").arg(document.documentElement().tagName());
        }
        if (!why.isEmpty()) {
            // An unreadable (not a broken) file stays where it is, since
            // the fault may pass; it is set aside before any write.
            if (read == SafeFile::ReadStatus::Unreadable) {
                qCWarning(lcFoundation).noquote() << "settings file" << path << "cannot be opened:" << why;
                m_unreadPath = path;
                m_unreadReason = why;
                m_untoldPath = path;
                m_untoldReason = why;
            } else {
                setAside(path, why);
            }
        } else {
            SerializeToXML xml;
            xml.loadXml(m_systemConfig, bytes, configFactory());
        }
    }

    // The records the file has directly under the root: the first entry of
    // a path wins; entries older than the limit, or without a time, are
    // dropped.
    const QList<ProjectInfo*> entries =
        m_systemConfig->findChildren<ProjectInfo*>(QStringLiteral("ProjectInfo"), Qt::FindDirectChildrenOnly);
    const QDateTime now = QDateTime::currentDateTime();
    QMap<QString, QDateTime> recent;
    // findChildren() keeps the order in which the children were added. An entry that is dropped
    // leaves its path free, so a later valid entry of the same path can still be taken.
    for (const ProjectInfo* entry : entries) {
        if (recent.contains(entry->getProjectPath()))
            continue;
        // daysTo() counts calendar days: an entry exactly RecentProjectDays old is kept, and a
        // time in the future gives a negative count and is kept as well.
        if (entry->getUpdateTime().isValid() && entry->getUpdateTime().daysTo(now) <= RecentProjectDays)
            recent.insert(entry->getProjectPath(), entry->getUpdateTime());
    }
    m_systemConfig->setRecentProjects(recent);

    PrestorePicture* own = m_systemConfig->getPrestorePicture();
    const QList<PrestorePicture*> pictures =
        m_systemConfig->findChildren<PrestorePicture*>(QStringLiteral("PrestorePicture"), Qt::FindDirectChildrenOnly);
    // If there are several picture records, the last one copied wins. The copying must come before
    // the clean-up below, which deletes them.
    for (const PrestorePicture* picture : pictures) {
        if (picture != own)
            own->copyFrom(*picture);
    }
    // The settings keep their own picture record and nothing the file
    // nested anywhere: each loaded object goes once, with what it holds.
    const QObjectList loaded = m_systemConfig->children() + own->children();
    // `loaded` is a separate list, so the deletes, which remove objects from their parents, do not
    // disturb the loop.
    for (QObject* object : loaded) {
        if (object != own)
            delete object;
    }

    // Remembered even when there was no usable file, so that saveSystemConfig() can create one
    // there.
    m_configName = fileName;
    m_configPath = folder;
    return true;
}

bool SystemConfigManager::writeSystemConfig(const QString& fileName, const QString& folder)
{
    if (!m_systemConfig) {
        qCWarning(lcFoundation) << "writeSystemConfig: no settings loaded; nothing written";
        return false;
    }
    if (fileName.isEmpty() || !ensureFolder(folder)) {
        qCWarning(lcFoundation).noquote() << "writeSystemConfig: no folder" << folder << "for" << fileName;
        return false;
    }

    // The copy has the picture record as its only child, so no other object attached to the live
    // settings can reach the file.
    SystemConfig fresh;
    fresh.copyFrom(*m_systemConfig);

    // The record first, then one ProjectInfo per recent project in path
    // order, appended at the end of the root, written in one go.
    SerializeToXML xml;
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = document.createElement(rootName);
    document.appendChild(root);
    xml.appendXml(document, root, Serializer::serializeEx(&fresh, false, false), {}, false, true);
    const QMap<QString, QDateTime> recent = fresh.recentProjects();
    for (auto entry = recent.constBegin(); entry != recent.constEnd(); ++entry) {
        // Each project gets a holder of its own with one child, so each pass appends just that
        // record; the holder deletes it at the end of the pass.
        QObject holder;
        ProjectInfo* info = new ProjectInfo(&holder);
        info->setProjectPath(entry.key());
        info->setUpdateTime(entry.value());
        xml.appendXml(document, root, Serializer::serializeEx(&holder, false, false), {}, false, true);
    }

    const QString path = QDir(folder).filePath(fileName);
    QString why;
    // The order matters: if the unreadable file cannot be moved aside, the write is not tried.
    // Either step leaves its reason in `why`.
    if (!keepUnread(path, &why) || !SafeFile::write(path, document.toByteArray(1), &why)) {
        qCWarning(lcFoundation).noquote() << "settings not written:" << why;
        m_lastError = why;
        return false;
    }
    m_lastError.clear();
    return true;
}

bool SystemConfigManager::saveSystemConfig()
{
    qCDebug(lcFoundation) << "m_configName == " << m_configName;
    qCDebug(lcFoundation) << "m_configPath = " << m_configPath;
    // Both are set only by a load that got as far as its end.
    if (m_configName.isEmpty() || m_configPath.isEmpty()) {
        qCWarning(lcFoundation) << "saveSystemConfig: the settings were never loaded; nothing written";
        // Nothing was lost: no failure for the user to hear.
        m_lastError.clear();
        return false;
    }
    return writeSystemConfig(m_configName, m_configPath);
}

bool SystemConfigManager::loadCopyRightInfo()
{
    return loadCopyRightInfo(ProgramFolder::filePath(QStringLiteral("Resource")));
}

// Loads the first matching file and ignores the rest. True means that such a file was found; the
// result of loadXml() is not looked at. Without one the record still exists, with the values of
// its constructor.
bool SystemConfigManager::loadCopyRightInfo(const QString& resourceFolder)
{
    if (!m_copyRightInfo)
        m_copyRightInfo = new CopyRightInfo;
    // Sorted by name without regard to case, which decides the file: of "b.xml" and "A.xml" the
    // second is loaded.
    const QStringList entries = QDir(resourceFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot,
                                                               QDir::Name | QDir::IgnoreCase);
    for (const QString& entry : entries) {
        // The ending is compared with case, so "A.XML" is passed over.
        if (!entry.endsWith(QLatin1String(".xml")))
            continue;
        Serializer::ObjectFactory factory;
        factory.insert(QStringLiteral("CopyRightInfo"), [] { return new CopyRightInfo; });
        SerializeToXML xml;
        xml.loadXml(m_copyRightInfo, resourceFolder + QLatin1Char('/') + entry, factory);
        return true;
    }
    return false;
}
