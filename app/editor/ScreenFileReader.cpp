// Reading a screen file into records: streamed, every value checked, and a
// broken or impossible file refused as a whole.
#include "ScreenFileReader.h"

#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "EditorLog.h"
#include "EditorTypes.h"

#include "SafeFile.h"
#include <QFile>
#include <QHash>
#include <QMetaProperty>
#include <QRectF>
#include <QSet>
#include <QTransform>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr quint16 UnconnectedPosition = 0xFFFF;
constexpr int MaxCabinetSide = CanvasSize;
// Ports of a device whose model the capability files do not describe: the
// editor draws and numbers at most this many.
constexpr int DefaultPortLimit = 16;

const QString RootName = QStringLiteral("SceneInfo");
const QString CabinetName = QStringLiteral("CabinetInfo");
const QString DeviceName = QStringLiteral("DeviceBaseInfo");

// An integer in [low, high], or nothing.
bool readInteger(const QStringRef& text, qint64 low, qint64 high, qint64* value)
{
    const QStringRef digits = text.trimmed();
    // Plain decimal digits, as the editor writes every integer, read in
    // place; anything else as the toolkit reads it.
    const int start = digits.startsWith(QLatin1Char('-')) ? 1 : 0;
    const int size = digits.size();
    qint64 v = 0;
    bool plain = size > start && size - start <= 18;
    for (int i = start; plain && i < size; ++i) {
        const ushort c = digits.at(i).unicode();
        plain = c >= '0' && c <= '9';
        v = v * 10 + (c - '0');
    }
    if (plain) {
        v = start ? -v : v;
    } else {
        bool ok = false;
        v = digits.toLongLong(&ok);
        if (!ok) {
            return false;
        }
    }
    if (v < low || v > high) {
        return false;
    }
    *value = v;
    return true;
}

// A value of the property's exact type into the record, as
// QMetaProperty::write does once the value has that type.
template<typename T>
void writeProperty(QObject* record, int property, T value)
{
    QVariant unused;
    int status = -1;
    int flags = 0;
    void* arguments[] = {&value, &unused, &status, &flags};
    QMetaObject::metacall(record, QMetaObject::WriteProperty, property, arguments);
}

// Element text into a property, converted by the property's own type (a
// text property keeps "007" as "007"). A value the type cannot take leaves
// the property at its default, as an empty element does.
// `property` is the record's absolute property index (writable, of `type`).
void writeText(QObject* record, int property, int type, const QStringRef& text)
{
    if (text.isEmpty()) {
        return;
    }
    switch (type) {
    case QMetaType::QString:
        writeProperty(record, property, text.toString());
        break;
    case QMetaType::Bool:
        if (text == QLatin1String("true")) {
            writeProperty(record, property, true);
        } else if (text == QLatin1String("false")) {
            writeProperty(record, property, false);
        }
        break;
    case QMetaType::Int: {
        qint64 v = 0;
        if (readInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), &v)) {
            writeProperty(record, property, int(v));
        }
        break;
    }
    case QMetaType::UInt: {
        qint64 v = 0;
        if (readInteger(text, 0, std::numeric_limits<uint>::max(), &v)) {
            writeProperty(record, property, uint(v));
        }
        break;
    }
    case QMetaType::Float:
    case QMetaType::Double: {
        bool ok = false;
        const double v = text.trimmed().toDouble(&ok);
        if (ok && std::isfinite(v)) {
            if (type == QMetaType::Float) {
                writeProperty(record, property, float(v));
            } else {
                writeProperty(record, property, v);
            }
        }
        break;
    }
    default:
        break;
    }
}

// Range checks of the values the editor can never have written.
struct Range
{
    const char* key;
    qint64 low;
    qint64 high;
    const char* what;
};

// The range check of an element name; nullptr for none.
const Range* rangeOf(const QStringRef& key)
{
    static const Range ranges[] = {
        {"Width", 1, MaxCabinetSide, QT_TRANSLATE_NOOP("ScreenFileReader", "箱体宽度")},
        {"Height", 1, MaxCabinetSide, QT_TRANSLATE_NOOP("ScreenFileReader", "箱体高度")},
        // Far beyond the canvas either way: whether the placed cabinet lies
        // on it is checked with its turn (checkRecords).
        {"ScenePosX", -CanvasSize, 2 * CanvasSize, QT_TRANSLATE_NOOP("ScreenFileReader", "箱体位置")},
        {"ScenePosY", -CanvasSize, 2 * CanvasSize, QT_TRANSLATE_NOOP("ScreenFileReader", "箱体位置")},
        {"Connect", 0, UnconnectedPosition, QT_TRANSLATE_NOOP("ScreenFileReader", "级联位置")},
        {"Port", -1, 127, QT_TRANSLATE_NOOP("ScreenFileReader", "输出口")},
        {"DeviceID", -1, 127, QT_TRANSLATE_NOOP("ScreenFileReader", "设备序号")},
        {"ScnenIndex", -1, 255, QT_TRANSLATE_NOOP("ScreenFileReader", "屏幕编号")},
    };
    for (const Range& range : ranges) {
        if (key == QLatin1String(range.key)) {
            return &range;
        }
    }
    return nullptr;
}

