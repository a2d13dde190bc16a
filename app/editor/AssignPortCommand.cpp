#include "AssignPortCommand.h"

#include "CabinetInfo.h"
#include "ScreenDocument.h"

AssignPortCommand::AssignPortCommand(ScreenDocument* document, CabinetId cabinet, const DeviceBaseInfo& device,
                                     signed char port, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_cabinet(cabinet)
    , m_newDevice(device)
    , m_newPort(port)
{
    const CabinetInfo* info = document ? document->cabinetRecord(cabinet) : nullptr;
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
    const CabinetInfo* info = m_document ? m_document->cabinetRecord(m_cabinet) : nullptr;
    if (!info)
        return;
    const DeviceBaseInfo* own = info->getDeviceInfo();
    const bool otherDevice = own && (own->getDeviceID() != device.getDeviceID()
                                     || own->getCommPortName() != device.getCommPortName());
    // A device frame holds only that device's cabinets: a cabinet wired to
    // another device leaves it, and one in a chain joins the new device's.
    const bool framed = m_document->inDeviceFrame(m_cabinet);
    if (otherDevice && framed)
        m_document->leaveDeviceFrame(m_cabinet);
    m_document->setCabinetDevice(m_cabinet, &device, port, false);
    if (otherDevice && framed && m_document->hasLines(m_cabinet))
        m_document->joinDeviceFrame(m_cabinet);
}
