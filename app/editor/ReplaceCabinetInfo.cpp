/*
 * Swaps a cabinet's device record and port through the document, with redo and undo sharing
 * apply() and differing only in the values they pass. The old values are read in the constructor,
 * so the command has to be built before the cabinet is changed.
 */
#include "ReplaceCabinetInfo.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "ScreenDocument.h"

ReplaceCabinetInfo::ReplaceCabinetInfo(ScreenDocument* document, CabinetId cabinet, DeviceBaseInfo* newDevice,
                                       int value, const StructCabinet& dropped, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_cabinet(cabinet)
    , m_newDevice(newDevice ? new DeviceBaseInfo(*newDevice) : nullptr)
    , m_value(value)
    , m_dropped(dropped)
{
    // Without a record the old device stays null and the old port -1; apply() also does nothing
    // while the record is absent.
    if (const CabinetInfo* info = document ? document->cabinetRecord(cabinet) : nullptr) {
        m_oldDevice = new DeviceBaseInfo(*info->getDeviceInfo());
        m_oldPort = info->getUnPortID();
    }
}

ReplaceCabinetInfo::~ReplaceCabinetInfo()
{
    delete m_oldDevice;
    delete m_newDevice;
}

void ReplaceCabinetInfo::redo()
{
    apply(m_newDevice, static_cast<signed char>(m_dropped.portIndex));
}

void ReplaceCabinetInfo::undo()
{
    apply(m_oldDevice, m_oldPort);
}

void ReplaceCabinetInfo::apply(DeviceBaseInfo* device, signed char port)
{
    const CabinetInfo* info = m_document ? m_document->cabinetRecord(m_cabinet) : nullptr;
    if (!info) {
        return;
    }
    m_document->clearSelection();
    // Leaving the frame clears the receiving card's model id; the card itself
    // stays the same, so it is kept across.
    const int modelId = info->getModelId();
    m_document->leaveDeviceFrame(m_cabinet);
    // Set between leaving and joining, so the cabinet leaves its frame with the former device and
    // joins with the given one.
    m_document->setCabinetDevice(m_cabinet, device, port, true);
    m_document->setCardModel(m_cabinet, modelId);
    m_document->joinDeviceFrame(m_cabinet);
}
