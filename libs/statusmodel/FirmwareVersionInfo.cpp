/*
 * Manages a version record that owns its program entries through raw pointers. Assignment gives
 * the target its own entries, whereas the list setter keeps the very pointers it is given.
 */
#include "FirmwareVersionInfo.h"

#include "RecordLists.h"

FirmwareVersionInfo::FirmwareVersionInfo()
    : QObject(nullptr)
{
}

FirmwareVersionInfo::FirmwareVersionInfo(const FirmwareVersionInfo& other)
    : QObject(nullptr)
{
    *this = other;
}

FirmwareVersionInfo::~FirmwareVersionInfo()
{
    // Runs before the QObject base destructor, so entries already parented to this record leave
    // its child list here and are not deleted twice.
    qDeleteAll(m_programs);
}

FirmwareVersionInfo& FirmwareVersionInfo::operator=(const FirmwareVersionInfo& other)
{
    if (this == &other)
        return *this;
    m_deviceType = other.m_deviceType;
    m_portName = other.m_portName;
    m_deviceID = other.m_deviceID;
    m_netPortID = other.m_netPortID;
    m_connectID = other.m_connectID;
    m_deviceName = other.m_deviceName;
    m_modeID = other.m_modeID;
    m_scannerCardName = other.m_scannerCardName;
    // Sharing the pointers would make both destructors delete the same entries.
    RecordLists::assignCopies(m_programs, other.m_programs);
    return *this;
}

void FirmwareVersionInfo::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    RecordLists::reparentAll(m_programs, this);
}

void FirmwareVersionInfo::setListProgramInfo(const QList<ProgramModelData*>& list)
{
    RecordLists::storeShared(m_programs, list);
}
