#pragma once

#include <QPointF>
#include <QPointer>
#include <QUndoCommand>

class CabinetControl;
class ScreenDocument;

// Takes one cabinet item off the canvas (its lines and group membership are
// handled by the commands pushed beside it). While the item is out of the
// scene because of this command's redo, the command owns it.
class deleteCabinetCommand : public QUndoCommand
{
public:
    deleteCabinetCommand(ScreenDocument* document, CabinetControl* item, QUndoCommand* parent = nullptr);
    ~deleteCabinetCommand() override;

    void redo() override;
    void undo() override;

private:
    ScreenDocument* m_document = nullptr;
    CabinetControl* m_item = nullptr;
    QPointer<CabinetControl> m_guard;  // tells whether the item still exists
    QPointF m_position;
    // The turn's origin in the item and in the record, given back as they
    // were: the item re-entering the scene takes it from its handle, which
    // need not stand there.
    QPointF m_rotationCentre;
    QPointF m_recordCentre;
    int m_deviceType = -1;
    int m_modelId = 65535;
    int m_offsetX = 0;
    int m_offsetY = 0;
    bool m_reattach = false;
    bool m_holdsItemOut = false;
};
