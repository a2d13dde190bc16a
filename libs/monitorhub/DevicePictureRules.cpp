/*
 * Computes the pairings, sizes and coordinates the device pictures need, from plain values and
 * with no stored state. Links carry zero-based ports, while the pair maps here count ports from 1,
 * so that 0 can mean "no port". The pairing functions build on each other: defaultPairs gives the
 * starting layout and rePairPorts then bends it one link at a time.
 */
#include "DevicePictureRules.h"

#include "BackInfoModelData.h"

#include <algorithm>

namespace monitorhub {

// Each source takes 80 pixels and the edges 32 together: five give 432, which is raised to 506,
// and six give 512.
int DevicePictureRules::widthForSources(int sources)
{
    const int width = sources * (60 + 20) + 2 * 16;
    return width > BaseWidth ? width : BaseWidth;
}

// With an odd count the last port gets no pair: 5 ports give 1-3 and 2-4.
QMap<int, int> DevicePictureRules::defaultPairs(int netportCount)
{
    QMap<int, int> pairs;
    const int half = netportCount / 2;
    for (int k = 1; k <= half; ++k)
        pairs.insert(k, half + k);
    return pairs;
}

namespace {

// The lowest key holding the value, removed; 0 when there is none.
int takeKeyOf(QMap<int, int>& pairs, int value)
{
    for (auto it = pairs.begin(); it != pairs.end(); ++it) {
        if (it.value() == value) {
            const int key = it.key();
            pairs.erase(it);
            return key;
        }
    }
    return 0;
}

} // namespace

// Takes both ports out of the map, whether they stand as key or value, and collects their old
// partners. After sorting, two left-over partners sit in the last places: with 1-3 and 2-4,
// pairing 1 with 2 leaves 0, 0, 3, 4 and so adds 3-4. If p and q were already partners, one slot
// at most is filled and nothing more is added.
void DevicePictureRules::rePairPorts(int p, int q, QMap<int, int>& pairs)
{
    int found[4] = {pairs.take(p), pairs.take(q), 0, 0};
    found[2] = takeKeyOf(pairs, p);
    found[3] = takeKeyOf(pairs, q);
    pairs.insert(p, q);
    std::sort(found, found + 4);
    if (found[2] != 0)
        pairs.insert(found[2], found[3]);
}

// With 4 ports and the link 1 to 3, the numbers 1, 2 and 4 stay free, so the result is 3, 1, 2, 4.
QVector<int> DevicePictureRules::mapBackupPorts(const QMap<int, int>& links, int portCount)
{
    QVector<int> partners(qMax(0, portCount), 0);
    QList<int> free;
    for (int i = 1; i <= portCount; ++i)
        free << i;
    for (auto it = links.constBegin(); it != links.constEnd(); ++it) {
        if (it.key() < 1 || it.key() > portCount)
            continue;
        partners[it.key() - 1] = it.value();
        free.removeOne(it.value());
    }
    for (int& partner : partners) {
        if (partner == 0 && !free.isEmpty())
            partner = free.takeFirst();
    }
    return partners;
}

DevicePictureRules::BackupKind DevicePictureRules::backupKind(const QList<BackInfoModelData*>& portLinks,
                                                              int deviceIndex, int netportCount,
                                                              QList<BackInfoModelData*>* deviceLinks)
{
    QList<BackInfoModelData*> taken;
    for (BackInfoModelData* link : portLinks) {
        if (link && (link->getSlvDevice() == deviceIndex || link->getMstDevice() == deviceIndex))
            taken << link;
    }
    if (deviceLinks)
        *deviceLinks = taken;
    if (taken.isEmpty())
        return None;
    // A link inside one device is standard when it joins port m to m + half, for example 0 to 2 on
    // 4 ports.
    const int half = netportCount / 2;
    for (BackInfoModelData* link : qAsConst(taken)) {
        if (link->getMstDevice() == link->getSlvDevice()) {
            if (link->getSlvPort() != link->getMstPort() + half)
                return Custom;
            continue;
        }
        // A link between devices is standard only if its master has exactly netportCount
        // cross-device links that join equal port numbers.
        int portForPort = 0;
        for (BackInfoModelData* other : qAsConst(taken)) {
            if (other->getMstDevice() != other->getSlvDevice() && other->getMstDevice() == link->getMstDevice()
                && other->getMstPort() == other->getSlvPort())
                ++portForPort;
        }
        if (portForPort != netportCount)
            return Custom;
    }
    return Standard;
}

qreal DevicePictureRules::portLineX(int i, int portCount)
{
    return (i + 1) * 482.0 / (portCount + 1) + i;
}

// Ten pixels larger than groupFrame on every side.
QRectF DevicePictureRules::groupBounds(qreal x, qreal y)
{
    return QRectF(x - 10.0 - 1, y - 10.0 - 1, 550.0 + 2 * 10.0, 285.0 + 2 * 10.0);
}

QRectF DevicePictureRules::groupFrame(qreal x, qreal y)
{
    return QRectF(x - 1, y - 1, 550.0, 285.0);
}

} // namespace monitorhub
