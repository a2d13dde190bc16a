#include "JsonDirectLoader.h"

#include "TreeLoader.h"
#include "ValueConverter.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QVector>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// The tree value of a JSON value that is not loaded as a record, as
// SerializeToJson's tree has it.
QVariant variantOf(const QJsonValue& value);

QVariantMap mapOf(const QJsonObject& object)
{
    QVariantMap map;
    for (auto member = object.constBegin(); member != object.constEnd(); ++member)
        map.insert(member.key(), variantOf(member.value()));
    return map;
}

QVariant variantOf(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        QVariantList list;
        list.reserve(array.size());
        for (const QJsonValue& item : array)
            list.append(variantOf(item));
        return list;
    }
    case QJsonValue::Object:
        return mapOf(value.toObject());
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QVariant();
}

class DocumentLoader
{
public:
    explicit DocumentLoader(const Serializer::ObjectFactory& factory) : m_factory(factory) {}
    void load(QObject* object, const QJsonObject& json);

private:
    struct ClassInfo
    {
        QHash<QString, int> properties; // key -> property index, -1 for none
        int setup = -1;
    };
    ClassInfo& infoOf(const QMetaObject* meta);

    const Serializer::ObjectFactory& m_factory;
    TreeLoader::Created m_created;
    // Node-based: an entry stays where it is while others are added.
    std::unordered_map<const QMetaObject*, ClassInfo> m_classes;
};

DocumentLoader::ClassInfo& DocumentLoader::infoOf(const QMetaObject* meta)
{
    auto found = m_classes.find(meta);
    if (found != m_classes.end())
        return found->second;
    ClassInfo info;
    info.setup = meta->indexOfMethod("setup()");
    return m_classes.emplace(meta, std::move(info)).first->second;
}

void DocumentLoader::load(QObject* object, const QJsonObject& json)
{
    if (!object)
        return;
    const QMetaObject* meta = object->metaObject();

    // The entries in the tree's order: sorted by key, the last of equal keys.
    QVector<QPair<QString, QJsonValue>> entries;
    entries.reserve(json.size());
    bool sorted = true;
    for (auto member = json.constBegin(); member != json.constEnd(); ++member) {
        entries.append(qMakePair(member.key(), member.value()));
        if (entries.size() > 1 && !(entries.at(entries.size() - 2).first < entries.last().first))
            sorted = false;
    }
    if (!sorted) {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const QPair<QString, QJsonValue>& a, const QPair<QString, QJsonValue>& b) {
                             return a.first < b.first;
                         });
        QVector<QPair<QString, QJsonValue>> unique;
        for (int i = 0; i < entries.size(); ++i) {
            if (i + 1 < entries.size() && entries.at(i + 1).first == entries.at(i).first)
                continue;
            unique.append(entries.at(i));
        }
        entries.swap(unique);
    }

    for (const auto& entry : qAsConst(entries)) {
        const QString& key = entry.first;
        const QJsonValue& value = entry.second;

        if (value.isObject()) {
            // An empty key would match every unnamed child.
            if (key.isEmpty())
                continue;
            if (QObject* target = TreeLoader::targetOf(object, key, m_factory, &m_created))
                load(target, value.toObject());
            continue;
        }

        if (value.isArray()) {
            // Records in a list always become new objects, in list order.
            bool hadRecord = false;
            const QJsonArray items = value.toArray();
            for (const QJsonValue& item : items) {
                if (!item.isObject())
                    continue;
                hadRecord = true;
                if (QObject* child = TreeLoader::create(object, key, m_factory, &m_created))
                    load(child, item.toObject());
            }
            if (hadRecord)
                continue;
        }

        ClassInfo& info = infoOf(meta);
        auto known = info.properties.constFind(key);
        if (known == info.properties.constEnd())
            known = info.properties.insert(key, meta->indexOfProperty(key.toLatin1().constData()));
        if (known.value() < 0)
            continue;
        const QMetaProperty property = meta->property(known.value());
        if (property.isReadable())
            ValueConverter::writeProperty(object, property, variantOf(value));
    }

    const int setup = infoOf(meta).setup;
    if (setup >= 0)
        meta->method(setup).invoke(object, Qt::DirectConnection);
}

// ---- Straight from the text ----------------------------------------------------

// The toolkit parser's limit on nested arrays and objects together.
constexpr int MaxNesting = 1024;

