#pragma once

#include "hwbridge_export.h"

#include <QMetaType>
#include <QString>

// One program of a receiving card as a cabinet keeps it: the program name
// ("MCU" or "FPGA"), its version and its remark.
class HWBRIDGE_EXPORT ScannerBoardFirmwareInfo
{
public:
    ScannerBoardFirmwareInfo() = default;
    ScannerBoardFirmwareInfo(const QString& programName, const QString& version, const QString& remark);

    QString getProgramName() const { return m_programName; }
    void setProgramName(const QString& name) { m_programName = name; }
    QString getVersion() const { return m_version; }
    void setVersion(const QString& version) { m_version = version; }
    QString getRemark() const { return m_remark; }
    void setRemark(const QString& remark) { m_remark = remark; }

    bool operator==(const ScannerBoardFirmwareInfo& other) const;
    bool operator!=(const ScannerBoardFirmwareInfo& other) const { return !(*this == other); }

private:
    QString m_programName;
    QString m_version;
    QString m_remark;
};

Q_DECLARE_METATYPE(ScannerBoardFirmwareInfo)