bool checkRange(const Range* range, const QStringRef& text, QString* why)
{
    if (!range || text.isEmpty()) {
        return true;
    }
    qint64 value = 0;
    if (!readInteger(text, range->low, range->high, &value)) {
        *why = ScreenFileReader::tr("%1的值“%2”不可能").arg(ScreenFileReader::tr(range->what), text.toString());
        return false;
    }
    return true;
}

bool checkRange(const QString& key, const QString& text, QString* why)
{
    return checkRange(rangeOf(QStringRef(&key)), QStringRef(&text), why);
}

// What an element name of a record means: the property it fills (-1 for
// none) and its type, and its range check.
struct Key
{
    QString name;
    int property = -1;
    int type = QMetaType::UnknownType;
    const Range* range = nullptr;
};

// The keys of one record type, found once per name; and the names in the
// order the last record gave them, which the next record of a file of
// thousands almost always repeats: an element then costs one comparison.
struct RecordKeys
{
    QVector<Key> keys;
    QHash<QString, int> byName;
    QVector<int> order;
};

RecordKeys& recordKeys(const QMetaObject* meta)
{
    static QHash<const QMetaObject*, RecordKeys> cache;
    return cache[meta];
}

// The key of the n-th element of a record, named `name`; nullptr for a name
// that is neither a property nor range-checked (not kept: a hostile file's
// made-up names never grow the cache).
const Key* keyOf(RecordKeys& known, const QMetaObject* meta, int n, const QStringRef& name)
{
    if (n < known.order.size()) {
        const int at = known.order.at(n);
        if (at >= 0 && known.keys.at(at).name == name) {
            return &known.keys.at(at);
        }
    }
    const QString text = name.toString();
    int at = known.byName.value(text, -1);
    if (at < 0) {
        Key key;
        key.name = text;
        key.property = meta->indexOfProperty(text.toLatin1().constData());
        if (key.property >= 0) {
            const QMetaProperty property = meta->property(key.property);
            key.type = property.userType();
            if (!property.isWritable()) {
                key.property = -1;
            }
        }
        key.range = rangeOf(name);
        if (key.property < 0 && !key.range) {
            return nullptr;
        }
        at = known.keys.size();
        known.keys.append(key);
        known.byName.insert(text, at);
    }
    if (n < 64) {
        if (known.order.size() <= n) {
            known.order.resize(n + 1);
            known.order[n] = -1;
        }
        known.order[n] = at;
    }
    return &known.keys.at(at);
}

// The text of the leaf element the reader stands on, as
// readElementText(ErrorOnUnexpectedElement) gives it, into a buffer kept
// from element to element (no allocation for each of a file's elements).
// False at an element inside it (*nested set) or a reader error.
bool leafText(QXmlStreamReader& reader, QString* buffer, bool* nested)
{
    buffer->resize(0);
    for (;;) {
        switch (reader.readNext()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            buffer->append(reader.text());
            break;
        case QXmlStreamReader::EndElement:
            return true;
        case QXmlStreamReader::StartElement:
            *nested = true;
            return false;
        case QXmlStreamReader::Invalid:
            return false;
        default: // comments and processing instructions
            break;
        }
    }
}

