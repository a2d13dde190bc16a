/*
 * Copies a program file's description in two parts, plain properties and commands, so that a
 * caller can also take the properties alone.
 */
#include "FileInfo.h"

namespace Kv {
namespace NLoad {

FileInfo::FileInfo() : CommandGroup(QStringLiteral("FileInfo")) {}

// The base is built afresh from the group name, because a QObject cannot be copied; the assignment
// then fills in the rest.
FileInfo::FileInfo(const FileInfo& other) : CommandGroup(QStringLiteral("FileInfo"))
{
    *this = other;
}

FileInfo& FileInfo::operator=(const FileInfo& other)
{
    // Stops before one group would be both source and target of the command copy.
    if (this == &other)
        return *this;
    copyPropertiesFrom(other);
    copyCommandsFrom(other);
    return *this;
}

FileInfo::~FileInfo() = default;

void FileInfo::copyPropertiesFrom(const FileInfo& other)
{
    m_isSupportBroadcast = other.m_isSupportBroadcast;
    m_isMCUFile = other.m_isMCUFile;
    m_isFileAddrNoIncrease = other.m_isFileAddrNoIncrease;
    m_version = other.m_version;
    m_remark = other.m_remark;
    m_fileName = other.m_fileName;
    m_fileLabel = other.m_fileLabel;
    m_address = other.m_address;
    m_extendNum = other.m_extendNum;
}

} // namespace NLoad
} // namespace Kv
