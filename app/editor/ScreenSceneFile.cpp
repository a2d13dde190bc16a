// The screen file: writing it, reading it (refusing broken or impossible
// files as a whole), and the other two roads by which cabinet records become
// items without the user placing them.
#include "ScreenScene.h"

#include "AddCabinetCommand.h"
#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "CommonFunction.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "EditorLog.h"
#include "LineControl.h"
#include "SceneInfo.h"

#include <QXmlStreamReader>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaProperty>
#include <QSaveFile>
#include <QSet>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr quint16 Unconnected = 0xFFFF;
constexpr int SceneExtent = CanvasSize;
// Far above what a screen of 65535 cabinets takes (about 2 KiB each).
constexpr qint64 MaxScreenFileBytes = 256LL * 1024 * 1024;
constexpr int MaxCabinetRecords = 0xFFFF;
// Ports of a device whose model the capability files do not describe: the
// editor draws and numbers at most this many.
constexpr int DefaultPortLimit = 16;

const QString RootName = QStringLiteral("SceneInfo");
const QString CabinetName = QStringLiteral("CabinetInfo");
const QString DeviceName = QStringLiteral("DeviceBaseInfo");

CabinetControl* asCabinet(QGraphicsItem* item)
{
    return qgraphicsitem_cast<CabinetControl*>(item);
}

// The records of a file before they reach the scene.
struct ScreenFileDraft
{
    ScreenFileDraft() = default;
    ScreenFileDraft(const ScreenFileDraft&) = delete;
    ScreenFileDraft& operator=(const ScreenFileDraft&) = delete;
    ~ScreenFileDraft() { qDeleteAll(records); }

    int screenIndex = 0;
    bool hasScreenIndex = false;
    QString screenName;
    QList<CabinetInfo*> records;
};

// An integer in [low, high], or nothing.
bool readInteger(const QString& text, qint64 low, qint64 high, qint64* value)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok || v < low || v > high) {
        return false;
    }
    *value = v;
    return true;
}

// Element text into a property, converted by the property's own type (a
// text property keeps "007" as "007"). A value the type cannot take leaves
// the property at its default, as an empty element does.
void writeText(QObject* record, const QMetaProperty& property, const QString& text)
{
    if (text.isEmpty()) {
        return;
    }
    QVariant value;
    switch (property.userType()) {
    case QMetaType::QString:
        value = text;
        break;
    case QMetaType::Bool:
        if (text == QLatin1String("true")) {
            value = true;
        } else if (text == QLatin1String("false")) {
            value = false;
        }
        break;
    case QMetaType::Int: {
        qint64 v = 0;
        if (readInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), &v)) {
            value = int(v);
        }
        break;
    }
    case QMetaType::UInt: {
        qint64 v = 0;
        if (readInteger(text, 0, std::numeric_limits<uint>::max(), &v)) {
            value = uint(v);
        }
        break;
    }
    case QMetaType::Float:
    case QMetaType::Double: {
        bool ok = false;
        const double v = text.trimmed().toDouble(&ok);
        if (ok && std::isfinite(v)) {
            if (property.userType() == QMetaType::Float) {
                value = float(v);
            } else {
                value = v;
            }
        }
        break;
    }
    default:
        break;
    }
    if (value.isValid()) {
        property.write(record, value);
    }
}

// Range checks of the values the editor can never have written.
bool checkRange(const QString& key, const QString& text, QString* why)
{
    struct Range
    {
        const char* key;
        qint64 low;
        qint64 high;
        const char* what;
    };
    static const Range ranges[] = {
        {"Width", 1, SceneExtent, "cabinet width"},
        {"Height", 1, SceneExtent, "cabinet height"},
        {"Connect", 0, Unconnected, "chain position"},
        {"Port", -1, 127, "output port"},
        {"DeviceID", -1, 127, "device index"},
        {"ScnenIndex", -1, 255, "screen number"},
    };
    if (text.isEmpty()) {
        return true;
    }
    for (const Range& range : ranges) {
        if (key != QLatin1String(range.key)) {
            continue;
        }
        qint64 value = 0;
        if (!readInteger(text, range.low, range.high, &value)) {
            *why = QStringLiteral("impossible %1 \"%2\"").arg(QLatin1String(range.what), text);
            return false;
        }
    }
    return true;
}

