#pragma once

#include <QString>
#include <QVariant>

class QMetaEnum;
class QMetaProperty;
class QObject;

// The conversions between property values and tree values, shared by the
// tree builder, the loader and both file forms. Internal to the library.
class ValueConverter
{
public:
    // Element text on its way from an XML file to a property: the property's
    // type decides what it becomes, and a property without a declared type
    // (QVariant) gets what the text is recognised as. Attribute values and
    // JSON strings are plain texts instead.
    struct ElementText
    {
        QString text;
    };

    // The tree value of a property value (sizes, byte arrays, date-times,
    // enumerations and lists to their stored forms).
    static QVariant toTree(const QMetaProperty& property, const QVariant& value, bool enumsAsNames);

    // Converts a tree value to the property's type and writes it. Returns
    // false, leaving the property as it was, when the value does not convert.
    static bool writeProperty(QObject* object, const QMetaProperty& property, const QVariant& value);

    // Element text, also inside lists, as text, or recognised when `recognised` is set.
    static QVariant resolveText(const QVariant& value, bool recognised);

    // Element text to bool, integer (32, then 64 bits), double or text.
    static QVariant recognise(const QString& text);

    // The text of a typed list item element ("int", "bool", "float", "double").
    static QVariant typedItem(const QString& elementName, const QString& text);

    // The text form of a tree value; false when it has none.
    static bool textOf(const QVariant& value, QString* text);

    // An enumerator key without the enumeration's own name and one following
    // underscore: "Mode_Auto" of Mode gives "Auto", "Chip_MBI5028" of ChipType stays.
    static QString trimmedKey(const QMetaEnum& enumeration, const char* key);

    static bool isTree(const QVariant& value);
    static bool isList(const QVariant& value);
};

Q_DECLARE_METATYPE(ValueConverter::ElementText)