// Bytes that go through a string as they are: printable ASCII but the quote
// and the backslash.
struct PlainBytes
{
    bool plain[256] = {};
    PlainBytes()
    {
        for (int c = 0x20; c < 0x80; ++c)
            plain[c] = c != '"' && c != '\\';
    }
};
const PlainBytes kPlain;

inline bool isPlain(char c)
{
    return kPlain.plain[uchar(c)];
}

// The first byte from p on that is not plain, eight at a time.
inline const char* skipPlain(const char* p, const char* end)
{
    constexpr quint64 ones = 0x0101010101010101ull;
    constexpr quint64 high = 0x8080808080808080ull;
    while (end - p >= 8) {
        quint64 w;
        std::memcpy(&w, p, 8);
        const quint64 quote = w ^ (ones * '"');
        const quint64 backslash = w ^ (ones * '\\');
        // Each term flags its lowest hit exactly (higher ones may be borrows).
        const quint64 stop = ((w - ones * 0x20) & ~w) | ((quote - ones) & ~quote) | ((backslash - ones) & ~backslash) | w;
        if (stop & high) {
            int at = 0;
            while (isPlain(p[at]))
                ++at;
            return p + at;
        }
        p += 8;
    }
    while (p < end && isPlain(*p))
        ++p;
    return p;
}

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline bool isHex(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

inline const char* skipSpace(const char* p, const char* end)
{
    while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
        ++p;
    return p;
}

// An object or array of the text: where it opens and closes (offsets).
struct Container
{
    int open = 0;
    int close = -1;
    // An object whose keys ascend strictly in the tree's order, so that its
    // entries load in text order.
    bool ordered = true;
};

// The first pass: the whole text checked against strict JSON in valid
// UTF-8, without recursion; every container noted.
class TextChecker
{
public:
    TextChecker(const char* begin, const char* end) : m_begin(begin), m_end(end) {}

    // False for anything but strict JSON (left to the toolkit).
    bool run();

    std::vector<Container> containers;
    bool rootIsObject = false;
    int objectDepth = 0;

private:
    struct Frame
    {
        int container = 0;
        bool object = false;
        // The last key, for the order check; null when it cannot be compared
        // byte by byte.
        const char* lastKey = nullptr;
        int lastKeyLength = 0;
        bool comparable = true;
    };
    struct Text
    {
        const char* start = nullptr;
        int length = 0;
        bool comparable = true; // no escape, no byte from 0xEE on
    };

    const char* string(const char* p, Text* text);
    const char* number(const char* p);
    bool key(const char*& p);
    bool open(const char*& p);

    const char* const m_begin;
    const char* const m_end;
    std::vector<Frame> m_stack;
    int m_objects = 0;
};

// p at the opening quote; after the closing one, or null.
const char* TextChecker::string(const char* p, Text* text)
{
    const char* const end = m_end;
    ++p;
    text->start = p;
    text->comparable = true;
    // The toolkit drops a byte order mark that opens a string without
    // escapes, and keeps it in one with escapes; leave such strings to it.
    const bool markFirst = end - p >= 3 && uchar(p[0]) == 0xEF && uchar(p[1]) == 0xBB && uchar(p[2]) == 0xBF;
    bool escaped = false;
    for (;;) {
        p = skipPlain(p, end);
        if (p >= end)
            return nullptr;
        const uchar c = uchar(*p);
        if (c == '"') {
            if (markFirst && !escaped)
                return nullptr;
            text->length = int(p - text->start);
            return p + 1;
        }
        if (c < 0x20)
            return nullptr; // the toolkit takes raw controls; leave them to it
        if (c == '\\') {
            text->comparable = false;
            escaped = true;
            if (end - p < 2)
                return nullptr;
            switch (p[1]) {
            case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't':
                p += 2;
                continue;
            case 'u':
                if (end - p < 6 || !isHex(p[2]) || !isHex(p[3]) || !isHex(p[4]) || !isHex(p[5]))
                    return nullptr;
                p += 6;
                continue;
            default:
                return nullptr;
            }
        }
        // A UTF-8 sequence: shortest form, no surrogate, at most U+10FFFF.
        int more = 0;
        uint code = 0;
        uint least = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            code = c & 0x1F;
            least = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            code = c & 0x0F;
            least = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            code = c & 0x07;
            least = 0x10000;
        } else {
            return nullptr;
        }
        if (end - p <= more)
            return nullptr;
        for (int i = 1; i <= more; ++i) {
            const uchar b = uchar(p[i]);
            if ((b & 0xC0) != 0x80)
                return nullptr;
            code = (code << 6) | (b & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return nullptr;
        // UTF-8 order differs from the UTF-16 order of the tree from U+E000 on.
        if (c >= 0xEE)
            text->comparable = false;
        p += more + 1;
    }
}

// A number of the strict grammar whose value the toolkit reads as a finite
// double: after it, or null.
const char* TextChecker::number(const char* p)
{
    const char* const end = m_end;
    const char* const start = p;
    if (*p == '-')
        ++p;
    if (p >= end || !isDigit(*p))
        return nullptr;
    if (*p == '0')
        ++p;
    else
        while (p < end && isDigit(*p))
            ++p;
    bool exponent = false;
    if (p < end && *p == '.') {
        ++p;
        if (p >= end || !isDigit(*p))
            return nullptr;
        while (p < end && isDigit(*p))
            ++p;
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        exponent = true;
        ++p;
        if (p < end && (*p == '+' || *p == '-'))
            ++p;
        if (p >= end || !isDigit(*p))
            return nullptr;
        while (p < end && isDigit(*p))
            ++p;
    }
    // Without exponent and with few digits the value is finite and no
    // underflow; the rest is read as the toolkit reads it.
    if (exponent || p - start > 300) {
        bool ok = false;
        const double d = QByteArray::fromRawData(start, int(p - start)).toDouble(&ok);
        if (!ok || !std::isfinite(d))
            return nullptr;
    }
    return p;
}

// p at the quote of a key; on success at the start of its value.
bool TextChecker::key(const char*& p)
{
    if (p >= m_end || *p != '"')
        return false;
    Text text;
    p = string(p, &text);
    if (!p)
        return false;
    Frame& frame = m_stack.back();
    if (containers[size_t(frame.container)].ordered) {
        bool ascending = false;
        if (frame.lastKey == nullptr) {
            ascending = frame.comparable && text.comparable;
        } else if (frame.comparable && text.comparable) {
            const int common = qMin(frame.lastKeyLength, text.length);
            const int order = std::memcmp(frame.lastKey, text.start, size_t(common));
            ascending = order < 0 || (order == 0 && frame.lastKeyLength < text.length);
        }
        if (!ascending)
            containers[size_t(frame.container)].ordered = false;
    }
    frame.lastKey = text.start;
    frame.lastKeyLength = text.length;
    frame.comparable = text.comparable;
    p = skipSpace(p, m_end);
    if (p >= m_end || *p != ':')
        return false;
    p = skipSpace(p + 1, m_end);
    return p < m_end;
}

// p at '{' or '['; on success at the first value (or key), or at the close
// of an empty container.
bool TextChecker::open(const char*& p)
{
    if (int(m_stack.size()) >= MaxNesting)
        return false;
    Frame frame;
    frame.container = int(containers.size());
    frame.object = *p == '{';
    Container container;
    container.open = int(p - m_begin);
    containers.push_back(container);
    m_stack.push_back(frame);
    if (frame.object)
        objectDepth = qMax(objectDepth, ++m_objects);
    p = skipSpace(p + 1, m_end);
    return p < m_end;
}

bool TextChecker::run()
{
    const char* p = skipSpace(m_begin, m_end);
    if (p >= m_end || (*p != '{' && *p != '['))
        return false;
    rootIsObject = *p == '{';
    // At the top of the loop p is at a value; a container just opened may
    // be empty, and an object's first key is read here.
    bool atValue = true;
    bool justOpened = false;
    for (;;) {
        if (atValue) {
            if (justOpened) {
                justOpened = false;
                const Frame& frame = m_stack.back();
                if (*p == (frame.object ? '}' : ']')) {
                    atValue = false;
                    continue; // the close is handled below
                }
                if (frame.object && !key(p))
                    return false;
            }
            switch (*p) {
            case '{':
            case '[':
                if (!open(p))
                    return false;
                justOpened = true;
                continue;
            case '"': {
                Text text;
                p = string(p, &text);
                if (!p)
                    return false;
                break;
            }
            case 't':
                if (m_end - p < 4 || std::memcmp(p, "true", 4) != 0)
                    return false;
                p += 4;
                break;
            case 'f':
                if (m_end - p < 5 || std::memcmp(p, "false", 5) != 0)
                    return false;
                p += 5;
                break;
            case 'n':
                if (m_end - p < 4 || std::memcmp(p, "null", 4) != 0)
                    return false;
                p += 4;
                break;
            default:
                p = number(p);
                if (!p)
                    return false;
                break;
            }
            atValue = false;
        }
        // After a value, or at the close of an empty container.
        p = skipSpace(p, m_end);
        if (m_stack.empty())
            return p == m_end;
        if (p >= m_end)
            return false;
        Frame& frame = m_stack.back();
        if (*p == ',') {
            p = skipSpace(p + 1, m_end);
            if (p >= m_end)
                return false;
            if (frame.object && !key(p))
                return false;
            atValue = true;
            continue;
        }
        if (*p != (frame.object ? '}' : ']'))
            return false;
        containers[size_t(frame.container)].close = int(p - m_begin);
        if (frame.object)
            --m_objects;
        m_stack.pop_back();
        ++p;
    }
}

// A string of the checked text, between its quotes.
struct Span
{
    const char* start = nullptr;
    int length = 0;
    bool escaped = false;
    bool ascii = true;
};

// p at the opening quote of a checked string; after the closing one.
inline Span scanString(const char*& p, const char* end)
{
    Span span;
    span.start = ++p;
    for (;;) {
        p = skipPlain(p, end);
        const uchar c = uchar(*p);
        if (c == '"')
            break;
        if (c == '\\') {
            span.escaped = true;
            p += p[1] == 'u' ? 6 : 2;
        } else {
            span.ascii = false;
            ++p;
        }
    }
    span.length = int(p - span.start);
    ++p;
    return span;
}

inline int hexValue(char c)
{
    return isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
}

// Appends checked UTF-8 (a leading byte order mark is a character here,
// as in the toolkit's parser; QString::fromUtf8 would drop it).
void appendUtf8(QString* text, const char* p, const char* end)
{
    while (p < end) {
        const uchar c = uchar(*p);
        if (c < 0x80) {
            text->append(QChar(ushort(c)));
            ++p;
            continue;
        }
        uint code = 0;
        int more = 0;
        if (c < 0xE0) {
            code = c & 0x1F;
            more = 1;
        } else if (c < 0xF0) {
            code = c & 0x0F;
            more = 2;
        } else {
            code = c & 0x07;
            more = 3;
        }
        for (int i = 1; i <= more; ++i)
            code = (code << 6) | (uchar(p[i]) & 0x3F);
        p += more + 1;
        if (code >= 0x10000) {
            text->append(QChar(QChar::highSurrogate(code)));
            text->append(QChar(QChar::lowSurrogate(code)));
        } else {
            text->append(QChar(ushort(code)));
        }
    }
}

// The text of a checked string, as the toolkit's parser decodes it.
QString textOf(const Span& span)
{
    if (!span.escaped && span.ascii)
        return QString::fromLatin1(span.start, span.length);
    QString text;
    text.reserve(span.length);
    const char* p = span.start;
    const char* const end = p + span.length;
    while (p < end) {
        const char* run = p;
        while (p < end && *p != '\\')
            ++p;
        appendUtf8(&text, run, p);
        if (p >= end)
            break;
        switch (p[1]) {
        case 'b': text += QChar(0x08); break;
        case 'f': text += QChar(0x0C); break;
        case 'n': text += QChar(0x0A); break;
        case 'r': text += QChar(0x0D); break;
        case 't': text += QChar(0x09); break;
        case 'u':
            // One code unit each; a pair of escapes makes a surrogate pair.
            text += QChar(ushort((hexValue(p[2]) << 12) | (hexValue(p[3]) << 8) | (hexValue(p[4]) << 4)
                                 | hexValue(p[5])));
            p += 4;
            break;
        default: text += QChar(ushort(uchar(p[1]))); break; // " \ /
        }
        p += 2;
    }
    return text;
}

// p at a checked number; after it. The value the toolkit gives: integers
// that fit 64 bits through the integer, the rest through its own reading.
inline double numberAt(const char*& p, bool* integral = nullptr)
{
    const char* const start = p;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    quint64 n = 0;
    int digits = 0;
    while (isDigit(*p)) {
        n = n * 10 + quint64(*p - '0');
        ++p;
        ++digits;
    }
    if (digits <= 18 && *p != '.' && *p != 'e' && *p != 'E') {
        if (integral)
            *integral = true;
        return negative ? double(-qint64(n)) : double(n);
    }
    if (integral)
        *integral = false;
    bool integer = true;
    while (isDigit(*p) || *p == '.' || *p == 'e' || *p == 'E' || *p == '+' || *p == '-') {
        if (!isDigit(*p))
            integer = false;
        ++p;
    }
    const QByteArray text = QByteArray::fromRawData(start, int(p - start));
    if (integer) {
        bool ok = false;
        const qlonglong whole = text.toLongLong(&ok);
        if (ok)
            return double(whole);
    }
    return text.toDouble();
}

// ValueConverter's narrowing of a number to a whole type (`integral`: d
// is whole already).
template <typename T>
bool wholeOf(double d, bool integral, T* out)
{
    using L = std::numeric_limits<T>;
    if (!std::isfinite(d))
        return false;
    const double r = integral ? d : std::round(d);
    const double limit = std::ldexp(1.0, 63);
    if (r < 0) {
        if (r < -limit)
            return false;
        const qint64 below = qint64(r);
        if (!L::is_signed || below < qint64(L::min()))
            return false;
        *out = T(below);
        return true;
    }
    if (r >= 2 * limit)
        return false;
    const quint64 above = quint64(r);
    if (above > quint64(L::max()))
        return false;
    *out = T(above);
    return true;
}

// How a property takes a plain value without a variant: the property
// types whose conversion the loader repeats (ValueConverter's rules).
enum Direct { NoDirect, DirectInt, DirectUInt, DirectLongLong, DirectULongLong, DirectLong, DirectULong,
              DirectShort, DirectUShort, DirectDouble, DirectFloat, DirectBool, DirectString };

Direct directOf(const QMetaProperty& property)
{
    if (!property.isWritable() || property.isEnumType())
        return NoDirect;
    switch (property.userType()) {
    case QMetaType::Int: return DirectInt;
    case QMetaType::UInt: return DirectUInt;
    case QMetaType::LongLong: return DirectLongLong;
    case QMetaType::ULongLong: return DirectULongLong;
    case QMetaType::Long: return DirectLong;
    case QMetaType::ULong: return DirectULong;
    case QMetaType::Short: return DirectShort;
    case QMetaType::UShort: return DirectUShort;
    case QMetaType::Double: return DirectDouble;
    case QMetaType::Float: return DirectFloat;
    case QMetaType::Bool: return DirectBool;
    case QMetaType::QString: return DirectString;
    default: return NoDirect;
    }
}

// The second pass: the records filled from the checked text.
class TextLoader
{
public:
    TextLoader(const char* begin, const char* end, const std::vector<Container>& containers,
               const Serializer::ObjectFactory& factory)
        : m_begin(begin), m_end(end), m_containers(containers), m_factory(factory)
    {
    }

    // p at '{'; returns the position after its '}'.
    const char* object(QObject* object, const char* p);

private:
    struct Key
    {
        QByteArray raw; // as it stands in the text
        QString text;
        int index = -1; // of the property, -1 for none
        QMetaProperty property;
        bool readable = false;
        Direct direct = NoDirect;
        bool creatorLooked = false;
        const std::function<QObject*()>* creator = nullptr;
        // The last string written, kept while the same text repeats.
        const char* lastRaw = nullptr;
        int lastLength = -1;
        QString lastText;
    };
    struct ClassInfo
    {
        const QMetaObject* meta = nullptr;
        std::deque<Key> keys; // stays in place while keys are added
        QHash<QByteArray, int> byRaw;
        size_t hint = 0;
        int setup = -1;
    };

    const Container& containerAt(const char* p);
    const char* skip(const char* p);
    const char* member(QObject* object, Key& key, const char* value);
    Key* expectedAt(ClassInfo& info, const char* p);
    ClassInfo& classOf(const QMetaObject* meta);
    Key& keyOf(ClassInfo& info, const Span& span);
    QObject* create(QObject* parent, Key& key);
    QVariant variantAt(const char*& p);
    const QString& stringOf(Key& key, const Span& span);
    template <typename T>
    void writeDirect(QObject* object, const Key& key, T value);

    const char* const m_begin;
    const char* const m_end;
    const std::vector<Container>& m_containers;
    size_t m_next = 0;
    const Serializer::ObjectFactory& m_factory;
    TreeLoader::Created m_created;
    std::unordered_map<const QMetaObject*, ClassInfo> m_classes;
    ClassInfo* m_lastClass = nullptr;
    QVariant m_unused;
};

const Container& TextLoader::containerAt(const char* p)
{
    const int offset = int(p - m_begin);
    if (m_next < m_containers.size() && m_containers[m_next].open == offset)
        return m_containers[m_next++];
    const auto found = std::lower_bound(m_containers.begin(), m_containers.end(), offset,
                                        [](const Container& c, int at) { return c.open < at; });
    m_next = size_t(found - m_containers.begin()) + 1;
    return *found;
}

// p at a checked value; after it.
const char* TextLoader::skip(const char* p)
{
    switch (*p) {
    case '{':
    case '[':
        return m_begin + containerAt(p).close + 1;
    case '"':
        scanString(p, m_end);
        return p;
    case 't':
    case 'n':
        return p + 4;
    case 'f':
        return p + 5;
    default:
        while (isDigit(*p) || *p == '.' || *p == 'e' || *p == 'E' || *p == '+' || *p == '-')
            ++p;
        return p;
    }
}

TextLoader::ClassInfo& TextLoader::classOf(const QMetaObject* meta)
{
    if (m_lastClass && m_lastClass->meta == meta)
        return *m_lastClass;
    auto found = m_classes.find(meta);
    if (found == m_classes.end()) {
        ClassInfo info;
        info.meta = meta;
        info.setup = meta->indexOfMethod("setup()");
        found = m_classes.emplace(meta, std::move(info)).first;
    }
    m_lastClass = &found->second;
    return found->second;
}

TextLoader::Key& TextLoader::keyOf(ClassInfo& info, const Span& span)
{
    // Records of one class mostly list their keys in the same order.
    if (info.hint >= info.keys.size())
        info.hint = 0;
    if (info.hint < info.keys.size()) {
        Key& expected = info.keys[info.hint];
        if (expected.raw.size() == span.length && std::memcmp(expected.raw.constData(), span.start, size_t(span.length)) == 0) {
            ++info.hint;
            return expected;
        }
    }
    const auto known = info.byRaw.constFind(QByteArray::fromRawData(span.start, span.length));
    if (known != info.byRaw.constEnd()) {
        info.hint = size_t(known.value()) + 1;
        return info.keys[size_t(known.value())];
    }
    Key key;
    key.raw = QByteArray(span.start, span.length);
    key.text = textOf(span);
    // As TreeLoader looks a property up.
    key.index = info.meta->indexOfProperty(key.text.toLatin1().constData());
    if (key.index >= 0) {
        key.property = info.meta->property(key.index);
        key.readable = key.property.isReadable();
        key.direct = directOf(key.property);
    }
    info.keys.push_back(std::move(key));
    const int at = int(info.keys.size()) - 1;
    info.byRaw.insert(info.keys.back().raw, at);
    info.hint = size_t(at) + 1;
    return info.keys.back();
}

// TreeLoader::create with the factory entry looked up once per key.
QObject* TextLoader::create(QObject* parent, Key& key)
{
    if (!key.creatorLooked) {
        key.creatorLooked = true;
        const auto creator = m_factory.constFind(key.text);
        if (creator != m_factory.constEnd() && *creator)
            key.creator = &creator.value();
    }
    if (!key.creator)
        return nullptr;
    QObject* object = (*key.creator)();
    if (!object)
        return nullptr;
    object->setParent(parent);
    object->setObjectName(key.text);
    m_created.insert(object);
    return object;
}

// The tree value of a checked value (lists and trees as the document gives them).
QVariant TextLoader::variantAt(const char*& p)
{
    switch (*p) {
    case '{': {
        const char* const close = m_begin + containerAt(p).close;
        QVariantMap map;
        const char* q = skipSpace(p + 1, close);
        while (q < close && *q == '"') {
            const Span key = scanString(q, m_end);
            q = skipSpace(q, close);
            q = skipSpace(q + 1, close); // ':'
            // The last of equal keys stays, as in the document.
            QVariant value = variantAt(q);
            map.insert(textOf(key), value);
            q = skipSpace(q, close);
            if (q < close && *q == ',')
                q = skipSpace(q + 1, close);
        }
        p = close + 1;
        return map;
    }
    case '[': {
        const char* const close = m_begin + containerAt(p).close;
        QVariantList list;
        const char* q = skipSpace(p + 1, close);
        while (q < close) {
            list.append(variantAt(q));
            q = skipSpace(q, close);
            if (q < close && *q == ',')
                q = skipSpace(q + 1, close);
        }
        p = close + 1;
        return list;
    }
    case '"':
        return textOf(scanString(p, m_end));
    case 't':
        p += 4;
        return true;
    case 'f':
        p += 5;
        return false;
    case 'n':
        p += 4;
        return QVariant();
    default:
        return numberAt(p);
    }
}

// Records repeat their texts; equal texts share one string.
const QString& TextLoader::stringOf(Key& key, const Span& span)
{
    if (key.lastLength != span.length || !key.lastRaw
        || std::memcmp(key.lastRaw, span.start, size_t(span.length)) != 0) {
        key.lastText = textOf(span);
        key.lastRaw = span.start;
        key.lastLength = span.length;
    }
    return key.lastText;
}

// What QMetaProperty::write does with a value of the property's own type.
template <typename T>
void TextLoader::writeDirect(QObject* object, const Key& key, T value)
{
    int status = -1;
    int flags = 0;
    void* argv[] = {&value, &m_unused, &status, &flags};
    QMetaObject::metacall(object, QMetaObject::WriteProperty, key.index, argv);
}

// The key the class's records list next, when the text at p (a quote)
// holds it; p is then past it.
TextLoader::Key* TextLoader::expectedAt(ClassInfo& info, const char* p)
{
    if (info.keys.empty())
        return nullptr;
    if (info.hint >= info.keys.size())
        info.hint = 0;
    Key& key = info.keys[info.hint];
    const int n = key.raw.size();
    // The same bytes from the same quote on end the key at the same place.
    if (m_end - p > n + 1 && p[n + 1] == '"' && std::memcmp(p + 1, key.raw.constData(), size_t(n)) == 0) {
        ++info.hint;
        return &key;
    }
    return nullptr;
}

const char* TextLoader::member(QObject* object, Key& key, const char* value)
{
    const char* p = value;
    switch (*p) {
    case '{': {
        // An empty key would match every unnamed child.
        if (key.text.isEmpty())
            return skip(p);
        QObject* target = TreeLoader::findDescendant(object, key.text, m_created);
        if (!target)
            target = create(object, key);
        return target ? this->object(target, p) : skip(p);
    }
    case '[': {
        // Records in a list always become new objects, in list order.
        const char* const close = m_begin + containerAt(p).close;
        bool hadRecord = false;
        const char* q = skipSpace(p + 1, close);
        while (q < close) {
            if (*q == '{') {
                hadRecord = true;
                QObject* child = create(object, key);
                q = child ? this->object(child, q) : skip(q);
            } else {
                q = skip(q);
            }
            q = skipSpace(q, close);
            if (q < close && *q == ',')
                q = skipSpace(q + 1, close);
        }
        if (!hadRecord && key.index >= 0 && key.readable)
            ValueConverter::writeProperty(object, key.property, variantAt(p));
        return close + 1;
    }
    default:
        break;
    }
    if (key.index < 0 || !key.readable)
        return skip(p);
    switch (*p) {
    case '"': {
        // A text that repeats the last one of this key is not scanned again.
        if (key.direct == DirectString && key.lastRaw) {
            const int n = key.lastLength;
            if (m_end - p > n + 1 && p[n + 1] == '"' && std::memcmp(p + 1, key.lastRaw, size_t(n)) == 0) {
                writeDirect<QString>(object, key, key.lastText);
                return p + n + 2;
            }
        }
        const Span text = scanString(p, m_end);
        if (key.direct == DirectString)
            writeDirect<QString>(object, key, stringOf(key, text));
        else
            ValueConverter::writeProperty(object, key.property, textOf(text));
        return p;
    }
    case 't':
    case 'f': {
        const bool b = *p == 't';
        p += b ? 4 : 5;
        if (key.direct == DirectBool)
            writeDirect<bool>(object, key, b);
        else
            ValueConverter::writeProperty(object, key.property, b);
        return p;
    }
    case 'n':
        ValueConverter::writeProperty(object, key.property, QVariant());
        return p + 4;
    default:
        break;
    }
    bool integral = false;
    const double d = numberAt(p, &integral);
    switch (key.direct) {
    case DirectInt: {
        int v = 0;
        if (wholeOf(d, integral, &v))
            writeDirect(object, key, v);
        return p;
    }
    case DirectUInt: {
        uint v = 0;
        if (wholeOf(d, integral, &v))
            writeDirect(object, key, v);
        return p;
    }
    case DirectLongLong: {
        qlonglong v = 0;
        if (wholeOf(d, integral, &v))
            writeDirect(object, key, v);
        return p;
    }
    case DirectULongLong: {
        qulonglong v = 0;
        if (wholeOf(d, integral, &v))
            writeDirect(object, key, v);
        return p;
    }
    case DirectLong: {
        long v = 0;
        if (wholeOf(d, integral, &v))
            writeDirect(object, key, v);
        return p;
    }
    case DirectULong: {
        ulong v = 0;
        if (wholeOf(d, integral, &v))
            writeDirect(object, key, v);
        return p;
    }
    case DirectShort: {
        short v = 0;
        if (wholeOf(d, integral, &v))
            writeDirect(object, key, v);
        return p;
    }
    case DirectUShort: {
        ushort v = 0;
        if (wholeOf(d, integral, &v))
            writeDirect(object, key, v);
        return p;
    }
    case DirectDouble:
        writeDirect(object, key, d);
        return p;
    case DirectFloat:
        if (std::fabs(d) <= double(FLT_MAX))
            writeDirect(object, key, float(d));
        return p;
    default:
        ValueConverter::writeProperty(object, key.property, d);
        return p;
    }
}

const char* TextLoader::object(QObject* object, const char* p)
{
    const Container& container = containerAt(p);
    const char* const close = m_begin + container.close;
    ClassInfo& info = classOf(object->metaObject());

    const char* q = skipSpace(p + 1, close);
    if (container.ordered) {
        while (q < close) {
            Key* key = expectedAt(info, q);
            if (key) {
                q += key->raw.size() + 2;
            } else {
                const Span span = scanString(q, m_end);
                key = &keyOf(info, span);
            }
            q = skipSpace(q, close);
            q = skipSpace(q + 1, close); // ':'
            q = member(object, *key, q);
            q = skipSpace(q, close);
            if (q < close && *q == ',')
                q = skipSpace(q + 1, close);
        }
    } else {
        // The entries in the tree's order: sorted by key, the last of equal keys.
        struct Entry
        {
            QString text;
            Span key;
            const char* value;
        };
        std::vector<Entry> entries;
        while (q < close) {
            const Span key = scanString(q, m_end);
            q = skipSpace(q, close);
            q = skipSpace(q + 1, close);
            entries.push_back(Entry{textOf(key), key, q});
            q = skipSpace(skip(q), close);
            if (q < close && *q == ',')
                q = skipSpace(q + 1, close);
        }
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.text < b.text; });
        for (size_t i = 0; i < entries.size(); ++i) {
            if (i + 1 < entries.size() && entries[i + 1].text == entries[i].text)
                continue;
            member(object, keyOf(info, entries[i].key), entries[i].value);
        }
    }

    if (info.setup >= 0)
        info.meta->method(info.setup).invoke(object, Qt::DirectConnection);
    return close + 1;
}

} // namespace

