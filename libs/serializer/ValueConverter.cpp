/*
 * Translates between typed object properties and the plain values a tree holds, in both
 * directions. On save, toTree turns a property value into a number, text or list that the file
 * forms can carry. On load, writeProperty first settles marked element text according to the
 * target type, then picks a writer by that type; integers of every width pass through one wide
 * intermediate form and a range check. A value refused on the way is not written, so the property
 * keeps what it had. The text helpers are strict about syntax, and no state is kept between calls.
 */
#include "ValueConverter.h"

#include "SerializerLogging.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QObject>
#include <QSize>
#include <QStringList>

#include <cfloat>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

bool isText(const QVariant& value)
{
    return value.userType() == QMetaType::QString;
}

// QChar::isDigit would also accept the digits of other scripts.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Counts the ASCII digits from position i on.
int digitRun(const QString& text, int i)
{
    // A start position at or past the end gives 0, so callers need no bounds check of their own.
    int n = 0;
    while (i + n < text.size() && isAsciiDigit(text.at(i + n)))
        ++n;
    return n;
}

// An optional minus and one or more decimal digits.
bool isIntegerText(const QString& text)
{
    // "-12" passes: start 1 plus 2 digits equals the length 3. An empty text, "-", "+5" and " 5"
    // do not.
    const int start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const int digits = digitRun(text, start);
    return digits > 0 && start + digits == text.size();
}

// An optional minus, digits, and optionally a point followed by digits.
bool isDecimalText(const QString& text)
{
    const int start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const int whole = digitRun(text, start);
    // A digit is required before the point, so ".5" is not a decimal.
    if (whole == 0)
        return false;
    int i = start + whole;
    if (i == text.size())
        return true;
    if (text.at(i) != QLatin1Char('.'))
        return false;
    // A digit is required after it too: "5." has a fraction of 0 digits and fails, while "1.5"
    // adds up to its length of 3.
    const int fraction = digitRun(text, i + 1);
    return fraction > 0 && i + 1 + fraction == text.size();
}

// Decimal integer text as the narrowest of int, qlonglong and qulonglong;
// an invalid variant when it fits none.
QVariant integerOf(const QString& text)
{
    bool ok = false;
    const int i = text.toInt(&ok, 10);
    if (ok)
        return i;
    // 3000000000 does not fit an int and lands here.
    const qlonglong l = text.toLongLong(&ok, 10);
    if (ok)
        return l;
    // This is reached with success only by numbers from 2^63 to 2^64 - 1.
    const qulonglong u = text.toULongLong(&ok, 10);
    if (ok)
        return u;
    return QVariant();
}

// Leaves `value` untouched when the text is neither word. Case is ignored, surrounding blanks are
// not.
bool boolWord(const QString& text, bool* value)
{
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        *value = true;
        return true;
    }
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        *value = false;
        return true;
    }
    return false;
}

// A whole number of any sign and width, before it is narrowed to the
// destination type.
struct Whole
{
    // Decides which of the two numbers below counts. Two fields are needed because no single
    // 64-bit type covers both -2^63 and 2^64 - 1.
    bool negative = false;
    qint64 below = 0;    // when negative
    quint64 above = 0;   // when not negative
};

bool wholeFromText(const QString& text, Whole* w)
{
    bool ok = false;
    // The signed reading comes first; the unsigned one is needed just for numbers above 2^63 - 1.
    // Text with a fraction fails both, so "1.5" is refused where the double 1.5 is rounded.
    const qlonglong l = text.toLongLong(&ok, 10);
    if (ok) {
        w->negative = l < 0;
        w->below = l;
        w->above = l < 0 ? 0 : quint64(l);
        return true;
    }
    const qulonglong u = text.toULongLong(&ok, 10);
    if (ok) {
        w->negative = false;
        w->above = u;
        return true;
    }
    return false;
}

bool wholeFromDouble(double d, Whole* w)
{
    // NaN and the infinities have no whole value, and converting them to an integer would be
    // undefined.
    if (!std::isfinite(d))
        return false;
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    const double r = std::round(d);
    // This is 2^63, which a double holds exactly; the largest qint64, one less, it cannot.
    const double limit = std::ldexp(1.0, 63);
    if (r < 0) {
        // -2^63 itself is still a valid qint64, so only smaller numbers are refused.
        if (r < -limit)
            return false;
        w->negative = true;
        w->below = qint64(r);
        return true;
    }
    // The bound is 2^64, one more than the largest quint64, hence "greater or equal".
    if (r >= 2 * limit)
        return false;
    w->negative = false;
    w->above = quint64(r);
    return true;
}

