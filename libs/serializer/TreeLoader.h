#pragma once

#include "Serializer.h"

#include <QSet>

// Loads a value tree into an object: nested trees into a named descendant or
// a new object from the factory, lists of trees into new objects, the rest
// into properties; then setup(). Trees nested below Serializer::MaxDepth are
// left out (with a warning). Internal to the library.
//
// A record made by the load belongs to the level it was read at: a tree
// further up never loads into it, or into anything below it, but gets an
// object of its own (a record nested where its file has none cannot take
// the values of the record the file has at that place).
class TreeLoader
{
public:
    static void load(QObject* object, const QVariantMap& tree, const Serializer::ObjectFactory& factory);

    // The objects a load made so far.
    typedef QSet<const QObject*> Created;

    // The first object named `name` among the descendants of `parent`: its
    // direct children in order first, then each child's descendants, depth
    // first; below the direct children, objects in `created` and their
    // descendants are passed over.
    static QObject* findDescendant(const QObject* parent, const QString& name, const Created& created);
    // A new child of `parent` from the factory entry of `key`, named `key`,
    // noted in `created`; null when the factory has none.
    static QObject* create(QObject* parent, const QString& key, const Serializer::ObjectFactory& factory,
                           Created* created);
    // The object a nested tree under `key` loads into: a named descendant
    // or a new child from the factory; null when neither.
    static QObject* targetOf(QObject* parent, const QString& key, const Serializer::ObjectFactory& factory,
                             Created* created);

private:
    static void loadLevel(QObject* object, const QVariantMap& tree, const Serializer::ObjectFactory& factory,
                          int level, Created* created);
    static QObject* findBelow(const QObject* parent, const QString& name, const Created& created);
};
