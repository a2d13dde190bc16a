#pragma once

#include <QByteArray>
#include <QVariant>

class QObject;

// The compact JSON text of a record written straight from its properties
// and children: byte for byte the text that the value tree of Serializer
// and QJsonDocument give, without building either (screen records hold
// thousands of cabinets, and the two copies cost more than the text).
// It covers the common records: keys in ASCII, no property named like a
// child group, no value that is itself a tree, no record that the tree
// would fold into a typed list, nothing nested beyond the depth limit.
// Anything else gives false with `out` unchanged; the caller then takes
// the tree road, which handles it. Internal to the library.
class JsonDirectWriter
{
public:
    // Appends the text; enumerations of the record itself as key names,
    // of its children as numbers, as the tree has them.
    static bool write(const QObject* object, QByteArray* out);

    // The number a tree value is written as (both roads share this rule);
    // false for a value that is no number.
    static bool numberOf(const QVariant& value, double* number);

    // The pieces of the text, as QJsonDocument writes them.
    static void appendNumber(QByteArray* out, double value);
    static void appendString(QByteArray* out, const QString& text);
};
