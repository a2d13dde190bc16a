/*
 * Converts gamut and expert settings between objects and XML, and loads and saves the files.
 * Reading goes from readFile() through parseInto(), which fills a temporary object tree, to the
 * bind functions, which copy the recognised parts into fresh objects; the tree is then thrown
 * away. Writing goes from a copy of the settings through bytesOf() to writeFile(). The load
 * functions replace the held settings only after a full success and return pointers the controller
 * still owns, so an earlier pointer ends with the next replacement. m_lastError holds the text for
 * the latest failure and is cleared on success.
 */
#include "ColourGamutSerializeController.h"

#include "AddColorRestoreInfo.h"
#include "ArrayOfColorRestoreInfoList.h"
#include "CIEValue.h"
#include "ColorBrightInfo.h"
#include "ColorRestoreInfoList.h"
#include "ColourLog.h"
#include "ColourRecordFactory.h"
#include "FactorySettingValue.h"
#include "ProfessorSettingParameter.h"
#include "RGBCIE.h"
#include "SerializeToXML.h"

#include "SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
// Every descendant of that name, depth first in child order.
QList<QObject*> named(QObject* root, const QString& name)
{
    QList<QObject*> found;
    for (QObject* child : root->children()) {
        if (child->objectName() == name)
            found.append(child);
        // The search goes on below a match too, so an object nested in another of the same name is
        // also returned, after the outer one. The root itself is never part of the result.
        found.append(named(child, name));
    }
    return found;
}

// Copies by value, so nothing in the result points back into the tree that was read. A colour
// missing from the file leaves what the target already held; with two entries for the same colour
// the later one wins.
void bindSet(QObject* read, RGBCIE* into)
{
    const std::pair<const char*, CIEValue*> entries[4] = {
        {"RLed", into->getRLed()}, {"GLed", into->getGLed()}, {"BLed", into->getBLed()}, {"WLed", into->getWLed()}};
    for (const auto& entry : entries) {
        for (QObject* object : named(read, QString::fromLatin1(entry.first))) {
            if (auto* value = qobject_cast<CIEValue*>(object))
                *entry.second = *value;
        }
    }
}

// The records read below one entry, with their sets, as new records.
QList<AddColorRestoreInfo*> bindRecords(QObject* entry, QString* error)
{
    QList<AddColorRestoreInfo*> records;
    for (QObject* object : named(entry, QStringLiteral("AddColorRestoreInfo"))) {
        auto* read = qobject_cast<AddColorRestoreInfo*>(object);
        if (!read)
            continue;
        // Checked before the record is added, so exactly MaxRecordsPerScreen records pass and the
        // next one fails the entry. The records made so far have no owner yet and must be deleted
        // here. The empty list returned also stands for an entry without records, so callers have
        // to look at the error text.
        if (records.size() >= ColourGamutSerializeController::MaxRecordsPerScreen) {
            *error = ColourGamutSerializeController::tr("一个屏幕的色域多于 %1 个。")
                         .arg(ColourGamutSerializeController::MaxRecordsPerScreen);
            qDeleteAll(records);
            return {};
        }
        auto* record = new AddColorRestoreInfo(*read);
        for (QObject* set : named(read, QStringLiteral("OriganalCIE")))
            bindSet(set, record->getOriganalCIE());
        for (QObject* set : named(read, QStringLiteral("TagetCIE")))
            bindSet(set, record->getTagetCIE());
        records.append(record);
    }
    return records;
}

// One screen entry as read, or null with error set.
std::unique_ptr<ColorRestoreInfoList> bindEntry(QObject* object, QString* error)
{
    auto* read = qobject_cast<ColorRestoreInfoList*>(object);
    // An object with the right name but another type gives null without touching the error text.
    // Callers rely on this to tell an object to skip from an entry that failed.
    if (!read)
        return nullptr;
    auto entry = std::make_unique<ColorRestoreInfoList>();
    entry->setScreenName(read->getScreenName());
    // Cleared so that the test after bindRecords() sees only a failure of this entry and no older
    // text.
    error->clear();
    const QList<AddColorRestoreInfo*> records = bindRecords(read, error);
    if (!error->isEmpty())
        return nullptr;
    for (AddColorRestoreInfo* record : records)
        entry->appendAddColorRestoreInfo(record);
    return entry;
}

bool parseInto(QObject* root, const QByteArray& xml, const Serializer::ObjectFactory& factory, QString* error)
{
    // The size is tested before any parsing, so an oversized text never builds an object tree. A
    // text of exactly MaxFileBytes is accepted.
    if (xml.size() > ColourGamutSerializeController::MaxFileBytes) {
        *error = ColourGamutSerializeController::tr("文件大于程序写出的任何颜色文件。");
        return false;
    }
    if (!SerializeToXML().loadXml(root, xml, factory)) {
        *error = ColourGamutSerializeController::tr("文件不是可读的颜色文件（损坏、截断或嵌套过深）。");
        return false;
    }
    return true;
}

