#include "ReplaceCabinetInfo.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "ScreenDocument.h"

ReplaceCabinetInfo::ReplaceCabinetInfo(ScreenDocument* document, CabinetControl* item, DeviceBaseInfo* newDevice,
                                       int value, const StructCabinet& dropped, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_item(item)
    , m_newDevice(newDevice ? new DeviceBaseInfo(*newDevice) : nullptr)
    , m_value(value)
    , m_dropped(dropped)
{
    if (m_item) {
        const CabinetInfo* info = m_item->getCabinetInfo();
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
    if (!m_item || !m_document) {
        return;
    }
    m_document->clearSelection();
    m_item->setDragStatus(false);
    CabinetInfo* info = m_item->getCabinetInfo();
    // Leaving the frame clears the receiving card's model id; the card itself
    // stays the same, so it is kept across.
    const int modelId = info->getModelId();
    m_document->detachCabinetFromDevice(m_item);
    if (device) {
        info->setDeviceinfo(device);
    }
    info->setUnPortID(port);
    info->setModelId(modelId);
    m_document->addCabinetToDeviceFrame(m_item);
}