// Index of a record's property by its element name (-1 for none); looked up
// once per element of a file of thousands of records.
int propertyIndex(const QMetaObject* meta, const QString& key)
{
    static QHash<const QMetaObject*, QHash<QString, int>> cache;
    auto it = cache.find(meta);
    if (it == cache.end()) {
        QHash<QString, int> names;
        for (int i = 0; i < meta->propertyCount(); ++i) {
            names.insert(QString::fromLatin1(meta->property(i).name()), i);
        }
        it = cache.insert(meta, names);
    }
    return it.value().value(key, -1);
}

// Reads the leaf elements of the record element the reader stands on into
// the record's properties; `nestedName` names the one child element allowed
// to hold elements (the device record of a cabinet), read into `nested`.
bool readRecord(QXmlStreamReader& reader, QObject* record, const QString& nestedName, QObject* nested,
                QString* why)
{
    const QMetaObject* meta = record->metaObject();
    bool nestedSeen = false;
    while (reader.readNextStartElement()) {
        const QString key = reader.name().toString();
        if (!nestedName.isEmpty() && key == nestedName) {
            if (nestedSeen) {
                *why = QStringLiteral("a cabinet holds two <%1> elements").arg(nestedName);
                return false;
            }
            nestedSeen = true;
            if (!readRecord(reader, nested, QString(), nullptr, why)) {
                return false;
            }
            continue;
        }
        const QString text = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (reader.hasError()) {
            if (reader.error() == QXmlStreamReader::UnexpectedElementError) {
                *why = QStringLiteral("element <%1> nests deeper than a screen file does").arg(key);
            }
            return false;
        }
        if (!checkRange(key, text, why)) {
            return false;
        }
        const int index = propertyIndex(meta, key);
        if (index >= 0) {
            writeText(record, meta->property(index), text);
        } // else: not a key of this record, ignored
    }
    return !reader.hasError();
}

// How many output ports a device of this record can have.
int portLimitOf(const DeviceBaseInfo* device)
{
    // The model's own count where the model is known: a file cannot give a
    // device more ports than it has.
    int modelCount = 0;
    if (DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance()) {
        const QMap<int, DeviceCapability*> capabilities = collection->getDeviceCapMap();
        const DeviceCapability* capability = capabilities.value(device->getDevModelID(), nullptr);
        if (capability && capability->m_sendProperty) {
            modelCount = std::max({capability->m_sendProperty->getNetCount(),
                                   capability->m_sendProperty->getCoaxialCount(),
                                   capability->m_sendProperty->getFibreCount()});
        }
    }
    const int fileCount = device->getPortCount();
    if (fileCount > 0 && modelCount > 0) {
        return std::min(fileCount, modelCount);
    }
    if (fileCount > 0) {
        return fileCount;
    }
    return modelCount > 0 ? modelCount : DefaultPortLimit;
}

// Checks that need every record: ports beyond their device, and two cabinets
// claiming one place of a port's chain (the chain would close on itself).
bool checkRecords(const QList<CabinetInfo*>& records, QString* why)
{
    QHash<QString, QSet<quint16>> taken;
    for (int i = 0; i < records.size(); ++i) {
        const CabinetInfo* record = records.at(i);
        const DeviceBaseInfo* device = record->getDeviceInfo();
        if (device->getDeviceID() == -1) {
            continue; // loaded as unwired whatever it says
        }
        const int port = record->getUnPortID();
        if (port >= portLimitOf(device)) {
            *why = QStringLiteral("cabinet %1: output port %2 is beyond its device").arg(i + 1).arg(port);
            return false;
        }
        const quint16 connect = record->getUnConnectID();
        if (connect == Unconnected) {
            continue;
        }
        const QString key = QStringLiteral("%1|%2|%3").arg(device->getCommPortName()).arg(int(device->getDeviceID())).arg(port);
        QSet<quint16>& positions = taken[key];
        if (positions.contains(connect)) {
            *why = QStringLiteral("cabinet %1: chain position %2 of port %3 is taken twice, the chain would close "
                                  "on itself")
                       .arg(i + 1)
                       .arg(connect)
                       .arg(port);
            return false;
        }
        positions.insert(connect);
    }
    return true;
}

