#include "DeleteOneCabinetFromDevice.h"

#include "ScreenDocument.h"

DeleteOneCabinetFromDevice::DeleteOneCabinetFromDevice(ScreenDocument* document, CabinetId cabinet,
                                                       const StructCabinet& portData, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_cabinet(cabinet)
    , m_portData(portData)
    , m_deviceIndex(static_cast<signed char>(portData.deviceIndex))
    , m_portIndex(static_cast<signed char>(portData.portIndex))
{
    if (m_document)
        m_oldWiring = CabinetWiring(m_document->cabinetRecord(m_cabinet));
}

void DeleteOneCabinetFromDevice::redo()
{
    if (!m_document || !m_document->cabinetRecord(m_cabinet)) {
        return;
    }
    m_document->clearSelection();
    m_portData.deviceIndex = -1;
    m_portData.portIndex = -1;
    m_document->leaveDeviceFrame(m_cabinet);
    m_document->putOnPort(m_cabinet, m_portData, 0xFFFF);
    // The property form sets the type alone; the device keeps its name.
    m_document->setDeviceType(m_cabinet, -1);
    m_document->setDeviceOffsets(m_cabinet, 0, 0);
    m_document->redraw();
}

void DeleteOneCabinetFromDevice::undo()
{
    if (!m_document || !m_document->cabinetRecord(m_cabinet)) {
        return;
    }
    m_document->clearSelection();
    m_portData.deviceIndex = m_deviceIndex;
    m_portData.portIndex = m_portIndex;
    // The chain position it had, not 0: the cabinet may sit anywhere in its chain.
    m_document->putOnPort(m_cabinet, m_portData, m_oldWiring.connect());
    m_document->setDeviceType(m_cabinet, m_portData.deviceType);
    // The port record passed in may describe another port than the
    // cabinet's own: the kept record decides where it goes back to.
    m_document->restoreWiring(m_cabinet, m_oldWiring, CabinetWiring::ChainPosition::Keep);
    m_document->joinDeviceFrame(m_cabinet);
    m_document->redraw();
}
