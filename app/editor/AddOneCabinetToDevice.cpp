#include "AddOneCabinetToDevice.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "ScreenDocument.h"

AddOneCabinetToDevice::AddOneCabinetToDevice(ScreenDocument* document, CabinetControl* item,
                                             const StructCabinet& portData, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_item(item)
    , m_portData(portData)
    , m_deviceIndex(static_cast<signed char>(portData.deviceIndex))
    , m_portIndex(static_cast<signed char>(portData.portIndex))
{
    if (m_item)
        m_oldWiring = CabinetWiring(m_item->getCabinetInfo());
}

void AddOneCabinetToDevice::redo()
{
    if (!m_item || !m_document) {
        return;
    }
    m_document->clearSelection();
    m_item->setDragStatus(false);
    m_portData.deviceIndex = m_deviceIndex;
    m_portData.portIndex = m_portIndex;
    m_item->setPortInfo(m_portData, 0);
    m_document->addCabinetToDeviceFrame(m_item);
    m_document->redraw();
}

void AddOneCabinetToDevice::undo()
{
    if (!m_item || !m_document) {
        return;
    }
    m_document->clearSelection();
    m_item->setDragStatus(false);
    m_portData.deviceIndex = -1;
    m_portData.portIndex = -1;
    m_document->detachCabinetFromDevice(m_item);
    m_item->setPortInfo(m_portData, 0xFFFF);
    // setPortInfo leaves the port's name and model in the device record;
    // the record as it was comes back instead.
    m_oldWiring.restore(m_item->getCabinetInfo(), CabinetWiring::ChainPosition::Restore);
    m_item->update();
    m_document->redraw();
}
