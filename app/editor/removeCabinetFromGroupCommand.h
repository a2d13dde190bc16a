#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include "GeometryKeepingCommand.h"

#include <QUndoCommand>

class CabinetControl;
class GroupControl;
class ScreenDocument;

// Takes one cabinet out of its group, which stays in the scene with its
// other members and refits its frame around them. Holds nothing out of the
// scene.
class removeCabinetFromGroupCommand : public GeometryKeepingCommand
{
public:
    removeCabinetFromGroupCommand(ScreenDocument* document, GroupControl* group, CabinetControl* item,
                                  QUndoCommand* parent = nullptr);

private:
    void applyRedo() override;
    void applyUndo() override;
    QList<QGraphicsItem*> keptCabinets() const override;

private:
    ScreenDocument* m_document = nullptr;
    QPointer<GroupControl> m_group;
    QPointer<CabinetControl> m_item;
    int m_groupId = 0;
    QColor m_color;
    QString m_name;
};
