#pragma once

#include "GeometryKeepingCommand.h"
#include "RecordIds.h"

#include <QColor>
#include <QString>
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
    const ScreenDocument* keeperDocument() const override { return m_document; }

private:
    ScreenDocument* m_document = nullptr;
    GroupId m_group = 0;
    CabinetId m_cabinet = 0;
    int m_groupId = 0;
    QColor m_color;
    QString m_name;
};