QByteArray bytesOf(QObject* tree)
{
    // The serializer writes files only; a private folder stands in.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.xml"));
    if (!dir.isValid() || !SerializeToXML().saveXml(tree, path))
        return {};
    // Declared after the folder and so destroyed before it: the file is closed by the time
    // QTemporaryDir removes the folder. An empty result means failure here, and writeFile()
    // refuses it.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

ColourGamutSerializeController::ColourGamutSerializeController()
    : colourGamutArray(std::make_unique<ArrayOfColorRestoreInfoList>())
{
}

ColourGamutSerializeController::~ColourGamutSerializeController() = default;

ColourGamutSerializeController* ColourGamutSerializeController::getInstance()
{
    // Created on first use and never deleted, so the settings it holds stay usable while other
    // static objects are destroyed at exit.
    static ColourGamutSerializeController* instance = new ColourGamutSerializeController;
    return instance;
}

QString ColourGamutSerializeController::colourGamutPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/colourGamut.xml");
}

// ---- file forms ----------------------------------------------------------------

QByteArray ColourGamutSerializeController::colourGamutBytes(const ArrayOfColorRestoreInfoList& array)
{
    // The serializer is given a copy attached below a local parent, so the caller's const array
    // stays as it is. The parent deletes the copy on return, after bytesOf() has read the finished
    // text back.
    QObject parent;
    auto* copy = new ArrayOfColorRestoreInfoList(array);
    copy->attachTo(&parent);
    return bytesOf(copy);
}

QByteArray ColourGamutSerializeController::professorSettingBytes(const ProfessorSettingParameter& settings)
{
    QObject parent;
    auto* copy = new ProfessorSettingParameter;
    *copy = settings;
    copy->attachTo(&parent);
    return bytesOf(copy);
}

std::unique_ptr<ArrayOfColorRestoreInfoList> ColourGamutSerializeController::parseColourGamut(const QByteArray& xml,
                                                                                             QString* error)
{
    // Stands in when the caller passes no error pointer. The helpers write through the pointer
    // without a null check, and the loop below needs the text even if the caller does not.
    QString scratch;
    QString* why = error ? error : &scratch;
    ArrayOfColorRestoreInfoList read;
    if (!parseInto(&read, xml, ColourRecordFactory::gamutFile(), why))
        return nullptr;
    const QList<QObject*> entries = named(&read, QStringLiteral("ColorRestoreInfoList"));
    // A document of another kind holds none of the entries and is not an
    // empty gamut file either.
    if (entries.isEmpty() && !xml.contains("<ArrayOfColorRestoreInfoList")) {
        *why = tr("文件中没有色域设置。");
        return nullptr;
    }
    if (entries.size() > MaxScreens) {
        *why = tr("文件中的屏幕多于 %1 个。").arg(MaxScreens);
        return nullptr;
    }
    // A text with the root tag but no entries also gets here and gives an empty array, not null; a
    // gamut file without screens is valid.
    auto array = std::make_unique<ArrayOfColorRestoreInfoList>();
    for (QObject* object : entries) {
        std::unique_ptr<ColorRestoreInfoList> entry = bindEntry(object, why);
        // Null with an error text fails the whole file, so a caller never gets part of the
        // screens. Null without one is an object of another type and is passed over.
        if (!entry && !why->isEmpty())
            return nullptr;
        if (entry)
            array->appendColorRestoreInfoList(entry.release());
    }
    why->clear();
    return array;
}

std::unique_ptr<ProfessorSettingParameter> ColourGamutSerializeController::parseProfessorSetting(const QByteArray& xml,
                                                                                                QString* error)
{
    QString scratch;
    QString* why = error ? error : &scratch;
    ProfessorSettingParameter read;
    if (!parseInto(&read, xml, ColourRecordFactory::expertFile(), why))
        return nullptr;
    const QList<QObject*> factories = named(&read, QStringLiteral("FactorySettingValue"));
    const QList<QObject*> entries = named(&read, QStringLiteral("ColorRestoreInfoList"));
    // One of the two parts is enough. A part the file lacks keeps the values of a newly made
    // ProfessorSettingParameter.
    if (factories.isEmpty() && entries.isEmpty()) {
        *why = tr("文件中没有专家颜色设置。");
        return nullptr;
    }
    auto settings = std::make_unique<ProfessorSettingParameter>();
    FactorySettingValue* factory = settings->getFactorySettingValue();
    for (QObject* object : factories) {
        for (QObject* set : named(object, QStringLiteral("OriganalRGBCIE")))
            bindSet(set, factory->getOriganalRGBCIE());
        for (QObject* bright : named(object, QStringLiteral("ColorBrightInfo"))) {
            if (auto* info = qobject_cast<ColorBrightInfo*>(bright))
                *factory->getColorBrightInfo() = *info;
        }
    }
    for (QObject* object : entries) {
        std::unique_ptr<ColorRestoreInfoList> entry = bindEntry(object, why);
        if (!entry && !why->isEmpty())
            return nullptr;
        // The settings have room for one list, so with several entries each replaces the one
        // before and the last remains. The gamut file, in contrast, keeps them all.
        if (entry)
            *settings->getColorRestoreInfoList() = *entry;
    }
    // The tone values and the two flags are not taken over.
    why->clear();
    return settings;
}