bool wholeOf(const QVariant& value, Whole* w)
{
    switch (value.userType()) {
    case QMetaType::QString:
        return wholeFromText(value.toString(), w);
    case QMetaType::Double:
    case QMetaType::Float:
        return wholeFromDouble(value.toDouble(), w);
    case QMetaType::Bool:
        *w = Whole();
        w->above = value.toBool() ? 1 : 0;
        return true;
    // Unsigned types are read unsigned, as a number above 2^63 - 1 would turn negative in a
    // qlonglong.
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        *w = Whole();
        w->above = value.toULongLong();
        return true;
    // Signed integers, and other types for which the variant offers a number conversion.
    default: {
        bool ok = false;
        const qlonglong l = value.toLongLong(&ok);
        if (!ok)
            return false;
        w->negative = l < 0;
        w->below = l;
        w->above = l < 0 ? 0 : quint64(l);
        return true;
    }
    }
}

// Converts to T only when the number fits, and leaves `out` untouched otherwise. Nothing wraps:
// 300 is refused for an unsigned char, and -1 for any unsigned type.
template <typename T>
bool narrow(const Whole& w, T* out)
{
    using L = std::numeric_limits<T>;
    if (w.negative) {
        // The signedness test comes first, so the comparison with the minimum decides for signed
        // types alone.
        if (!L::is_signed || w.below < qint64(L::min()))
            return false;
        *out = T(w.below);
        return true;
    }
    if (w.above > quint64(L::max()))
        return false;
    *out = T(w.above);
    return true;
}

// A one-byte value also reads from a single non-digit character (its code).
bool byteCode(const QVariant& value, Whole* w)
{
    if (!isText(value))
        return false;
    // "A" gives 65. "7" is left to the number reading and means 7, not the character's code.
    const QString text = value.toString();
    if (text.size() != 1 || isAsciiDigit(text.at(0)))
        return false;
    *w = Whole();
    w->above = text.at(0).unicode();
    return true;
}

// T is the property's own type. With `oneByte` set, the character reading is tried before the
// number reading; a character with a code above 255 is then refused by the range check.
template <typename T>
bool writeWhole(QObject* object, const QMetaProperty& property, const QVariant& value, bool oneByte)
{
    Whole w;
    if (!(oneByte && byteCode(value, &w)) && !wholeOf(value, &w))
        return false;
    T result;
    if (!narrow(w, &result)) {
        // A plain char holds codes 128 to 255 as well, as on the platforms
        // where it is unsigned.
        if (!(std::is_same<T, char>::value && !w.negative && w.above <= 255))
            return false;
        // Where char is signed, 200 fails the check against 127 and is stored as the same byte,
        // which reads as -56.
        result = T(static_cast<unsigned char>(w.above));
    }
    // The variant carries exactly T, so a char is passed on as a char and not as an int.
    return property.write(object, QVariant::fromValue<T>(result));
}

// `d` is overwritten even when the conversion fails, so callers must look at the result before
// using it.
bool toDouble(const QVariant& value, double* d)
{
    bool ok = false;
    switch (value.userType()) {
    case QMetaType::QString:
        *d = value.toString().toDouble(&ok);
        return ok;
    case QMetaType::Bool:
        *d = value.toBool() ? 1 : 0;
        return true;
    default:
        *d = value.toDouble(&ok);
        return ok;
    }
}

// "%d*%d"; a number that does not parse reads as 0.
QSize sizeOf(const QString& text)
{
    // "640*480" gives 640 by 480, and blanks around either number are ignored. Without a star the
    // text is the width and the height is 0.
    const int star = text.indexOf(QLatin1Char('*'));
    const QString w = star < 0 ? text : text.left(star);
    const QString h = star < 0 ? QString() : text.mid(star + 1);
    return QSize(w.trimmed().toInt(), h.trimmed().toInt());
}

QString sizeText(const QSize& size)
{
    // Must stay in step with sizeOf, which reads this form back. Negative sides survive too: the
    // default QSize gives "-1*-1".
    return QStringLiteral("%1*%2").arg(size.width()).arg(size.height());
}

