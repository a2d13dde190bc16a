#pragma once

#include <QList>
#include <QPointF>

#include <functional>

class QGraphicsItem;
class QUndoCommand;
class ScreenDocument;

// Where a device frame's cabinets started when its edit mode was entered:
// turning cabinets in the edit mode must not shift the area they start at,
// so leaving the mode moves them back there.
class EditModeOrigin
{
public:
    void keep(const QPointF& topLeft) { m_origin = topLeft; }
    // The origin kept on entering, forgotten by the taking. None when nothing
    // was kept, or the cabinets started at the canvas's own corner.
    bool take(QPointF* origin);

    // Entering keeps where the cabinets start (topLeft: the corner of their
    // turned outlines as the scene measures them now); leaving gives the
    // undo step that moves them back there, if they are to move.
    QUndoCommand* follow(ScreenDocument& document, const QList<QGraphicsItem*>& cabinets, bool enter,
                         const std::function<QPointF()>& topLeft);

private:
    QPointF m_origin;
};
