#pragma once

#include "GroupMembershipCommand.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

class GroupControl;
class QGraphicsItem;
class ScreenDocument;

// Dissolves a group: redo lets every member go and takes the group out of
// the scene, undo gives it back its members, number, name, colour, angle and
// rectangle and puts it into the scene again. While the group is out of the
// scene because of this command's redo, the command owns it.
class UnGroupCommand : public GroupMembershipCommand
{
public:
    UnGroupCommand(ScreenDocument* document, GroupControl* group, QList<QGraphicsItem*> items,
                   QUndoCommand* parent = nullptr);

private:
    void applyRedo() override;
    void applyUndo() override;

    int m_groupId = 0;
    double m_angle = 0;
    QRectF m_rect;
    QString m_name;
    QColor m_color;
};