// Parses and checks a whole screen file into `draft`; nothing else changes.
// A streaming reader: no document tree of a large file is ever built.
bool parseScreenFile(const QString& path, ScreenFileDraft* draft, QString* why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return false;
    }
    if (file.size() > MaxScreenFileBytes) {
        *why = QStringLiteral("%1 is larger than any screen file (%2 bytes)").arg(path).arg(file.size());
        return false;
    }
    const QByteArray bytes = file.read(MaxScreenFileBytes + 1);
    if (bytes.size() > MaxScreenFileBytes) {
        *why = QStringLiteral("%1 is larger than any screen file").arg(path);
        return false;
    }
    QXmlStreamReader reader(bytes);
    const auto failed = [&reader, why]() {
        if (why->isEmpty()) {
            qCDebug(lcEditor).noquote() << "setContent error:" << reader.errorString() << "on line:"
                                        << reader.lineNumber();
            *why = QStringLiteral("not a well-formed screen file: %1 on line %2")
                       .arg(reader.errorString())
                       .arg(reader.lineNumber());
        }
        return false;
    };
    if (!reader.readNextStartElement()) {
        return failed();
    }
    if (reader.name() != RootName) {
        *why = QStringLiteral("the root element is <%1>, not <%2>").arg(reader.name().toString(), RootName);
        return false;
    }
    while (reader.readNextStartElement()) {
        const QString key = reader.name().toString();
        if (key == CabinetName) {
            if (draft->records.size() >= MaxCabinetRecords) {
                *why = QStringLiteral("more than %1 cabinets").arg(MaxCabinetRecords);
                return false;
            }
            auto record = std::make_unique<CabinetInfo>();
            DeviceBaseInfo device;
            // Default device values unless the file gives them.
            device = *record->getDeviceInfo();
            if (!readRecord(reader, record.get(), DeviceName, &device, why)) {
                return failed();
            }
            record->setDeviceinfo(&device);
            draft->records.append(record.release());
            continue;
        }
        const QString text = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (reader.hasError()) {
            if (reader.error() == QXmlStreamReader::UnexpectedElementError) {
                *why = QStringLiteral("element <%1> nests deeper than a screen file does").arg(key);
            }
            return failed();
        }
        if (!checkRange(key, text, why)) {
            return false;
        }
        if (key == QLatin1String("ScnenIndex") && !text.isEmpty()) {
            draft->screenIndex = text.trimmed().toInt();
            draft->hasScreenIndex = true;
        } else if (key == QLatin1String("ScreenName")) {
            draft->screenName = text;
        }
    }
    // Whatever follows the root must still be well-formed (a truncated file
    // or a second root is refused).
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
    }
    if (reader.hasError()) {
        return failed();
    }
    return checkRecords(draft->records, why);
}

// The serialiser's form of a record, written straight into the stream (a
// document tree of thousands of cabinets costs more than the file itself):
// the writable properties but objectName and the child records, in the
// order of their keys (character codes), each value as its text.
QString valueText(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Float:
        return QString::number(double(value.toFloat()), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

const QVector<QMetaProperty>& fileProperties(const QMetaObject* meta)
{
    static QHash<const QMetaObject*, QVector<QMetaProperty>> cache;
    auto it = cache.find(meta);
    if (it == cache.end()) {
        QVector<QMetaProperty> properties;
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.isReadable() && property.isWritable() && qstrcmp(property.name(), "objectName") != 0) {
                properties.append(property);
            }
        }
        std::sort(properties.begin(), properties.end(), [](const QMetaProperty& a, const QMetaProperty& b) {
            return QString::fromLatin1(a.name()) < QString::fromLatin1(b.name());
        });
        it = cache.insert(meta, properties);
    }
    return it.value();
}

