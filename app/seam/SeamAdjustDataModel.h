#pragma once

#include "AdjustRectZone.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>

class CabinetInfo;
class DeviceBaseInfo;

// The seam data of one screen: its zones (owned) and its cabinets (the
// caller's, kept in cabinet order: by scene row, then column), with the
// screen's sending devices for the test pattern. Zone signals are relayed
// with the zone as rectZone.
class SeamAdjustDataModel : public QObject
{
    Q_OBJECT

public:
    SeamAdjustDataModel();
    SeamAdjustDataModel(const QList<CabinetInfo*>& cabinets, const QMap<DeviceBaseInfo*, QPoint>& deviceMap);
    ~SeamAdjustDataModel() override;

    QList<AdjustRectZone*>& getRectZoneList() { return m_zones; }
    QList<CabinetInfo*> getCabinetList() const { return m_cabinets; }
    QMap<DeviceBaseInfo*, QPoint> getDeviceMap() const { return m_deviceMap; }

    void connectRectZone(AdjustRectZone* zone, bool connect);
    void setRectZoneList(const QList<AdjustRectZone*>& zones);
    void removeAllRectZones();
    bool resetRectZones();
    bool splitAllCabinets(int columns, int rows);
    bool splitCabinet(CabinetInfo* cabinet, int columns, int rows);
    void resetAllSeamData(bool notify);
    void cancelAllTarget(bool notify);
    void resetAllAdjustSeams(float value);
    bool applyValueToTargets(float value);

signals:
    void signal_rectZoneRemoved(QObject* sender, AdjustRectZone* removedRectZone);
    void signal_RectZoneAdded(QObject* sender, QList<AdjustRectZone*> addedRectZoneList);
    void signal_rectZoneRemovedAll(QObject* sender);
    void signal_adjustDataChanged(QObject* sender, AdjustRectZone* rectZone);
    void signal_seamSetTarget(QObject* sender, AdjustRectZone* rectZone, SeamAdjustDataInLine::SeamType seam,
                              int startIndex, int endIndex);
    void signal_seamCancelTarget(QObject* sender, AdjustRectZone* rectZone, SeamAdjustDataInLine::SeamType seam,
                                 int startIndex, int endIndex);
    void signal_seamCancelAllTarget(QObject* sender);
    void signal_seamResetAllSeamData(QObject* sender);

public slots:
    void on_adjustDataChanged(QObject* sender);
    void on_seamSetTarget(QObject* sender, SeamAdjustDataInLine::SeamType seam, int startIndex, int endIndex);
    void on_seamCancelTarget(QObject* sender, SeamAdjustDataInLine::SeamType seam, int startIndex, int endIndex);

private:
    // Builds the zones of one cabinet with its number; appends and connects them.
    void buildCabinetZones(CabinetInfo* cabinet, const QString& number, int columns, int rows);

    QList<AdjustRectZone*> m_zones;
    QList<CabinetInfo*> m_cabinets;
    QMap<DeviceBaseInfo*, QPoint> m_deviceMap;
};
