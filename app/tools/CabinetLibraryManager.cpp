#include "CabinetLibraryManager.h"

#include "AppConstants.h"
#include "CabinetData.h"
#include "CabinetsManageToFile.h"
#include "DirHelper.h"
#include "FileAccess.h"
#include "ObjectCreators.h"
#include "ParseHalv.h"
#include "ProgramFolder.h"
#include "SerializeToXML.h"
#include "StoredSettings.h"
#include "ToolsLog.h"

#include "ProjectArchive.h"

#include "SafeFile.h"

#include <JlCompress.h>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSize>
#include <QStandardPaths>
#include <QUuid>

#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString builtInFolder = QStringLiteral("/rcfgxFile");
const QString quenlite = QStringLiteral("Quenlite");

// A description is a few hundred bytes; anything near this is no description.
constexpr qint64 MaxDescriptionBytes = 1024 * 1024;

// The first entry ending in ".xml" of a type file's bytes, read in memory:
// the import of the delivered types then writes no working folder per type.
// Names that would leave a folder refuse the whole file, as unpacking does.
bool readArchivedDescription(const QByteArray& typeBytes, QString* name, QByteArray* bytes)
{
    QBuffer source;
    source.setData(typeBytes);
    QuaZip zip(&source);
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    bool found = false;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return false;
        const QString entry = info.name;
        if (entry.startsWith(QLatin1Char('/')) || entry.contains(QLatin1Char('\\'))
            || entry.split(QLatin1Char('/')).contains(QStringLiteral("..")))
            return false;
        if (found || !entry.endsWith(QLatin1String(".xml")))
            continue;
        if (qint64(info.uncompressedSize) > MaxDescriptionBytes)
            return false;
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        *bytes = file.read(MaxDescriptionBytes + 1);
        file.close();
        if (bytes->size() > MaxDescriptionBytes || file.getZipError() != UNZ_OK)
            return false;
        *name = entry;
        found = true;
    }
    return found && zip.getZipError() == UNZ_OK;
}

// The library's copy of a delivered type is a cache of the program folder's
// file: it is written in place with no sync of its own (the index, written
// last, is the one durable write), and each start re-makes a copy a crash
// left short, empty or missing from the delivered bytes. O_EXCL: an entry
// of that name (a link, a FIFO) is never written through.
bool writeCachedCopy(const QString& path, const QByteArray& bytes, QString* why)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *why = n < 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("nothing written");
            ::close(fd);
            ::unlink(name.constData());
            return false;
        }
        done += n;
    }
    if (::close(fd) != 0) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(name.constData());
        return false;
    }
    return true;
}

// A copy whose size is the delivered file's is whole (a crash loses a
// file's tail or all of it, never keeps its size with less); one of another
// size is kept only when it still reads as a type file (the user's own edit
// saved under the name).
bool copyIsSound(const QString& path, const QByteArray& deliveredBytes, bool* present)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat entry;
    *present = ::lstat(name.constData(), &entry) == 0;
    if (!*present)
        return false;
    // A link that names nothing is no copy (and is never written through).
    if (S_ISLNK(entry.st_mode) && ::stat(name.constData(), &entry) != 0) {
        *present = false;
        return false;
    }
    if (!S_ISREG(entry.st_mode))
        return true; // not ours to replace; the reader refuses it where it is used
    if (qint64(entry.st_size) == deliveredBytes.size())
        return true;
    QByteArray bytes;
    QString description;
    QByteArray text;
    return SafeFile::read(path, ProjectArchive::MaxTotalBytes, &bytes) == SafeFile::ReadStatus::Ok
           && readArchivedDescription(bytes, &description, &text);
}

// Width and Height of a description's first element; -1 where missing.
QSize describedSize(const QDomDocument& document)
{
    const QDomElement root = document.documentElement();
    auto value = [&root](const char* key) {
        bool ok = false;
        const int read = root.firstChildElement(QLatin1String(key)).text().trimmed().toInt(&ok);
        return ok ? read : -1;
    };
    return QSize(value("Width"), value("Height"));
}

