#pragma once

#include <QUndoCommand>

class CabinetControl;
class ScreenScene;

// Sets a cabinet's output port (Port; -1 = none).
class setPortIDCommand : public QUndoCommand
{
public:
    setPortIDCommand(ScreenScene* scene, CabinetControl* item, signed char newPort, QUndoCommand* parent = nullptr);
    ~setPortIDCommand() override;

    void redo() override;
    void undo() override;

private:
    void apply(signed char port);

    ScreenScene* m_scene = nullptr;
    CabinetControl* m_item = nullptr;
    signed char m_newPort = -1;
    signed char m_oldPort = -1;
};
