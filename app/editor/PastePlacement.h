#pragma once

#include <QList>
#include <QPointF>
#include <QString>

class CabinetControl;
class QGraphicsItem;
class ScreenDocument;

namespace PastePlacement {

// Where the clones of the copied cabinets go when pasted: at the context
// menu's point (not null) with the set's top-left corner there, else one
// paste step on from the last plain paste. The set keeps its shape and
// stays on the canvas. Steps the editor's paste offset on as a paste does.
QList<QPointF> positions(const QList<QGraphicsItem*>& copied, const QPointF& contextPos);

// A clone of a copied cabinet to paste at `position` on the document's
// screen: unwired (a paste is never wired), in no group, turning about its
// centre, with the screen's name and texts in `language`.
CabinetControl* unwiredClone(ScreenDocument& document, const CabinetControl* copied, const QPointF& position,
                             const QString& language);
// Scales and turns the clone as its record says, its rotation handle on the
// record's rotation centre, as for a loaded cabinet: adding the clone takes
// the record's centre from it.
void turnAsRecorded(ScreenDocument& document, CabinetControl* clone, double scale);

} // namespace PastePlacement
