#pragma once

#include "EditorTypes.h"
#include "StructCabinet.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QtGlobal>

class CabinetControl;
class DeviceBaseInfo;
class QGraphicsScene;
class ScreenDocument;
class WiringOperation;

// Adding cabinets to a screen: the dragged block, the cabinet limit, the
// cabinet made from the add template, the record, rotation handle and
// chain of a cabinet being placed, and a cabinet put on a port. It works on
// the document and the items it is given; the scene keeps its own lists,
// the items' signals and its announcements.
namespace CabinetPlacement {

// "/Cabinets/<factory>_<name>_<w>x<h>.rcfgx"; empty for a maker or type
// name that could leave the cabinet folder (names come from cabinet type
// files and screen files).
QString filePath(const QString& factory, const QString& name, int width, int height);
// The length of a cabinet's rotation lever.
double leverLength(double itemHeight);

// Block of a drag in add mode: clamps end to the scene, returns the anchor
// corner code 0-3 and adjusts both points.
int dragBlock(QPointF& start, QPointF& end, int& rows, int& cols, const QSize& cell);
// The cabinets a drag from `press` to `current` adds: at least one row and
// column of cells, the anchor corner, the top-left cabinet and the wiring
// pattern that starts at the anchor.
struct Block
{
    int anchor = 0;
    int rows = 1;
    int cols = 1;
    QPoint origin;
    LineConnectType pattern = LeftTopToRightBottom;
};
Block blockOf(const QPointF& press, const QPointF& current, const QSize& cell);
// Where a cabinet of the size goes that is centred on the point.
QPoint centredOn(const QPointF& point, const QSize& size);

// The screen's cabinet count after adding: a 64-bit sum, so that a block of
// 256 x 256 cannot wrap to a small number.
qint64 countAfter(quint16 count, int adding);
// The status bar's text for an addition refused by the limit: the would-be
// count and the limit.
QString limitMessage(qint64 count, quint16 limit);

// What the next added cabinet is made of: the add template (the record's
// physical sizes, weight, power, voltage and pitch) and the current port.
struct Template
{
    QSize size;
    QString factory;
    QString name;
    QString filePath;
    StructCabinet entry;
    DeviceBaseInfo* device = nullptr;
    int deviceIndex = -1;
    int portIndex = -1;
};
CabinetControl* makeCabinet(const Template& from);

// The port key of the current port: its device and indices, no size.
StructCabinet portRecord(const DeviceBaseInfo* device, int deviceIndex, int portIndex);

// The record of a cabinet being placed at (x, y): its position, scale,
// cabinet file, screen name, texts and lever length.
void placeRecord(CabinetControl* item, int x, int y, double scale, const QString& screenName);
// A new cabinet: its handles about its centre, its undo step (placing it
// at `at`) and the current port.
void addNew(ScreenDocument& document, WiringOperation& wiring, CabinetControl* item, const QPointF& at,
            DeviceBaseInfo* device, int portIndex);
// A cabinet from a record: put into the scene and its device frame, turned
// as recorded.
void addRecorded(ScreenDocument& document, CabinetControl* item, bool inBatch);
// No device, port or chain position (the row-add mode's cabinets).
void detach(CabinetControl* item);
// Links a cabinet just added on the current port: behind the port's chain
// among `cabinets`, or, first on the port, at its head; a cabinet of no
// device behind `lastAdded`. True when it started the port's chain.
bool linkAdded(ScreenDocument& document, WiringOperation& wiring, const QList<CabinetControl*>& cabinets,
               CabinetControl* item, CabinetControl* lastAdded, const StructCabinet& port, DeviceBaseInfo* device);

} // namespace CabinetPlacement
