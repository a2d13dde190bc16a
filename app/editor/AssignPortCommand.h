#pragma once

#include "DeviceBaseInfo.h"
#include "RecordIds.h"

#include <QUndoCommand>

class ScreenDocument;

// Gives a cabinet a device record and an output port (Port) before it is
// chained; undo gives back the record and the port it had when the command
// was made. A cabinet without lines that changes device leaves the frame of
// the device it had; the line commands that follow bring it into its new one.
class AssignPortCommand : public QUndoCommand
{
public:
    AssignPortCommand(ScreenDocument* document, CabinetId cabinet, const DeviceBaseInfo& device, signed char port,
                      QUndoCommand* parent = nullptr);
    ~AssignPortCommand() override;
    void redo() override;
    void undo() override;

private:
    void apply(const DeviceBaseInfo& device, signed char port);

    ScreenDocument* m_document = nullptr;
    CabinetId m_cabinet = 0;
    DeviceBaseInfo m_newDevice;
    DeviceBaseInfo m_oldDevice;
    signed char m_newPort = -1;
    signed char m_oldPort = -1;
};
