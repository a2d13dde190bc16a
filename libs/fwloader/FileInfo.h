/*
 * Holds the description of one program file as Qt properties on top of a command group. The
 * accessors are plain reads and writes of private fields, with no range check and no change
 * signal. Copying goes through the assignment operator, which takes the properties and then the
 * commands.
 */
#pragma once

#include "fwloader_export.h"

#include "CommandGroup.h"

#include <QString>

namespace Kv {
namespace NLoad {

// One program file of a firmware package and the commands run for it.
class FWLOADER_EXPORT FileInfo : public CommandGroup
{
    Q_OBJECT
    Q_PROPERTY(bool IsSupportBroadcast READ IsSupportBroadcast WRITE setIsSupportBroadcast)
    Q_PROPERTY(bool IsMCUFile READ IsMCUFile WRITE setIsMCUFile)
    Q_PROPERTY(bool IsFileAddrNoIncrease READ IsFileAddrNoIncrease WRITE setIsFileAddrNoIncrease)
    Q_PROPERTY(QString Version READ Version WRITE setVersion)
    Q_PROPERTY(QString Remark READ Remark WRITE setRemark)
    Q_PROPERTY(QString FileName READ FileName WRITE setFileName)
    Q_PROPERTY(QString FileLabel READ FileLabel WRITE setFileLabel)
    Q_PROPERTY(int Address READ Address WRITE setAddress)
    Q_PROPERTY(int ExtendNum READ ExtendNum WRITE setExtendNum)

public:
    FileInfo();
    // Every property and deep copies of the commands; the copy has no parent.
    FileInfo(const FileInfo& other);
    // Replaces the properties and the commands; assigning an object to itself changes nothing.
    FileInfo& operator=(const FileInfo& other);
    ~FileInfo() override;

    // The nine properties only; the commands stay.
    void copyPropertiesFrom(const FileInfo& other);

    // The getters carry the exact property names, so a lookup by name through the meta-object and
    // a direct call give the same value.
    bool IsSupportBroadcast() const { return m_isSupportBroadcast; }
    void setIsSupportBroadcast(bool value) { m_isSupportBroadcast = value; }
    bool IsMCUFile() const { return m_isMCUFile; }
    void setIsMCUFile(bool value) { m_isMCUFile = value; }
    bool IsFileAddrNoIncrease() const { return m_isFileAddrNoIncrease; }
    void setIsFileAddrNoIncrease(bool value) { m_isFileAddrNoIncrease = value; }
    QString Version() const { return m_version; }
    void setVersion(const QString& value) { m_version = value; }
    QString Remark() const { return m_remark; }
    void setRemark(const QString& value) { m_remark = value; }
    // LoadProgramAccessor looks this name up in the package folder.
    QString FileName() const { return m_fileName; }
    void setFileName(const QString& value) { m_fileName = value; }
    // A load filtered by program type keeps or drops the file by this label.
    QString FileLabel() const { return m_fileLabel; }
    void setFileLabel(const QString& value) { m_fileLabel = value; }
    int Address() const { return m_address; }
    void setAddress(int value) { m_address = value; }
    int ExtendNum() const { return m_extendNum; }
    void setExtendNum(int value) { m_extendNum = value; }

private:
    // A field added here also needs a line in copyPropertiesFrom, or copies lose it, including
    // those a filtered load works on.
    bool m_isSupportBroadcast = false;
    bool m_isMCUFile = false;
    bool m_isFileAddrNoIncrease = false;
    QString m_version;
    QString m_remark;
    QString m_fileName;
    QString m_fileLabel;
    int m_address = 0;
    int m_extendNum = 0;
};

} // namespace NLoad
} // namespace Kv
