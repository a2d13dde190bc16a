#pragma once

#include "fwloader_export.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace Kv {
namespace NLoad {

// One command of a firmware package's sequence. The property names are the
// element names of the description file.
class FWLOADER_EXPORT CommandConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString CmdName READ CmdName WRITE setCmdName)
    Q_PROPERTY(QString Data READ Data WRITE setData)
    Q_PROPERTY(bool IsCommonCmd READ IsCommonCmd WRITE setIsCommonCmd)
    Q_PROPERTY(int Address READ Address WRITE setAddress)
    Q_PROPERTY(int WaitTime READ WaitTime WRITE setWaitTime)
    Q_PROPERTY(int TimeOut READ TimeOut WRITE setTimeOut)
    Q_PROPERTY(int ExecuteTimes READ ExecuteTimes WRITE setExecuteTimes)
    Q_PROPERTY(int CmdFromNoneType READ CmdFromNoneType WRITE setCmdFromNoneType)
    Q_PROPERTY(int SpecialPackID READ SpecialPackID WRITE setSpecialPackID)

public:
    CommandConfig();
    // Copies every property; the copy has no parent.
    CommandConfig(const CommandConfig& other);
    CommandConfig& operator=(const CommandConfig& other);
    ~CommandConfig() override;

    QString CmdName() const { return m_cmdName; }
    void setCmdName(const QString& value) { m_cmdName = value; }
    QString Data() const { return m_data; }
    void setData(const QString& value) { m_data = value; }
    bool IsCommonCmd() const { return m_isCommonCmd; }
    void setIsCommonCmd(bool value) { m_isCommonCmd = value; }
    int Address() const { return m_address; }
    void setAddress(int value) { m_address = value; }
    int WaitTime() const { return m_waitTime; }
    void setWaitTime(int value) { m_waitTime = value; }
    int TimeOut() const { return m_timeOut; }
    void setTimeOut(int value) { m_timeOut = value; }
    int ExecuteTimes() const { return m_executeTimes; }
    void setExecuteTimes(int value) { m_executeTimes = value; }
    int CmdFromNoneType() const { return m_cmdFromNoneType; }
    void setCmdFromNoneType(int value) { m_cmdFromNoneType = value; }
    int SpecialPackID() const { return m_specialPackID; }
    void setSpecialPackID(int value) { m_specialPackID = value; }

    // The request's data bytes: Data split at every "-", empty pieces kept,
    // each piece a decimal number (anything else counts as 0) of which the
    // low 8 bits make one byte. "1-2-255" gives 01 02 FF, "" gives 00.
    QByteArray dataBytes() const;
    static QByteArray dataBytes(const QString& text);

private:
    void copyFrom(const CommandConfig& other);

    QString m_cmdName;
    QString m_data;
    bool m_isCommonCmd = false;
    int m_address = 0;
    int m_waitTime = 0;
    int m_timeOut = 0;
    int m_executeTimes = 0;
    int m_cmdFromNoneType = 0;
    int m_specialPackID = 0;
};

} // namespace NLoad
} // namespace Kv
