/*
 * Copies an object's properties to and from a flat map keyed by property name, with the Qt
 * meta-object finding the properties and ValueConverter turning the values. The member functions
 * hand the object itself to the static ones, which work on any QObject, so a subclass takes part
 * just by declaring properties.
 */
#include "AbstractSerializable.h"

#include "ValueConverter.h"

#include <QMetaObject>
#include <QMetaProperty>

AbstractSerializable::AbstractSerializable(QObject* parent)
    : QObject(parent)
{
}

AbstractSerializable::~AbstractSerializable() = default;

QMap<QString, QVariant> AbstractSerializable::serialize() const
{
    return serialize(this);
}

bool AbstractSerializable::deserialize(const QMap<QString, QVariant>& tree)
{
    return deserialize(tree, this);
}

QMap<QString, QVariant> AbstractSerializable::serialize(const QObject* object)
{
    QVariantMap tree;
    if (!object)
        return tree;
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // A read-only property is left out because loading could not put it back.
        if (!property.isReadable() || !property.isWritable() || qstrcmp(property.name(), "objectName") == 0)
            continue;
        tree.insert(QString::fromLatin1(property.name()),
                    ValueConverter::toTree(property, property.read(object), false));
    }
    return tree;
}

bool AbstractSerializable::deserialize(const QMap<QString, QVariant>& tree, QObject* object)
{
    if (!object)
        return true;
    const QMetaObject* meta = object->metaObject();
    // The tree drives the loop, not the class: a key without a property is passed over, and a
    // property without a key keeps its present value. Neither changes the result.
    for (auto entry = tree.constBegin(); entry != tree.constEnd(); ++entry) {
        const int index = meta->indexOfProperty(entry.key().toLatin1().constData());
        if (index < 0)
            continue;
        const QMetaProperty property = meta->property(index);
        if (property.isReadable())
            ValueConverter::writeProperty(object, property, entry.value());
    }
    return true;
}

QList<QVariant> AbstractSerializable::serializeList(const QList<QObject*>&)
{
    return {};
}

bool AbstractSerializable::deserializeList(const QList<QVariant>&, QList<QObject*>*)
{
    return false;
}
