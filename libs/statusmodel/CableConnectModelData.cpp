/*
 * Keeps check flags together with a list of colour-group records that it owns through raw
 * pointers, and carries that ownership through copying, replacing and deletion.
 */
#include "CableConnectModelData.h"

#include "RecordLists.h"

CableConnectModelData::CableConnectModelData()
    : QObject(nullptr)
{
}

CableConnectModelData::CableConnectModelData(const CableConnectModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

CableConnectModelData::~CableConnectModelData()
{
    // Runs before the QObject destructor, so records that were parented to this one leave its
    // child list here and are not deleted twice.
    qDeleteAll(m_lsRGBStatus);
}

CableConnectModelData& CableConnectModelData::operator=(const CableConnectModelData& other)
{
    if (this == &other)
        return *this;
    m_collectType = other.m_collectType;
    m_isOEOk = other.m_isOEOk;
    m_isLatchOk = other.m_isLatchOk;
    m_isDCLKOk = other.m_isDCLKOk;
    m_isCtrlOk = other.m_isCtrlOk;
    m_isABCDOk = other.m_isABCDOk;
    m_isValid = other.m_isValid;
    RecordLists::assignInPlace(m_lsRGBStatus, other.m_lsRGBStatus);
    return *this;
}

void CableConnectModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    RecordLists::reparentAll(m_lsRGBStatus, this);
}

void CableConnectModelData::setLsRGBStatus(QList<OneGroupRGBStatus*>& list, bool shallow)
{
    if (shallow) {
        RecordLists::storeShared(m_lsRGBStatus, list);
        return;
    }
    // If the member itself were passed in, the clear below would empty the record.
    if (&list == &m_lsRGBStatus)
        return;
    RecordLists::assignCopiesConsuming(m_lsRGBStatus, list);
    list.clear();
}
