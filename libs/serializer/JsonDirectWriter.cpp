/*
 * Writes a QObject and its descendants as JSON text in one recursive walk, without making the
 * value tree first, and answers false where the result has to come from the tree instead. A Writer
 * works out a Shape per class, groups an object's children by key, and merges the sorted
 * properties with the sorted groups into one object text. Bytes go through a Sink, which holds the
 * array oversized until finish() trims it, so finish() must come last. A refusal can come in
 * mid-text; write() therefore fills its own array and appends it to the caller's after the whole
 * walk has succeeded.
 */
#include "JsonDirectWriter.h"

#include "Serializer.h"
#include "ValueConverter.h"

#include <QLocale>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QString>
#include <QVarLengthArray>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace {

// What the writer needs of a class, worked out once per write.
struct Shape
{
    struct Property
    {
        QString key;
        QByteArray prefix; // "key":
        // Index within the whole meta object, inherited properties included, as both
        // QMetaObject::property() and metacall count it.
        int index = -1;
        // UnknownType sends the property through QMetaProperty::read and ValueConverter::toTree
        // instead of direct().
        int direct = QMetaType::UnknownType; // a type read without a variant
    };
    // When false, object() refuses a record of this class, and with it the whole write.
    bool usable = false;
    QVector<Property> properties; // stored ones, sorted by key
    // Key for children that have no objectName. It is filled in even when the shape is not usable,
    // since grouping needs it before the child itself is tried.
    QString className;
};

bool isAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// Gives the key quoted and escaped with its colon: a key id becomes the five bytes "id": here.
// Properties keep theirs in the Shape; groups of children have it made as they are written.
QByteArray prefixOf(const QString& key)
{
    QByteArray prefix;
    prefix.append('"');
    JsonDirectWriter::appendString(&prefix, key);
    prefix.append("\":");
    return prefix;
}

// Keys that the tree folds into a typed list when they are a record's only entry.
bool isTypedItemKey(const QString& key)
{
    return key == QLatin1String("int") || key == QLatin1String("bool") || key == QLatin1String("float")
           || key == QLatin1String("double") || key == QLatin1String("string");
}

// The text being written: appends without the checks of QByteArray's own,
// into room that grows geometrically; finish() sets the final size.
class Sink
{
public:
    // Starts behind whatever the array already holds. With no spare room counted at first, the
    // first append of any bytes grows the array. The data pointer is cached, so nothing else may
    // change the array before finish().
    explicit Sink(QByteArray* bytes) : m_bytes(bytes), m_size(bytes->size()), m_room(bytes->size())
    {
        m_data = m_bytes->data();
    }

    void append(char c)
    {
        if (m_size == m_room)
            grow(1);
        m_data[m_size++] = c;
    }
    void append(const char* text, int length)
    {
        if (m_room - m_size < length)
            grow(length);
        std::memcpy(m_data + m_size, text, size_t(length));
        m_size += length;
    }
    void append(const char* text) { append(text, int(std::strlen(text))); }
    void append(const QByteArray& bytes) { append(bytes.constData(), bytes.size()); }
    // Room for `length` bytes at the end, taken.
    char* take(int length)
    {
        // The pointer holds until the next growth, and the caller must fill all the bytes taken,
        // as resize() leaves them unset.
        if (m_room - m_size < length)
            grow(length);
        char* at = m_data + m_size;
        m_size += length;
        return at;
    }
    void finish()
    {
        // Until here the array's size is the room, with unset bytes behind m_size.
        m_bytes->resize(m_size);
        // Spare memory is given back when it exceeds a quarter of the text plus 4096: 100000 bytes
        // of text may keep a capacity of up to 129096.
        if (m_bytes->capacity() > m_size + m_size / 4 + 4096)
            m_bytes->squeeze();
    }

private:
    void grow(int length)
    {
        // Room goes 0, 4096, 10240 and so on for small appends; the second operand covers a single
        // append longer than that step.
        m_room = qMax(m_room + m_room / 2 + 4096, m_size + length);
        m_bytes->resize(m_room);
        // resize() may have moved the bytes, so the cached pointer is taken anew.
        m_data = m_bytes->data();
    }

