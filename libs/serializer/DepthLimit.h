#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

class QDomElement;
class QObject;

// How deep records nest, measured without recursion, so that a document or
// an object tree nested beyond Serializer::MaxDepth is refused before any
// recursive walk meets it. Every count stops soon after it passes the
// limit. Internal to the library.
class DepthLimit
{
public:
    // Levels of records in a value tree: the tree itself is level 1, a tree
    // held in it (directly or in a list) level 2, and so on.
    static int treeDepth(const QMap<QString, QVariant>& tree);
    // The object is level 1, its children level 2, and so on.
    static int objectDepth(const QObject* object);
    // Element nesting of an XML text or element, the root element being
    // level 1. A text that does not parse counts up to where it breaks.
    static int elementDepth(const QByteArray& xml);
    static int elementDepth(const QDomElement& root);

    // Element levels an XML text of a tree within the limit can take: one
    // per record level, and one more for the values of the deepest records.
    static int maxElementDepth();
};
