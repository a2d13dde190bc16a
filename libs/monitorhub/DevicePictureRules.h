#pragma once

#include <QList>
#include <QMap>
#include <QRectF>
#include <QVector>

class BackInfoModelData;

namespace monitorhub {

// The arithmetic of the device pictures and their backup pages, apart from
// the widgets so that each rule can be checked on its own.
class DevicePictureRules
{
public:
    static constexpr int BaseWidth = 506;
    static constexpr int Height = 127;

    // Width of an input-source picture with this many sources.
    static int widthForSources(int sources);

    // Port backup pairs before any link: port k above port n/2 + k.
    static QMap<int, int> defaultPairs(int netportCount);
    // Pairs port p with port q; the two ports this displaces are paired with
    // each other, the lower number above.
    static void rePairPorts(int p, int q, QMap<int, int>& pairs);
    // The numbers the backup device's ports show: linked master port m shows
    // its backup port, the other positions the numbers left, ascending.
    static QVector<int> mapBackupPorts(const QMap<int, int>& links, int portCount);

    enum BackupKind { Custom = 0, Standard = 1, None = 2 };
    // The kind of backup that the comm port's links give the device, and
    // the links in which the device takes part.
    static BackupKind backupKind(const QList<BackInfoModelData*>& portLinks, int deviceIndex, int netportCount,
                                 QList<BackInfoModelData*>* deviceLinks);

    // Port line i of N between a master picture and its backup picture.
    static qreal portLineX(int i, int portCount);
    static QRectF groupBounds(qreal x, qreal y);
    static QRectF groupFrame(qreal x, qreal y);
};

} // namespace monitorhub