// Physical values a delivered description may give beside its pixel size.
void readPhysicalValues(const QDomDocument& document, CabinetData* data)
{
    const QDomElement root = document.documentElement();
    auto number = [&root](const char* name, float* value) {
        bool ok = false;
        const float read = root.firstChildElement(QLatin1String(name)).text().toFloat(&ok);
        if (ok && std::isfinite(read) && read > 0)
            *value = read;
    };
    float size = data->getcabinetsize();
    float hsize = data->getcabinetHsize();
    float pitch = data->getcabinetPointspace();
    number("cabinetsize", &size);
    number("cabinetHsize", &hsize);
    number("cabinetPointspace", &pitch);
    data->setcabinetsize(size);
    data->setcabinetHsize(hsize);
    data->setcabinetPointspace(pitch);
}

} // namespace

CabinetLibraryManager* CabinetLibraryManager::getInstance()
{
    static CabinetLibraryManager* instance =
        new CabinetLibraryManager(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                                  ProgramFolder::path());
    return instance;
}

CabinetLibraryManager::CabinetLibraryManager(const QString& dataLocation, const QString& programFolder)
    : m_programFolder(programFolder)
    , m_currentCabinet(new CabinetData)
    , m_indexRoot(new CabinetsManageToFile)
{
    if (!QDir(dataLocation).exists())
        QDir().mkpath(dataLocation);
    const QString library = dataLocation + AppConstants::CabinetsFolder;
    if (!QDir(library).exists())
        DirHelper::createDir(library);
    m_libraryPath = library + QLatin1Char('/');
    m_indexPath = m_libraryPath + AppConstants::CabinetManageFile;
    loadLibrary();
}

CabinetLibraryManager::~CabinetLibraryManager()
{
    qDeleteAll(m_cabinetList);
    delete m_currentCabinet;
    delete m_indexRoot;
}

void CabinetLibraryManager::loadLibrary(const QString& path)
{
    readEditionFlag();
    loadIndex(path.isEmpty() ? m_indexPath : path);
}

void CabinetLibraryManager::readEditionFlag()
{
    m_supportQuen = StoredSettings::flag(StoredSettings::SupportsQuen,
                                         QDir(m_programFolder).filePath(AppConstants::ManufactureSupportIni));
}

void CabinetLibraryManager::loadIndex(const QString& path)
{
    const Serializer::ObjectFactory factory{{QStringLiteral("CabinetData"), createCabinetData},
                                            {QStringLiteral("CabinetsTimeToFile"), createCabinetsManageToFile}};
    if (QFileInfo::exists(path)) {
        SerializeToXML xml;
        if (!xml.loadXml(m_indexRoot, path, factory)) {
            // Numbered: an index set aside before is the user's too.
            QString why;
            const QString aside = SafeFile::setAside(path, &why);
            if (!aside.isEmpty())
                qCWarning(lcTools).noquote() << "cabinet library index" << path << "cannot be read; kept as" << aside;
            else
                qCWarning(lcTools).noquote()
                    << "cabinet library index" << path << "cannot be read nor set aside:" << why;
        }
    }

    // The entries are the records directly under the root; what a file
    // nests inside an entry is no entry and goes with the record it is in.
    const QList<CabinetData*> loaded =
        m_indexRoot->findChildren<CabinetData*>(QStringLiteral("CabinetData"), Qt::FindDirectChildrenOnly);
    for (CabinetData* entry : loaded) {
        entry->setParent(nullptr);
        const QObjectList nested = entry->children();
        qDeleteAll(nested);
        if ((!m_supportQuen && entry->getFactory() == quenlite) || entry->getWidth() == -1 || entry->getheight() == -1) {
            delete entry;
            continue;
        }
        m_cabinetList.append(entry);
    }

    const bool fresh = m_cabinetList.isEmpty();
    if (fresh) {
        CabinetData* fallback = new CabinetData;
        fallback->setUUID(QUuid::createUuid());
        fallback->setFactory(QStringLiteral("Default"));
        fallback->setCabinet(QStringLiteral("Default"));
        fallback->setWidth(128);
        fallback->setheight(128);
        m_cabinetList.append(fallback);
    }
    // An import writes the index itself, with the delivered types.
    if (!importBuiltInCabinets(m_programFolder + builtInFolder) && fresh)
        saveIndex();
}