    QByteArray* m_bytes;
    char* m_data = nullptr;
    int m_size = 0;
    int m_room = 0;
};

void appendNumberTo(Sink* out, double value);
void appendStringTo(Sink* out, const QString& text);

class Writer
{
public:
    // On false the sink may hold half a record, so its text must be thrown away.
    bool object(const QObject* o, bool enumsAsNames, int level, Sink* out);

private:
    struct Group
    {
        QString key;
        // Borrowed pointers, in the order the parent lists its children.
        QVarLengthArray<const QObject*, 4> members;
    };

    const Shape& shapeOf(const QMetaObject* meta);
    bool value(const QVariant& v, Sink* out);
    void direct(const QObject* o, const Shape::Property& entry, Sink* out);
    template <typename T>
    T read(const QObject* o, int index);

    // Node-based: a shape stays where it is while others are added.
    std::unordered_map<const QMetaObject*, Shape> m_shapes;
};

// The returned reference is held by object() while its recursion adds further classes, so the map
// must never move its elements.
const Shape& Writer::shapeOf(const QMetaObject* meta)
{
    const auto found = m_shapes.find(meta);
    if (found != m_shapes.end())
        return found->second;
    Shape shape;
    shape.className = QString::fromLatin1(meta->className());
    shape.usable = isAscii(shape.className);
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // As the tree: readable and writable, without objectName.
        if (!property.isReadable() || !property.isWritable() || qstrcmp(property.name(), "objectName") == 0)
            continue;
        Shape::Property p;
        p.key = QString::fromLatin1(property.name());
        p.index = i;
        p.prefix = prefixOf(p.key);
        // Types whose tree value is the value itself: read straight.
        if (!property.isEnumType()) {
            // Enums stay out of this switch because their written form depends on enumsAsNames,
            // which toTree() handles.
            switch (property.userType()) {
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Double:
            case QMetaType::Float:
            case QMetaType::Bool:
            case QMetaType::QString:
                p.direct = property.userType();
                break;
            default:
                break;
            }
        }
        if (!isAscii(p.key))
            shape.usable = false;
        shape.properties.append(p);
    }
    // Both the merge and the binary search in object() rely on this order, and it puts equal keys
    // side by side for the check below.
    std::stable_sort(shape.properties.begin(), shape.properties.end(),
                     [](const Shape::Property& a, const Shape::Property& b) { return a.key < b.key; });
    // A name declared twice: the tree keeps one value; leave that to it.
    for (int i = 1; i < shape.properties.size(); ++i) {
        if (shape.properties.at(i).key == shape.properties.at(i - 1).key)
            shape.usable = false;
    }
    return m_shapes.emplace(meta, std::move(shape)).first->second;
}

// What QMetaProperty::read gives, without the variant.
template <typename T>
T Writer::read(const QObject* o, int index)
{
    // The getter writes straight into this variable, so T must be exactly the property's type;
    // direct() picks it from the userType() recorded in the shape.
    T value{};
    QVariant unused;
    int status = -1;
    void* argv[] = {&value, &unused, &status};
    // metacall takes a non-const object, hence the cast; the index is the absolute one from
    // shapeOf().
    QMetaObject::metacall(const_cast<QObject*>(o), QMetaObject::ReadProperty, index, argv);
    // A class may hand back a pointer to its own value instead.
    if (argv[0] != &value)
        return *static_cast<const T*>(argv[0]);
    return value;
}

