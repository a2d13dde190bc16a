/*
 * Walks an object and its child objects recursively into a nested value map, and passes such maps
 * on to the loader. Each object contributes its readable properties first and then its children,
 * which are merged in under their names, so that siblings sharing a name end up as one list.
 * Loading is handed to TreeLoader and depth measuring to DepthLimit. No state is kept between
 * calls.
 */
#include "Serializer.h"

#include "DepthLimit.h"
#include "SerializerLogging.h"
#include "TreeLoader.h"
#include "ValueConverter.h"

#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>

namespace {

// Two unnamed children of the same class get the same key, which is how they come to share a list.
QString keyOf(const QObject* object)
{
    const QString name = object->objectName();
    return name.isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : name;
}

QVariantMap serializeLevel(const QObject* object, bool includeReadOnly, bool enumsAsNames, int level)
{
    QVariantMap tree;
    if (!object)
        return tree;

    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isReadable() || (!includeReadOnly && !property.isWritable()))
            continue;
        // The name is not stored as a value: it already serves as the key under which the parent
        // holds this record.
        if (qstrcmp(property.name(), "objectName") == 0)
            continue;
        tree.insert(QString::fromLatin1(property.name()),
                    ValueConverter::toTree(property, property.read(object), enumsAsNames));
    }

    // Children come after the properties, so a child whose key equals a property's name joins that
    // property's value in a list.
    const QObjectList& children = object->children();
    // The check sits at the parent: a record at level 256 still stores its own properties, and
    // just its children are dropped.
    if (!children.isEmpty() && level >= Serializer::MaxDepth) {
        qCWarning(lcSerializer) << "serialize: records nest deeper than" << Serializer::MaxDepth
                                << "levels; the children of" << keyOf(object) << "are left out";
        return tree;
    }
    // Children always store their enumerations as numbers.
    for (const QObject* child : children)
        Serializer::addMappedData(tree, keyOf(child), serializeLevel(child, includeReadOnly, false, level + 1));
    return tree;
}

} // namespace

QMap<QString, QVariant> Serializer::serializeEx(const QObject* object, bool includeReadOnly, bool enumsAsNames)
{
    // The record itself is level 1. The choice of enumeration names reaches no further than its
    // own properties.
    return serializeLevel(object, includeReadOnly, enumsAsNames, 1);
}

QMap<QString, QVariant> Serializer::serialize(const QObject* object, bool includeReadOnly)
{
    return serializeEx(object, includeReadOnly, false);
}

// The first value under a key is stored plain, a second turns the entry into a list, later ones
// are appended: 1, then 2, then 3 gives 1, [1, 2], [1, 2, 3].
void Serializer::addMappedData(QMap<QString, QVariant>& tree, const QString& key, const QVariant& value)
{
    auto entry = tree.find(key);
    if (entry != tree.end()) {
        QVariant& held = entry.value();
        // A string list cannot hold records, so it is widened before the append.
        if (held.userType() == QMetaType::QStringList)
            held = held.toList();
        if (held.userType() == QMetaType::QVariantList) {
            // Appended in place: screen files hold thousands of records under one
            // key, and copying the list per append would be quadratic.
            static_cast<QVariantList*>(held.data())->append(value);
        } else {
            held = QVariantList{held, value};
        }
        return;
    }

    // Typed item elements of the XML form ("int" and so on) fold back into a list.
    if (ValueConverter::isTree(value)) {
        const QVariantMap& items = *static_cast<const QVariantMap*>(value.constData());
        // A map with exactly one entry qualifies: {"int": [1, 2]} becomes [1, 2], and {"int": 5}
        // becomes [5].
        if (items.size() == 1) {
            const QString& itemKey = items.firstKey();
            if (itemKey == QLatin1String("int") || itemKey == QLatin1String("bool")
                || itemKey == QLatin1String("float") || itemKey == QLatin1String("double")
                || itemKey == QLatin1String("string")) {
                const QVariant& item = items.first();
                entry = tree.insert(key, ValueConverter::isList(item) ? QVariant(item.toList())
                                                                      : QVariant(QVariantList{item}));
                if (key == QLatin1String("ProgramProperty"))
                    qCDebug(lcSerializer) << "ProgramProperty" << entry.value();
                return;
            }
        }
    }

    entry = tree.insert(key, value);
    if (key == QLatin1String("ProgramProperty"))
        qCDebug(lcSerializer) << "ProgramProperty" << entry.value();
}

void Serializer::deserialize(QObject* object, const QMap<QString, QVariant>& tree, const ObjectFactory& factory)
{
    TreeLoader::load(object, tree, factory);
}

bool Serializer::isWithinDepth(const QObject* object)
{
    return DepthLimit::objectDepth(object) <= MaxDepth;
}

bool Serializer::isWithinDepth(const QMap<QString, QVariant>& tree)
{
    return DepthLimit::treeDepth(tree) <= MaxDepth;
}
