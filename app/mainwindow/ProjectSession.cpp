/*
 * Writes a project into a folder as a set of XML files and reads such a folder back into a
 * ProjectDraft. Saving goes through writeProjectFolder(), which tries every part and collects the
 * errors; it also replaces the screen and device entries of the live project record. Reading goes
 * through readProjectDraft(), where a bad project record or screen stops the reading, while
 * unreadable devices, backup pairs or colours are only logged. Names found inside a project are
 * reduced to or checked as plain file names before a path is built from them. Around this stand
 * the private temporary area, the parameter file shared with the plug-in, and the merging of
 * cabinet types into the library.
 */
#include "ProjectSession.h"

#include "KRelaySharedFiles.h"
#include "MainWindowLog.h"

#include "AppConstants.h"
#include "BackupRecords.h"
#include "BackInfoConfig.h"
#include "CabinetData.h"
#include "CabinetLibraryManager.h"
#include "ColorParamConfig.h"
#include "DeviceBaseInfo.h"
#include "DeviceCabinetConfig.h"
#include "DeviceConfig.h"
#include "DirHelper.h"
#include "ProjectConfig.h"
#include "SceneConfig.h"
#include "SceneInfo.h"
#include "SceneView.h"
#include "ScreenColorParamConfig.h"
#include "ScreenScene.h"
#include "SerializeToXML.h"
#include "Serializer.h"

#include "SafeFile.h"

#include <BackInfo.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>

