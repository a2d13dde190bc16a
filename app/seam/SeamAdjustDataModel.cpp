/*
 * Divides a screen's cabinets into zones, one per cabinet or a grid of them, and stands between
 * those zones and the model's listeners. Resets and splits build through buildCabinetZones, which
 * appends to m_zones and connects each new zone, and then announce the whole list with
 * signal_RectZoneAdded. Cabinet numbers come from positions in m_cabinets, so the constructor
 * sorts that list before any zone is built. The slots re-emit a zone's signal with the model as
 * sender and the zone as the next argument.
 */
#include "SeamAdjustDataModel.h"

#include "CabinetInfo.h"

#include <algorithm>

SeamAdjustDataModel::SeamAdjustDataModel() = default;

SeamAdjustDataModel::SeamAdjustDataModel(const QList<CabinetInfo*>& cabinets,
                                         const QMap<DeviceBaseInfo*, QPoint>& deviceMap)
    : m_cabinets(cabinets)
    , m_deviceMap(deviceMap)
{
    if (m_cabinets.size() >= 2) {
        // Sorts the model's own copy of the list, top to bottom and then left to right; cabinets
        // at the same position keep the caller's order.
        std::stable_sort(m_cabinets.begin(), m_cabinets.end(), [](const CabinetInfo* a, const CabinetInfo* b) {
            if (a->getPositionY() != b->getPositionY())
                return a->getPositionY() < b->getPositionY();
            return a->getPositionX() < b->getPositionX();
        });
    }
}

SeamAdjustDataModel::~SeamAdjustDataModel()
{
    removeAllRectZones();
}

void SeamAdjustDataModel::connectRectZone(AdjustRectZone* zone, bool connect)
{
    if (!zone)
        return;
    if (connect) {
        // Qt::UniqueConnection makes a repeated connect of the same zone harmless; without it each
        // change would be relayed twice.
        QObject::connect(zone, &AdjustRectZone::signal_adjustDataChanged, this,
                         &SeamAdjustDataModel::on_adjustDataChanged, Qt::UniqueConnection);
        QObject::connect(zone, &AdjustRectZone::signal_seamSetTarget, this, &SeamAdjustDataModel::on_seamSetTarget,
                         Qt::UniqueConnection);
        QObject::connect(zone, &AdjustRectZone::signal_seamCancelTarget, this,
                         &SeamAdjustDataModel::on_seamCancelTarget, Qt::UniqueConnection);
    } else {
        // Drops every connection from the zone to this model at once, leaving the zone's
        // connections to other receivers alone.
        QObject::disconnect(zone, nullptr, this, nullptr);
    }
}

void SeamAdjustDataModel::setRectZoneList(const QList<AdjustRectZone*>& zones)
{
    m_zones = zones;
    for (AdjustRectZone* zone : zones)
        connectRectZone(zone, true);
    emit signal_RectZoneAdded(this, zones);
}

void SeamAdjustDataModel::removeAllRectZones()
{
    // The member list is emptied before the first delete, so code that runs during the deletion
    // finds no dangling pointers in m_zones.
    const QList<AdjustRectZone*> zones = m_zones;
    m_zones.clear();
    for (AdjustRectZone* zone : zones) {
        connectRectZone(zone, false);
        delete zone;
    }
}

void SeamAdjustDataModel::buildCabinetZones(CabinetInfo* cabinet, const QString& number, int columns, int rows)
{
    if (columns < 1 || rows < 1)
        return;
    const int width = int(cabinet->getWidth());
    const int height = int(cabinet->getHeight());
    // An undivided cabinet gets the plain number as its label, such as "2", without a part suffix.
    if (columns == 1 && rows == 1) {
        auto* zone = new AdjustRectZone(cabinet, 0, 0, width, height, number);
        m_zones.append(zone);
        connectRectZone(zone, true);
        return;
    }
    const int zoneWidth = width / columns;
    const int zoneHeight = height / rows;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Integer division leaves a remainder, which the last column and last row take so that
            // the zones cover the cabinet exactly: width 100 in 3 columns gives 33, 33 and 34.
            const int w = zoneWidth + (c == columns - 1 ? width % columns : 0);
            const int h = zoneHeight + (r == rows - 1 ? height % rows : 0);
            // Parts are counted from 1, row by row: in cabinet 2 with 3 columns, row 1 and column
            // 0 give "2-4".
            const QString label = number + QLatin1Char('-') + QString::number(r * columns + c + 1);
            auto* zone = new AdjustRectZone(cabinet, c * zoneWidth, r * zoneHeight, w, h, label);
            m_zones.append(zone);
            connectRectZone(zone, true);
        }
    }
}

