#pragma once

#include <QList>
#include <QString>

class CabinetControl;
class DeviceBaseInfo;
class DeviceControl;
class ScreenDocument;
class CabinetInfo;
struct StructCabinet;
class WiringOperation;

// A device's cabinets on a screen: finding them, giving them another
// device, and releasing them from their device (unwired, off its frame).
namespace DeviceCabinets {

// Same device index, output port and communication port name.
bool onSamePort(const CabinetInfo* a, const CabinetInfo* b);
// The device record of a port entry (communication port, index, model,
// online state), as one with output ports.
void setFromPort(DeviceBaseInfo& device, const StructCabinet& port);

// The cabinets whose device record equals the given one (model,
// communication port and index), in the given order.
QList<CabinetControl*> ofDevice(const QList<CabinetControl*>& cabinets, const DeviceBaseInfo& device);
// The first frame whose device record equals the given one.
DeviceControl* frameOf(const QList<DeviceControl*>& frames, const DeviceBaseInfo& device);
// Moves a cabinet into a frame, out of the one it was in; false when it
// already was in that frame. (The cabinet's own frame pointer keeps a
// cabinet that comes back twice from being listed twice; a frame only
// takes a cabinet that has none.)
bool joinFrame(CabinetControl* cabinet, DeviceControl* frame);
// Gives each cabinet the device record `to` and puts it into that
// device's frame.
void moveToDevice(ScreenDocument& document, const QList<CabinetControl*>& cabinets, const DeviceBaseInfo& to);
// The cabinets of a device (index and communication port) lose their
// lines, frame, chain position, port and device, as one undo step whose
// undo gives them back before any earlier step is undone. Every given
// cabinet is deselected.
void release(ScreenDocument& document, WiringOperation& wiring, const QList<CabinetControl*>& cabinets,
             signed char deviceIndex, const QString& portName);

} // namespace DeviceCabinets
