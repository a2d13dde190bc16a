#include "ProgramModelData.h"

#include "RecordLists.h"

ProgramModelData::ProgramModelData()
    : QObject(nullptr)
{
}

ProgramModelData::ProgramModelData(enum_dev_version_type type, QString firmware, QString mark)
    : QObject(nullptr)
    , m_versionType(type)
    , m_frimware(firmware)
    , m_mark(mark)
{
}

ProgramModelData::ProgramModelData(QString versionName, QString firmware, QString mark)
    : QObject(nullptr)
    , m_versionName(versionName)
    , m_frimware(firmware)
    , m_mark(mark)
{
}

ProgramModelData::ProgramModelData(const ProgramModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

ProgramModelData::~ProgramModelData()
{
}

ProgramModelData& ProgramModelData::operator=(const ProgramModelData& other)
{
    if (this == &other)
        return *this;
    m_versionType = other.m_versionType;
    m_versionName = other.m_versionName;
    m_frimware = other.m_frimware;
    m_mark = other.m_mark;
    return *this;
}

void ProgramModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
