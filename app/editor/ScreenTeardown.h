#pragma once

#include <QList>

class QGraphicsItem;
class QGraphicsScene;
class ScreenDocument;

// The end of a screen: what its scene owns is freed without one item
// reaching another that went first.
namespace ScreenTeardown {

// Unlists every cabinet of the document, lets the groups' cabinets go and
// unlinks every cabinet from its lines and frame; then frees the clipboard
// clones, the groups and cabinets that are out of `scene` and every device
// frame (frames before their cabinets: a frame would otherwise unlist each
// of its thousands of cabinets one at a time as they go). What is still in
// the scene is left for one sweep (removing items one at a time from an
// unindexed scene costs a search each). Run after the undo stack is cleared.
void freeOwnedItems(ScreenDocument& document, const QGraphicsScene* scene, const QList<QGraphicsItem*>& clipboard);

// Frees an item unless it is in `scene` (the sweep frees it there).
void freeIfOutOf(QGraphicsItem* item, const QGraphicsScene* scene);

} // namespace ScreenTeardown
