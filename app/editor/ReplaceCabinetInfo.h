#pragma once

#include "RecordIds.h"
#include "StructCabinet.h"

#include <QUndoCommand>

class DeviceBaseInfo;
class ScreenDocument;

// Gives a cabinet another device record and output port (a port dropped on
// it); undo gives back the kept copy of the old record and the old port.
class ReplaceCabinetInfo : public QUndoCommand
{
public:
    // `value` is kept for the callers' sake and has no effect.
    ReplaceCabinetInfo(ScreenDocument* document, CabinetId cabinet, DeviceBaseInfo* newDevice, int value,
                       const StructCabinet& dropped, QUndoCommand* parent = nullptr);
    ~ReplaceCabinetInfo() override;

    void redo() override;
    void undo() override;

private:
    void apply(DeviceBaseInfo* device, signed char port);

    ScreenDocument* m_document = nullptr;
    CabinetId m_cabinet = 0;
    DeviceBaseInfo* m_newDevice = nullptr;  // own copy: the caller's record may change or go
    DeviceBaseInfo* m_oldDevice = nullptr;  // own copy
    [[maybe_unused]] int m_value = 0;
    StructCabinet m_dropped;
    signed char m_oldPort = -1;
};