bool CabinetLibraryManager::importBuiltInCabinets(const QString& folder)
{
    const QDir root(folder);
    if (!root.exists())
        return false;
    const QFileInfoList makers = root.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QFileInfo& maker : makers) {
        if (!m_supportQuen && maker.fileName() == quenlite)
            continue;
        if (!maker.isDir())
            continue;
        const QFileInfoList types = QDir(maker.absoluteFilePath()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const QFileInfo& type : types) {
            // Read once: the description comes from these bytes, and the
            // library's copy is these bytes.
            QByteArray typeBytes;
            QString description;
            QByteArray bytes;
            if (SafeFile::read(type.absoluteFilePath(), ProjectArchive::MaxTotalBytes, &typeBytes)
                    != SafeFile::ReadStatus::Ok
                || !readArchivedDescription(typeBytes, &description, &bytes)) {
                // One broken delivered file costs its own type only.
                qCWarning(lcTools).noquote() << "delivered cabinet type" << type.absoluteFilePath()
                                             << "holds no description; skipped";
                continue;
            }
            registerBuiltInCabinet(maker.absoluteFilePath(), description, bytes, type.absoluteFilePath(), typeBytes);
        }
    }
    // Last, and the one durable write: the copies it names are re-made from
    // the delivered files at the next start where a crash took them.
    saveIndex();
    return true;
}

bool CabinetLibraryManager::registerBuiltInCabinet(const QString& factoryFolder, const QString& description,
                                                   const QByteArray& bytes, const QString& typeFile,
                                                   const QByteArray& typeBytes)
{
    const QString factory = QFileInfo(factoryFolder).fileName();
    const QString cabinet = baseNameOf(description);
    QDomDocument document;
    if (cabinet.isEmpty() || !document.setContent(bytes))
        return false;
    const QSize pixels = describedSize(document);
    if (pixels.width() == -1 || pixels.height() == -1)
        return false;
    ParseHalv size;
    size.setWidth(pixels.width());
    size.setHeight(pixels.height());
    // The entry names a copy in the library folder, under the name the
    // layout editor forms from the type, so that export, delete and the
    // project files find a file that stays.
    const QString copy
        = m_libraryPath
          + QStringLiteral("%1_%2_%3x%4.rcfgx").arg(factory, cabinet).arg(size.getWidth()).arg(size.getHeight());
    const auto ensureCopy = [&] {
        bool present = false;
        if (copyIsSound(copy, typeBytes, &present))
            return true;
        QString why;
        if (present && !QFile::remove(copy))
            why = QStringLiteral("the damaged copy cannot be removed");
        else if (writeCachedCopy(copy, typeBytes, &why))
            return true;
        qCWarning(lcTools).noquote() << "delivered cabinet type" << typeFile << "not copied to" << copy << ":" << why;
        return false;
    };
    for (const CabinetData* entry : qAsConst(m_cabinetList)) {
        if (entry->getFactory() == factory && entry->getCabinet() == cabinet) {
            // Registered at an earlier start: its copy is made whole again.
            if (QFileInfo(entry->getFilePath()).absoluteFilePath() == QFileInfo(copy).absoluteFilePath())
                ensureCopy();
            return false;
        }
    }

    CabinetData* data = new CabinetData;
    data->setFactory(factory);
    data->setCabinet(cabinet);
    data->setUUID(QUuid::createUuid());
    data->setWidth(size.getWidth());
    data->setheight(size.getHeight());
    data->setcabinetsize(500.0f);
    data->setcabinetHsize(500.0f);
    data->setcabinetweight(5.0f);
    data->setcabinetpower(10);
    data->setcabinetPointspace(0.01f);
    data->setcabinetVoltage(220);
    readPhysicalValues(document, data);
    if (!ensureCopy()) {
        // The index never names a file that is not there.
        delete data;
        return false;
    }
    data->setFilePath(copy);
    m_cabinetList.append(data);
    return true;
}

