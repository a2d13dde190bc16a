#pragma once

#include <QList>
#include <QPointer>
#include <QUndoCommand>

class CabinetControl;
class DeviceBaseInfo;
class LineControl;
class QGraphicsItem;
class ScreenDocument;

// Removes a connection line and renumbers through
// ScreenDocument::applyLineDeletion. A deletion of the line itself on a wired
// chain also deletes every line below it: those deletions are built as
// children when the command is made (applyLineDeletion never pushes), so
// the whole cascade is one undo step and a redo repeats exactly it. While
// the line is out of the scene because of this command's redo, the command
// owns it.
class DeleteLineCommand : public QUndoCommand
{
public:
    DeleteLineCommand(ScreenDocument* document, LineControl* line, bool reversing, bool rewiring, bool lineItself,
                      QUndoCommand* parent = nullptr);
    ~DeleteLineCommand() override;

    void redo() override;
    void undo() override;

private:
    // A link of a cascade: the same work without a cascade of its own.
    DeleteLineCommand(ScreenDocument* document, LineControl* line, QUndoCommand* parent);
    void init(bool cascade);

    ScreenDocument* m_document = nullptr;
    LineControl* m_line = nullptr;
    QPointer<LineControl> m_guard;  // tells whether the line still exists
    bool m_reversing = false;
    bool m_rewiring = false;
    bool m_lineItself = false;
    CabinetControl* m_start = nullptr;
    CabinetControl* m_end = nullptr;
    DeviceBaseInfo* m_startDevice = nullptr;  // own copy
    DeviceBaseInfo* m_endDevice = nullptr;    // own copy
    signed char m_startPort = -1;
    signed char m_endPort = -1;
    QList<QGraphicsItem*> m_nextCabinets;
    int m_startOffsetX = 0;
    int m_startOffsetY = 0;
    int m_endOffsetX = 0;
    int m_endOffsetY = 0;
    bool m_holdsLineOut = false;
};