// Text content as XML requires it. Characters XML 1.0 cannot carry at all
// (controls other than tab and line breaks) would make the whole file
// unreadable; they become U+FFFD.
void appendEscaped(QString& out, const QString& text)
{
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '\r':
            out += QLatin1String("&#xd;");
            break;
        default:
            if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n')) {
                out += QChar(0xFFFD);
            } else {
                out += c;
            }
            break;
        }
    }
}

QString childKey(const QObject* child)
{
    const QString name = child->objectName();
    return name.isEmpty() ? QString::fromLatin1(child->metaObject()->className()) : name;
}

} // namespace

void ScreenScene::writeFileRecord(QString& out, const QObject* record, bool skipEmpty, int depth)
{
    const QString indent(depth, QLatin1Char(' '));
    const QVector<QMetaProperty>& properties = fileProperties(record->metaObject());
    QList<QPair<QString, const QObject*>> children;
    for (const QObject* child : record->children()) {
        children.append({childKey(child), child});
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    int nextChild = 0;
    const auto writeChildrenBefore = [&](const QString* key) {
        while (nextChild < children.size() && (!key || children.at(nextChild).first < *key)) {
            const QString& name = children.at(nextChild).first;
            out += indent + QLatin1Char('<') + name + QLatin1String(">\n");
            writeFileRecord(out, children.at(nextChild).second, skipEmpty, depth + 1);
            out += indent + QLatin1String("</") + name + QLatin1String(">\n");
            ++nextChild;
        }
    };
    for (const QMetaProperty& property : properties) {
        const QString key = QString::fromLatin1(property.name());
        writeChildrenBefore(&key);
        const QString value = valueText(property.read(record));
        if (value.isEmpty()) {
            if (!skipEmpty) {
                out += indent + QLatin1Char('<') + key + QLatin1String("/>\n");
            }
            continue;
        }
        out += indent + QLatin1Char('<') + key + QLatin1Char('>');
        appendEscaped(out, value);
        out += QLatin1String("</") + key + QLatin1String(">\n");
    }
    writeChildrenBefore(nullptr);
}

namespace {

} // namespace

// ---- records and items ---------------------------------------------------------------

void ScreenScene::copyUncopiedFields(CabinetInfo* to, const CabinetInfo* from)
{
    // The record's copy keeps its defaults here; a screen file must not
    // turn every voltage into 220.
    to->setCabinetVoltage(from->getCabinetVoltage());
    to->setModelId(from->getModelId());
    to->setStrCommPortName(from->getStrCommPortName());
}

CabinetControl* ScreenScene::cabinetFromRecord(const CabinetInfo* record)
{
    auto* item = new CabinetControl(0, const_cast<CabinetInfo*>(record));
    copyUncopiedFields(item->getCabinetInfo(), record);
    item->setWidth(record->getWidth());
    item->setHeight(record->getHeight());
    if (CabinetCenterControl* centre = item->getCabinetCenterControl()) {
        centre->setCabinetSize(record->getWidth(), record->getHeight());
    }
    return item;
}

// ---- writing ------------------------------------------------------------------------

bool ScreenScene::saveScreenXml(const QString& path)
{
    // Written as text in the form the serialiser's XML writer gives (one
    // element per line, one space of indent per level): a document tree or
    // a stream writer of thousands of cabinets costs more than the file.
    QString text;
    text.reserve(int(std::min<qint64>(qint64(m_cabinetItems.size()) * 1500 + 256, 64 * 1024 * 1024)));
    text += QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SceneInfo>\n");

    // The screen record: an empty name is left out.
    SceneInfo screen;
    screen.setScnenIndex(m_sceneInfo ? m_sceneInfo->getScnenIndex() : int(m_screenIndex));
    screen.setScreenName(m_sceneInfo ? m_sceneInfo->getScreenName() : m_screenName);
    writeFileRecord(text, &screen, true, 1);

    // One copy per cabinet, topmost first; empty values are written.
    const QList<QGraphicsItem*> all = itemsTopmostFirst();
    for (QGraphicsItem* item : all) {
        CabinetControl* cabinet = asCabinet(item);
        if (!cabinet) {
            continue;
        }
        const CabinetInfo* own = cabinet->getCabinetInfo();
        CabinetInfo copy(*own);
        copyUncopiedFields(&copy, own);
        if (copy.getUnConnectID() == Unconnected) {
            DeviceBaseInfo none;
            none.setDeviceID(-1);
            none.setCommPortName(QString());
            none.setDevModelID(-1);
            none.setDeviceName(QStringLiteral("NA"));
            copy.setDeviceinfo(&none);
        }
        const QRectF unturned =
            CommonFunction::getCabinetsRectRegionWithoutRotation({const_cast<CabinetInfo*>(own)});
        copy.setPositionX(unturned.x());
        copy.setPositionY(unturned.y());
        text += QLatin1String(" <CabinetInfo>\n");
        writeFileRecord(text, &copy, false, 2);
        text += QLatin1String(" </CabinetInfo>\n");
    }
    text += QLatin1String("</SceneInfo>\n");
    const QByteArray bytes = text.toUtf8();

    // One write through a save file: a failed write leaves the old file.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        qCWarning(lcEditor) << "cannot write screen file" << path << ":" << out.errorString();
        return false;
    }
    if (out.write(bytes) != bytes.size() || !out.commit()) {
        qCWarning(lcEditor) << "cannot write screen file" << path << ":" << out.errorString();
        out.cancelWriting();
        return false;
    }
    return true;
}