// A property of a plain type, written as value() writes its variant.
void Writer::direct(const QObject* o, const Shape::Property& entry, Sink* out)
{
    // Integers pass through double just as in numberOf(), so both roads print the same digits:
    // 9007199254740993 comes out as 9007199254740992. A float is widened, so 0.1f prints as
    // 0.10000000149011612.
    switch (entry.direct) {
    case QMetaType::Int:
        appendNumberTo(out, double(read<int>(o, entry.index)));
        return;
    case QMetaType::UInt:
        appendNumberTo(out, double(read<uint>(o, entry.index)));
        return;
    case QMetaType::LongLong:
        appendNumberTo(out, double(read<qlonglong>(o, entry.index)));
        return;
    case QMetaType::ULongLong:
        appendNumberTo(out, double(read<qulonglong>(o, entry.index)));
        return;
    case QMetaType::Double:
        appendNumberTo(out, read<double>(o, entry.index));
        return;
    case QMetaType::Float:
        appendNumberTo(out, double(read<float>(o, entry.index)));
        return;
    case QMetaType::Bool:
        out->append(read<bool>(o, entry.index) ? "true" : "false");
        return;
    // QString is the one type left: shapeOf() records no others, and object() does not call this
    // for UnknownType.
    default: {
        const QString text = read<QString>(o, entry.index);
        out->append('"');
        appendStringTo(out, text);
        out->append('"');
        return;
    }
    }
}

// One value of the tree as SerializeToJson writes it. False for a value
// that holds a tree.
bool Writer::value(const QVariant& v, Sink* out)
{
    double number = 0;
    // Numeric types are taken first, so the switch below sees none of them.
    if (JsonDirectWriter::numberOf(v, &number)) {
        appendNumberTo(out, number);
        return true;
    }
    switch (v.userType()) {
    case QMetaType::UnknownType:
        out->append("null");
        return true;
    case QMetaType::QVariantMap:
        return false;
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        const QVariantList items = v.toList();
        out->append('[');
        for (int i = 0; i < items.size(); ++i) {
            if (i)
                out->append(',');
            // A map at any depth inside the list makes the whole value fail.
            if (!value(items.at(i), out))
                return false;
        }
        out->append(']');
        return true;
    }
    case QMetaType::Bool:
        out->append(v.toBool() ? "true" : "false");
        return true;
    case QMetaType::QString:
        out->append('"');
        appendStringTo(out, *static_cast<const QString*>(v.constData()));
        out->append('"');
        return true;
    default: {
        QString text;
        // Empty text becomes null here, whereas an empty QString, handled above, stays a pair of
        // quotes.
        if (!ValueConverter::textOf(v, &text) || text.isEmpty()) {
            out->append("null");
            return true;
        }
        out->append('"');
        appendStringTo(out, text);
        out->append('"');
        return true;
    }
    }
}

