/*
 * Walks a value map and applies it to an object, one recursion level per nested record. Each entry
 * is handled by its shape: a map descends into a target object, a list with maps creates one
 * object per map, and other values go to ValueConverter to be written as a property. One set of
 * the objects created so far is shared by all levels of a load, and the lookup of existing
 * descendants consults it.
 */
#include "TreeLoader.h"

#include "SerializerLogging.h"
#include "ValueConverter.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>

namespace {

// A tree, or a list holding one.
bool holdsTree(const QVariant& value)
{
    if (ValueConverter::isTree(value))
        return true;
    if (value.userType() != QMetaType::QVariantList)
        return false;
    const QVariantList& items = *static_cast<const QVariantList*>(value.constData());
    for (const QVariant& item : items) {
        if (ValueConverter::isTree(item))
            return true;
    }
    return false;
}

} // namespace

QObject* TreeLoader::findDescendant(const QObject* parent, const QString& name, const Created& created)
{
    // Direct children are not checked against `created`, because they belong to the level being
    // loaded.
    const QObjectList& children = parent->children();
    for (QObject* child : children) {
        if (child->objectName() == name)
            return child;
    }
    return findBelow(parent, name, created);
}

// The descendants of the children of `parent`, none made by the load.
QObject* TreeLoader::findBelow(const QObject* parent, const QString& name, const Created& created)
{
    for (const QObject* child : parent->children()) {
        // Skipping the child here also skips everything below it.
        if (created.contains(child))
            continue;
        for (QObject* grandchild : child->children()) {
            if (grandchild->objectName() == name && !created.contains(grandchild))
                return grandchild;
        }
        if (QObject* found = findBelow(child, name, created))
            return found;
    }
    return nullptr;
}

QObject* TreeLoader::create(QObject* parent, const QString& key, const Serializer::ObjectFactory& factory,
                            Created* created)
{
    // An entry may exist but hold an empty function; calling that would throw.
    const auto creator = factory.constFind(key);
    if (creator == factory.constEnd() || !*creator)
        return nullptr;
    QObject* object = (*creator)();
    if (!object)
        return nullptr;
    // From here on the parent owns the object. The name equals the key, so a later save writes the
    // record under the same key.
    object->setParent(parent);
    object->setObjectName(key);
    created->insert(object);
    return object;
}

QObject* TreeLoader::targetOf(QObject* parent, const QString& key, const Serializer::ObjectFactory& factory,
                              Created* created)
{
    QObject* target = findDescendant(parent, key, *created);
    return target ? target : create(parent, key, factory, created);
}

void TreeLoader::load(QObject* object, const QVariantMap& tree, const Serializer::ObjectFactory& factory)
{
    // The set lives for one load, so a second load treats objects made by the first as ordinary
    // existing ones.
    Created created;
    loadLevel(object, tree, factory, 1, &created);
}

void TreeLoader::loadLevel(QObject* object, const QVariantMap& tree, const Serializer::ObjectFactory& factory,
                           int level, Created* created)
{
    if (!object)
        return;
    const QMetaObject* meta = object->metaObject();

    // The map iterates in key order, so properties are written in that order and not as declared.
    for (auto entry = tree.constBegin(); entry != tree.constEnd(); ++entry) {
        const QString& key = entry.key();
        const QVariant& value = entry.value();

        // At the last level plain values still load; just entries that hold records are skipped.
        if (level >= Serializer::MaxDepth && holdsTree(value)) {
            qCWarning(lcSerializer) << "load: records nest deeper than" << Serializer::MaxDepth << "levels;" << key
                                    << "is left out";
            continue;
        }

        if (ValueConverter::isTree(value)) {
            // An empty key would match every unnamed child.
            if (key.isEmpty())
                continue;
            // Without a matching descendant or factory entry, the whole nested record is dropped
            // silently.
            if (QObject* target = targetOf(object, key, factory, created))
                loadLevel(target, value.toMap(), factory, level + 1, created);
            continue;
        }

        if (value.userType() == QMetaType::QVariantList) {
            // Records in a list always become new objects, in list order.
            bool hadTree = false;
            const QVariantList items = value.toList();
            for (const QVariant& item : items) {
                if (!ValueConverter::isTree(item))
                    continue;
                hadTree = true;
                if (QObject* child = create(object, key, factory, created))
                    loadLevel(child, item.toMap(), factory, level + 1, created);
            }
            // One record in the list is enough to keep it away from the properties; plain items
            // beside it are ignored. An empty list, or one of plain values, goes on to the
            // property below.
            if (hadTree)
                continue;
        }

        const int index = meta->indexOfProperty(key.toLatin1().constData());
        if (index < 0)
            continue;
        const QMetaProperty property = meta->property(index);
        // The result is ignored: a value that does not fit leaves its property alone and the load
        // goes on.
        if (property.isReadable())
            ValueConverter::writeProperty(object, property, value);
    }

    // This runs after the object's properties and nested records are loaded, so the setup() of a
    // nested record precedes that of its parent. The lookup finds it only when it is a slot or
    // marked invokable.
    const int setup = meta->indexOfMethod("setup()");
    if (setup >= 0)
        meta->method(setup).invoke(object, Qt::DirectConnection);
}
