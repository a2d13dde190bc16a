/*
 * Keeps three texts together as one value, equal to another only when program name, version and
 * remark all match exactly, case included.
 */
#include "ScannerBoardFirmwareInfo.h"

ScannerBoardFirmwareInfo::ScannerBoardFirmwareInfo(const QString& programName, const QString& version,
                                                   const QString& remark)
    : m_programName(programName)
    , m_version(version)
    , m_remark(remark)
{
}

bool ScannerBoardFirmwareInfo::operator==(const ScannerBoardFirmwareInfo& other) const
{
    return m_programName == other.m_programName && m_version == other.m_version && m_remark == other.m_remark;
}