// ---- reading ---------------------------------------------------------------------------

bool ScreenScene::loadScreenXml(const QString& path)
{
    m_lastLoadError.clear();
    if (path.isEmpty()) {
        return false;
    }
    ScreenFileDraft draft;
    QString why;
    if (!parseScreenFile(path, &draft, &why)) {
        m_lastLoadError = tr("屏幕文件无法加载：") + why;
        qCWarning(lcEditor).noquote() << "screen file" << path << "refused:" << why;
        emit updateStatusBarMessage(m_lastLoadError, true);
        return false;
    }

    const int index = draft.hasScreenIndex ? draft.screenIndex : int(m_screenIndex);
    if (index == -1) {
        m_lastLoadError = tr("屏幕文件无法加载：") + QStringLiteral("the screen has no number");
        qCWarning(lcEditor).noquote() << "screen file" << path << "refused: no screen number";
        emit updateStatusBarMessage(m_lastLoadError, true);
        return false;
    }

    // Taken over from here on.
    m_screenName = draft.screenName;
    if (m_sceneInfo) {
        m_sceneInfo->setScreenName(draft.screenName);
    }
    m_screenIndex = static_cast<unsigned char>(index);
    if (m_sceneInfo) {
        m_sceneInfo->setScnenIndex(index);
    }
    takeOverLoadedRecords(draft.records, false);
    restorePseudoPortCounter();
    rebuildGroupsFromRecords();
    rebuildLinesFromRecords();
    updateScreenData();
    return true;
}

bool ScreenScene::takeOverLoadedRecords(const QList<CabinetInfo*>& records, bool)
{
    // Records come topmost first (as saveScreenXml writes them), and an item
    // placed later lies above: placing them from the last one up gives back
    // the stacking order the file was saved with.
    m_loadedCabinets.clear();
    QList<CabinetControl*> placed;
    for (int i = records.size() - 1; i >= 0; --i) {
        CabinetInfo* record = records.at(i);
        if (!record) {
            continue;
        }
        m_screenName = record->getScreenName();
        CabinetControl* item = cabinetFromRecord(record);
        placeCabinetItem(item, record->getPositionX(), record->getPositionY(), true, true);
        placed.prepend(item);
    }
    m_loadedCabinets = placed;
    // Each record names the screen in turn: the last one's name stands.
    for (const CabinetInfo* record : records) {
        if (record) {
            m_screenName = record->getScreenName();
        }
    }
    return true;
}

