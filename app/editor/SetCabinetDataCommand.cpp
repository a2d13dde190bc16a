#include "SetCabinetDataCommand.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "ScreenDocument.h"

SetCabinetDataCommand::SetCabinetDataCommand(CabinetControl* item, ScreenDocument* document,
                                             const StructCabinet& portData, DeviceBaseInfo* device, bool restoreDevice,
                                             bool attachToFrame, bool withChain, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_item(item)
    , m_document(document)
    , m_portData(portData)
    , m_device(device ? new DeviceBaseInfo(*device) : nullptr)
    , m_restoreDevice(restoreDevice)
    , m_attachToFrame(attachToFrame)
    , m_withChain(withChain)
{
    if (!m_item) {
        return;
    }
    const CabinetInfo* info = m_item->getCabinetInfo();
    m_oldDeviceIndex = info->getDeviceInfo()->getDeviceID();
    m_oldPort = info->getUnPortID();
    m_oldConnect = info->getUnConnectID();
    m_oldFactory = info->getFactory();
    m_oldName = info->getCabinetName();
    m_oldModelId = info->getModelId();
    m_oldDevice = new DeviceBaseInfo(*info->getDeviceInfo());
}

SetCabinetDataCommand::~SetCabinetDataCommand()
{
    delete m_oldDevice;
    delete m_device;
}

void SetCabinetDataCommand::redo()
{
    if (!m_item || !m_document) {
        return;
    }
    m_document->clearSelection();
    m_item->setDragStatus(false);
    m_document->assignCabinetToPort(m_item, m_device, m_withChain, false, m_oldDeviceIndex,
                                    static_cast<qint8>(m_portData.portIndex), m_oldConnect,
                                    static_cast<qint8>(m_portData.deviceIndex));
    CabinetInfo* info = m_item->getCabinetInfo();
    if (m_attachToFrame) {
        m_document->joinDeviceFrame(m_document->idOf(m_item));
    } else {
        info->setFactory(QString());
        info->setCabinetName(QString());
    }
}

void SetCabinetDataCommand::undo()
{
    if (!m_item || !m_document) {
        return;
    }
    m_document->clearSelection();
    m_item->setDragStatus(false);
    CabinetInfo* info = m_item->getCabinetInfo();
    if (m_attachToFrame) {
        m_document->leaveDeviceFrame(m_document->idOf(m_item));
    } else {
        info->setFactory(m_oldFactory);
        info->setCabinetName(m_oldName);
    }
    if (m_restoreDevice) {
        m_document->assignCabinetToPort(m_item, m_device, false, false, m_oldDeviceIndex, m_oldPort, m_oldConnect,
                                        static_cast<qint8>(m_portData.deviceIndex));
        return;
    }
    m_document->assignCabinetToPort(m_item, m_device, m_withChain, true, m_oldDeviceIndex, m_oldPort, m_oldConnect,
                                    static_cast<qint8>(m_portData.deviceIndex));
    if (m_withChain && m_oldDevice) {
        // The wiring gave the cabinet a copy of another device record: the
        // old one comes back whole (name, model, port name, counts).
        info->setDeviceinfo(m_oldDevice);
        info->setModelId(m_oldModelId);
    }
}