// The outermost record is level 1. enumsAsNames applies to this record's own properties; its
// children are written with false.
bool Writer::object(const QObject* o, bool enumsAsNames, int level, Sink* out)
{
    const QMetaObject* meta = o->metaObject();
    const Shape& shape = shapeOf(meta);
    if (!shape.usable)
        return false;

    // A childless record at MaxDepth is still written, since it opens no further level.
    const QObjectList& children = o->children();
    // The tree leaves such children out (with a warning) or refuses the object.
    if (!children.isEmpty() && level >= Serializer::MaxDepth)
        return false;

    // Children by key, in order of first appearance, then sorted by key.
    QVarLengthArray<Group, 4> groups;
    // Group of the previous child, so that a run of siblings with one key skips the search.
    int last = -1;
    for (const QObject* child : children) {
        const QString name = child->objectName();
        // This may add a class to m_shapes while shape is still in use.
        const QString& key = name.isEmpty() ? shapeOf(child->metaObject()).className : name;
        if (last < 0 || groups[last].key != key) {
            last = -1;
            for (int g = 0; g < groups.size(); ++g) {
                if (groups[g].key == key) {
                    last = g;
                    break;
                }
            }
            if (last < 0) {
                // Keys the tree treats apart, and a child named like a property.
                if (!isAscii(key) || key == QLatin1String("ProgramProperty"))
                    return false;
                // First property whose key is not less than this one; it is a clash if the two are
                // equal.
                const auto clash = std::lower_bound(
                    shape.properties.begin(), shape.properties.end(), key,
                    [](const Shape::Property& p, const QString& k) { return p.key < k; });
                if (clash != shape.properties.end() && clash->key == key)
                    return false;
                groups.append(Group{key, {}});
                last = groups.size() - 1;
            }
        }
        groups[last].members.append(child);
    }
    // Keys are unique among groups, so an unstable sort is enough; members keep their order.
    std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.key < b.key; });

    // A record with one entry under a typed-item key becomes a list in the tree.
    if (level > 1 && shape.properties.size() + groups.size() == 1) {
        const QString& only = groups.isEmpty() ? shape.properties.first().key : groups.first().key;
        if (isTypedItemKey(only))
            return false;
    }

    out->append('{');
    bool first = true;
    int p = 0;
    int g = 0;
    // Merges two sorted runs: properties b and d with a group c give b, c, d. Equal keys cannot
    // meet, because a clash was refused above.
    while (p < shape.properties.size() || g < groups.size()) {
        if (!first)
            out->append(',');
        first = false;
        if (g >= groups.size() || (p < shape.properties.size() && shape.properties.at(p).key < groups[g].key)) {
            const Shape::Property& entry = shape.properties.at(p++);
            out->append(entry.prefix);
            if (entry.direct != QMetaType::UnknownType) {
                direct(o, entry, out);
                continue;
            }
            const QMetaProperty property = meta->property(entry.index);
            if (!value(ValueConverter::toTree(property, property.read(o), enumsAsNames), out))
                return false;
            continue;
        }
        // Every group of children is an array, one child included.
        const Group& group = groups[g++];
        out->append(prefixOf(group.key));
        out->append('[');
        for (int m = 0; m < group.members.size(); ++m) {
            if (m)
                out->append(',');
            if (!object(group.members[m], false, level + 1, out))
                return false;
        }
        out->append(']');
    }
    out->append('}');
    return true;
}

const char kHexDigits[] = "0123456789abcdef";

} // namespace

bool JsonDirectWriter::write(const QObject* object, QByteArray* out)
{
    if (!object || !out)
        return false;
    QByteArray text;
    Sink sink(&text);
    Writer writer;
    // A new Writer for each call means the shapes live no longer than one write.
    if (!writer.object(object, true, 1, &sink))
        return false;
    sink.finish();
    // Adds to what the caller's array already holds; on false that array is unchanged.
    out->append(text);
    return true;
}

// On false the number is left as it was. Bool is not counted as a number, so value() can write it
// as true or false.
bool JsonDirectWriter::numberOf(const QVariant& value, double* number)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        *number = value.toDouble();
        return true;
    // One-byte values as numbers, not as a character.
    case QMetaType::UChar:
        *number = double(value.value<uchar>());
        return true;
    case QMetaType::Char:
        *number = double(value.value<char>());
        return true;
    case QMetaType::SChar:
        *number = double(value.value<signed char>());
        return true;
    default:
        return false;
    }
}

// Appends behind existing bytes; the array pointer must not be null, as Sink uses it at once.
void JsonDirectWriter::appendNumber(QByteArray* out, double value)
{
    Sink sink(out);
    appendNumberTo(&sink, value);
    sink.finish();
}

// Adds the escaped text without surrounding quotes, which are the caller's to write.
void JsonDirectWriter::appendString(QByteArray* out, const QString& text)
{
    Sink sink(out);
    appendStringTo(&sink, text);
    sink.finish();
}