// `n` is meaningful only when the result is true.
bool enumNumber(const QVariant& value, qint64* n)
{
    const int type = value.userType();
    // A variant of an enumeration type is read straight from its storage, so the width has to
    // match the type's size. The bytes are taken as signed.
    if (QMetaType::typeFlags(type) & QMetaType::IsEnumeration) {
        const void* data = value.constData();
        switch (QMetaType::sizeOf(type)) {
        case 1: *n = *static_cast<const qint8*>(data); return true;
        case 2: *n = *static_cast<const qint16*>(data); return true;
        case 4: *n = *static_cast<const qint32*>(data); return true;
        case 8: *n = *static_cast<const qint64*>(data); return true;
        default: return false;
        }
    }
    // Anything else, such as a plain int, uses the variant's own conversion.
    bool ok = false;
    *n = value.toLongLong(&ok);
    return ok;
}

// Whether `number` lies in the range an enumeration without a fixed type
// can hold: the smallest bit-field that holds all its values. Numbers beyond
// it cannot be stored in such an enumeration at all; numbers inside it load
// even when no key names them (a later version may know them).
bool fitsEnumeration(const QMetaEnum& enumeration, int number)
{
    // Flags may be combined into numbers no single key has, and without keys there is no range to
    // derive.
    if (enumeration.isFlag() || enumeration.keyCount() == 0)
        return true;
    // Both bounds start at 0, so the range includes it even when no key has that value.
    qint64 low = 0;
    qint64 high = 0;
    for (int i = 0; i < enumeration.keyCount(); ++i) {
        low = qMin<qint64>(low, enumeration.value(i));
        high = qMax<qint64>(high, enumeration.value(i));
    }
    // Grows to the smallest power of two above `high` and not below -`low`. Keys 0 to 5 give 8, so
    // 0 to 7 are accepted and 8 is refused. Keys -1 to 2 give 4, so -4 to 3 are accepted. 64 bits
    // leave room for the doubling even at the limits of int.
    qint64 room = 1;
    while (room <= high || -room > low)
        room <<= 1;
    return low < 0 ? (number >= -room && number < room) : (number >= 0 && number < room);
}

// Text is tried as a trimmed key, then as a number, then as a full key. What is found must also
// lie in the enumeration's range before it is written.
bool writeEnum(QObject* object, const QMetaProperty& property, const QVariant& value)
{
    const QMetaEnum enumeration = property.enumerator();
    qCDebug(lcSerializer).noquote().nospace()
        << " propertyName=" << property.name() << " QMetaEnum type=" << enumeration.name();

    int number = 0;
    bool found = false;
    if (isText(value)) {
        const QString text = value.toString();
        // When two keys trim to the same text, the first one declared wins.
        for (int i = 0; i < enumeration.keyCount() && !found; ++i) {
            if (ValueConverter::trimmedKey(enumeration, enumeration.key(i)) == text) {
                number = enumeration.value(i);
                found = true;
            }
        }
        if (!found) {
            // Numbers and untrimmed keys load too.
            Whole w;
            found = wholeFromText(text, &w) && narrow(w, &number);
            if (!found) {
                const QByteArray key = text.toLatin1();
                // For flags, several full keys joined by "|" are accepted as well. Trimmed keys
                // match singly only.
                number = enumeration.isFlag() ? enumeration.keysToValue(key.constData(), &found)
                                              : enumeration.keyToValue(key.constData(), &found);
            }
        }
    } else {
        qint64 n = 0;
        Whole w;
        if (QMetaType::typeFlags(value.userType()) & QMetaType::IsEnumeration) {
            found = enumNumber(value, &n);
            number = int(n);
        } else {
            // A number too wide for int is refused here rather than cut off.
            found = wholeOf(value, &w) && narrow(w, &number);
        }
    }
    if (found && !fitsEnumeration(enumeration, number)) {
        qCWarning(lcSerializer) << "load:" << number << "lies outside the enumeration" << enumeration.name() << "of"
                                << property.name() << "; the property keeps its value";
        return false;
    }
    // When nothing was found, the write is not attempted.
    return found && property.write(object, number);
}

// Callers compare the property's type id first, so the variant is expected to hold a QList of
// exactly T.
template <typename T, typename F>
QVariantList listOf(const QVariant& value, F convert)
{
    const QList<T> items = value.value<QList<T>>();
    QVariantList list;
    list.reserve(items.size());
    for (const T& item : items)
        list.append(convert(item));
    return list;
}

