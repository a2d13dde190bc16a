#pragma once

#include <QList>

#include <functional>

class CabinetControl;
class QGraphicsItem;

// Showing a cabinet's whole chain: selected with its lines on request, or
// marked while a drag passes over one of its cabinets.
namespace ChainHighlight {

// Selects the chain's cabinets, appending each to `listed` as it is
// selected, then their lines.
void select(const QList<QGraphicsItem*>& chain, QList<QGraphicsItem*>& listed);
// A drag entered `cabinet`, whose chain (without itself) is given: the
// chain is marked, and the cabinet becomes the editor's last drag target
// (the previous one keeps its mark when it is in this chain).
void dragEntered(CabinetControl* cabinet, const QList<QGraphicsItem*>& chain);
// A drag left `cabinet` (or some other item): leaving the last drag target
// clears every cabinet's mark (`inScene` lists them); the last target then
// keeps its mark no longer.
void dragLeft(CabinetControl* cabinet, const std::function<QList<CabinetControl*>()>& inScene);

} // namespace ChainHighlight