bool CabinetLibraryManager::hasCabinet(const QString& factory, const QString& cabinet) const
{
    for (const CabinetData* entry : m_cabinetList) {
        if (entry->getFactory() == factory && entry->getCabinet() == cabinet)
            return true;
    }
    return false;
}

bool CabinetLibraryManager::saveIndex()
{
    // The whole index in one replacement of the file.
    CabinetsManageToFile root;
    SerializeToXML xml;
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement element = document.createElement(QStringLiteral("CabinetsManageToFile"));
    document.appendChild(element);
    xml.appendXml(document, element, Serializer::serializeEx(&root, false, false), {}, false, true);
    for (CabinetData* entry : qAsConst(m_cabinetList)) {
        QObject holder;
        CabinetData record(*entry);
        record.setObjectName(QStringLiteral("CabinetData"));
        record.setParent(&holder);
        xml.appendXml(document, element, Serializer::serializeEx(&holder, false, false), {}, false, true);
        record.setParent(nullptr);
    }
    QString why;
    if (!SafeFile::write(m_indexPath, document.toByteArray(1), &why)) {
        qCWarning(lcTools).noquote() << "cabinet library index not written:" << why;
        m_lastError = why;
        return false;
    }
    m_lastError.clear();
    return true;
}

bool CabinetLibraryManager::readCabinetSizeFromXml(const QString& path)
{
    ParseHalv size;
    SerializeToXML xml;
    xml.loadXml(&size, path, Serializer::ObjectFactory());
    // Only the sizes the editor takes: a description that says -5 or 99999
    // describes no cabinet.
    const auto fits = [](int pixels) { return pixels >= MinCabinetPixels && pixels <= MaxCabinetPixels; };
    if (!fits(size.getWidth()) || !fits(size.getHeight()))
        return false;
    m_currentCabinet->setWidth(size.getWidth());
    m_currentCabinet->setheight(size.getHeight());
    // The physical values beside the pixel size; 0 for those it does not give.
    m_currentCabinet->setcabinetsize(0);
    m_currentCabinet->setcabinetHsize(0);
    m_currentCabinet->setcabinetPointspace(0);
    QByteArray bytes;
    QDomDocument document;
    if (SafeFile::read(path, MaxDescriptionBytes, &bytes) == SafeFile::ReadStatus::Ok && document.setContent(bytes))
        readPhysicalValues(document, m_currentCabinet);
    return true;
}

bool CabinetLibraryManager::readCabinetSize(const QString& typeFile)
{
    const QString description = findFileBySuffix(extractToTempFolder(typeFile), QStringLiteral(".xml"));
    if (description.isEmpty())
        return false;
    const bool read = readCabinetSizeFromXml(description);
    DirHelper::deleteDir(tempFolderFor(typeFile));
    return read;
}

void CabinetLibraryManager::copyToLibrary(const QString& file)
{
    // The chosen file goes through the reader (no FIFO, no device, nothing
    // larger than a description the serializer reads); a file of that name
    // already in the library is kept, as a copy never replaces one.
    const QString target = m_libraryPath + QFileInfo(file).fileName();
    if (QFileInfo::exists(target))
        return;
    QByteArray bytes;
    QString why;
    if (SafeFile::read(file, FileAccess::MaxFileBytes, &bytes, &why) != SafeFile::ReadStatus::Ok
        || !SafeFile::write(target, bytes, &why))
        qCWarning(lcTools).noquote() << "cabinet description not taken into the library:" << why;
}

