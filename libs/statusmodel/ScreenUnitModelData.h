#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"
#include "CabinetInScreenModelData.h"
#include "MonitorStatisticsModelData.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

// One screen: its cabinets and statistics (owned) and the grouping of the
// cabinets by net port, which names the same cabinets and owns nothing.
class STATUSMODEL_EXPORT ScreenUnitModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString WarningData READ getStrScreenName WRITE setStrScreenName)
    Q_PROPERTY(unsigned int CheckValue READ getCheckValue WRITE setCheckValue)

public:
    ScreenUnitModelData();
    ScreenUnitModelData(const ScreenUnitModelData& other);
    ~ScreenUnitModelData() override;
    ScreenUnitModelData& operator=(const ScreenUnitModelData& other);

    QString getStrScreenName() const { return m_screenName; }
    void setStrScreenName(const QString& value) { m_screenName = value; }
    unsigned int getCheckValue() const { return m_checkValue; }
    void setCheckValue(const unsigned int& value) { m_checkValue = value; }

    QString getKeyName() const { return m_screenName; }
    QList<CabinetInScreenModelData*> getListModelScanCardUnion() const { return m_cabinets; }
    // Holds copies of the given cabinets, deletes the given ones, empties the
    // caller's list and regroups.
    void setListModelScanCardUnion(QList<CabinetInScreenModelData*>& list);
    QList<MonitorStatisticsModelData*> getListMonitorStatisticsModelData() const { return m_statistics; }
    // Takes the given records over; the ones held before stay with the caller.
    void setListMonitorStatisticsModelData(QList<MonitorStatisticsModelData*> list, bool copy);
    QMap<QString, QList<CabinetInScreenModelData*>> getCabMap() const { return m_cabMap; }
    // Rebuilds the grouping: one entry per net-port key, in chain order.
    void sortAllCabinetToNetport();
    static bool sortByCabinetPortMin(const CabinetInScreenModelData* a, const CabinetInScreenModelData* b);

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    QList<CabinetInScreenModelData*> m_cabinets;
    QList<MonitorStatisticsModelData*> m_statistics;
    QMap<QString, QList<CabinetInScreenModelData*>> m_cabMap;
    QString m_screenName = QString();
    unsigned int m_checkValue = 0;
};
