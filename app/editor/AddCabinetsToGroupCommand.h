#pragma once

#include <QList>
#include <QPointer>
#include "GeometryKeepingCommand.h"

#include <QUndoCommand>

class GroupControl;
class QGraphicsItem;
class ScreenDocument;

// Adds cabinets to an existing group (ScreenDocument::addCabinetsToGroup) and,
// on undo, takes them out again (ScreenDocument::removeCabinetsFromGroup).
// Holds nothing out of the scene.
class AddCabinetsToGroupCommand : public GeometryKeepingCommand
{
public:
    AddCabinetsToGroupCommand(ScreenDocument* document, QList<QGraphicsItem*> items, GroupControl* group,
                              QUndoCommand* parent = nullptr);

private:
    void applyRedo() override;
    void applyUndo() override;
    QList<QGraphicsItem*> keptCabinets() const override;

private:
    ScreenDocument* m_document = nullptr;
    QList<QGraphicsItem*> m_items;
    QPointer<GroupControl> m_group;
};
