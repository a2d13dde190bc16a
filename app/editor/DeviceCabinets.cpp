/*
 * Finds the cabinets and frames of a device, and moves cabinets between devices or strips them of
 * theirs. Device records are compared by value, so a cabinet and a frame belong together when
 * their records are equal, not when they share an object. A cabinet's frame pointer and the
 * frame's own list have to change together, which is why leaving the old frame comes before
 * joining the next.
 */
#include "DeviceCabinets.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "LineControl.h"
#include "ScreenDocument.h"
#include "StructCabinet.h"
#include "WiringOperation.h"

#include <QUndoCommand>

namespace DeviceCabinets {

namespace {

// The chain position of an unwired cabinet. DeviceControl tests for the same value before it lets
// a cabinet move its frame.
constexpr quint16 Unconnected = 0xFFFF;

CabinetControl* asCabinet(QGraphicsItem* item)
{
    return qgraphicsitem_cast<CabinetControl*>(item);
}

// A line of a released device taken out as it is, with no renumbering:
// the release's wiring step around it puts every record back.
class ReleaseLineCommand : public QUndoCommand
{
public:
    // The line id is drawn once here and used again by each redo and undo. Ends are kept as ids,
    // so the command holds no pointer to a cabinet or line item.
    ReleaseLineCommand(ScreenDocument* document, CabinetId start, CabinetId end)
        : m_document(document)
        , m_line(document->newLineId())
        , m_start(start)
        , m_end(end)
    {
    }
    ~ReleaseLineCommand() override
    {
        // Only a line this command took out, and that nobody put back.
        if (m_holdsLineOut)
            m_document->dropLine(m_line);
    }
    void redo() override
    {
        m_document->takeOutLine(m_line, m_start, m_end);
        m_holdsLineOut = true;
    }
    void undo() override
    {
        m_document->putBackLine(m_line, m_start, m_end);
        m_holdsLineOut = false;
    }

private:
    ScreenDocument* m_document;
    LineId m_line = 0;
    CabinetId m_start = 0;
    CabinetId m_end = 0;
    bool m_holdsLineOut = false;
};

} // namespace

// Both cabinets need a device record, as it is read unchecked. Device 0, port 1 on two different
// communication ports does not match.
bool onSamePort(const CabinetInfo* a, const CabinetInfo* b)
{
    return a->getDeviceInfo()->getDeviceID() == b->getDeviceInfo()->getDeviceID()
           && a->getUnPortID() == b->getUnPortID()
           && a->getDeviceInfo()->getCommPortName() == b->getDeviceInfo()->getCommPortName();
}

// Writes five fields and leaves the rest of the record as it was. The index has to fit a signed
// char.
void setFromPort(DeviceBaseInfo& device, const StructCabinet& port)
{
    device.setCommPortName(port.portName);
    device.setDeviceID(static_cast<signed char>(port.deviceIndex));
    device.setDevModelID(port.deviceType);
    device.setHasChildPort(true);
    device.setDevOnlineState(static_cast<unsigned char>(port.onlineState));
}

QList<CabinetControl*> ofDevice(const QList<CabinetControl*>& cabinets, const DeviceBaseInfo& device)
{
    QList<CabinetControl*> result;
    for (CabinetControl* cabinet : cabinets) {
        const DeviceBaseInfo* own = cabinet->getCabinetInfo()->getDeviceInfo();
        if (own && *own == device)
            result.append(cabinet);
    }
    return result;
}

DeviceControl* frameOf(const QList<DeviceControl*>& frames, const DeviceBaseInfo& device)
{
    for (DeviceControl* frame : frames) {
        if (*frame->getDeviceBaseInfo() == device)
            return frame;
    }
    return nullptr;
}

bool joinFrame(CabinetControl* cabinet, DeviceControl* frame)
{
    DeviceControl* current = cabinet->getDeviceControl();
    if (current == frame)
        return false;
    // The old frame goes first because addCabinetItem refuses a cabinet that still has one. The
    // pointer is cleared here too, since removeCabinetItem returns early, without touching it, for
    // a cabinet it does not list.
    if (current) {
        current->removeCabinetItem(cabinet);
        cabinet->setDeviceControl(nullptr);
    }
    frame->addCabinetItem(cabinet);
    return true;
}

void moveToDevice(ScreenDocument& document, const QList<CabinetControl*>& cabinets, const DeviceBaseInfo& to)
{
    for (CabinetControl* cabinet : cabinets) {
        // The new record has to be in place before joinDeviceFrame, which is told only the
        // cabinet's id and not the device.
        cabinet->getCabinetInfo()->setDeviceinfo(const_cast<DeviceBaseInfo*>(&to));
        if (DeviceControl* frame = cabinet->getDeviceControl())
            frame->removeCabinetItem(cabinet);
        cabinet->setDeviceControl(nullptr);
        document.joinDeviceFrame(document.idOf(cabinet));
    }
}

void release(ScreenDocument& document, WiringOperation& wiring, const QList<CabinetControl*>& cabinets,
             signed char deviceIndex, const QString& portName)
{
    for (CabinetControl* cabinet : cabinets)
        cabinet->setSelected(false);
    // The field writes at the end of the loop are not commands; their undo rests on this begin and
    // the matching end.
    wiring.begin();
    for (CabinetControl* cabinet : cabinets) {
        CabinetInfo* info = cabinet->getCabinetInfo();
        DeviceBaseInfo* device = info->getDeviceInfo();
        if (device->getDeviceID() != deviceIndex || device->getCommPortName() != portName)
            continue;
        if (!cabinet->hasLine()) {
            document.leaveDeviceFrame(document.idOf(cabinet));
        } else {
            // Each side is asked for in its own turn, so the outgoing line is read after the
            // incoming one has been pushed. A missing line fails the cast and is skipped.
            for (const bool incoming : {true, false}) {
                auto* line
                    = qgraphicsitem_cast<LineControl*>(incoming ? cabinet->getInLineItem() : cabinet->getOutLineItem());
                if (line)
                    wiring.push(new ReleaseLineCommand(&document, document.idOf(asCabinet(line->getStartItem())),
                                                       document.idOf(asCabinet(line->getEndItem()))));
            }
            // The last line's removal may have left the cabinet in its frame
            // (a chain that crossed into another device's cabinet).
            if (cabinet->getDeviceControl())
                document.leaveDeviceFrame(document.idOf(cabinet));
        }
        // With its index at -1 and its port name empty, the cabinet no longer passes the filter
        // above, so one listed twice is released once for any deviceIndex other than -1.
        info->setUnConnectID(Unconnected);
        info->setUnPortID(static_cast<signed char>(-1));
        device->setDeviceID(static_cast<signed char>(-1));
        info->setModelId(-1);
        device->setCommPortName(QString());
    }
    wiring.end();
}

} // namespace DeviceCabinets
