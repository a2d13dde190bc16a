#pragma once

#include "GeometryKeepingCommand.h"
#include "RecordIds.h"

#include <QList>
#include <QUndoCommand>
#include <QVector>

class GroupControl;
class QGraphicsItem;
class ScreenDocument;

// Adds cabinets to an existing group (ScreenDocument::joinGroup) and, on
// undo, takes them out again (ScreenDocument::leaveGroup). Holds nothing out
// of the scene.
class AddCabinetsToGroupCommand : public GeometryKeepingCommand
{
public:
    AddCabinetsToGroupCommand(ScreenDocument* document, const QList<QGraphicsItem*>& items, GroupControl* group,
                              QUndoCommand* parent = nullptr);

private:
    void applyRedo() override;
    void applyUndo() override;
    QList<QGraphicsItem*> keptCabinets() const override;
    const ScreenDocument* keeperDocument() const override { return m_document; }

private:
    ScreenDocument* m_document = nullptr;
    QVector<CabinetId> m_cabinets;
    GroupId m_group = 0;
};
