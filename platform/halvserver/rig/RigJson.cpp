/*
 * Turns JSON values into checked integers, booleans, texts and bytes. The three keyed readers
 * share one pattern: an absent or null key gives the default, a wrong type writes "where.key:
 * reason" through fail and returns false, and the output is then left as it was. The integer
 * reader goes through toInteger, which hands strings on to parseNumberText.
 */
#include "RigJson.h"

#include "HalvRigLog.h"

#include <QDebug>

#include <cmath>

namespace RigJson {

bool parseNumberText(const QString& text, qint64* out)
{
    // The sign comes off before the prefix test, so "-0x10" gives -16. Without a prefix the base
    // is fixed at 10, so "010" is ten and not octal.
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('-'))) {
        negative = true;
        t = t.mid(1);
    }
    bool ok = false;
    qint64 value = 0;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = t.mid(2).toLongLong(&ok, 16);
    else
        value = t.toLongLong(&ok, 10);
    if (!ok || t.isEmpty())
        return false;
    *out = negative ? -value : value;
    return true;
}

bool toInteger(const QJsonValue& value, qint64* out)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        // A double holds whole numbers exactly up to 2^53, about 9.007e15; the limit just below
        // that keeps the cast exact. Infinity needs its own test because it equals its own floor.
        if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 9.0e15)
            return false;
        *out = static_cast<qint64>(d);
        return true;
    }
    if (value.isString())
        return parseNumberText(value.toString(), out);
    return false;
}

QString fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return message;
}

bool integer(const QJsonObject& object, const QString& key, qint64 def, qint64 min, qint64 max,
             qint64* out, const QString& where, QString* error)
{
    const QJsonValue value = object.value(key);
    // The default is not checked against min and max, so a caller may use one outside the range to
    // mark a missing key.
    if (value.isUndefined() || value.isNull()) {
        *out = def;
        return true;
    }
    qint64 n = 0;
    if (!toInteger(value, &n)) {
        fail(error, QStringLiteral("%1.%2: not an integer").arg(where, key));
        return false;
    }
    if (n < min || n > max) {
        fail(error, QStringLiteral("%1.%2: %3 outside %4..%5").arg(where, key).arg(n).arg(min).arg(max));
        return false;
    }
    *out = n;
    return true;
}

bool boolean(const QJsonObject& object, const QString& key, bool def, bool* out,
             const QString& where, QString* error)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) {
        *out = def;
        return true;
    }
    if (!value.isBool()) {
        fail(error, QStringLiteral("%1.%2: not true or false").arg(where, key));
        return false;
    }
    *out = value.toBool();
    return true;
}

bool text(const QJsonObject& object, const QString& key, const QString& def, QString* out,
          const QString& where, QString* error)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) {
        *out = def;
        return true;
    }
    if (!value.isString()) {
        fail(error, QStringLiteral("%1.%2: not a text").arg(where, key));
        return false;
    }
    *out = value.toString();
    return true;
}

bool hexBytes(const QString& text, QByteArray* out)
{
    // A state file holds megabytes of digits: one pass over the raw text.
    const ushort* chars = text.utf16();
    const int size = text.size();
    // Sized for the worst case, a text without white space; count tracks how much is really
    // filled.
    QByteArray digits(size, Qt::Uninitialized);
    char* to = digits.data();
    int count = 0;
    for (int i = 0; i < size; ++i) {
        const ushort c = chars[i];
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
            to[count++] = char(c);
        else if (!QChar::isSpace(c))
            return false;
    }
    // fromHex would take an odd number of digits and pad the first byte, reading "ABC" as 0A BC,
    // so such a text is refused here. White space may fall inside a byte: "0 a1 b" gives 0A 1B.
    if (count % 2 != 0)
        return false;
    // Cuts off the unfilled tail, which fromHex would otherwise read as digits.
    digits.truncate(count);
    *out = QByteArray::fromHex(digits);
    return true;
}

QString spacedHex(const QByteArray& bytes, int maxBytes)
{
    // A negative maxBytes shows everything. Bytes 01 to 05 with maxBytes 2 give "01 02 ...(+3)".
    const int n = maxBytes < 0 ? bytes.size() : qMin(maxBytes, bytes.size());
    QString s = QString::fromLatin1(bytes.left(n).toHex(' ')).toUpper();
    if (n < bytes.size())
        s += QStringLiteral(" ...(+%1)").arg(bytes.size() - n);
    return s;
}

void warnUnknownKeys(const QJsonObject& object, const QStringList& known, const QString& where)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!known.contains(it.key()))
            qCWarning(lcHalvRig).noquote() << QStringLiteral("rig description: %1: unknown key \"%2\" ignored")
                                        .arg(where, it.key());
    }
}

} // namespace RigJson