int CabinetLibraryManager::addCabinet(const QString& factory, const QString& cabinet, const QString& descriptionFile)
{
    if (factory.isNull() || cabinet.isNull() || descriptionFile.isNull())
        return 1;
    if (hasCabinet(factory, cabinet))
        return 3;
    copyToLibrary(descriptionFile);
    m_currentCabinet->setFilePath(m_libraryPath + QFileInfo(descriptionFile).fileName());
    m_currentCabinet->setFactory(factory);
    m_currentCabinet->setCabinet(cabinet);
    m_currentCabinet->setUUID(QUuid::createUuid());
    if (!readCabinetSizeFromXml(m_currentCabinet->getFilePath()))
        return 2;
    CabinetData* entry = new CabinetData;
    entry->setFilePath(m_currentCabinet->getFilePath());
    entry->setFactory(factory);
    entry->setCabinet(cabinet);
    entry->setUUID(m_currentCabinet->getUUID());
    entry->setWidth(m_currentCabinet->getWidth());
    entry->setheight(m_currentCabinet->getheight());
    if (m_currentCabinet->getcabinetsize() > 0)
        entry->setcabinetsize(m_currentCabinet->getcabinetsize());
    if (m_currentCabinet->getcabinetHsize() > 0)
        entry->setcabinetHsize(m_currentCabinet->getcabinetHsize());
    if (m_currentCabinet->getcabinetPointspace() > 0)
        entry->setcabinetPointspace(m_currentCabinet->getcabinetPointspace());
    m_cabinetList.append(entry);
    saveIndex();
    return 0;
}

QList<CabinetData*> CabinetLibraryManager::appendCabinets(const QList<CabinetData*>& cabinets)
{
    QList<CabinetData*> stored;
    for (const CabinetData* cabinet : cabinets) {
        if (!cabinet)
            continue;
        // Maker and name are a type's identity in the library: a second type
        // of them would share its placed cabinets' type file.
        if (hasCabinet(cabinet->getFactory(), cabinet->getCabinet())) {
            qCDebug(lcTools).noquote() << "cabinet type" << cabinet->getFactory() << cabinet->getCabinet()
                                       << "is in the library already; not added again";
            continue;
        }
        auto* copy = new CabinetData(*cabinet);
        m_cabinetList.append(copy);
        stored.append(copy);
    }
    saveIndex();
    return stored;
}

void CabinetLibraryManager::updateCabinet(CabinetData* cabinet)
{
    if (!cabinet)
        return;
    for (CabinetData* entry : qAsConst(m_cabinetList)) {
        if (entry->getUUID() == cabinet->getUUID()) {
            entry->setCabinet(cabinet->getCabinet());
            entry->setFilePath(cabinet->getFilePath());
        }
    }
    saveIndex();
}

void CabinetLibraryManager::deleteCabinets(const QList<CabinetData*>& cabinets)
{
    // Copies first: a given record may be one of the entries removed here.
    QList<CabinetData> targets;
    for (const CabinetData* cabinet : cabinets) {
        if (cabinet)
            targets.append(CabinetData(*cabinet));
    }
    QStringList files;
    for (const CabinetData& target : qAsConst(targets)) {
        for (int i = 0; i < m_cabinetList.size(); ++i) {
            CabinetData* entry = m_cabinetList.at(i);
            if (entry->getUUID() == target.getUUID() && entry->getCabinet() == target.getCabinet()
                && entry->getFactory() == target.getFactory()) {
                // The user's own files and the program's delivered ones stay.
                if (!entry->getFilePath().isEmpty() && isInLibrary(entry->getFilePath()))
                    files.append(QFileInfo(entry->getFilePath()).absoluteFilePath());
                m_cabinetList.removeAt(i);
                delete entry;
                break;
            }
        }
    }
    // Types may share one file (an edit that replaced a file of the same
    // name, a project's type whose file the library holds already): a file
    // goes only with the last type that names it.
    for (const CabinetData* entry : qAsConst(m_cabinetList)) {
        if (!entry->getFilePath().isEmpty())
            files.removeAll(QFileInfo(entry->getFilePath()).absoluteFilePath());
    }
    files.removeDuplicates();
    for (const QString& file : qAsConst(files))
        QFile::remove(file);
    saveIndex();
}