// Reads the leaf elements of the record element the reader stands on into
// the record's properties; `nestedName` names the one child element allowed
// to hold elements (the device record of a cabinet), read into `nested`.
bool readRecord(QXmlStreamReader& reader, QObject* record, const QString& nestedName, QObject* nested,
                QString* why)
{
    const QMetaObject* meta = record->metaObject();
    RecordKeys& known = recordKeys(meta);
    bool nestedSeen = false;
    QString text;
    for (int n = 0; reader.readNextStartElement(); ++n) {
        const QStringRef key = reader.name();
        if (!nestedName.isEmpty() && key == nestedName) {
            if (nestedSeen) {
                *why = ScreenFileReader::tr("一个箱体含有两个<%1>元素").arg(nestedName);
                return false;
            }
            nestedSeen = true;
            if (!readRecord(reader, nested, QString(), nullptr, why)) {
                return false;
            }
            continue;
        }
        const Key* found = keyOf(known, meta, n, key);
        // The name is gone with the reader's next token.
        const QString name = found ? QString() : key.toString();
        bool nested = false;
        if (!leafText(reader, &text, &nested)) {
            if (nested) {
                *why = ScreenFileReader::tr("元素<%1>的嵌套比屏幕文件深").arg(found ? found->name : name);
                reader.raiseError(*why);
            }
            return false;
        }
        if (!found) {
            continue; // not a key of this record, ignored
        }
        const QStringRef value(&text);
        if (!checkRange(found->range, value, why)) {
            return false;
        }
        if (found->property >= 0) {
            writeText(record, found->property, found->type, value);
        }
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

// Whether the cabinet, placed and turned as the editor places it, lies on the
// canvas. The file keeps the corner with the turn undone, which for a turned
// cabinet may lie off the canvas while the cabinet does not; the stored
// corner is rounded, hence the slack.
bool liesOnCanvas(const CabinetInfo* record)
{
    constexpr double Slack = 0.75;
    const QPointF centre = record->getRotationCenter();
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(record->getRotationAngle());
    turn.translate(-centre.x(), -centre.y());
    const QRectF placed = turn.mapRect(
        QRectF(record->getPositionX(), record->getPositionY(), record->getWidth(), record->getHeight()));
    return placed.left() >= -Slack && placed.top() >= -Slack && placed.right() <= CanvasSize + Slack &&
           placed.bottom() <= CanvasSize + Slack;
}

// Checks that need every record: cabinets off the canvas, ports beyond their
// device, and two cabinets claiming one place of a port's chain (the chain
// would close on itself).
bool checkRecords(const QList<CabinetInfo*>& records, QString* why)
{
    QHash<QString, QSet<quint16>> taken;
    for (int i = 0; i < records.size(); ++i) {
        const CabinetInfo* record = records.at(i);
        if (!liesOnCanvas(record)) {
            *why = ScreenFileReader::tr("第%1个箱体：位置(%2, %3)不在画布上")
                       .arg(i + 1)
                       .arg(record->getPositionX())
                       .arg(record->getPositionY());
            return false;
        }
        const DeviceBaseInfo* device = record->getDeviceInfo();
        if (device->getDeviceID() == -1) {
            continue; // loaded as unwired whatever it says
        }
        const int port = record->getUnPortID();
        if (port >= portLimitOf(device)) {
            *why = ScreenFileReader::tr("第%1个箱体：输出口%2超出其设备").arg(i + 1).arg(port);
            return false;
        }
        const quint16 connect = record->getUnConnectID();
        if (connect == UnconnectedPosition) {
            continue;
        }
        const QString key = QStringLiteral("%1|%2|%3").arg(device->getCommPortName()).arg(int(device->getDeviceID())).arg(port);
        QSet<quint16>& positions = taken[key];
        if (positions.contains(connect)) {
            *why = ScreenFileReader::tr("第%1个箱体：输出口%3的级联位置%2被占用两次，级联会首尾相接")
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
bool parseScreenFile(const QByteArray& bytes, ScreenFileDraft* draft, QString* why)
{
    if (bytes.size() > ScreenFileReader::MaxFileBytes) {
        *why = ScreenFileReader::tr("比任何屏幕文件都大（%1字节）").arg(bytes.size());
        return false;
    }
    QXmlStreamReader reader(bytes);
    const auto failed = [&reader, why]() {
        if (why->isEmpty()) {
            qCDebug(lcEditor).noquote() << "setContent error:" << reader.errorString() << "on line:"
                                        << reader.lineNumber();
            // The parser's own message goes to the log only: it is English.
            *why = ScreenFileReader::tr("不是格式正确的屏幕文件（第%1行）").arg(reader.lineNumber());
        }
        return false;
    };
    if (!reader.readNextStartElement()) {
        return failed();
    }
    if (reader.name() != RootName) {
        *why = ScreenFileReader::tr("根元素是<%1>，而不是<%2>").arg(reader.name().toString(), RootName);
        return false;
    }
    while (reader.readNextStartElement()) {
        const QString key = reader.name().toString();
        if (key == CabinetName) {
            if (draft->records.size() >= ScreenFileReader::MaxCabinetRecords) {
                *why = ScreenFileReader::tr("多于%1个箱体").arg(ScreenFileReader::MaxCabinetRecords);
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
                *why = ScreenFileReader::tr("元素<%1>的嵌套比屏幕文件深").arg(key);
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
    if (draft->hasScreenIndex && draft->screenIndex == -1) {
        *why = ScreenFileReader::tr("屏幕没有编号");
        return false;
    }
    return checkRecords(draft->records, why);
}

} // namespace

bool ScreenFileReader::read(const QByteArray& bytes, ScreenFileDraft* draft, QString* why)
{
    draft->clear();
    why->clear();
    if (!parseScreenFile(bytes, draft, why)) {
        draft->clear();
        return false;
    }
    return true;
}

bool ScreenFileReader::readFile(const QString& path, ScreenFileDraft* draft, QString* why)
{
    draft->clear();
    why->clear();
    QFile file(path);
    QString refused;
    if (SafeFile::check(path, MaxFileBytes, &refused) == SafeFile::ReadStatus::NotRegular || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcEditor).noquote() << "cannot open screen file" << path << ":"
                                      << (refused.isEmpty() ? file.errorString() : refused);
        *why = tr("无法打开%1").arg(path);
        return false;
    }
    if (file.size() > MaxFileBytes) {
        *why = tr("%1比任何屏幕文件都大（%2字节）").arg(path).arg(file.size());
        return false;
    }
    // Qt sizes the buffer to the count asked for before reading: ask for what
    // the file holds, and a byte more to see one that grew past the limit.
    const QByteArray bytes = file.read(file.size() + 1);
    if (bytes.size() > MaxFileBytes) {
        *why = tr("%1比任何屏幕文件都大").arg(path);
        return false;
    }
    return read(bytes, draft, why);
}