// ---- files ---------------------------------------------------------------------

bool ColourGamutSerializeController::writeFile(const QString& path, const QByteArray& bytes)
{
    // Tested before the path is touched, so settings that could not be turned into XML leave an
    // existing file as it was.
    if (bytes.isEmpty()) {
        m_lastError = tr("颜色文件无法生成。");
        return false;
    }
    const QFileInfo info(path);
    // A fresh account has no application folder yet.
    if (!QDir().mkpath(info.absolutePath())) {
        m_lastError = tr("无法创建文件夹 %1。").arg(info.absolutePath());
        return false;
    }
    QString why;
    if (!SafeFile::write(path, bytes, &why)) {
        m_lastError = tr("无法写入文件 %1：%2").arg(path, why);
        qCWarning(lcColour).noquote() << "colour file not written:" << why;
        return false;
    }
    m_lastError.clear();
    return true;
}

bool ColourGamutSerializeController::readFile(const QString& path, QByteArray* bytes, bool* missing)
{
    *missing = false;
    // A missing file is reported through the flag alone, without setting m_lastError, because the
    // callers differ: no gamut file means empty settings, no expert file is an error.
    const QFileInfo info(path);
    if (!info.exists()) {
        *missing = true;
        return false;
    }
    if (!info.isFile()) {
        m_lastError = tr("%1 不是文件。").arg(path);
        return false;
    }
    if (info.size() > MaxFileBytes) {
        m_lastError = tr("文件 %1 过大。").arg(path);
        return false;
    }
    QString why;
    if (SafeFile::read(path, MaxFileBytes, bytes, &why) != SafeFile::ReadStatus::Ok) {
        m_lastError = tr("无法读取文件 %1：%2").arg(path, why);
        return false;
    }
    return true;
}

ArrayOfColorRestoreInfoList* ColourGamutSerializeController::loadColourGamutXml()
{
    QByteArray bytes;
    bool missing = false;
    if (!readFile(colourGamutPath(), &bytes, &missing)) {
        if (missing) {
            m_lastError.clear();
            // No file counts as a good load of nothing and replaces the array with an empty one.
            // Any other read failure leaves the array from the previous load in place, and the
            // caller still gets a non-null pointer; only m_lastError tells the difference.
            colourGamutArray = std::make_unique<ArrayOfColorRestoreInfoList>();
        } else {
            qCWarning(lcColour) << "colour gamut settings not loaded:" << m_lastError;
        }
        return colourGamutArray.get();
    }
    QString error;
    std::unique_ptr<ArrayOfColorRestoreInfoList> read = parseColourGamut(bytes, &error);
    if (!read) {
        m_lastError = tr("颜色色域文件 %1 无法读取：%2").arg(colourGamutPath(), error);
        qCWarning(lcColour) << m_lastError;
        return colourGamutArray.get();
    }
    m_lastError.clear();
    // Destroys the previous array, so pointers from an earlier call must not be used after this.
    colourGamutArray = std::move(read);
    return colourGamutArray.get();
}

bool ColourGamutSerializeController::saveColourGamutXml(const ArrayOfColorRestoreInfoList& array)
{
    // Writes the array passed in and leaves colourGamutArray alone; the held settings follow the
    // file only at the next load.
    return writeFile(colourGamutPath(), colourGamutBytes(array));
}

bool ColourGamutSerializeController::saveProfessorSettingXml(const ProfessorSettingParameter& settings,
                                                             const QString& path)
{
    return writeFile(path, professorSettingBytes(settings));
}

ProfessorSettingParameter* ColourGamutSerializeController::loadProfessorSettingXml(const QString& path)
{
    QByteArray bytes;
    bool missing = false;
    if (!readFile(path, &bytes, &missing)) {
        if (missing)
            m_lastError = tr("文件 %1 不存在。").arg(path);
        // Unlike the gamut load, a failure gives null here. professorSetting itself is not
        // changed, so a pointer from an earlier import stays valid.
        return nullptr;
    }
    QString error;
    std::unique_ptr<ProfessorSettingParameter> read = parseProfessorSetting(bytes, &error);
    if (!read) {
        m_lastError = tr("专家配置文件 %1 无法导入：%2").arg(path, error);
        qCWarning(lcColour) << m_lastError;
        return nullptr;
    }
    m_lastError.clear();
    professorSetting = std::move(read);
    return professorSetting.get();
}