bool CabinetLibraryManager::exportCabinets(const QList<CabinetData*>& cabinets, const QString& folder)
{
    if (cabinets.isEmpty())
        return false;
    bool copied = true;
    for (const CabinetData* cabinet : cabinets) {
        const QString source = cabinet ? cabinet->getFilePath() : QString();
        if (source.isEmpty())
            continue;
        const QString target = folder + QLatin1Char('/') + QFileInfo(source).fileName();
        if (QFileInfo::exists(target))
            continue;
        // Written whole and flushed, as every other file the library writes.
        QByteArray bytes;
        QString why;
        if (SafeFile::read(source, FileAccess::MaxFileBytes, &bytes, &why) != SafeFile::ReadStatus::Ok
            || !SafeFile::write(target, bytes, &why)) {
            qCWarning(lcTools).noquote() << "cabinet type file" << source << "not copied to" << target << ":" << why;
            copied = false;
        }
    }
    return copied;
}

bool CabinetLibraryManager::isInLibrary(const QString& file) const
{
    const QFileInfo info(file);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return !folder.isEmpty() && folder + QLatin1Char('/') == QFileInfo(m_libraryPath).canonicalFilePath() + QLatin1Char('/')
        && !info.isSymLink();
}

QString CabinetLibraryManager::baseNameOf(const QString& path)
{
    return QFileInfo(path).baseName();
}

QString CabinetLibraryManager::tempFolderFor(const QString& file) const
{
    // An empty base name would name the working folder itself.
    const QString base = baseNameOf(file);
    if (!m_workFolder || base.isEmpty())
        return QString();
    return m_workFolder->path() + QLatin1Char('/') + base;
}

QString CabinetLibraryManager::makeTempFolder(const QString& typeFile)
{
    if (!m_workFolder || !m_workFolder->isValid())
        m_workFolder.reset(new QTemporaryDir(QDir(AppConstants::tempFolder()).filePath(QStringLiteral("tessmate-cabinets-XXXXXX"))));
    if (!m_workFolder->isValid()) {
        qCWarning(lcTools) << "no working folder for cabinet type files:" << m_workFolder->errorString();
        return QString();
    }
    const QString folder = tempFolderFor(typeFile);
    if (folder.isEmpty()) {
        qCWarning(lcTools).noquote() << "cabinet type file" << typeFile << "refused: its name has no base";
        return QString();
    }
    if (QDir(folder).exists())
        DirHelper::deleteDir(folder);
    DirHelper::createDir(folder);
    return folder;
}

bool CabinetLibraryManager::packFolder(const QString& archive, const QString& folder)
{
    const bool packed = JlCompress::compressDir(archive, folder, false);
    DirHelper::deleteDir(folder);
    return packed;
}

QStringList CabinetLibraryManager::extractToTempFolder(const QString& typeFile)
{
    const QString folder = makeTempFolder(typeFile);
    if (folder.isEmpty())
        return {};
    // Every entry is checked first: names that leave the folder, links and
    // impossible sizes refuse the whole file.
    QStringList files;
    QString refused;
    const ProjectArchive::Content content = ProjectArchive::Content::CabinetType;
    const ProjectArchive::Error error = ProjectArchive::extract(typeFile, folder, &files, content, &refused);
    if (error != ProjectArchive::Error::None) {
        qCWarning(lcTools).noquote() << "cabinet type file" << typeFile << "refused:"
                                     << (error == ProjectArchive::Error::UnsafeName
                                             ? QStringLiteral("an entry would leave its folder")
                                             : ProjectArchive::describe(error, refused, content));
        DirHelper::deleteDir(folder);
        return {};
    }
    return files;
}

QString CabinetLibraryManager::findFileBySuffix(const QStringList& paths, const QString& suffix)
{
    for (const QString& path : paths) {
        qCDebug(lcTools) << path;
        if (path.endsWith(suffix))
            return path;
    }
    return QString();
}
