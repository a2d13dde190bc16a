#include "CommandConfig.h"

#include <QStringList>

namespace Kv {
namespace NLoad {

CommandConfig::CommandConfig() : QObject()
{
    setObjectName(QStringLiteral("CommandConfig"));
}

CommandConfig::CommandConfig(const CommandConfig& other) : QObject()
{
    setObjectName(QStringLiteral("CommandConfig"));
    copyFrom(other);
}

CommandConfig& CommandConfig::operator=(const CommandConfig& other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

CommandConfig::~CommandConfig() = default;

void CommandConfig::copyFrom(const CommandConfig& other)
{
    m_cmdName = other.m_cmdName;
    m_data = other.m_data;
    m_isCommonCmd = other.m_isCommonCmd;
    m_address = other.m_address;
    m_waitTime = other.m_waitTime;
    m_timeOut = other.m_timeOut;
    m_executeTimes = other.m_executeTimes;
    m_cmdFromNoneType = other.m_cmdFromNoneType;
    m_specialPackID = other.m_specialPackID;
}

QByteArray CommandConfig::dataBytes() const
{
    return dataBytes(m_data);
}

QByteArray CommandConfig::dataBytes(const QString& text)
{
    const QStringList pieces = text.split(QLatin1Char('-'), Qt::KeepEmptyParts);
    QByteArray bytes;
    bytes.reserve(pieces.size());
    for (const QString& piece : pieces) {
        bool ok = false;
        const qlonglong value = piece.toLongLong(&ok, 10);
        bytes.append(char(ok ? quint8(value & 0xFF) : 0));
    }
    return bytes;
}

} // namespace NLoad
} // namespace Kv
