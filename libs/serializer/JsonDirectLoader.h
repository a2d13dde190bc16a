#pragma once

#include "Serializer.h"

#include <QByteArray>

class QJsonObject;
class QObject;

// Loads JSON into a record as TreeLoader loads the value tree that
// SerializeToJson makes of the parsed text, without making the tree: the
// same entries in the same order (keys sorted as the tree sorts them, the
// last of equal keys), nested objects into a named descendant or a new
// object, arrays of objects into new objects, the rest into properties
// through ValueConverter's rules, then setup(). Internal to the library.
class JsonDirectLoader
{
public:
    enum Outcome {
        Loaded,    // the record holds what the text holds
        NotObject, // well-formed, but the text is no object; nothing touched
        TooDeep,   // objects nest deeper than Serializer::MaxDepth; nothing touched
        Undecided  // malformed, or a form the reader leaves to the toolkit's
                   // parser (which decides and reports); nothing touched
    };

    // Straight from the text: one pass checks it all (without recursion)
    // before the record is touched, a second one fills the records. Strict
    // JSON in valid UTF-8 only; whatever else the toolkit's parser would
    // take or refuse is left Undecided.
    static Outcome loadText(QObject* object, const QByteArray& json, const Serializer::ObjectFactory& factory);

    // From a parsed document (the road for what loadText leaves). The
    // caller checks the depth first (braceDepth): the walk does not.
    static void load(QObject* object, const QJsonObject& json, const Serializer::ObjectFactory& factory);

    // Nesting of objects in a JSON text that parsed, the outermost being
    // level 1 (arrays are no level); counting stops past Serializer::MaxDepth.
    static int braceDepth(const QByteArray& json);
};
