/*
 * Holds the canvas arithmetic and the link rules as functions without state. Port numbers arrive
 * 1-based while links store 0-based indexes, so isMainPort and isBackupPort subtract 1;
 * canAcceptDrop builds on both. A drag payload leaves through encodeDrag and returns through
 * decodeDrag, and the two must keep the same field order and stream version.
 */
#include "HotBackupGeometry.h"

#include "BackInfo.h"

#include <QDataStream>
#include <QIODevice>

#include <cmath>

namespace HotBackupGeometry {

namespace {

constexpr int GridMargin = 20;
constexpr int ArrowAnchorX = 498;
constexpr int ArrowAnchorY = 71;
constexpr quint32 DragMagic = 0x48425054; // "HBPT"
constexpr int MaxPorts = 16;

// Narrowing to a signed byte makes 200 and -56 the same device, so a number from a drag (0 to 255)
// can match one stored signed.
bool sameDevice(const QString& portA, int devA, const QString& portB, int devB)
{
    return portA == portB && qint8(devA) == qint8(devB);
}

} // namespace

QString portKey(const QString& commPort, int device, int portIndex)
{
    // As an unsigned byte, device -56 and device 200 give the same key.
    return QStringLiteral("%1|%2|%3").arg(commPort).arg(int(quint8(device))).arg(portIndex);
}

QPointF gridPosition(int n)
{
    // Negative numbers are placed like card 0. Card 12 is in column 1, row 2: x = 20 + 538 = 558,
    // y = 20 + 2 * 182 = 384.
    n = qMax(0, n);
    return QPointF(GridMargin + (n / 10) * (ArrowAnchorX + 2 * GridMargin),
                   GridMargin + (n % 10) * 2 * (ArrowAnchorY + GridMargin));
}

QPointF clampItem(const QPointF& pos, bool groupUpper, bool groupLower, double width, double height)
{
    // With the default size an upper item stops at y = 10000 - 142 - 172 = 9686 and a lower one
    // starts at 172. If both flags are set, the lower rule wins.
    double reserve = groupUpper ? height + GroupGap : 0;
    double top = 0;
    double bottom = SceneSize - reserve;
    if (groupLower) {
        top = height + GroupGap;
        bottom = SceneSize;
        reserve = 0;
    }
    QPointF p = pos;
    if (p.x() < 0)
        p.setX(0);
    if (p.y() < top)
        p.setY(top);
    if (p.x() + width > SceneSize)
        p.setX(SceneSize - width);
    if (p.y() + height > bottom)
        p.setY(SceneSize - height - reserve);
    return p;
}

double zoomIn(double scale)
{
    return qMin(MaxScale, scale + ScaleStep);
}

double zoomOut(double scale)
{
    const double s = scale - ScaleStep;
    return s < MinScale ? MinScale : s;
}

double fitScale(double fitFactor, bool emptyContent)
{
    // NaN compares false with everything, so it has to be caught before qBound.
    if (emptyContent || !std::isfinite(fitFactor) || fitFactor <= 0)
        return MaxScale;
    return qBound(MinScale, fitFactor, MaxScale);
}

QRectF contentRect(const QList<QRectF>& items)
{
    QRectF r;
    for (const QRectF& item : items)
        r = r.isNull() ? item : r.united(item);
    return r.isNull() ? QRectF() : r.intersected(QRectF(0, 0, SceneSize, SceneSize));
}

QList<int> portLineXs(int portCount, bool supportBackupAlone)
{
    QList<int> xs;
    if (portCount <= 0)
        return xs;
    // Integer division: 4 ports give s = 482 / 5 = 96 and lines at 96, 193, 290 and 387. The early
    // return also keeps the divisor above 0.
    const int s = (supportBackupAlone ? 466 : 482) / (portCount + 1);
    for (int i = 0; i < portCount; ++i)
        xs << (i + 1) * s + i;
    return xs;
}

GroupLines groupLines(int portCount, bool supportBackupAlone, int w1, int h1, int w2, int h2)
{
    GroupLines g;
    for (int x : portLineXs(portCount, supportBackupAlone))
        g.portLines << QLineF(x, h1 + 3, x, h1 + 27);
    // yB is the middle of the slave, taken to lie GroupGap below a master of its own height: for
    // 142 it is 213 + 30 = 243. The button's centre m is then (71 + 243) / 2 = 157, and the
    // bracket leaves 13 free above and below it.
    const int yB = (3 * h2) / 2 + GroupGap;
    const double m = (h1 / 2 + yB) / 2.0;
    g.a = QLineF(w1 - 8, h1 / 2, w1 + 20, h1 / 2);
    g.b = QLineF(w2 - 8, yB, w2 + 20, yB);
    g.exchange = QPointF(w1 + 20, m);
    g.c = QLineF(w1 + 20, h1 / 2, w1 + 20, m - 13);
    g.d = QLineF(w1 + 20, m + 13, w2 + 20, yB);
    return g;
}

QString dragMimeType()
{
    return QStringLiteral("application/x-tessmate-hotbackup-port");
}

QByteArray encodeDrag(const PortDrag& drag)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << DragMagic << drag.commPort << qint32(drag.device) << qint32(drag.portNumber) << qint32(drag.portCount)
        << drag.deviceName << drag.token;
    return bytes;
}

