/*
 * Puts a cabinet at the head of a port's chain and takes it off again. The old wiring is captured
 * in the constructor, before the first redo() changes it. Both directions do nothing if the
 * document has no record of the cabinet.
 */
#include "AddOneCabinetToDevice.h"

#include "ScreenDocument.h"

AddOneCabinetToDevice::AddOneCabinetToDevice(ScreenDocument* document, CabinetId cabinet, const StructCabinet& portData,
                                             QUndoCommand* parent)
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

void AddOneCabinetToDevice::redo()
{
    if (!m_document || !m_document->cabinetRecord(m_cabinet)) {
        return;
    }
    m_document->clearSelection();
    // undo() leaves -1 in both indices of m_portData, so the real ones come back from their
    // separate copies before it is used again.
    m_portData.deviceIndex = m_deviceIndex;
    m_portData.portIndex = m_portIndex;
    m_document->putOnPort(m_cabinet, m_portData, 0);
    m_document->joinDeviceFrame(m_cabinet);
    m_document->redraw();
}

void AddOneCabinetToDevice::undo()
{
    if (!m_document || !m_document->cabinetRecord(m_cabinet)) {
        return;
    }
    m_document->clearSelection();
    m_portData.deviceIndex = -1;
    m_portData.portIndex = -1;
    // The frame is left before the port is cleared, the reverse of redo(), which wires first and
    // then joins.
    m_document->leaveDeviceFrame(m_cabinet);
    m_document->putOnPort(m_cabinet, m_portData, 0xFFFF);
    // Putting it on no port leaves the port's name and type in the device
    // record; the record as it was comes back instead.
    m_document->restoreWiring(m_cabinet, m_oldWiring, CabinetWiring::ChainPosition::Restore);
    m_document->redraw();
}
