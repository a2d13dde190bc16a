/*
 * Builds, copies and parents a value record that has no children. The copy constructor goes
 * through the assignment operator, so a new field must be added there or copies silently keep its
 * default.
 */
#include "CabinetProgramModelData.h"

#include "RecordLists.h"

CabinetProgramModelData::CabinetProgramModelData()
    : QObject(nullptr)
{
}

CabinetProgramModelData::CabinetProgramModelData(enum_dev_version_type type, QString firmware, QString mark)
    : QObject(nullptr)
    , m_versionType(type)
    , m_frimware(firmware)
    , m_mark(mark)
{
}

// The QObject base cannot be copied, so the copy starts without a parent.
CabinetProgramModelData::CabinetProgramModelData(const CabinetProgramModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

CabinetProgramModelData::~CabinetProgramModelData()
{
}

CabinetProgramModelData& CabinetProgramModelData::operator=(const CabinetProgramModelData& other)
{
    if (this == &other)
        return *this;
    m_versionType = other.m_versionType;
    m_frimware = other.m_frimware;
    m_mark = other.m_mark;
    return *this;
}

void CabinetProgramModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
