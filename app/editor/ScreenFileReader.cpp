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
#include <array>
#include <cmath>
#include <cstring>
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

// The text without the white space around it, as QStringRef::trimmed
// gives it; a text the editor wrote has none.
QStringRef trimmedText(const QStringRef& text)
{
    const auto visible = [](QChar c) { return c.unicode() > ' ' && c.unicode() < 0x7F; };
    if (text.isEmpty() || (visible(text.front()) && visible(text.back()))) {
        return text;
    }
    return text.trimmed();
}

bool startsWithMinus(const QStringRef& text)
{
    return !text.isEmpty() && text.front() == QLatin1Char('-');
}

// The same characters; inline, as an element name is compared with the
// one its predecessor had at this place.
bool sameText(const QString& a, const QStringRef& b)
{
    return a.size() == b.size() && std::memcmp(a.constData(), b.constData(), size_t(a.size()) * sizeof(QChar)) == 0;
}

// An integer in [low, high], or nothing.
bool readInteger(const QStringRef& text, qint64 low, qint64 high, qint64* value)
{
    const QStringRef digits = trimmedText(text);
    // Plain decimal digits, as the editor writes every integer, read in
    // place; anything else as the toolkit reads it.
    const int start = startsWithMinus(digits) ? 1 : 0;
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

// A number as QStringRef::toDouble reads it. Plain decimals of up to 15
// digits (every number the editor writes but a few) are exact as integer
// over power of ten, one correctly rounded division: the toolkit's value.
bool readNumber(const QStringRef& text, double* value)
{
    static const double Powers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const QStringRef number = trimmedText(text);
    const int size = number.size();
    const int start = startsWithMinus(number) ? 1 : 0;
    qint64 m = 0;
    int digits = 0;
    int point = -1;
    bool plain = size > start;
    for (int i = start; plain && i < size; ++i) {
        const ushort c = number.at(i).unicode();
        if (c >= '0' && c <= '9') {
            m = m * 10 + (c - '0');
            plain = ++digits <= 15;
        } else {
            // One point between digits.
            plain = c == '.' && point < 0 && i > start && i + 1 < size;
            point = i;
        }
    }
    if (!plain) {
        bool ok = false;
        *value = number.toDouble(&ok);
        return ok;
    }
    const double v = point < 0 ? double(m) : double(m) / Powers[size - 1 - point];
    *value = start ? -v : v;
    return true;
}

struct Range;

// What an element name of a record means: the property it fills (-1 for
// none) and its type, and its range check.
struct Key
{
    QString name;
    int property = -1;
    int type = QMetaType::UnknownType;
    const Range* range = nullptr;
    // The last text given to a text property: records of one file mostly
    // repeat their port names, device names and paths, which then share
    // one string.
    QString last;
};

// A value of the property's exact type into the record, as
// QMetaProperty::write does once the value has that type.
template<typename T>
void writeProperty(QObject* record, const Key& key, T value)
{
    QVariant unused;
    int status = -1;
    int flags = 0;
    void* arguments[] = {&value, &unused, &status, &flags};
    QMetaObject::metacall(record, QMetaObject::WriteProperty, key.property, arguments);
}

// Element text into a property, converted by the property's own type (a
// text property keeps "007" as "007"). A value the type cannot take leaves
// the property at its default, as an empty element does.
// `key.property` is the record's absolute property index (writable, of `key.type`).
void writeText(QObject* record, Key& key, const QStringRef& text)
{
    if (text.isEmpty()) {
        return;
    }
    switch (key.type) {
    case QMetaType::QString:
        if (key.last != text) {
            key.last = text.toString();
        }
        writeProperty(record, key, key.last);
        break;
    case QMetaType::Bool:
        if (text == QLatin1String("true")) {
            writeProperty(record, key, true);
        } else if (text == QLatin1String("false")) {
            writeProperty(record, key, false);
        }
        break;
    case QMetaType::Int: {
        qint64 v = 0;
        if (readInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), &v)) {
            writeProperty(record, key, int(v));
        }
        break;
    }
    case QMetaType::UInt: {
        qint64 v = 0;
        if (readInteger(text, 0, std::numeric_limits<uint>::max(), &v)) {
            writeProperty(record, key, uint(v));
        }
        break;
    }
    case QMetaType::Float:
    case QMetaType::Double: {
        double v = 0;
        if (readNumber(text, &v) && std::isfinite(v)) {
            if (key.type != QMetaType::Float) {
                writeProperty(record, key, v);
            } else if (std::isfinite(float(v))) {
                // Beyond a float's range it would be saved as "inf".
                writeProperty(record, key, float(v));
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
template<typename Source>
Key* keyOf(RecordKeys& known, const QMetaObject* meta, int n, Source& source)
{
    if (n < known.order.size()) {
        const int at = known.order.at(n);
        if (at >= 0 && source.nameIs(known.keys.at(at).name)) {
            return &known.keys[at];
        }
    }
    const QStringRef name = source.name();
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
    return &known.keys[at];
}

// The streaming reader as readRecord reads it.
class StreamSource
{
public:
    explicit StreamSource(QXmlStreamReader& reader)
        : m_reader(reader)
    {
    }

    bool nextStart() { return m_reader.readNextStartElement(); }
    // Kept from element to element: no allocation for each of a file's.
    QString& textBuffer() { return m_text; }
    QStringRef name() const { return m_reader.name(); }
    bool nameIs(const QString& name) const { return sameText(name, m_reader.name()); }
    bool hasError() const { return m_reader.hasError(); }
    void raiseError(const QString& why) { m_reader.raiseError(why); }

    // The text of the leaf element the reader stands on, as
    // readElementText(ErrorOnUnexpectedElement) gives it, into a buffer kept
    // from element to element (no allocation for each of a file's elements).
    // False at an element inside it (*nested set) or a reader error.
    bool leafText(QString* buffer, bool* nested)
    {
        buffer->resize(0);
        for (;;) {
            switch (m_reader.readNext()) {
            case QXmlStreamReader::Characters:
            case QXmlStreamReader::EntityReference:
                buffer->append(m_reader.text());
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

private:
    QXmlStreamReader& m_reader;
    QString m_text;
};

// Bytes of element names: 1 where a name may start, 2 further on (no
// colon, nothing beyond ASCII: such names are left to the streaming reader).
constexpr std::array<char, 256> nameChars()
{
    std::array<char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_') {
            table[c] = 1;
        } else if ((c >= '0' && c <= '9') || c == '-' || c == '.') {
            table[c] = 2;
        }
    }
    return table;
}
constexpr std::array<char, 256> NameChar = nameChars();

// Text bytes taken as they stand: ASCII but controls, '<', '&' and ']'.
constexpr std::array<bool, 256> plainTextBytes()
{
    std::array<bool, 256> table{};
    for (int c = 0x20; c < 0x80; ++c) {
        table[c] = c != '<' && c != '&' && c != ']';
    }
    table['\t'] = table['\n'] = true;
    return table;
}
constexpr std::array<bool, 256> PlainText = plainTextBytes();

// A screen file in the form the editor writes it (UTF-8, elements without
// attributes, no comments, CDATA or raw carriage returns)
// scanned in place: the streaming reader's general parsing costs about as
// much as all the rest of an open. It gives up (hasError) at anything
// outside that form; the streaming reader then reads the file, with its
// records, checks and messages.
class PlainScan
{
public:
    Q_DISABLE_COPY(PlainScan)
    explicit PlainScan(const QByteArray& bytes)
        : m_at(bytes.constData())
        , m_end(bytes.constData() + bytes.size())
    {
    }

    // The name of the element last started; compared in the bytes, made
    // a text only when asked for.
    bool nameIs(const QString& name) const
    {
        const Open& open = m_started;
        if (open.length != name.size()) {
            return false;
        }
        const QChar* text = name.constData();
        for (int i = 0; i < open.length; ++i) {
            if (text[i].unicode() != uchar(open.name[i])) {
                return false;
            }
        }
        return true;
    }
    QStringRef name()
    {
        if (!m_nameReady) {
            widen(m_started.name, m_started.length, &m_name);
            m_nameReady = true;
        }
        return QStringRef(&m_name);
    }
    QString& textBuffer() { return m_text; }
    bool hasError() const { return m_off; }
    void raiseError(const QString&) { m_off = true; }

    // The declaration the editor writes (or none) and the root's start tag.
    bool prolog()
    {
        static const char Declaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        const int length = int(sizeof(Declaration)) - 1;
        if (m_end - m_at >= length && std::memcmp(m_at, Declaration, length) == 0) {
            m_at += length;
            skipSpace();
        }
        return at('<') && startTag();
    }

    // As readNextStartElement: true at a start tag, false at the end tag of
    // the element the scan stands in (or when it gives up).
    bool nextStart()
    {
        if (m_off) {
            return false;
        }
        if (m_empty) {
            return closeEmpty();
        }
        skipSpace();
        if (!at('<')) {
            return giveUp(); // text between elements, or the file ends inside the root
        }
        if (m_end - m_at > 1 && m_at[1] == '/') {
            endTag();
            return false;
        }
        return startTag();
    }

    // The text of the leaf element just started, up to its end tag.
    bool leafText(QString* buffer, bool* nested)
    {
        buffer->resize(0);
        if (m_off) {
            return false;
        }
        if (m_empty) {
            closeEmpty();
            return true;
        }
        const char* p = m_at;
        while (p < m_end && PlainText[uchar(*p)]) {
            ++p;
        }
        if (m_end - p > 1 && p[0] == '<' && p[1] == '/') {
            // Nearly every value: plain text up to the end tag.
            widen(m_at, int(p - m_at), buffer);
            m_at = p;
            return endTag();
        }
        p = m_at;
        for (;;) {
            const char* run = p;
            while (p < m_end && PlainText[uchar(*p)]) {
                ++p;
            }
            if (p > run) {
                buffer->append(QLatin1String(run, int(p - run)));
            }
            if (p == m_end) {
                return giveUp();
            }
            const uchar c = uchar(*p);
            if (c == '<') {
                m_at = p;
                if (m_end - p > 1 && p[1] == '/') {
                    return endTag();
                }
                *nested = m_end - p > 1 && isNameStart(uchar(p[1]));
                return giveUp();
            }
            const int used = c == '&' ? entity(p, buffer) : c >= 0x80 ? utf8(p, buffer) : 0;
            if (used == 0) {
                return giveUp(); // controls, ']', a carriage return
            }
            p += used;
        }
    }

    // Nothing but white space after the root.
    bool atCleanEnd()
    {
        if (m_off || m_depth != 0) {
            return false;
        }
        skipSpace();
        return m_at == m_end;
    }

private:
    static bool isNameStart(uchar c) { return NameChar[c] == 1; }
    static bool isNameChar(uchar c) { return NameChar[c] != 0; }

    static void widen(const char* from, int length, QString* to)
    {
        if (to->size() != length) {
            to->resize(length);
        }
        QChar* out = to->data();
        for (int i = 0; i < length; ++i) {
            out[i] = QLatin1Char(from[i]);
        }
    }

    bool at(char c) const { return m_at < m_end && *m_at == c; }
    bool giveUp()
    {
        m_off = true;
        return false;
    }
    void skipSpace()
    {
        while (m_at < m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\t')) {
            ++m_at;
        }
    }
    const char* nameEnd(const char* p) const
    {
        while (p < m_end && isNameChar(uchar(*p))) {
            ++p;
        }
        return p;
    }

    // At '<': a start tag without attributes, or one closing itself.
    bool startTag()
    {
        const char* name = m_at + 1;
        if (name >= m_end || !isNameStart(uchar(*name))) {
            return giveUp();
        }
        const char* end = nameEnd(name);
        if (end < m_end && *end == '>') {
            m_at = end + 1;
        } else if (m_end - end > 1 && end[0] == '/' && end[1] == '>') {
            m_at = end + 2;
            m_empty = true;
        } else {
            return giveUp();
        }
        if (m_depth == MaxDepth) {
            return giveUp();
        }
        const int length = int(end - name);
        m_started = {name, length};
        m_open[m_depth++] = m_started;
        m_nameReady = false;
        return true;
    }

    // At "</": the end tag of the innermost open element, its name and '>'.
    bool endTag()
    {
        if (m_depth == 0) {
            return giveUp();
        }
        const Open& open = m_open[m_depth - 1];
        const char* name = m_at + 2;
        if (m_end - name <= open.length || name[open.length] != '>') {
            return giveUp();
        }
        for (int i = 0; i < open.length; ++i) {
            if (name[i] != open.name[i]) {
                return giveUp();
            }
        }
        --m_depth;
        m_at = name + open.length + 1;
        return true;
    }

    bool closeEmpty()
    {
        m_empty = false;
        --m_depth;
        return false;
    }

    // One of the five predefined entities or a character reference at p;
    // the bytes it takes, 0 for anything else.
    int entity(const char* p, QString* buffer) const
    {
        static const struct
        {
            const char* text;
            char c;
        } entities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
        const size_t left = size_t(m_end - p);
        for (const auto& e : entities) {
            const size_t length = std::strlen(e.text);
            if (left >= length && std::memcmp(p, e.text, length) == 0) {
                buffer->append(QLatin1Char(e.c));
                return int(length);
            }
        }
        return characterReference(p, buffer);
    }

    // "&#" and a number of the characters XML allows in the first plane but
    // C1 controls.
    int characterReference(const char* p, QString* buffer) const
    {
        const char* q = p + 2;
        if (m_end - p < 4 || p[1] != '#') {
            return 0;
        }
        const bool hex = *q == 'x';
        q += hex ? 1 : 0;
        uint u = 0;
        const char* digits = q;
        for (; q < m_end && q - digits < 6; ++q) {
            const char c = *q;
            int d = -1;
            if (c >= '0' && c <= '9') {
                d = c - '0';
            } else if (hex && c >= 'a' && c <= 'f') {
                d = c - 'a' + 10;
            } else if (hex && c >= 'A' && c <= 'F') {
                d = c - 'A' + 10;
            } else {
                break;
            }
            u = u * (hex ? 16 : 10) + uint(d);
        }
        const bool allowed = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u < 0x80) || (u >= 0xA0 && u < 0xD800)
                             || (u >= 0xE000 && u < 0xFFFE);
        if (q == digits || q >= m_end || *q != ';' || !allowed) {
            return 0;
        }
        buffer->append(QChar(ushort(u)));
        return int(q + 1 - p);
    }

    // A character of two or three bytes at p; the bytes it takes, 0 for
    // anything else (longer forms, C1 controls, surrogates, U+FFFE and
    // U+FFFF, broken sequences), which the streaming reader judges.
    int utf8(const char* p, QString* buffer) const
    {
        const auto byte = [p, this](int i) { return p + i < m_end ? uchar(p[i]) : 0; };
        const auto tail = [](uchar c) { return (c & 0xC0) == 0x80; };
        const uchar c = byte(0);
        if (c >= 0xC2 && c <= 0xDF && tail(byte(1))) {
            const ushort u = ushort(((c & 0x1F) << 6) | (byte(1) & 0x3F));
            if (u < 0xA0) {
                return 0;
            }
            buffer->append(QChar(u));
            return 2;
        }
        if (c >= 0xE0 && c <= 0xEF && tail(byte(1)) && tail(byte(2))) {
            const ushort u = ushort(((c & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F));
            if (u < 0x800 || (u >= 0xD800 && u <= 0xDFFF) || u >= 0xFFFE) {
                return 0;
            }
            buffer->append(QChar(u));
            return 3;
        }
        return 0;
    }

    const char* m_at;
    const char* m_end;
    QString m_name;
    QString m_text;
    // The open elements' names in the bytes, innermost last; a screen file
    // nests three deep.
    static constexpr int MaxDepth = 8;
    struct Open
    {
        const char* name;
        int length;
    };
    Open m_open[MaxDepth];
    int m_depth = 0;
    Open m_started = {nullptr, 0};
    bool m_nameReady = false;
    bool m_empty = false; // the last start tag closed itself
    bool m_off = false;
};

// Reads the leaf elements of the record element the source stands on into
// the record's properties; `nestedName` names the one child element allowed
// to hold elements (the device record of a cabinet), read into `nested`.
template<typename Source>
bool readRecord(Source& source, QObject* record, const QString& nestedName, QObject* nested, QString* why)
{
    const QMetaObject* meta = record->metaObject();
    RecordKeys& known = recordKeys(meta);
    bool nestedSeen = false;
    QString& text = source.textBuffer();
    for (int n = 0; source.nextStart(); ++n) {
        if (!nestedName.isEmpty() && source.nameIs(nestedName)) {
            if (nestedSeen) {
                *why = ScreenFileReader::tr("一个箱体含有两个<%1>元素").arg(nestedName);
                return false;
            }
            nestedSeen = true;
            if (!readRecord(source, nested, QString(), nullptr, why)) {
                return false;
            }
            continue;
        }
        Key* found = keyOf(known, meta, n, source);
        // The name is gone with the reader's next token.
        const QString name = found ? QString() : source.name().toString();
        bool nested = false;
        if (!source.leafText(&text, &nested)) {
            if (nested) {
                *why = ScreenFileReader::tr("元素<%1>的嵌套比屏幕文件深").arg(found ? found->name : name);
                source.raiseError(*why);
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
            writeText(record, *found, value);
        }
    }
    return !source.hasError();
}

// A cabinet record of the file, the source at its start tag; defaults for
// what the file leaves out.
template<typename Source>
bool readCabinet(Source& source, ScreenFileDraft* draft, QString* why)
{
    if (draft->records.size() >= ScreenFileReader::MaxCabinetRecords) {
        *why = ScreenFileReader::tr("多于%1个箱体").arg(ScreenFileReader::MaxCabinetRecords);
        return false;
    }
    auto record = std::make_unique<CabinetInfo>();
    DeviceBaseInfo* device = record->getDeviceInfo();
    if (!readRecord(source, record.get(), DeviceName, device, why)) {
        return false;
    }
    // A device record's copy leaves out its object name, which the writer
    // takes for the element's name: the file's is not kept.
    if (!device->objectName().isEmpty()) {
        device->setObjectName(QString());
    }
    draft->records.append(record.release());
    return true;
}

// A value of the screen record.
bool takeScreenValue(const QString& key, const QString& text, ScreenFileDraft* draft, QString* why)
{
    if (!checkRange(key, text, why)) {
        return false;
    }
    if (key == QLatin1String("ScnenIndex") && !text.isEmpty()) {
        draft->screenIndex = text.trimmed().toInt();
        draft->hasScreenIndex = true;
    } else if (key == QLatin1String("ScreenName")) {
        draft->screenName = text;
    }
    return true;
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
    // Places by port name, device, port and chain position.
    QSet<QPair<QString, qint64>> taken;
    taken.reserve(records.size());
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
        const QPair<QString, qint64> place(device->getCommPortName(), (qint64(quint8(device->getDeviceID())) << 32)
                                                                          | (qint64(quint8(port)) << 16) | connect);
        if (taken.contains(place)) {
            *why = ScreenFileReader::tr("第%1个箱体：输出口%3的级联位置%2被占用两次，级联会首尾相接")
                       .arg(i + 1)
                       .arg(connect)
                       .arg(port);
            return false;
        }
        taken.insert(place);
    }
    return true;
}

// The checks after the last record.
bool checkScreen(const ScreenFileDraft* draft, QString* why)
{
    if (draft->hasScreenIndex && draft->screenIndex == -1) {
        *why = ScreenFileReader::tr("屏幕没有编号");
        return false;
    }
    return checkRecords(draft->records, why);
}

// A file of the plain form (PlainScan) read and checked; false for any other
// and for one to refuse, which the streaming reader then reads again for
// its reason.
bool scanScreenFile(const QByteArray& bytes, ScreenFileDraft* draft)
{
    PlainScan scan(bytes);
    QString why;
    if (!scan.prolog() || !scan.nameIs(RootName)) {
        return false;
    }
    QString text;
    while (scan.nextStart()) {
        if (scan.nameIs(CabinetName)) {
            if (!readCabinet(scan, draft, &why)) {
                return false;
            }
            continue;
        }
        const QString key = scan.name().toString();
        bool nested = false;
        if (!scan.leafText(&text, &nested) || !takeScreenValue(key, text, draft, &why)) {
            return false;
        }
    }
    return scan.atCleanEnd() && checkScreen(draft, &why);
}

// Parses and checks a whole screen file into `draft`; nothing else changes.
// A streaming reader: no document tree of a large file is ever built.
bool parseScreenFile(const QByteArray& bytes, ScreenFileDraft* draft, QString* why)
{
    if (bytes.size() > ScreenFileReader::MaxFileBytes) {
        *why = ScreenFileReader::tr("比任何屏幕文件都大（%1字节）").arg(bytes.size());
        return false;
    }
    if (scanScreenFile(bytes, draft)) {
        return true;
    }
    draft->clear();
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
    StreamSource source(reader);
    while (reader.readNextStartElement()) {
        const QString key = reader.name().toString();
        if (key == CabinetName) {
            if (!readCabinet(source, draft, why)) {
                return failed();
            }
            continue;
        }
        const QString text = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (reader.hasError()) {
            if (reader.error() == QXmlStreamReader::UnexpectedElementError) {
                *why = ScreenFileReader::tr("元素<%1>的嵌套比屏幕文件深").arg(key);
            }
            return failed();
        }
        if (!takeScreenValue(key, text, draft, why)) {
            return false;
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
    return checkScreen(draft, why);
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
