#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <functional>

class DeviceControl;
class QGraphicsItem;
class QGraphicsScene;
struct StructCabinet;

// Port load and resolution check of automatic wiring: which cabinets may
// join an output port without the port's bounding rectangle passing the
// current resolution or the pixels one port can carry.
namespace PortLoad {

// The pixels one output port carries at full load.
double portLoadPixels(bool coaxial);
// The pixels automatic wiring gives one port: half the full load unless
// the device carries 8-bit load.
double portLimit(bool coaxial, bool eightBitLoad);

// Appends the cabinets of the frames' lists that stand in the scene and
// are wired to the port (communication port name, device and output port).
void collectPortCabinets(const QList<DeviceControl*>& frames, const QGraphicsScene* scene, const QString& portName,
                         quint8 deviceIndex, quint8 port, QList<QGraphicsItem*>& out);

// The oriented corners of the rectangle the cabinets cover, start on the
// side of the pattern `type` (0..7) starts; (-1, -1) for none or another
// type.
void cabinetsCorners(int type, const QList<QGraphicsItem*>& cabinets, QPointF& start, QPointF& end);

// The cabinets, in their order, that can join a port whose rectangle runs
// from start to end (start.x() < 0: none yet) without passing `resolution`
// or `limit` pixels. Each cabinet refused is told to `refused` with why.
QList<QGraphicsItem*> filterByLoad(QPointF start, QPointF end, int type, const QList<QGraphicsItem*>& items,
                                   double limit, const QSizeF& resolution,
                                   const std::function<void(const QString&)>& refused);

} // namespace PortLoad
