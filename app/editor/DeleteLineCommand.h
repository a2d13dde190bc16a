#pragma once

#include "RecordIds.h"

#include <QUndoCommand>
#include <QVector>

class DeviceBaseInfo;
class ScreenDocument;

// Removes the connection line from a start to an end cabinet and renumbers
// through ScreenDocument::cutLine. A deletion of the line itself on a wired
// chain also deletes every line below it: those deletions are built as
// children when the command is made (cutting never pushes), so the whole
// cascade is one undo step and a redo repeats exactly it. While the line is
// out of the screen because of this command's redo, the command keeps it.
class DeleteLineCommand : public QUndoCommand
{
public:
    DeleteLineCommand(ScreenDocument* document, CabinetId start, CabinetId end, bool reversing, bool rewiring,
                      bool lineItself, QUndoCommand* parent = nullptr);
    ~DeleteLineCommand() override;

    void redo() override;
    void undo() override;

private:
    // A link of a cascade: the same work without a cascade of its own.
    DeleteLineCommand(ScreenDocument* document, CabinetId start, CabinetId end, QUndoCommand* parent);
    void init(bool cascade);

    ScreenDocument* m_document = nullptr;
    CabinetId m_start = 0;
    CabinetId m_end = 0;
    bool m_reversing = false;
    bool m_rewiring = false;
    bool m_lineItself = false;
    LineId m_line = 0;
    // Whether this command's redo took the line out, for nobody else to
    // put back.
    bool m_holdsLineOut = false;
    DeviceBaseInfo* m_startDevice = nullptr;  // own copy
    DeviceBaseInfo* m_endDevice = nullptr;    // own copy
    signed char m_startPort = -1;
    signed char m_endPort = -1;
    // The cabinets below the start when the command was made.
    QVector<CabinetId> m_nextCabinets;
    int m_startOffsetX = 0;
    int m_startOffsetY = 0;
    int m_endOffsetX = 0;
    int m_endOffsetY = 0;
};
