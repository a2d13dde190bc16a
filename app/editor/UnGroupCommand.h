#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>
#include "GeometryKeepingCommand.h"

#include <QUndoCommand>

class GroupControl;
class QGraphicsItem;
class ScreenScene;

// Dissolves a group: redo lets every member go and takes the group out of
// the scene, undo gives it back its members, number, name, colour, angle and
// rectangle and puts it into the scene again. While the group is out of the
// scene because of this command's redo, the command owns it.
class UnGroupCommand : public GeometryKeepingCommand
{
public:
    UnGroupCommand(ScreenScene* scene, GroupControl* group, QList<QGraphicsItem*> items,
                   QUndoCommand* parent = nullptr);
    ~UnGroupCommand() override;

private:
    void applyRedo() override;
    void applyUndo() override;
    QList<QGraphicsItem*> keptCabinets() const override;

private:
    ScreenScene* m_scene = nullptr;
    QPointer<GroupControl> m_group;
    QList<QGraphicsItem*> m_items;
    int m_groupId = 0;
    double m_angle = 0;
    QRectF m_rect;
    QString m_name;
    QColor m_color;
    bool m_holdsGroupOut = false;
};
