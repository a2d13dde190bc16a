/*
 * Measures nesting with loops in place of recursion, so the input's depth cannot exhaust the call
 * stack. Value trees and objects are walked through a heap-held list of pending nodes, XML text
 * through a stream reader, and a DOM element through its own child, sibling and parent links. Each
 * walk returns early once its deepest level reaches kStopAt, so a result that high means "at least
 * this deep".
 */
#include "DepthLimit.h"

#include "Serializer.h"
#include "ValueConverter.h"

#include <QDomElement>
#include <QMap>
#include <QObject>
#include <QVariant>
#include <QVector>
#include <QXmlStreamReader>

namespace {

// Counting may stop once it has passed the limit: nobody needs to know by
// how much.
constexpr int kStopAt = Serializer::MaxDepth + 2;

} // namespace

int DepthLimit::maxElementDepth()
{
    // One below kStopAt, so an element count that was cut short still compares as greater than
    // this limit.
    return Serializer::MaxDepth + 1;
}

int DepthLimit::treeDepth(const QMap<QString, QVariant>& tree)
{
    // A value and the level that a tree held there has.
    struct Pending
    {
        const QVariant* value;
        int level;
    };
    QVector<Pending> pending;
    // Entries are held by address, which works because the tree is const and outlives the walk.
    for (auto entry = tree.constBegin(); entry != tree.constEnd(); ++entry)
        pending.append({&entry.value(), 2});

    int deepest = 1;
    while (!pending.isEmpty()) {
        const Pending next = pending.takeLast();
        const QVariant& value = *next.value;
        if (value.userType() == QMetaType::QVariantMap) {
            deepest = qMax(deepest, next.level);
            if (deepest >= kStopAt)
                return deepest;
            // Reads the map in place; toMap() would return a temporary and leave the pending
            // addresses dangling.
            const auto& map = *static_cast<const QVariantMap*>(value.constData());
            for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry)
                pending.append({&entry.value(), next.level + 1});
        } else if (value.userType() == QMetaType::QVariantList) {
            // A list is no level of its own: its trees sit where it sits.
            const auto& list = *static_cast<const QVariantList*>(value.constData());
            // With {"a": [{"b": 1}]} the list and the tree in it are both pending at level 2, and
            // the result is 2; the number, pending at level 3, does not count.
            for (const QVariant& item : list)
                pending.append({&item, next.level});
        }
    }
    return deepest;
}

int DepthLimit::objectDepth(const QObject* object)
{
    if (!object)
        return 0;
    struct Pending
    {
        const QObject* object;
        int level;
    };
    QVector<Pending> pending{{object, 1}};
    int deepest = 1;
    while (!pending.isEmpty()) {
        const Pending next = pending.takeLast();
        deepest = qMax(deepest, next.level);
        if (deepest >= kStopAt)
            return deepest;
        for (const QObject* child : next.object->children())
            pending.append({child, next.level + 1});
    }
    return deepest;
}

int DepthLimit::elementDepth(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    int depth = 0;
    int deepest = 0;
    // A parse error also makes atEnd() true, so broken text ends the loop.
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            deepest = qMax(deepest, ++depth);
            if (deepest >= kStopAt)
                return deepest;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return deepest;
}

int DepthLimit::elementDepth(const QDomElement& root)
{
    if (root.isNull())
        return 0;
    QDomElement element = root;
    int depth = 1;
    int deepest = 1;
    for (;;) {
        const QDomElement child = element.firstChildElement();
        if (!child.isNull()) {
            element = child;
            deepest = qMax(deepest, ++depth);
            if (deepest >= kStopAt)
                return deepest;
            continue;
        }
        // Up to the nearest element with a next sibling, never above the root.
        while (element != root && element.nextSiblingElement().isNull()) {
            element = element.parentNode().toElement();
            --depth;
        }
        if (element == root)
            return deepest;
        element = element.nextSiblingElement();
    }
}