bool SeamAdjustDataModel::resetRectZones()
{
    // Tested before anything is removed, so without cabinets the existing zones survive the failed
    // call.
    if (m_cabinets.isEmpty())
        return false;
    removeAllRectZones();
    emit signal_rectZoneRemovedAll(this);
    for (int i = 0; i < m_cabinets.size(); ++i)
        buildCabinetZones(m_cabinets.at(i), QString::number(i + 1), 1, 1);
    emit signal_RectZoneAdded(this, m_zones);
    return true;
}

bool SeamAdjustDataModel::splitAllCabinets(int columns, int rows)
{
    if (m_cabinets.isEmpty())
        return false;
    emit signal_rectZoneRemovedAll(this);
    removeAllRectZones();
    for (int i = 0; i < m_cabinets.size(); ++i)
        buildCabinetZones(m_cabinets.at(i), QString::number(i + 1), columns, rows);
    emit signal_RectZoneAdded(this, m_zones);
    return true;
}

bool SeamAdjustDataModel::splitCabinet(CabinetInfo* cabinet, int columns, int rows)
{
    if (!cabinet)
        return true;
    // The record may be one of the removed zones' own copies: they stay
    // alive until the new zones have copied it.
    QList<AdjustRectZone*> removed;
    for (int i = 0; i < m_zones.size();) {
        AdjustRectZone* zone = m_zones.at(i);
        // Compares the records by value, since a zone may hold a copy of the cabinet rather than
        // the same pointer. The index advances only when nothing was removed, because removeAt
        // moves the next zone into place i.
        if (*zone->getCabinetInfo() == *cabinet) {
            connectRectZone(zone, false);
            m_zones.removeAt(i);
            removed.append(zone);
            // Listeners receive a zone that is already off the list and disconnected from the
            // model but still alive.
            emit signal_rectZoneRemoved(this, zone);
        } else {
            ++i;
        }
    }
    QString number;
    // This lookup compares pointers, so it misses a copied record; the number is then taken from a
    // removed zone's label, where "3-2" gives "3".
    const int place = m_cabinets.indexOf(cabinet);
    if (place >= 0)
        number = QString::number(place + 1);
    else if (!removed.isEmpty())
        number = removed.last()->getRectNum().section(QLatin1Char('-'), 0, 0);
    // The new zones go to the end of m_zones, so after this call the list need not follow cabinet
    // order.
    buildCabinetZones(cabinet, number, columns, rows);
    emit signal_RectZoneAdded(this, m_zones);
    return true;
}

void SeamAdjustDataModel::resetAllSeamData(bool notify)
{
    // Listeners are told once, before the zones are cleared.
    if (notify)
        emit signal_seamResetAllSeamData(this);
    for (AdjustRectZone* zone : qAsConst(m_zones))
        zone->clearAdjustSeams();
}

void SeamAdjustDataModel::cancelAllTarget(bool notify)
{
    if (notify)
        emit signal_seamCancelAllTarget(this);
    for (AdjustRectZone* zone : qAsConst(m_zones))
        zone->clearTargetSeams();
}

void SeamAdjustDataModel::resetAllAdjustSeams(float value)
{
    for (AdjustRectZone* zone : qAsConst(m_zones))
        zone->resetAdjustSeams(value);
}

bool SeamAdjustDataModel::applyValueToTargets(float value)
{
    for (AdjustRectZone* zone : qAsConst(m_zones))
        zone->applyValueToTargets(value);
    return true;
}

void SeamAdjustDataModel::on_adjustDataChanged(QObject* sender)
{
    // The cast gives null if the sender is not an AdjustRectZone.
    emit signal_adjustDataChanged(this, qobject_cast<AdjustRectZone*>(sender));
}

void SeamAdjustDataModel::on_seamSetTarget(QObject* sender, SeamAdjustDataInLine::SeamType seam, int startIndex,
                                           int endIndex)
{
    emit signal_seamSetTarget(this, qobject_cast<AdjustRectZone*>(sender), seam, startIndex, endIndex);
}

void SeamAdjustDataModel::on_seamCancelTarget(QObject* sender, SeamAdjustDataInLine::SeamType seam, int startIndex,
                                              int endIndex)
{
    emit signal_seamCancelTarget(this, qobject_cast<AdjustRectZone*>(sender), seam, startIndex, endIndex);
}
