/*
 * Owns the cabinets and statistics of a screen and keeps a second view of the cabinets, grouped by
 * connection key. The groups hold the same pointers as the cabinet list, so both methods that
 * replace the cabinets regroup right after.
 */
#include "ScreenUnitModelData.h"

#include <algorithm>

#include "RecordLists.h"

ScreenUnitModelData::ScreenUnitModelData()
    : QObject(nullptr)
{
}

ScreenUnitModelData::ScreenUnitModelData(const ScreenUnitModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

ScreenUnitModelData::~ScreenUnitModelData()
{
    qDeleteAll(m_cabinets);
    qDeleteAll(m_statistics);
}

ScreenUnitModelData& ScreenUnitModelData::operator=(const ScreenUnitModelData& other)
{
    if (this == &other)
        return *this;
    m_screenName = other.m_screenName;
    m_checkValue = other.m_checkValue;
    RecordLists::assignCopies(m_cabinets, other.m_cabinets);
    sortAllCabinetToNetport();
    RecordLists::assignCopies(m_statistics, other.m_statistics);
    return *this;
}

void ScreenUnitModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    RecordLists::prepareAll(m_cabinets, this);
    RecordLists::reparentAll(m_statistics, this);
}

void ScreenUnitModelData::setListModelScanCardUnion(QList<CabinetInScreenModelData*>& list)
{
    if (&list != &m_cabinets)
        RecordLists::assignCopiesConsuming(m_cabinets, list);
    list.clear();
    // Until this call the groups still name the cabinets replaced above.
    sortAllCabinetToNetport();
}

void ScreenUnitModelData::setListMonitorStatisticsModelData(QList<MonitorStatisticsModelData*> list, bool)
{
    // The unnamed flag has no effect: the given records themselves are held with either value.
    RecordLists::storeShared(m_statistics, list);
}

void ScreenUnitModelData::sortAllCabinetToNetport()
{
    // Cabinets with key and ID A 2, B 1, A 1 give group A with 1, 2 and group B with 1. With no
    // cabinets the map ends up empty.
    m_cabMap.clear();
    for (CabinetInScreenModelData* cabinet : qAsConst(m_cabinets))
        m_cabMap[cabinet->getConnectKey()].append(cabinet);
    for (auto it = m_cabMap.begin(); it != m_cabMap.end(); ++it)
        std::sort(it.value().begin(), it.value().end(), &ScreenUnitModelData::sortByCabinetPortMin);
}

bool ScreenUnitModelData::sortByCabinetPortMin(const CabinetInScreenModelData* a, const CabinetInScreenModelData* b)
{
    // Strictly less, as std::sort requires; cabinets with equal IDs come in no particular order.
    return a->getConnnectID() < b->getConnnectID();
}
