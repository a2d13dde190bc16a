#pragma once

#include <QUndoCommand>

class CabinetControl;
class ScreenDocument;

// Sets a cabinet's output port (Port; -1 = none).
class setPortIDCommand : public QUndoCommand
{
public:
    setPortIDCommand(ScreenDocument* document, CabinetControl* item, signed char newPort,
                     QUndoCommand* parent = nullptr);
    ~setPortIDCommand() override;

    void redo() override;
    void undo() override;

private:
    void apply(signed char port);

    ScreenDocument* m_document = nullptr;
    CabinetControl* m_item = nullptr;
    signed char m_newPort = -1;
    signed char m_oldPort = -1;
};
