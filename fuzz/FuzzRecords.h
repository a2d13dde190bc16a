/*
 * Two QObject records expose their public fields as MEMBER properties, so that code working
 * through Qt's meta-object reads and writes the fields directly. FuzzRecord also owns a FuzzLeaf
 * that is not one of its properties: it is reached through the object tree or through m_leaf.
 * recordFactory() makes either type from a name.
 */
#pragma once

#include "Serializer.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

// Records for the serialiser targets: every kind of property value the
// serialiser converts, a named child kept by pointer, and records that the
// factory creates for nested elements and lists.
class FuzzLeaf : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Number MEMBER m_number)
    Q_PROPERTY(QString Text MEMBER m_text)
    Q_PROPERTY(Shade Shade MEMBER m_shade)
public:
    enum Shade { Shade_Light, Shade_Dark, Shade_Mixed };
    // Registers the enumerators with the meta-object, which can then turn names such as Shade_Dark
    // into values and back.
    Q_ENUM(Shade)
    explicit FuzzLeaf(QObject* parent = nullptr) : QObject(parent) {}
    // Invokable, so it can be called by name. The count it raises is no property, so a walk over
    // the properties does not show it.
    Q_INVOKABLE void setup() { ++m_setups; }

    int m_number = 0;
    QString m_text;
    Shade m_shade = Shade_Light;
    int m_setups = 0;
};

class FuzzRecord : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Flag MEMBER m_flag)
    Q_PROPERTY(int Int MEMBER m_int)
    Q_PROPERTY(uint UInt MEMBER m_uint)
    Q_PROPERTY(qlonglong Long MEMBER m_long)
    Q_PROPERTY(qulonglong ULong MEMBER m_ulong)
    Q_PROPERTY(short Short MEMBER m_short)
    Q_PROPERTY(uchar Byte MEMBER m_byte)
    Q_PROPERTY(char Char MEMBER m_char)
    Q_PROPERTY(double Double MEMBER m_double)
    Q_PROPERTY(float Float MEMBER m_float)
    Q_PROPERTY(QString Text MEMBER m_text)
    Q_PROPERTY(QStringList Texts MEMBER m_texts)
    Q_PROPERTY(QByteArray Bytes MEMBER m_bytes)
    Q_PROPERTY(QSize Size MEMBER m_size)
    Q_PROPERTY(QDateTime When MEMBER m_when)
    Q_PROPERTY(QVariant Any MEMBER m_any)
    Q_PROPERTY(QVariantList List MEMBER m_list)
    Q_PROPERTY(QVariantMap Map MEMBER m_map)
    Q_PROPERTY(FuzzLeaf::Shade Shade MEMBER m_shade)
public:
    explicit FuzzRecord(QObject* parent = nullptr) : QObject(parent), m_leaf(new FuzzLeaf(this))
    {
        // The name lets a search of the children find this leaf; the factory below uses the same
        // word as a key.
        m_leaf->setObjectName(QStringLiteral("Leaf"));
    }

    bool m_flag = false;
    int m_int = 0;
    uint m_uint = 0;
    qlonglong m_long = 0;
    qulonglong m_ulong = 0;
    short m_short = 0;
    uchar m_byte = 0;
    char m_char = 0;
    double m_double = 0;
    float m_float = 0;
    QString m_text;
    QStringList m_texts;
    QByteArray m_bytes;
    // A default QSize is -1 x -1, not 0 x 0; the date and the variant below start out invalid as
    // well.
    QSize m_size;
    QDateTime m_when;
    QVariant m_any;
    QVariantList m_list;
    QVariantMap m_map;
    FuzzLeaf::Shade m_shade = FuzzLeaf::Shade_Light;
    // Owned through the parent link and deleted with the record.
    FuzzLeaf* m_leaf;
};

namespace fuzz {

// Both types are listed under two names. The objects come without a parent, so the caller owns
// them, and a new FuzzRecord already contains its leaf.
inline Serializer::ObjectFactory recordFactory()
{
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("FuzzRecord"), [] { return static_cast<QObject*>(new FuzzRecord); });
    factory.insert(QStringLiteral("Record"), [] { return static_cast<QObject*>(new FuzzRecord); });
    factory.insert(QStringLiteral("Leaf"), [] { return static_cast<QObject*>(new FuzzLeaf); });
    factory.insert(QStringLiteral("FuzzLeaf"), [] { return static_cast<QObject*>(new FuzzLeaf); });
    return factory;
}

} // namespace fuzz
