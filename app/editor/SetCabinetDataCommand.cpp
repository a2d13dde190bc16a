#include "SetCabinetDataCommand.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "ScreenDocument.h"

SetCabinetDataCommand::SetCabinetDataCommand(CabinetId cabinet, ScreenDocument* document, const StructCabinet& portData,
                                             DeviceBaseInfo* device, bool restoreDevice, bool attachToFrame,
                                             bool withChain, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_cabinet(cabinet)
    , m_document(document)
    , m_portData(portData)
    , m_device(device ? new DeviceBaseInfo(*device) : nullptr)
    , m_restoreDevice(restoreDevice)
    , m_attachToFrame(attachToFrame)
    , m_withChain(withChain)
{
    const CabinetInfo* info = m_document ? m_document->cabinetRecord(m_cabinet) : nullptr;
    if (!info) {
        return;
    }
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
    if (!m_document || !m_document->cabinetRecord(m_cabinet)) {
        return;
    }
    m_document->clearSelection();
    m_document->assignToPort(m_cabinet, m_device, m_withChain, false, m_oldDeviceIndex,
                             static_cast<qint8>(m_portData.portIndex), m_oldConnect,
                             static_cast<qint8>(m_portData.deviceIndex));
    if (m_attachToFrame) {
        m_document->joinDeviceFrame(m_cabinet);
    } else {
        m_document->setCabinetType(m_cabinet, QString(), QString());
    }
}

void SetCabinetDataCommand::undo()
{
    if (!m_document || !m_document->cabinetRecord(m_cabinet)) {
        return;
    }
    m_document->clearSelection();
    if (m_attachToFrame) {
        m_document->leaveDeviceFrame(m_cabinet);
    } else {
        m_document->setCabinetType(m_cabinet, m_oldFactory, m_oldName);
    }
    if (m_restoreDevice) {
        m_document->assignToPort(m_cabinet, m_device, false, false, m_oldDeviceIndex, m_oldPort, m_oldConnect,
                                 static_cast<qint8>(m_portData.deviceIndex));
        return;
    }
    m_document->assignToPort(m_cabinet, m_device, m_withChain, true, m_oldDeviceIndex, m_oldPort, m_oldConnect,
                             static_cast<qint8>(m_portData.deviceIndex));
    if (m_withChain && m_oldDevice) {
        // The wiring gave the cabinet a copy of another device record: the
        // old one comes back whole (name, model, port name, counts).
        m_document->setDeviceRecord(m_cabinet, *m_oldDevice);
        m_document->setCardModel(m_cabinet, m_oldModelId);
    }
}
