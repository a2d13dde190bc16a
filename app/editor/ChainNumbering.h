#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class CabinetControl;
class LineControl;
class QGraphicsItem;
class QGraphicsScene;
class ScreenDocument;

// The chains of a screen as records: walking a chain along its lines, the
// tail of a port's chain, and the numbers a line deletion (or its undo)
// gives the cabinets it affects. None of it pushes a command or draws.
namespace ChainNumbering {

// The item as a cabinet or a line; null for anything else.
CabinetControl* asCabinet(QGraphicsItem* item);
LineControl* asLine(QGraphicsItem* item);
// A cabinet's incoming and outgoing lines; null without one.
LineControl* inLineOf(CabinetControl* cabinet);
LineControl* outLineOf(CabinetControl* cabinet);
// A cabinet's place on its chain; 0xFFFF for no cabinet.
quint16 connectOf(QGraphicsItem* item);

// The cabinets upstream (along incoming lines) or downstream of a cabinet,
// nearest first. A ring (from a corrupt file) ends at the first cabinet met
// twice.
QList<QGraphicsItem*> previousCabinets(QGraphicsItem* item);
QList<QGraphicsItem*> nextCabinets(QGraphicsItem* item);

// The real end of the chain on the cabinet's port among the given cabinets,
// other than the cabinet itself and those skipped; null when none.
QGraphicsItem* lastCabinetOfPort(const QList<CabinetControl*>& cabinets, QGraphicsItem* cabinet,
                                 const QList<QGraphicsItem*>& skip);

// The renumbering a line deletion performs (deleting) or takes back.
// `reversedLine`: the line is the one being reversed or is listed reversed.
void applyLineDeletion(ScreenDocument& document, QGraphicsItem* line, const QList<QGraphicsItem*>& stored,
                       bool deleting, bool reversing, bool rewiring, bool lineItself, bool reversedLine);

// The same for a chain of cabinets that no device drives: its numbers run
// on the document's pseudo-port counter.
void renumberUnwiredChain(ScreenDocument& document, QGraphicsItem* line, bool deleting);

// The numbers a new line gives (takingBack: its undo gives back, with the
// numbers its ends had) the cabinets it links and those after it; with
// `keepNumbers` none. A line between a device's chain and cabinets of no
// device first puts those on the device's port; those of them in `scene`
// join the device's frame.
void renumberForLine(ScreenDocument& document, const QGraphicsScene* scene, LineControl* line, bool takingBack,
                     bool keepNumbers, quint16 startConnect, quint16 endConnect);

// The chain position after the last one on a device's output port (0 for
// none), counting the cabinets of the device's frame that stand in `scene`
// other than `except`. A query: nothing is rewritten.
int nextConnectIndex(const ScreenDocument& document, const QGraphicsScene* scene, CabinetControl* except,
                     qint8 deviceIndex, qint8 port, const QString& portName);

} // namespace ChainNumbering