void JsonDirectLoader::load(QObject* object, const QJsonObject& json, const Serializer::ObjectFactory& factory)
{
    DocumentLoader loader(factory);
    loader.load(object, json);
}

int JsonDirectLoader::braceDepth(const QByteArray& json)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    const char* p = json.constData();
    const char* const end = p + json.size();
    for (; p < end; ++p) {
        const char c = *p;
        if (inString) {
            if (c == '\\')
                ++p; // the escaped character
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{') {
            deepest = qMax(deepest, ++depth);
            if (deepest > Serializer::MaxDepth)
                return deepest;
        } else if (c == '}') {
            --depth;
        }
    }
    return deepest;
}

JsonDirectLoader::Outcome JsonDirectLoader::loadText(QObject* object, const QByteArray& json,
                                                     const Serializer::ObjectFactory& factory)
{
    const char* const begin = json.constData();
    TextChecker checker(begin, begin + json.size());
    if (!checker.run())
        return Undecided;
    if (!checker.rootIsObject)
        return NotObject;
    if (checker.objectDepth > Serializer::MaxDepth)
        return TooDeep;
    if (!object)
        return Loaded;
    TextLoader loader(begin, begin + json.size(), checker.containers, factory);
    loader.object(object, begin + checker.containers.front().open);
    return Loaded;
}