template <typename C, typename F>
bool writeList(QObject* object, const QMetaProperty& property, const QVariant& value, F convert)
{
    // A value that is not one of the tree's list forms is left to the toolkit, for instance one
    // that already has the property's type.
    if (!ValueConverter::isList(value))
        return property.write(object, value);
    const QVariantList items = value.toList();
    C list;
    list.reserve(items.size());
    // Items are not dropped when they fail to convert, so positions are kept: 1, "x", 3 written to
    // an int list gives 1, 0, 3.
    for (const QVariant& item : items)
        list.append(convert(item));
    return property.write(object, QVariant::fromValue(list));
}

} // namespace

// Tests the exact type, not convertibility. Code that casts the variant's data to a map after this
// check depends on that.
bool ValueConverter::isTree(const QVariant& value)
{
    return value.userType() == QMetaType::QVariantMap;
}

// Two storage types count as a list, and toList() reads both. Casting the data directly to
// QVariantList needs a narrower check.
bool ValueConverter::isList(const QVariant& value)
{
    return value.userType() == QMetaType::QVariantList || value.userType() == QMetaType::QStringList;
}

QString ValueConverter::trimmedKey(const QMetaEnum& enumeration, const char* key)
{
    QString k = QString::fromLatin1(key);
    const QString name = QString::fromLatin1(enumeration.name());
    // For an enumeration "Color", both "Color_Red" and "ColorRed" give "Red", while "Red" stays as
    // it is. It is a plain prefix test, so "Modern" in "Mode" gives "rn"; that still loads,
    // because writeEnum trims its keys the same way before comparing.
    if (!name.isEmpty() && k.startsWith(name)) {
        k.remove(0, name.size());
        if (k.startsWith(QLatin1Char('_')))
            k.remove(0, 1);
    }
    return k;
}

QVariant ValueConverter::toTree(const QMetaProperty& property, const QVariant& value, bool enumsAsNames)
{
    // Must come before the dispatch on type, which has no case for enumerations.
    if (property.isEnumType()) {
        qint64 n = 0;
        if (!enumNumber(value, &n))
            return value;
        if (enumsAsNames) {
            const QMetaEnum enumeration = property.enumerator();
            // A number that no key names, such as a combination of flags, has no key here and is
            // stored as a number.
            if (const char* key = enumeration.valueToKey(int(n)))
                return trimmedKey(enumeration, key);
        }
        return int(n);
    }

    const int type = property.userType();
    switch (type) {
    case QMetaType::QSize:
        return sizeText(value.toSize());
    case QMetaType::QByteArray:
        // Base64 is plain ASCII, so bytes of any value survive the text forms.
        return QString::fromLatin1(value.toByteArray().toBase64());
    case QMetaType::QDateTime:
        // This format has no milliseconds, so times are stored to the second.
        return value.toDateTime().toString(Qt::ISODate);
    // One-byte values as numbers: their character form is no valid XML
    // below 32 and does not read back from JSON.
    case QMetaType::UChar:
        return int(value.value<uchar>());
    case QMetaType::Char:
        return int(value.value<char>());
    case QMetaType::SChar:
        return int(value.value<signed char>());
    case QMetaType::QStringList: {
        const QStringList items = value.toStringList();
        // String lists become variant lists as well, the list form that the number lists below
        // take too.
        QVariantList list;
        list.reserve(items.size());
        for (const QString& item : items)
            list.append(item);
        return list;
    }
    default:
        break;
    }
    // The ids of these list types are assigned at run time, so they cannot be case labels.
    if (type == qMetaTypeId<QList<int>>())
        return listOf<int>(value, [](int i) { return QVariant(i); });
    if (type == qMetaTypeId<QList<bool>>())
        return listOf<bool>(value, [](bool b) { return QVariant(b); });
    if (type == qMetaTypeId<QList<float>>())
        return listOf<float>(value, [](float f) { return QVariant(f); });
    if (type == qMetaTypeId<QList<double>>())
        return listOf<double>(value, [](double d) { return QVariant(d); });
    if (type == qMetaTypeId<QList<QSize>>())
        return listOf<QSize>(value, [](const QSize& s) { return QVariant(sizeText(s)); });
    // The remaining types, among them numbers and strings, already have a form the tree can carry.
    return value;
}

