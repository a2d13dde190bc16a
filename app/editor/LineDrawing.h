#pragma once

#include "StructCabinet.h"

class CabinetControl;
class ChainEditor;
class DeviceBaseInfo;
class LineControl;
class QGraphicsScene;
class ScreenDocument;
class WiringOperation;

// The chain edits of drawing a line by hand in the line mode, on the
// document and the cabinets they are given (cabinets in `scene` count as the
// screen's).
namespace LineDrawing {

// A press on the centre mark of a cabinet without a device frame, as one
// wiring step: the cabinet goes on the current port (`record`, `device` with
// its index and output port) and, when that port already has a chain, is
// linked behind the chain cabinet numbered just before it.
void joinCurrentPort(ChainEditor& chains, WiringOperation& wiring, ScreenDocument* document,
                     const QGraphicsScene* scene, CabinetControl* cabinet, const StructCabinet& record,
                     DeviceBaseInfo* device, qint8 deviceIndex, qint8 port);

// The pending line from `start` reaching `target`, both on the current port
// by now: when start is wired to target's port, start is linked behind its
// port's tail (unless that is the line's first cabinet or leads on already)
// and target behind start. Whether it linked.
bool linkSwept(ChainEditor& chains, CabinetControl* start, CabinetControl* target, CabinetControl* tail,
               const CabinetControl* lineStart);

// A dropped pending line leaves no pointer behind in its start cabinet, whose
// centre mark shrinks back.
void unhookStart(CabinetControl* start, const LineControl* line);

} // namespace LineDrawing
