#pragma once

#include <QByteArray>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class BackInfo;

// The rules and numbers of the hot-backup canvas that need no widget: port
// keys, the drop rule, the drag payload, the placement grid, the clamp of a
// device item, zoom and fit, and the lines of a device pair.
namespace HotBackupGeometry {

// Scene and item sizes.
constexpr double SceneSize = 10000;
constexpr int ItemWidth = 510;
constexpr int ItemHeight = 142;
constexpr int GroupGap = 30;
// The zoom limits and step, single-precision constants widened as the view keeps them.
constexpr double MinScale = double(0.4f);
constexpr double MaxScale = 1.0;
constexpr double ScaleStep = double(0.1f);

// One output port: "COM3|1|12". Device and port indexes are 0-based and
// carry no separator, so the key splits from the right without doubt even
// when the port name holds a "|": COM3/1/12 and COM3/11/2 differ.
QString portKey(const QString& commPort, int device, int portIndex);

// Where the n-th card (0-based) is placed: columns of ten.
QPointF gridPosition(int n);

// A device item's position kept inside the scene; the upper item of a pair
// keeps room for the lower one below it, the lower one for the upper above.
QPointF clampItem(const QPointF& pos, bool groupUpper, bool groupLower, double width = ItemWidth,
                  double height = ItemHeight);

double zoomIn(double scale);
double zoomOut(double scale);
// The scale a fit ends at: the view's fit factor kept within the limits; 1:1
// for empty content.
double fitScale(double fitFactor, bool emptyContent);
// The rectangle a fit covers: the union of the given item rectangles, kept
// inside the scene; null without items.
QRectF contentRect(const QList<QRectF>& items);

// Port lines of a pair, x from the frame's corner: x = (i+1)s + i with
// s = 482 (466 for a model that backs up alone) div (n+1).
QList<int> portLineXs(int portCount, bool supportBackupAlone);
struct GroupLines
{
    QList<QLineF> portLines;
    QLineF a, b, c, d; // the bracket: master side, slave side, above and below the exchange button
    QPointF exchange;
};
GroupLines groupLines(int portCount, bool supportBackupAlone, int w1, int h1, int w2, int h2);

// The drag of a port: private MIME data, read back only with a range check.
struct PortDrag
{
    QString commPort;
    int device = -1;     // 0-255
    int portNumber = 0;  // 1-based, 1 to portCount
    int portCount = 0;   // of the dragged device, 1-16
    QString deviceName;
    quint64 token = 0;   // the drag it belongs to, minted by the source in this process
};
QString dragMimeType();
QByteArray encodeDrag(const PortDrag& drag);
// False for anything out of range or malformed.
bool decodeDrag(const QByteArray& bytes, PortDrag* out);

// Whether the port dragged may back up the target port, given the links
// drawn so far. Ports are 1-based numbers.
bool canAcceptDrop(const QList<BackInfo>& links, const QString& targetCommPort, int targetDevice, int targetPort,
                   const QString& draggedCommPort, int draggedDevice, int draggedPort);
// The port is the main port of a link.
bool isMainPort(const QList<BackInfo>& links, const QString& commPort, int device, int portNumber);
// The port is the backup port of a link.
bool isBackupPort(const QList<BackInfo>& links, const QString& commPort, int device, int portNumber);

} // namespace HotBackupGeometry
