#include "AssignPortCommand.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "ScreenDocument.h"

AssignPortCommand::AssignPortCommand(ScreenDocument* document, CabinetControl* item, const DeviceBaseInfo& device,
                                     signed char port, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_item(item)
    , m_newDevice(device)
    , m_newPort(port)
{
    CabinetInfo* info = item ? item->getCabinetInfo() : nullptr;
    if (info) {
        if (info->getDeviceInfo())
            m_oldDevice = *info->getDeviceInfo();
        m_oldPort = info->getUnPortID();
    }
}

AssignPortCommand::~AssignPortCommand() = default;

void AssignPortCommand::redo()
{
    apply(m_newDevice, m_newPort);
}

void AssignPortCommand::undo()
{
    apply(m_oldDevice, m_oldPort);
}

void AssignPortCommand::apply(const DeviceBaseInfo& device, signed char port)
{
    CabinetInfo* info = m_item ? m_item->getCabinetInfo() : nullptr;
    if (!info)
        return;
    DeviceBaseInfo* own = info->getDeviceInfo();
    const bool otherDevice = own && (own->getDeviceID() != device.getDeviceID()
                                     || own->getCommPortName() != device.getCommPortName());
    // A device frame holds only that device's cabinets: a cabinet wired to
    // another device leaves it, and one in a chain joins the new device's.
    const bool framed = m_item->getDeviceControl() != nullptr;
    if (m_document && otherDevice && framed)
        m_document->detachCabinetFromDevice(m_item);
    if (own)
        *own = device;
    info->setUnPortID(port);
    if (m_document && otherDevice && framed && m_item->hasLine())
        m_document->addCabinetToDeviceFrame(m_item);
    m_item->update();
}
