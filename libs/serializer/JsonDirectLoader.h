#pragma once

#include "Serializer.h"

#include <QByteArray>

class QJsonObject;
class QObject;

// Loads a parsed JSON object into a record as TreeLoader loads the value
// tree that SerializeToJson makes of it, without making the tree: the same
// entries in the same order (keys sorted as the tree sorts them, the last
// of equal keys), nested objects into a named descendant or a new object,
// arrays of objects into new objects, the rest into properties through
// ValueConverter, then setup(). The caller checks the depth first
// (braceDepth): the walk does not. Internal to the library.
class JsonDirectLoader
{
public:
    static void load(QObject* object, const QJsonObject& json, const Serializer::ObjectFactory& factory);

    // Nesting of objects in a JSON text that parsed, the outermost being
    // level 1 (arrays are no level); counting stops past Serializer::MaxDepth.
    static int braceDepth(const QByteArray& json);
};