namespace {

// These names are the layout of a saved project. Writers and readers share them, so a changed name
// also means that folders saved under the old one are no longer found.
const QString ArchiveSuffix = QStringLiteral(".srcx");
const QString KRelayFileName = QStringLiteral("K-RelayConfigFile.xml");
const QString CabinetsFolder = QStringLiteral("Cabinets");
const QString DeviceFolder = QStringLiteral("Device");
const QString BackInfoFile = QStringLiteral("BackInfo.xml");
const QString ColourFile = QStringLiteral("colorcfg.xml");

// An XML document built in memory and written once: appending entry by
// entry would rewrite the whole file per entry.
class XmlDocument
{
public:
    explicit XmlDocument(const QString& rootName)
    {
        // The XML declaration has to be the first node of the document, so it is appended before
        // the root element.
        m_document.appendChild(m_document.createProcessingInstruction(
            QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
        m_root = m_document.createElement(rootName);
        m_document.appendChild(m_root);
    }
    // The record's properties directly under the root.
    void addProperties(const QObject* record)
    {
        m_writer.appendXml(m_document, m_root, Serializer::serializeEx(record, false, false), {}, false, true);
    }
    // The record as one element under the root, as an append through a
    // holder object writes it.
    void addRecord(const QObject* record)
    {
        QVariantMap tree;
        // The element is named after the object, or after its class if the object has no name. The
        // readers ask for their records by such names, "BackInfoConfig" for instance, so writer
        // and reader must agree on them.
        const QString key = record->objectName().isEmpty() ? QString::fromLatin1(record->metaObject()->className())
                                                           : record->objectName();
        tree.insert(key, Serializer::serializeEx(record, false, false));
        m_writer.appendXml(m_document, m_root, tree, {}, false, true);
    }
    bool write(const QString& path) const
    {
        return SafeFile::write(path, m_document.toByteArray(1));
    }

private:
    SerializeToXML m_writer;
    QDomDocument m_document;
    QDomElement m_root;
};

// A name from a project file used as a file name inside the working
// folder: only its last part, and never "." or "..".
QString plainFileName(QString path)
{
    // Backslashes count as separators on every platform, since a project may come from another
    // system: "C:\lib\P3.xml" becomes "P3.xml". A path ending in a separator leaves an empty name
    // and gives a null string, which callers must test for.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QChar(0)))
        return QString();
    return name;
}

// Accepts a name only if plainFileName() leaves it unchanged. "../a.xml" would be reduced to
// "a.xml", differs from it and is therefore refused rather than silently shortened.
bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && plainFileName(name) == name;
}

// A screen name may hold anything; in a file name the characters that
// would name another folder (and the escape itself) are written as %XX.
QString encodeForFileName(const QString& name)
{
    QString out;
    const QByteArray utf8 = name.toUtf8();
    for (const QChar c : name) {
        // The percent sign is escaped as well, otherwise a name holding "%2F" and one holding "/"
        // would give the same file name. "A/B" becomes "A%2FB" and "A%2FB" becomes "A%252FB". A
        // tab becomes "%09", padded to two digits; letters outside ASCII pass unchanged.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('%') || c.unicode() < 0x20 ||
            c == QLatin1Char(':')) {
            const QByteArray bytes = QString(c).toUtf8();
            for (const char b : bytes)
                out += QLatin1Char('%') + QString::number(quint8(b), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

// Sizes are compared first, so files of different length are never hashed. A file that cannot be
// opened counts as different, which makes freeNameFor() choose another name instead of treating
// the two as one.
bool sameFileContent(const QString& a, const QString& b)
{
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) || first.size() != second.size())
        return false;
    QCryptographicHash one(QCryptographicHash::Sha256);
    QCryptographicHash two(QCryptographicHash::Sha256);
    one.addData(&first);
    two.addData(&second);
    return one.result() == two.result();
}

// `name` in `folder`, or "<base>_<n>.<suffix>" when a different file has
// that name already.
QString freeNameFor(const QString& folder, const QString& name, const QString& source)
{
    const QFileInfo info(name);
    QString candidate = name;
    // The loop ends at a name that is free or at one whose file already has the source's content.
    // With a different "P3.xml" present the next try is "P3_2.xml", then "P3_3.xml". A caller must
    // therefore test whether the returned name exists: if it does, there is nothing to copy.
    for (int n = 2; QFileInfo::exists(folder + QLatin1Char('/') + candidate); ++n) {
        if (sameFileContent(folder + QLatin1Char('/') + candidate, source))
            break;
        candidate = info.completeBaseName() + QLatin1Char('_') + QString::number(n) +
                    (info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix());
    }
    return candidate;
}

// The records a file has directly under `root`. One nested in another
// record, where no file of the program puts one, is no entry: it is
// deleted with the record it is nested in.
template <typename T>
QList<T*> namedChildren(QObject* root, const QString& name)
{
    // The search is limited to direct children, and the objects returned still belong to the root.
    // They must not be deleted separately or used after the root is gone.
    return root->findChildren<T*>(name, Qt::FindDirectChildrenOnly);
}

// The archive's texts are the main window's: they keep its translation context.
struct ArchiveTexts
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

} // namespace

// The draft owns whatever it holds when it dies, so a reader that fails halfway can just return.
// Code that takes objects over has to clear the matching members first, or they are deleted here.
ProjectDraft::~ProjectDraft()
{
    qDeleteAll(views);
    qDeleteAll(devices);
    BackupRecords::freeRecords(backups);
    delete colours;
    delete project;
}

ProjectSession::ProjectSession(QObject* parent)
    : QObject(parent)
{
}

// ---- names and the working area ----------------------------------------------

bool ProjectSession::isUsableProjectName(const QString& name)
{
    // The name becomes both a folder and the stem of file names, so separators, the dot names and
    // a null character are refused.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return false;
    // A file name of at most 255 bytes, with ".srcx" and ".kdcfg" added.
    return name.toUtf8().size() <= 240;
}

QString ProjectSession::archiveFileName(const QString& project)
{
    return project + ArchiveSuffix;
}

// The suffix is matched without regard to case and removed once: "Wall.SRCX" gives "Wall",
// "Wall.v2.srcx" gives "Wall.v2". A file with another ending keeps its whole name.
QString ProjectSession::projectNameOfArchive(const QString& path)
{
    QString name = QFileInfo(path).fileName();
    if (name.endsWith(ArchiveSuffix, Qt::CaseInsensitive))
        name.chop(ArchiveSuffix.size());
    return name;
}

// The private root is created at the first call and reused afterwards; as a QTemporaryDir it is
// removed with its content when the session's member is destroyed. A null string means that no
// area could be made, and callers have to stop there.
QString ProjectSession::projectTempArea()
{
    if (!m_tempRoot || !m_tempRoot->isValid()) {
        QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        // The runtime folder may be undefined or not writable, in which case the cache folder
        // serves as the base.
        if (base.isEmpty() || !QFileInfo(base).isWritable())
            base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QDir().mkpath(base);
        m_tempRoot = std::make_unique<QTemporaryDir>(base + QStringLiteral("/tessmate-project-XXXXXX"));
        // The invalid object stays in the member, and the test at the top replaces it at the next
        // call, so a passing failure is not final.
        if (!m_tempRoot->isValid()) {
            qCWarning(lcMainWindow) << "no private temporary folder:" << m_tempRoot->errorString();
            return QString();
        }
    }
    const QString area = m_tempRoot->path() + QLatin1Char('/') + AppConstants::WorkFolderName;
    if (!QDir().mkpath(area))
        return QString();
    // The area is limited to its owner each time it is asked for, not only when it is first
    // created.
    QFile::setPermissions(area, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return area;
}

// Only works out the path; the project's own folder is not created here. The name is checked
// before it is joined to the area, so the result lies directly inside it.
QString ProjectSession::projectWorkFolder(const QString& project)
{
    if (!isUsableProjectName(project))
        return QString();
    const QString area = projectTempArea();
    return area.isEmpty() ? QString() : area + QLatin1Char('/') + project;
}

// Whatever an interrupted operation left there goes first.
QString ProjectSession::freshFolder(const QString& folder)
{
    if (folder.isEmpty())
        return QString();
    // If the old folder cannot be removed the call fails, because files left in it would otherwise
    // be mixed with those of the new operation.
    if (QFileInfo::exists(folder) && !DirHelper::deleteDir(folder))
        return QString();
    return QDir().mkpath(folder) ? folder : QString();
}

// The plug-in's parameter file lives in the folder the two programs share;
// a project carries a copy of it.
void ProjectSession::copyKRelayConfigIntoProject(const QString& folder)
{
    const QString shared = KRelaySharedFiles::parameterFilePath();
    const QString packed = folder + QLatin1Char('/') + KRelayFileName;
    const QFileInfo info(shared);
    // isFile() follows links, so a symbolic link needs its own test. A parameter file already in
    // the project folder is left alone and not overwritten by the shared one.
    if (shared.isEmpty() || info.isSymLink() || !info.isFile() || QFileInfo::exists(packed))
        return;
    QFile::copy(shared, packed);
}

// An opened project brings its own parameter file, or none: the file of the
// project before is not carried over.
bool ProjectSession::shareKRelayConfigOf(const QString& folder, QString* why)
{
    // Without a shared path there is nobody to hand the file to, and that counts as success.
    const QString shared = KRelaySharedFiles::parameterFilePath();
    if (shared.isEmpty())
        return true;
    const QString packed = folder + QLatin1Char('/') + KRelayFileName;
    const QFileInfo info(packed);
    if (info.isSymLink() || !info.isFile()) {
        // A project without a parameter file clears the shared one, so the plug-in does not go on
        // with the settings of the project opened before.
        QFile::remove(shared);
        return true;
    }
    QByteArray bytes;
    QString reason;
    // The read is bounded by a maximum size, and the write happens only after a complete read. If
    // either step fails, its reason goes to the log and, when the caller passed a pointer, into
    // why.
    if (SafeFile::read(packed, KRelaySharedFiles::MaxParameterFileBytes, &bytes, &reason) == SafeFile::ReadStatus::Ok
        && SafeFile::write(shared, bytes, &reason))
        return true;
    qCWarning(lcMainWindow).noquote() << "the plug-in's parameters were not handed over:" << reason;
    if (why)
        *why = reason;
    return false;
}

void ProjectSession::removeSharedKRelayConfig()
{
    const QString shared = KRelaySharedFiles::parameterFilePath();
    if (!shared.isEmpty())
        QFile::remove(shared);
}

QString ProjectSession::archiveFilter()
{
    return ArchiveTexts::tr("工程文件") + QStringLiteral(" (*.srcx)");
}

// ---- writers -------------------------------------------------------------------------

int ProjectSession::screenEntryNumber(const QString& path)
{
    const int first = path.indexOf(QLatin1Char('_'));
    if (first < 0)
        return 0;
    QString text = path.mid(first + 1);
    text = text.left(text.indexOf(QLatin1Char('.')));
    // When no further underscore follows, indexOf() returns -1 and left(-1) keeps the whole text,
    // so the cut needs no test of its own.
    text = text.left(text.indexOf(QLatin1Char('_')));
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? number : 0;
}

QString ProjectSession::screenFileName(int number, const QString& name, bool named)
{
    // The "R" behind the name keeps it apart from the numbered files: a screen named "12" is
    // stored as "SceneInfo_12R.xml", while unnamed screen 12 is "SceneInfo_12.xml".
    if (named)
        return QStringLiteral("SceneInfo_") + encodeForFileName(name) + QStringLiteral("R.xml");
    return QStringLiteral("SceneInfo_") + QString::number(number) + QStringLiteral(".xml");
}

bool ProjectSession::writeProjectFolder(const QString& folder, const SaveContents& contents, QStringList* errors)
{
    // A failed part does not stop the ones after it, so the user gets all the errors of one
    // attempt together. The backups pointer is dereferenced and must not be null; the colours may
    // be null.
    bool ok = writeProjectXml(folder, contents, errors);
    if (!saveBackInfo(folder, *contents.backups)) {
        errors->append(ArchiveTexts::tr("文件无法写入：") + BackInfoFile);
        ok = false;
    }
    if (!saveColorParams(folder, contents.colours)) {
        errors->append(ArchiveTexts::tr("文件无法写入：") + ColourFile);
        ok = false;
    }
    if (!saveDeviceConfigs(folder, contents)) {
        errors->append(ArchiveTexts::tr("文件无法写入：") + DeviceFolder);
        ok = false;
    }
    return ok;
}

bool ProjectSession::writeProjectXml(const QString& folder, const SaveContents& contents, QStringList* errors)
{
    ProjectConfig* project = contents.project;
    const QList<CabinetData*> cabinets = saveProjectCabinets(folder, *project, errors);
    const QList<SceneConfig*> screens = saveProjectScreens(folder, contents.screens, errors);

    // Only the four properties: the record's own child objects (those an
    // open created) are no part of the file.
    ProjectConfig properties;
    properties.setProject(project->getProject());
    properties.setPath(project->getPath());
    properties.setUpdateTime(project->getUpdateTime());
    properties.setisOnline(project->getisOnline());
    XmlDocument document(QStringLiteral("ProjectConfig"));
    document.addProperties(&properties);
    for (const CabinetData* cabinet : cabinets)
        document.addRecord(cabinet);
    for (const SceneConfig* screen : screens)
        document.addRecord(screen);
    // The cabinet entries were copies made for this document and end here. The screen entries live
    // on, since the project record takes them over just below.
    qDeleteAll(cabinets);

    // The record's screen entries are those of this save.
    const QList<SceneConfig*> old = project->screenEntries();
    // The new list is in place before the old entries are deleted, so the record never points to
    // deleted ones. This happens before the file is written and therefore holds even if the write
    // fails.
    project->screenEntries() = screens;
    qDeleteAll(old);

    const QString file = project->getProject() + QStringLiteral(".kdcfg");
    if (!document.write(folder + QLatin1Char('/') + file)) {
        errors->append(ArchiveTexts::tr("文件无法写入：") + file);
        return false;
    }
    return true;
}

// Copies of the entries as the project XML lists them; two types whose
// files share a name get files of their own in "Cabinets".
QList<CabinetData*> ProjectSession::saveProjectCabinets(const QString& folder, ProjectConfig& project,
                                                        QStringList* errors)
{
    QList<CabinetData*> entries;
    const QString target = folder + QLatin1Char('/') + CabinetsFolder;
    if (!QDir().mkpath(target)) {
        errors->append(ArchiveTexts::tr("文件无法写入：") + CabinetsFolder);
        return entries;
    }
    for (const CabinetData* cabinet : qAsConst(project.cabinetEntries())) {
        // A copy is edited, not the project's entry: the path may be changed below for the XML,
        // while the open project keeps pointing to its real file.
        auto* entry = new CabinetData(*cabinet);
        entries.append(entry);
        const QString source = cabinet->getFilePath();
        const QString name = plainFileName(source);
        if (name.isEmpty() || !QFileInfo(source).isFile()) {
            // A missing file does not cost the project its cabinet type. The entry is already in
            // the list and is written without a file beside it.
            qCWarning(lcMainWindow) << "cabinet type file" << source << "is missing; its entry is kept";
            continue;
        }
        const QString stored = freeNameFor(target, name, source);
        const QString copy = target + QLatin1Char('/') + stored;
        // An existing file under the chosen name has the same content, so types that share one
        // file are stored once.
        if (!QFileInfo::exists(copy) && !QFile::copy(source, copy)) {
            errors->append(ArchiveTexts::tr("箱体文件无法复制：") + source);
            continue;
        }
        // Only the last part of this path matters when the project is opened, as
        // copyCabinetFilesToLibrary() looks for that name in "Cabinets". If two types bring
        // different files called "P3.xml", the second is listed as "P3_2.xml".
        if (stored != name)
            entry->setFilePath(QFileInfo(source).path() + QLatin1Char('/') + stored);
    }
    return entries;
}

QList<SceneConfig*> ProjectSession::saveProjectScreens(const QString& folder, const QList<ScreenToSave>& screens,
                                                      QStringList* errors)
{
    QList<SceneConfig*> entries;
    QSet<int> unnamedNumbers;
    // Stays at -1 when every screen is named, and the placeholder loop then does not run at all.
    int max = -1;
    for (const ScreenToSave& screen : screens) {
        const QString file = screenFileName(screen.number, screen.scene->getScreenName(), screen.named);
        if (!screen.named) {
            max = qMax(max, screen.number);
            // The number is noted before the save is tried, so a screen that fails to save is not
            // replaced by an empty placeholder under its number.
            unnamedNumbers.insert(screen.number);
        }
        // A screen under its default title is stored without a name: the
        // title is the tab's, made again from the number when it opens.
        const QString storedName = screen.named ? screen.scene->getScreenName() : QString();
        if (!screen.scene->saveScreenXml(folder + QLatin1Char('/') + file, storedName)) {
            errors->append(ArchiveTexts::tr("屏幕无法保存：") + screen.title);
            continue;
        }
        auto* entry = new SceneConfig;
        entry->setPath(file);
        entry->setIsRemoved(false);
        entry->setIsRenamed(screen.named);
        // readDraftScreens() gives this identity back to the screen when the project is opened.
        entry->setUUID(screen.scene->getUuid().toString());
        entries.append(entry);
    }
    // Numbers no unnamed screen carries get an empty screen of their own,
    // so that the numbers of the others stay as they are.
    for (int k = 1; k <= max; ++k) {
        if (unnamedNumbers.contains(k))
            continue;
        const QString file = screenFileName(k, QString(), false);
        SceneView placeholder(static_cast<quint8>(k), QString(), 0);
        placeholder.getScreenScene()->getSceneInfo()->setScnenIndex(k);
        if (!placeholder.getScreenScene()->saveScreenXml(folder + QLatin1Char('/') + file)) {
            errors->append(ArchiveTexts::tr("文件无法写入：") + file);
            continue;
        }
        auto* entry = new SceneConfig;
        entry->setPath(file);
        // Removed and not renamed together mark a placeholder; readDraftScreens() tests for this
        // pair and opens no tab for it.
        entry->setIsRemoved(true);
        entry->setIsRenamed(false);
        entries.append(entry);
    }
    // A name without a number sorts as 0 and so comes before the numbered ones. The sort is
    // stable, so entries of equal number keep the order in which they were saved.
    std::stable_sort(entries.begin(), entries.end(), [](const SceneConfig* a, const SceneConfig* b) {
        return screenEntryNumber(a->getPath()) < screenEntryNumber(b->getPath());
    });
    return entries;
}

// The map is flattened to one record per pair, each carrying its key, from which
// readDraftBackInfo() builds the lists again. Null lists and null pairs are passed over. An empty
// map still produces a file, with only the root in it.
bool ProjectSession::saveBackInfo(const QString& folder, const QMap<QString, QList<BackInfo*>*>& backups)
{
    XmlDocument document(QStringLiteral("BackConfig"));
    for (auto it = backups.constBegin(); it != backups.constEnd(); ++it) {
        if (!it.value())
            continue;
        for (const BackInfo* pair : qAsConst(*it.value())) {
            if (!pair)
                continue;
            BackInfoConfig record;
            record.setGUID(pair->GUID);
            record.setMSTComName(pair->MSTComName);
            record.setSLVComName(pair->SLVComName);
            record.setMapKey(it.key());
            record.setMSTDevice(pair->MSTDevice);
            record.setMSTPort(pair->MSTPort);
            record.setSLVDevice(pair->SLVDevice);
            record.setSLVPort(pair->SLVPort);
            document.addRecord(&record);
        }
    }
    return document.write(folder + QLatin1Char('/') + BackInfoFile);
}

bool ProjectSession::saveColorParams(const QString& folder, const ScreenColorParamConfig* colours)
{
    // No colour record means nothing to write and is a success; no file is created in that case.
    if (!colours)
        return true;
    XmlDocument document(QStringLiteral("ScreenColorParamConfig"));
    for (const ColorParamConfig* param : colours->getColorParams()) {
        if (!param)
            continue;
        ColorParamConfig copy;
        copy.copyValuesFrom(*param);
        document.addRecord(&copy);
    }
    return document.write(folder + QLatin1Char('/') + ColourFile);
}

bool ProjectSession::saveDeviceConfigs(const QString& folder, const SaveContents& contents)
{
    ProjectConfig* project = contents.project;
    const QString target = folder + QLatin1Char('/') + DeviceFolder;
    if (!QDir().mkpath(target))
        return false;
    // The record's device entries are rebuilt from the devices being saved, and the old ones are
    // deleted. Clearing the list first keeps it from holding deleted pointers.
    const QList<DeviceConfig*> old = project->deviceEntries();
    project->deviceEntries().clear();
    qDeleteAll(old);
    bool ok = true;
    SerializeToXML writer;
    for (int n = 0; n < contents.devices.size(); ++n) {
        // The entry joins the project's list before its file is written, so the list matches the
        // saved devices even when a write fails. One failure does not keep the other devices from
        // being written.
        auto* entry = new DeviceConfig;
        *entry->getDeviceBaseInfo() = *contents.devices.at(n);
        project->deviceEntries().append(entry);
        // Numbering starts at 0 and follows the order of the devices, which readDraftDevices()
        // restores from the number in the name.
        if (!writer.saveXml(entry, target + QStringLiteral("/Device_") + QString::number(n) + QStringLiteral(".xml"),
                            {}, false, true))
            ok = false;
    }
    return ok;
}

// ---- readers ---------------------------------------------------------------------------

bool ProjectSession::readProjectDraft(const QString& folder, const QStringList& files, int maxScreens,
                                      ProjectDraft& draft)
{
    QString projectFile;
    // The first file with this ending is taken as the project record; any further one is ignored.
    for (const QString& file : files) {
        if (file.endsWith(QLatin1String(".kdcfg"))) {
            projectFile = file;
            break;
        }
    }
    if (projectFile.isEmpty()) {
        draft.error = ArchiveTexts::tr("压缩文件中没有工程记录（.kdcfg）。");
        return false;
    }
    draft.project = new ProjectConfig;
    SerializeToXML reader;
    // Lists the element names for which the reader may create objects, each with the function that
    // makes one.
    const Serializer::ObjectFactory factory{
        {QStringLiteral("CabinetData"), [] { return new CabinetData; }},
        {QStringLiteral("SceneConfig"), [] { return new SceneConfig; }},
    };
    if (!reader.loadXml(draft.project, projectFile, factory)) {
        draft.error = ArchiveTexts::tr("工程记录无法读取：") + QFileInfo(projectFile).fileName();
        return false;
    }
    // Name and folder are those of the archive, never what its author stored.
    draft.project->setProject(draft.name);
    draft.project->setPath(draft.folder);
    for (CabinetData* cabinet : namedChildren<CabinetData>(draft.project, QStringLiteral("CabinetData")))
        draft.project->cabinetEntries().append(cabinet);

    // Screens are required, so their failure ends the reading. The three readers after it return
    // nothing: a project without devices, backup pairs or colours still opens.
    if (!readDraftScreens(folder, maxScreens, draft))
        return false;
    readDraftDevices(folder, draft);
    readDraftBackInfo(folder, draft);
    readDraftColorParams(folder, draft);
    return true;
}

bool ProjectSession::readDraftScreens(const QString& folder, int maxScreens, ProjectDraft& draft)
{
    QSet<QUuid> identities;
    QStringList seen;
    // The entries are children of the draft's project and are put into its list here, not copied.
    // Each entry must pass the name check before its path is joined to the folder.
    for (SceneConfig* entry : namedChildren<SceneConfig>(draft.project, QStringLiteral("SceneConfig"))) {
        const QString file = entry->getPath();
        if (!isPlainFileName(file)) {
            draft.error = ArchiveTexts::tr("屏幕文件名无效：") + file;
            return false;
        }
        // A file listed twice is opened once; the first entry counts.
        if (seen.contains(file))
            continue;
        seen.append(file);
        draft.project->screenEntries().append(entry);
        // A placeholder only keeps a number free: it gets no tab.
        if (entry->getIsRemoved() && !entry->getIsRenamed())
            continue;
        // Tested before another view is made, so at most maxScreens views exist. Placeholders have
        // already been skipped and do not use up the limit.
        if (draft.views.size() >= maxScreens) {
            draft.error = ArchiveTexts::tr("最多只能创建256个屏幕。");
            return false;
        }
        const QString path = folder + QLatin1Char('/') + file;
        if (!QFileInfo(path).isFile()) {
            draft.error = ArchiveTexts::tr("屏幕文件不存在：") + file;
            return false;
        }
        auto* view = new SceneView(0, QString(), 0);
        // The view is handed to the draft before its file is loaded, so a failed load leaves it to
        // the draft's destructor.
        draft.views.append(view);
        ScreenScene* scene = view->getScreenScene();
        if (!scene->loadScreenXml(path)) {
            draft.error = ArchiveTexts::tr("屏幕文件无法读取：") + file + QLatin1Char('\n') + scene->lastLoadError();
            return false;
        }
        // The identity the screen was sent with, so that the hardware's
        // screens are this one; a second screen claiming it keeps its own.
        const QUuid identity(entry->getUUID());
        if (!identity.isNull() && !identities.contains(identity))
            scene->setUuid(identity);
        // Records the identity the screen really ended up with, even if that is not the entry's,
        // so a later entry cannot claim it either.
        identities.insert(scene->getUuid());
        // An unnamed screen shows, and is known by, its default title.
        const QString name = scene->getScreenName();
        const QString title =
            name.isEmpty() ? ArchiveTexts::tr("屏幕 ") + QString::number(scene->getSceneInfo()->getScnenIndex()) : name;
        // An unnamed screen of number 3 is called "屏幕 3" or its translation. Saving drops this
        // title again for screens not marked as named.
        scene->setScreenName(title);
        draft.titles.append(title);
    }
    // The entries put named screens first; the tabs follow the screens'
    // own numbers, as they were when saved.
    QList<int> order;
    for (int i = 0; i < draft.views.size(); ++i)
        order << i;
    // Positions are sorted instead of the views themselves, so that views and titles can be
    // rearranged alike and stay paired. Screen numbers 5, 1, 3 give the order 1, 2, 0.
    std::stable_sort(order.begin(), order.end(), [&draft](int a, int b) {
        return draft.views.at(a)->getScreenScene()->getSceneInfo()->getScnenIndex() <
               draft.views.at(b)->getScreenScene()->getSceneInfo()->getScnenIndex();
    });
    QList<SceneView*> views;
    QStringList titles;
    for (int i : qAsConst(order)) {
        views << draft.views.at(i);
        titles << draft.titles.at(i);
    }
    draft.views = views;
    draft.titles = titles;
    return true;
}

// "Device_<n>.xml" in the order of n: Device_10 comes after Device_9.
void ProjectSession::readDraftDevices(const QString& folder, ProjectDraft& draft)
{
    QDir dir(folder + QLatin1Char('/') + DeviceFolder);
    if (!dir.exists())
        return;
    // One to six digits fit an int, so the conversion cannot overflow. Files with other names are
    // ignored.
    static const QRegularExpression pattern(QStringLiteral("^Device_(\\d{1,6})\\.xml$"));
    QMap<int, QString> byNumber;
    const QStringList names = dir.entryList(QDir::Files);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        // The map iterates by ascending number, which gives the device order. Two names with the
        // same number, such as Device_01 and Device_1, share one place, and the one inserted later
        // stays.
        if (match.hasMatch())
            byNumber.insert(match.captured(1).toInt(), dir.filePath(name));
    }
    const Serializer::ObjectFactory factory{
        {QStringLiteral("DeviceConfig"), [] { return new DeviceConfig; }},
        {QStringLiteral("DeviceBaseInfo"), [] { return new DeviceBaseInfo; }},
        {QStringLiteral("DeviceCabinetConfig"), [] { return new DeviceCabinetConfig; }},
    };
    SerializeToXML reader;
    for (const QString& path : qAsConst(byNumber)) {
        auto* entry = new DeviceConfig(draft.project);
        draft.project->deviceEntries().append(entry);
        if (!reader.loadXml(entry, path, factory)) {
            qCWarning(lcMainWindow) << "device file" << path << "does not parse; left out";
            continue;
        }
        const QList<DeviceBaseInfo*> loaded = namedChildren<DeviceBaseInfo>(entry, QStringLiteral("DeviceBaseInfo"));
        if (loaded.isEmpty())
            continue;
        // The draft gets its own copy because the loaded object belongs to the entry, and the
        // draft deletes its devices separately from the project. Only the first DeviceBaseInfo of
        // a file is used.
        draft.devices.append(new DeviceBaseInfo(*loaded.first()));
    }
}

void ProjectSession::readDraftBackInfo(const QString& folder, ProjectDraft& draft)
{
    const QString path = folder + QLatin1Char('/') + BackInfoFile;
    if (!QFileInfo(path).isFile())
        return;
    // The loaded records hang on this local root and die with it at the end of the method, so
    // their values are moved into BackInfo objects of the draft.
    QObject root;
    SerializeToXML reader;
    const Serializer::ObjectFactory factory{{QStringLiteral("BackInfoConfig"), [] { return new BackInfoConfig; }}};
    if (!reader.loadXml(&root, path, factory)) {
        qCWarning(lcMainWindow) << "backup file" << path << "does not parse; no backup pairs";
        return;
    }
    // The bytes were written as signed values: their low eight bits count.
    const auto byte = [](int value) { return static_cast<qint8>(static_cast<quint8>(value & 0xFF)); };
    for (BackInfoConfig* record : namedChildren<BackInfoConfig>(&root, QStringLiteral("BackInfoConfig"))) {
        auto* pair = new BackInfo;
        pair->GUID = record->getGUID();
        pair->MSTComName = record->getMSTComName();
        pair->MSTDevice = byte(record->getMSTDevice());
        pair->MSTPort = byte(record->getMSTPort());
        pair->SLVComName = record->getSLVComName();
        pair->SLVDevice = byte(record->getSLVDevice());
        pair->SLVPort = byte(record->getSLVPort());
        // The map's operator[] inserts a null pointer for a new key. The reference lets the list
        // created below go straight into the map.
        QList<BackInfo*>*& list = draft.backups[record->getMapKey()];
        if (!list)
            list = new QList<BackInfo*>;
        list->append(pair);
    }
}

void ProjectSession::readDraftColorParams(const QString& folder, ProjectDraft& draft)
{
    // The colour record is made before the file is looked for, so after a successful read the
    // draft has one in any case, empty if the file is absent or unreadable.
    draft.colours = new ScreenColorParamConfig;
    const QString path = folder + QLatin1Char('/') + ColourFile;
    if (!QFileInfo(path).isFile())
        return;
    ScreenColorParamConfig loaded;
    SerializeToXML reader;
    const Serializer::ObjectFactory factory{
        {QStringLiteral("ScreenColorParamConfig"), [] { return new ScreenColorParamConfig; }},
        {QStringLiteral("ColorParamConfig"), [] { return new ColorParamConfig; }},
    };
    if (!reader.loadXml(&loaded, path, factory)) {
        qCWarning(lcMainWindow) << "colour file" << path << "does not parse; no colour settings";
        return;
    }
    for (ColorParamConfig* param : namedChildren<ColorParamConfig>(&loaded, QStringLiteral("ColorParamConfig"))) {
        // The loaded parameters belong to the local record and vanish with it, so each one is
        // copied for the draft.
        auto* copy = new ColorParamConfig;
        copy->copyValuesFrom(*param);
        draft.colours->addColorParam(copy);
    }
}

// Types the library lacks (same UUID, name and maker) join it, with their
// files from the archive's "Cabinets" folder; a file of the same name but
// other content already in the library is kept, the new one gets a name of
// its own. The project's entries then point to the library's files. A type
// whose maker and name the library holds already is that library type when
// its size is the same (the project takes its identity); of another size it
// stays the project's own, with its file beside the library's.
void ProjectSession::copyCabinetFilesToLibrary(const QString& folder, const QList<CabinetData*>& cabinets)
{
    CabinetLibraryManager* library = CabinetLibraryManager::getInstance();
    if (!library || cabinets.isEmpty())
        return;
    QString source = folder + QLatin1Char('/') + CabinetsFolder;
    const QStringList dirs = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& dir : dirs) {
        // The folder is found whatever the case of its letters, which matters on file systems
        // where "cabinets" and "Cabinets" are two different names.
        if (dir.compare(CabinetsFolder, Qt::CaseInsensitive) == 0)
            source = folder + QLatin1Char('/') + dir;
    }
    // Searches the library anew at each call. That is needed because the last loop below must also
    // find the types added in between.
    const auto findInLibrary = [library](const CabinetData* cabinet) -> CabinetData* {
        const QList<CabinetData*> known = library->getCabinetList();
        for (CabinetData* entry : known) {
            if (entry->getUUID() == cabinet->getUUID() && entry->getCabinet() == cabinet->getCabinet() &&
                entry->getFactory() == cabinet->getFactory())
                return entry;
        }
        return nullptr;
    };
    const auto sameType = [library](const CabinetData* cabinet) -> CabinetData* {
        const QList<CabinetData*> known = library->getCabinetList();
        for (CabinetData* entry : known) {
            if (entry->getCabinet() == cabinet->getCabinet() && entry->getFactory() == cabinet->getFactory() &&
                entry->getWidth() == cabinet->getWidth() && entry->getheight() == cabinet->getheight())
                return entry;
        }
        return nullptr;
    };
    const QString libraryPath = library->getLibraryPath();
    QDir().mkpath(libraryPath);
    // The library folder's path of the project's file of a type.
    const auto copyIn = [&source, &libraryPath](const CabinetData* cabinet) -> QString {
        const QString name = plainFileName(cabinet->getFilePath());
        if (name.isEmpty())
            return QString();
        const QString from = source + QLatin1Char('/') + name;
        // The library may hold another file of this name, and then the new one is given a numbered
        // name. If the archive has no such file, nothing is copied and the plain name is used for
        // the path.
        const QString stored = QFileInfo(from).isFile() ? freeNameFor(libraryPath, name, from) : name;
        // No separator is put in between, so the library path has to end with one.
        const QString destination = libraryPath + stored;
        if (QFileInfo(from).isFile() && !QFileInfo::exists(destination))
            QFile::copy(from, destination);
        return destination;
    };
    QList<CabinetData*> added;
    QHash<const CabinetData*, QString> ownFiles;
    // Maker and name of the types this call is about to add. The library does not know them until
    // appendCabinets() runs, so a second type of the same maker and name is recognised by this
    // set.
    QSet<QPair<QString, QString>> adding;
    for (const CabinetData* cabinet : cabinets) {
        if (findInLibrary(cabinet) || sameType(cabinet))
            continue;
        const QPair<QString, QString> identity(cabinet->getFactory(), cabinet->getCabinet());
        // For two new types of one maker and name, 500 wide and 1000 wide, the first is added to
        // the library. The second comes here, is copied in as a file only, and stays a type of the
        // project.
        if (library->hasCabinet(identity.first, identity.second) || adding.contains(identity)) {
            qCWarning(lcMainWindow).noquote()
                << "cabinet type" << cabinet->getFactory() << cabinet->getCabinet()
                << "of the project has another size than the library's type of that name; kept with the project";
            ownFiles.insert(cabinet, copyIn(cabinet));
            continue;
        }
        adding.insert(identity);
        auto* copy = new CabinetData(*cabinet);
        added.append(copy);
        const QString destination = copyIn(cabinet);
        if (!destination.isEmpty())
            copy->setFilePath(destination);
    }
    if (!added.isEmpty())
        library->appendCabinets(added);
    qDeleteAll(added);
    // This pass runs after the adding, so new types are found in the library like old ones. The
    // order of the tests matters: an exact match wins, then one of the same size, and the
    // project's own file is used only when neither exists.
    for (CabinetData* cabinet : cabinets) {
        if (const CabinetData* known = findInLibrary(cabinet)) {
            cabinet->setFilePath(known->getFilePath());
        } else if (const CabinetData* same = sameType(cabinet)) {
            // With the library's UUID taken over, the type now matches exactly and will be found
            // by the first test next time.
            cabinet->setUUID(same->getUUID());
            cabinet->setFilePath(same->getFilePath());
        } else if (!ownFiles.value(cabinet).isEmpty()) {
            cabinet->setFilePath(ownFiles.value(cabinet));
        }
    }
}

