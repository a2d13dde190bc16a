#pragma once

#include <QPointer>
#include <QUndoCommand>

class CabinetControl;
class DeviceBaseInfo;
class LineControl;
class ScreenDocument;

// Adds a connection line between its start and end cabinet and renumbers
// the chain (unless keepNumbering). While the line is out of the scene
// because of this command's undo, the command owns it.
class AddLineCommand : public QUndoCommand
{
public:
    AddLineCommand(ScreenDocument* document, LineControl* line, bool keepNumbering, QUndoCommand* parent = nullptr);
    ~AddLineCommand() override;

    void redo() override;
    void undo() override;

private:
    ScreenDocument* m_document = nullptr;
    LineControl* m_line = nullptr;
    QPointer<LineControl> m_guard;  // tells whether the line still exists
    bool m_keepNumbering = false;
    CabinetControl* m_start = nullptr;
    CabinetControl* m_end = nullptr;
    DeviceBaseInfo* m_startDevice = nullptr;  // own copy
    DeviceBaseInfo* m_endDevice = nullptr;    // own copy
    unsigned short m_startConnect = 0xFFFF;
    unsigned short m_endConnect = 0xFFFF;
    bool m_holdsLineOut = false;
};