namespace {

void appendNumberTo(Sink* out, double value)
{
    // JSON has no form for NaN or infinity.
    if (!std::isfinite(value)) {
        out->append("null");
        return;
    }
    const double magnitude = std::fabs(value);
    if (value == std::floor(value) && magnitude <= 9007199254740992.0) {
        // An integer the toolkit keeps as one: plain digits (-0 as 0).
        qint64 n = qint64(value);
        // Filled from the end: for -42 the digits 2 and 4 go in, then the sign, and three bytes
        // are appended. The magnitude limit allows 16 digits at most, and negating n cannot
        // overflow.
        char digits[24];
        int at = int(sizeof digits);
        const bool negative = n < 0;
        quint64 u = negative ? quint64(-n) : quint64(n);
        // Runs at least once, so zero gives one digit.
        do {
            digits[--at] = char('0' + u % 10);
            u /= 10;
        } while (u);
        if (negative)
            digits[--at] = '-';
        out->append(digits + at, int(sizeof digits) - at);
        return;
    }
    // Whole numbers that fit 64 bits are written without exponent.
    const bool whole = value == std::floor(value) && magnitude < 18446744073709551616.0;
    // So 1e18 is written as 1000000000000000000, while 1e20 becomes 1e+20 and 0.5 stays 0.5.
    out->append(QByteArray::number(value, whole ? 'f' : 'g', QLocale::FloatingPointShortest));
}

void appendStringTo(Sink* out, const QString& text)
{
    const ushort* u = text.utf16();
    const int n = text.size();
    int i = 0;
    while (i < n) {
        // Runs of plain ASCII in one go.
        int run = i;
        while (run < n && u[run] >= 0x20 && u[run] < 0x80 && u[run] != '"' && u[run] != '\\')
            ++run;
        if (run > i) {
            // Each of these units is one byte in UTF-8, so the run's length is exactly the room
            // needed.
            char* dst = out->take(run - i);
            for (int k = i; k < run; ++k)
                *dst++ = char(u[k]);
            i = run;
            continue;
        }
        const ushort c = u[i];
        if (c < 0x80) {
            switch (c) {
            case '"': out->append("\\\""); break;
            case '\\': out->append("\\\\"); break;
            case '\b': out->append("\\b"); break;
            case '\f': out->append("\\f"); break;
            case '\n': out->append("\\n"); break;
            case '\r': out->append("\\r"); break;
            case '\t': out->append("\\t"); break;
            default: {
                const char escaped[] = {'\\', 'u', '0', '0', kHexDigits[c >> 4], kHexDigits[c & 15]};
                out->append(escaped, 6);
            }
            }
        } else if (c < 0x800) {
            // Two-byte UTF-8: U+00E9 gives C3 A9.
            const char bytes[] = {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
            out->append(bytes, 2);
        } else if (c >= 0xD800 && c < 0xDC00 && i + 1 < n && u[i + 1] >= 0xDC00 && u[i + 1] < 0xE000) {
            // Joins a surrogate pair: D83D DE00 gives U+1F600, written as F0 9F 98 80.
            const uint cp = 0x10000 + ((uint(c) - 0xD800) << 10) + (uint(u[i + 1]) - 0xDC00);
            const char bytes[] = {char(0xF0 | (cp >> 18)), char(0x80 | ((cp >> 12) & 0x3F)),
                                  char(0x80 | ((cp >> 6) & 0x3F)), char(0x80 | (cp & 0x3F))};
            out->append(bytes, 4);
            // Skips the low half; the step at the loop's end skips the high one.
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            // A lone surrogate is escaped, as the toolkit does.
            const char escaped[] = {'\\', 'u', kHexDigits[c >> 12], kHexDigits[(c >> 8) & 15],
                                    kHexDigits[(c >> 4) & 15], kHexDigits[c & 15]};
            out->append(escaped, 6);
        } else {
            // Three-byte UTF-8, with surrogates already dealt with above: U+20AC gives E2 82 AC.
            const char bytes[] = {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
            out->append(bytes, 3);
        }
        ++i;
    }
}

} // namespace
