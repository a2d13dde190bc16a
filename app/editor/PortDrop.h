#pragma once

#include "StructCabinet.h"

#include <QList>

class CabinetControl;
class QGraphicsItem;

// A port's cabinet record dropped onto a cabinet: which cabinets take the
// port's record, and where on the port's chain they go.
namespace PortDrop {

// The add template a dropped record gives: its type, with 1024 cabinets of
// it available.
StructCabinet asTemplate(StructCabinet dropped);
// Whether the dropped record is of the cabinet's size.
bool fits(const CabinetControl* cabinet, const StructCabinet& dropped);
// Whether a cabinet is wired to the port (device index, port, port name).
bool isOnPort(const CabinetControl* cabinet, const StructCabinet& port);
// The cabinet's whole chain in chain order: the cabinets before it, those
// after it and itself.
QList<QGraphicsItem*> chainOf(CabinetControl* cabinet);
// The cabinet the chain goes behind: the last cabinet of the port's chain
// among `cabinets` outside the chain (its real end: a cabinet with a line
// out is no tail, whatever its number says). Null when the chain already
// holds a cabinet of the port, or the port has no chain.
CabinetControl* predecessor(const QList<CabinetControl*>& cabinets, const StructCabinet& port,
                            const QList<QGraphicsItem*>& chain);
// Ends the drag marking of the cabinets.
void clearDragMarks(const QList<CabinetControl*>& cabinets);

} // namespace PortDrop
