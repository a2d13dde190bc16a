#pragma once

#include "Serializer.h"

// Loads a value tree into an object: nested trees into a named descendant or
// a new object from the factory, lists of trees into new objects, the rest
// into properties; then setup(). Trees nested below Serializer::MaxDepth are
// left out (with a warning). Internal to the library.
class TreeLoader
{
public:
    static void load(QObject* object, const QVariantMap& tree, const Serializer::ObjectFactory& factory);

    // The first object named `name` among the descendants of `parent`: its
    // direct children in order first, then each child's descendants, depth first.
    static QObject* findDescendant(const QObject* parent, const QString& name);
    // A new child of `parent` from the factory entry of `key`, named `key`;
    // null when the factory has none.
    static QObject* create(QObject* parent, const QString& key, const Serializer::ObjectFactory& factory);

private:
    static void loadLevel(QObject* object, const QVariantMap& tree, const Serializer::ObjectFactory& factory,
                          int level);
};