void ScreenScene::loadCabinets(const QList<CabinetInfo*>& records, bool cabinetLoading)
{
    if (records.isEmpty()) {
        return;
    }
    takeOverLoadedRecords(records, cabinetLoading);
    rebuildGroupsFromRecords();
    rebuildLinesFromRecords();
    m_sceneMode = SelectMode;
    emit changSceneMode(SelectMode);
}

void ScreenScene::addCabinetInfos(const QList<CabinetInfo*>& records)
{
    if (records.isEmpty() || isCabinetLimitExceeded(records.size())) {
        return;
    }
    beginWiringMacro();
    m_lastAddedItems.clear();
    for (CabinetInfo* record : records) {
        if (!record) {
            continue;
        }
        CabinetControl* item = cabinetFromRecord(record);
        placeCabinetItem(item, record->getPositionX(), record->getPositionY(), false, false);
        applyRotatePoint(item, RotateCenter);
        m_lastAddedItems.append(item);
    }
    endWiringMacro();
    m_sceneMode = SelectMode;
    emit changSceneMode(SelectMode);
}

void ScreenScene::restorePseudoPortCounter()
{
    QList<CabinetControl*> cabinets = m_loadedCabinets;
    if (cabinets.isEmpty()) {
        const QList<QGraphicsItem*> all = itemsTopmostFirst();
        for (QGraphicsItem* item : all) {
            if (CabinetControl* cabinet = asCabinet(item)) {
                cabinets.append(cabinet);
            }
        }
    }
    if (cabinets.isEmpty()) {
        return;
    }
    int counter = cabinets.first()->getCabinetInfo()->getUnPortID();
    for (CabinetControl* cabinet : qAsConst(cabinets)) {
        const CabinetInfo* info = cabinet->getCabinetInfo();
        if (info->getUnConnectID() == Unconnected && info->getUnPortID() > counter) {
            counter = info->getUnPortID();
        }
    }
    m_chainCounter = counter;
}

void ScreenScene::rebuildLinesFromRecords()
{
    if (m_loadedCabinets.isEmpty()) {
        return;
    }
    // By device and output port, each run in ascending chain position.
    QList<QString> order;
    QHash<QString, QList<QGraphicsItem*>> runs;
    for (CabinetControl* cabinet : qAsConst(m_loadedCabinets)) {
        const CabinetInfo* info = cabinet->getCabinetInfo();
        const DeviceBaseInfo* device = info->getDeviceInfo();
        const QString key = QStringLiteral("%1|%2|%3")
                                .arg(device->getCommPortName())
                                .arg(int(device->getDeviceID()))
                                .arg(int(info->getUnPortID()));
        if (!runs.contains(key)) {
            order.append(key);
        }
        runs[key].append(cabinet);
    }
    for (const QString& key : qAsConst(order)) {
        QList<QGraphicsItem*>& run = runs[key];
        std::stable_sort(run.begin(), run.end(), &ScreenScene::lessByConnect);
        // Position -> first cabinet holding it, so that following a chain is
        // linear; every step goes one position up, so no walk can loop.
        QHash<quint16, CabinetControl*> byPosition;
        for (QGraphicsItem* item : qAsConst(run)) {
            CabinetControl* cabinet = asCabinet(item);
            const quint16 connect = cabinet->getCabinetInfo()->getUnConnectID();
            if (!byPosition.contains(connect)) {
                byPosition.insert(connect, cabinet);
            }
        }
        CabinetControl* a = asCabinet(run.first());
        for (int step = 0; a && step < run.size(); ++step) {
            const quint16 connect = a->getCabinetInfo()->getUnConnectID();
            CabinetControl* b = connect == Unconnected ? nullptr : byPosition.value(quint16(connect + 1), nullptr);
            if (b && b->getCabinetInfo()->getUnConnectID() != Unconnected) {
                // The line links itself to both cabinets.
                putItemIntoScene(new LineControl(a, b), true);
            }
            a = b; // a chain ends at its first gap
        }
    }
}
