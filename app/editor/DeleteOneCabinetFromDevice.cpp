#include "DeleteOneCabinetFromDevice.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "ScreenDocument.h"

DeleteOneCabinetFromDevice::DeleteOneCabinetFromDevice(ScreenDocument* document, CabinetControl* item,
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

void DeleteOneCabinetFromDevice::redo()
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
    CabinetInfo* info = m_item->getCabinetInfo();
    // The property form sets the type alone; the device keeps its name.
    info->getDeviceInfo()->setProperty("DeviceType", -1);
    info->setOffsetX(0);
    info->setOffsetY(0);
    m_document->redraw();
}

void DeleteOneCabinetFromDevice::undo()
{
    if (!m_item || !m_document) {
        return;
    }
    m_document->clearSelection();
    m_item->setDragStatus(false);
    m_portData.deviceIndex = m_deviceIndex;
    m_portData.portIndex = m_portIndex;
    // The chain position it had, not 0: the cabinet may sit anywhere in its chain.
    m_item->setPortInfo(m_portData, m_oldWiring.connect());
    CabinetInfo* info = m_item->getCabinetInfo();
    info->getDeviceInfo()->setProperty("DeviceType", m_portData.deviceType);
    // The port record passed in may describe another port than the
    // cabinet's own: the kept record decides where it goes back to.
    m_oldWiring.restore(info, CabinetWiring::ChainPosition::Keep);
    m_document->addCabinetToDeviceFrame(m_item);
    m_item->update();
    m_document->redraw();
}
