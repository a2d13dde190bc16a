#pragma once

#include "RecordIds.h"
#include "StructCabinet.h"

#include <QString>
#include <QUndoCommand>

class DeviceBaseInfo;
class ScreenDocument;

// Wires one cabinet to the port described by `portData` with `device` as its
// device record. restoreDevice (A): undo re-assigns `device` with the old
// port instead of restoring the old device index and chain position.
// attachToFrame (B): redo puts the cabinet into its device frame and undo
// takes it out; without it the maker and type name are emptied and given
// back. withChain (C): redo computes the chain position; without it (and A)
// undo leaves the cabinet unwired.
class SetCabinetDataCommand : public QUndoCommand
{
public:
    SetCabinetDataCommand(CabinetId cabinet, ScreenDocument* document, const StructCabinet& portData,
                          DeviceBaseInfo* device, bool restoreDevice, bool attachToFrame, bool withChain,
                          QUndoCommand* parent = nullptr);
    ~SetCabinetDataCommand() override;

    void redo() override;
    void undo() override;

private:
    CabinetId m_cabinet = 0;
    ScreenDocument* m_document = nullptr;
    StructCabinet m_portData;
    DeviceBaseInfo* m_device = nullptr;  // own copy: the scene's current device changes
    bool m_restoreDevice = false;
    bool m_attachToFrame = false;
    bool m_withChain = false;
    signed char m_oldDeviceIndex = -1;
    signed char m_oldPort = -1;
    unsigned short m_oldConnect = 0xFFFF;
    QString m_oldFactory;
    QString m_oldName;
    // The cabinet's device record as it was (own copy): undo gives back the
    // whole record, not only the device index.
    DeviceBaseInfo* m_oldDevice = nullptr;
    int m_oldModelId = 65535;
};
