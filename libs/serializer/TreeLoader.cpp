#include "TreeLoader.h"

#include "ValueConverter.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>

QObject* TreeLoader::findDescendant(const QObject* parent, const QString& name)
{
    const QObjectList& children = parent->children();
    for (QObject* child : children) {
        if (child->objectName() == name)
            return child;
    }
    for (QObject* child : children) {
        if (QObject* found = findDescendant(child, name))
            return found;
    }
    return nullptr;
}

QObject* TreeLoader::create(QObject* parent, const QString& key, const Serializer::ObjectFactory& factory)
{
    const auto creator = factory.constFind(key);
    if (creator == factory.constEnd() || !*creator)
        return nullptr;
    QObject* object = (*creator)();
    if (!object)
        return nullptr;
    object->setParent(parent);
    object->setObjectName(key);
    return object;
}

void TreeLoader::load(QObject* object, const QVariantMap& tree, const Serializer::ObjectFactory& factory)
{
    if (!object)
        return;
    const QMetaObject* meta = object->metaObject();

    for (auto entry = tree.constBegin(); entry != tree.constEnd(); ++entry) {
        const QString& key = entry.key();
        const QVariant& value = entry.value();

        if (ValueConverter::isTree(value)) {
            // An empty key would match every unnamed child.
            if (key.isEmpty())
                continue;
            QObject* target = findDescendant(object, key);
            if (!target)
                target = create(object, key, factory);
            if (target)
                load(target, value.toMap(), factory);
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
                if (QObject* child = create(object, key, factory))
                    load(child, item.toMap(), factory);
            }
            if (hadTree)
                continue;
        }

        const int index = meta->indexOfProperty(key.toLatin1().constData());
        if (index < 0)
            continue;
        const QMetaProperty property = meta->property(index);
        if (property.isReadable())
            ValueConverter::writeProperty(object, property, value);
    }

    const int setup = meta->indexOfMethod("setup()");
    if (setup >= 0)
        meta->method(setup).invoke(object, Qt::DirectConnection);
}