bool decodeDrag(const QByteArray& bytes, PortDrag* out)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    quint32 magic = 0;
    PortDrag d;
    qint32 device = -1, port = 0, count = 0;
    in >> magic >> d.commPort >> device >> port >> count >> d.deviceName >> d.token;
    // Trailing bytes are refused too. *out is written only after the last check, so a refused
    // payload leaves it untouched.
    if (in.status() != QDataStream::Ok || !in.atEnd() || magic != DragMagic || d.commPort.isEmpty())
        return false;
    if (device < 0 || device > 255 || count < 1 || count > MaxPorts || port < 1 || port > count)
        return false;
    d.device = device;
    d.portNumber = port;
    d.portCount = count;
    if (out)
        *out = d;
    return true;
}

bool isMainPort(const QList<BackInfo>& links, const QString& commPort, int device, int portNumber)
{
    for (const BackInfo& l : links) {
        if (sameDevice(l.MSTComName, l.MSTDevice, commPort, device) && l.MSTPort == qint8(portNumber - 1))
            return true;
    }
    return false;
}

bool isBackupPort(const QList<BackInfo>& links, const QString& commPort, int device, int portNumber)
{
    for (const BackInfo& l : links) {
        if (sameDevice(l.SLVComName, l.SLVDevice, commPort, device) && l.SLVPort == qint8(portNumber - 1))
            return true;
    }
    return false;
}

bool canAcceptDrop(const QList<BackInfo>& links, const QString& targetCommPort, int targetDevice, int targetPort,
                   const QString& draggedCommPort, int draggedDevice, int draggedPort)
{
    // A port number below 1 would turn into a negative index in the lookups.
    if (targetCommPort != draggedCommPort || targetPort < 1 || draggedPort < 1)
        return false;
    if (isMainPort(links, targetCommPort, targetDevice, targetPort)
        || isBackupPort(links, targetCommPort, targetDevice, targetPort))
        return false;
    // The icons never start such a drag; a payload claiming one is refused too.
    if (isMainPort(links, draggedCommPort, draggedDevice, draggedPort)
        || isBackupPort(links, draggedCommPort, draggedDevice, draggedPort))
        return false;
    if (sameDevice(draggedCommPort, draggedDevice, targetCommPort, targetDevice))
        return draggedPort != targetPort;
    // Between two devices the roles stay fixed: a device holding main ports
    // of links to another gives no backups, one giving backups takes none.
    for (const BackInfo& l : links) {
        // Links within one device fix no role. With a link from device 0 (main) to device 1
        // (backup), another free port of device 1 may still be dropped on device 0, but not the
        // other way round.
        if (sameDevice(l.MSTComName, l.MSTDevice, l.SLVComName, l.SLVDevice))
            continue;
        if (sameDevice(draggedCommPort, draggedDevice, l.MSTComName, l.MSTDevice)
            || sameDevice(targetCommPort, targetDevice, l.SLVComName, l.SLVDevice))
            return false;
    }
    return true;
}

} // namespace HotBackupGeometry