// Marked element text waits until the target type is known. With `recognised` set, "007" becomes
// the number 7; otherwise it stays "007", so that a string property does not lose its zeros.
QVariant ValueConverter::resolveText(const QVariant& value, bool recognised)
{
    if (value.userType() == qMetaTypeId<ElementText>()) {
        const QString& text = static_cast<const ElementText*>(value.constData())->text;
        return recognised ? recognise(text) : QVariant(text);
    }
    // Lists are resolved item by item, nested ones included. Maps are returned as they are.
    if (value.userType() == QMetaType::QVariantList) {
        QVariantList items = value.toList();
        for (QVariant& item : items)
            item = resolveText(item, recognised);
        return items;
    }
    return value;
}

bool ValueConverter::writeProperty(QObject* object, const QMetaProperty& property, const QVariant& tree)
{
    const int type = property.userType();
    // Only a property of type QVariant has its text guessed into a type; all others convert the
    // plain text by their own rules below.
    const QVariant value = resolveText(tree, type == QMetaType::QVariant);
    // An empty value: the toolkit resets the property or writes its type's default.
    if (!value.isValid())
        return property.write(object, QVariant());
    // Enumerations go first because their type id alone would not lead to the lookup by key.
    if (property.isEnumType())
        return writeEnum(object, property, value);

    switch (type) {
    case QMetaType::QVariant:
        return property.write(object, value);
    case QMetaType::QString: {
        QString text;
        // Single values of other types load as their text: true becomes "true" and 1.5 becomes
        // "1.5".
        if (isTree(value) || isList(value) || !textOf(value, &text))
            return false;
        return property.write(object, text);
    }
    case QMetaType::Bool: {
        bool b = false;
        if (value.userType() == QMetaType::Bool) {
            b = value.toBool();
        } else if (isText(value)) {
            Whole w;
            // The words are tried first, then whole numbers: "2" is true, "0" is false, and "yes"
            // is refused.
            if (!boolWord(value.toString(), &b)) {
                if (!wholeFromText(value.toString(), &w))
                    return false;
                // The sign has to be checked too, since `above` is 0 for negative numbers.
                b = w.negative || w.above != 0;
            }
        } else {
            double d = 0;
            if (!toDouble(value, &d))
                return false;
            // Compared as a double, so 0.5 counts as true instead of being rounded first.
            b = d != 0;
        }
        return property.write(object, b);
    }
    // Each width names its own type so that the range check uses the right limits. Only the three
    // one-byte types also accept a single character.
    case QMetaType::Int: return writeWhole<int>(object, property, value, false);
    case QMetaType::UInt: return writeWhole<uint>(object, property, value, false);
    case QMetaType::LongLong: return writeWhole<qlonglong>(object, property, value, false);
    case QMetaType::ULongLong: return writeWhole<qulonglong>(object, property, value, false);
    case QMetaType::Long: return writeWhole<long>(object, property, value, false);
    case QMetaType::ULong: return writeWhole<ulong>(object, property, value, false);
    case QMetaType::Short: return writeWhole<short>(object, property, value, false);
    case QMetaType::UShort: return writeWhole<ushort>(object, property, value, false);
    case QMetaType::UChar: return writeWhole<uchar>(object, property, value, true);
    case QMetaType::Char: return writeWhole<char>(object, property, value, true);
    case QMetaType::SChar: return writeWhole<signed char>(object, property, value, true);
    case QMetaType::Double: {
        double d = 0;
        return toDouble(value, &d) && property.write(object, d);
    }
    case QMetaType::Float: {
        double d = 0;
        // 1e39 is finite but too large for a float and is refused. Infinity and NaN pass, as a
        // float can hold them.
        if (!toDouble(value, &d) || (std::isfinite(d) && std::fabs(d) > double(FLT_MAX)))
            return false;
        return property.write(object, float(d));
    }
    case QMetaType::QSize:
        if (isText(value))
            return property.write(object, sizeOf(value.toString()));
        // Apart from text, just a value that already is a QSize is taken.
        return value.userType() == QMetaType::QSize && property.write(object, value);
    case QMetaType::QByteArray:
        if (isText(value)) {
            const QString text = value.toString();
            // The abort option matters: without it, invalid characters would be skipped and
            // damaged data would load as other bytes.
            const auto decoded = QByteArray::fromBase64Encoding(
                text.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
            // Characters outside Latin-1 became '?', which the decoder refuses.
            if (!decoded)
                return false;
            return property.write(object, *decoded);
        }
        return value.userType() == QMetaType::QByteArray && property.write(object, value);
    case QMetaType::QDateTime:
        if (isText(value))
            return property.write(object, QDateTime::fromString(value.toString(), Qt::ISODate));
        return value.userType() == QMetaType::QDateTime && property.write(object, value);
    case QMetaType::QStringList:
        return writeList<QStringList>(object, property, value, [](const QVariant& v) { return v.toString(); });
    default:
        break;
    }
    if (type == qMetaTypeId<QList<int>>())
        return writeList<QList<int>>(object, property, value, [](const QVariant& v) { return v.toInt(); });
    if (type == qMetaTypeId<QList<bool>>())
        return writeList<QList<bool>>(object, property, value, [](const QVariant& v) { return v.toBool(); });
    if (type == qMetaTypeId<QList<float>>())
        return writeList<QList<float>>(object, property, value, [](const QVariant& v) { return v.toFloat(); });
    if (type == qMetaTypeId<QList<double>>())
        return writeList<QList<double>>(object, property, value, [](const QVariant& v) { return v.toDouble(); });
    if (type == qMetaTypeId<QList<QSize>>())
        return writeList<QList<QSize>>(object, property, value,
                                [](const QVariant& v) { return sizeOf(v.toString()); });
    // Colours and every other type: the toolkit's own conversion.
    return property.write(object, value);
}

// Guesses a type from bare text, in the order boolean, integer, decimal, text. "TRUE" becomes a
// bool, "12" an int and "1.50" the double 1.5, while "1e5" and "+5" stay text.
QVariant ValueConverter::recognise(const QString& text)
{
    bool b = false;
    if (boolWord(text, &b))
        return b;
    // This must precede the decimal test, which accepts whole numbers too and would turn them into
    // doubles.
    if (isIntegerText(text)) {
        // Beyond 64 bits the digits stay text rather than lose their value.
        const QVariant integer = integerOf(text);
        return integer.isValid() ? integer : QVariant(text);
    }
    if (isDecimalText(text)) {
        bool ok = false;
        const double d = text.toDouble(&ok);
        if (ok)
            return d;
    }
    return text;
}

// Here the element name decides the type, not the look of the text: "12" under "string" stays
// text, and "1e3" under "double" becomes 1000. Text that does not parse as the named type is kept,
// so no input is lost.
QVariant ValueConverter::typedItem(const QString& elementName, const QString& text)
{
    if (elementName == QLatin1String("int")) {
        const QVariant integer = integerOf(text);
        return integer.isValid() ? integer : QVariant(text);
    }
    if (elementName == QLatin1String("bool")) {
        bool b = false;
        return boolWord(text, &b) ? QVariant(b) : QVariant(text);
    }
    if (elementName == QLatin1String("float") || elementName == QLatin1String("double")) {
        bool ok = false;
        const double d = text.toDouble(&ok);
        return ok ? QVariant(d) : QVariant(text);
    }
    return text;
}

// Returns false, with `text` untouched, for values that have no single text: empty ones, records
// and lists.
bool ValueConverter::textOf(const QVariant& value, QString* text)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return false;
    case QMetaType::QString:
        *text = value.toString();
        return true;
    case QMetaType::Bool:
        *text = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        return true;
    // One-byte values are written as numbers, as toTree does: 65 gives "65" and not "A".
    case QMetaType::UChar:
        *text = QString::number(uint(value.value<uchar>()));
        return true;
    case QMetaType::Char:
        *text = QString::number(int(value.value<char>()));
        return true;
    case QMetaType::SChar:
        *text = QString::number(int(value.value<signed char>()));
        return true;
    case QMetaType::Float:
        // Widened to double: the text reads back to the same float.
        *text = QString::number(double(value.toFloat()), 'g', QLocale::FloatingPointShortest);
        return true;
    // Uses the fewest digits that still read back to the same number, so 0.1 gives "0.1".
    case QMetaType::Double:
        *text = QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
        return true;
    default:
        // The remaining types rely on the toolkit's string conversion, and those without one are
        // refused.
        if (!value.canConvert<QString>())
            return false;
        *text = value.toString();
        return true;
    }
}
