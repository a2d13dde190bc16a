/*
 * Turns line-drawing gestures into port assignments and chain links, keeping no state of its own
 * between calls. joinCurrentPort puts a cabinet on a port, linkSwept joins the two cabinets a
 * pending line has reached, and unhookStart clears up after a line that is given up. Links are
 * made through ChainEditor, while the port assignment is pushed here as a command.
 */
#include "LineDrawing.h"

#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "ChainEditor.h"
#include "ChainNumbering.h"
#include "DeviceBaseInfo.h"
#include "LineControl.h"
#include "PointerGestures.h"
#include "PortLoad.h"
#include "ScreenDocument.h"
#include "SetCabinetDataCommand.h"
#include "WiringOperation.h"

namespace LineDrawing {

void joinCurrentPort(ChainEditor& chains, WiringOperation& wiring, ScreenDocument* document,
                     const QGraphicsScene* scene, CabinetControl* cabinet, const StructCabinet& record,
                     DeviceBaseInfo* device, qint8 deviceIndex, qint8 port)
{
    const QString portName = device ? device->getCommPortName() : QString();
    // Worked out before the assignment is pushed. A result of 3 leads to a link behind the cabinet
    // numbered 2; 0 or less gives an assignment without a link.
    const int next = ChainNumbering::nextConnectIndex(*document, scene, cabinet, deviceIndex, port, portName);
    // The port assignment and the link behind the port's last cabinet are
    // one undo step.
    wiring.begin();
    wiring.push(new SetCabinetDataCommand(document->idOf(cabinet), document, record, device, false, true, true));
    if (next > 0) {
        QList<QGraphicsItem*> onPort;
        PortLoad::collectPortCabinets(document->deviceFrames(), scene, portName, static_cast<quint8>(deviceIndex),
                                      static_cast<quint8>(port), onPort);
        if (CabinetControl* previous = PointerGestures::chainCabinetNumbered(onPort, cabinet, device, port, next - 1))
            chains.link(previous, cabinet, true, false);
    }
    wiring.end();
}

bool linkSwept(ChainEditor& chains, CabinetControl* start, CabinetControl* target, CabinetControl* tail,
               const CabinetControl* lineStart)
{
    const CabinetInfo* startInfo = start->getCabinetInfo();
    if (!startInfo->isBelongDevice() || !PointerGestures::onSamePort(startInfo, target->getCabinetInfo()))
        return false;
    // The test against start keeps a cabinet from being linked to itself when it is the tail
    // already.
    if (tail && tail != start && tail != lineStart && !tail->hasOutLine())
        chains.link(tail, start, true, false);
    chains.link(start, target, true, false);
    return true;
}

void unhookStart(CabinetControl* start, const LineControl* line)
{
    // Compared with this very line, so a link that start already has to another cabinet stays.
    if (start && start->getOutLineItem() == line)
        start->removeLines(false, true);
    if (start && start->getCabinetCenterControl())
        start->getCabinetCenterControl()->updateSize(false);
}

} // namespace LineDrawing
