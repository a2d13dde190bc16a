/*
 * Stores the path and last use time of one recent project as a named QObject record.
 */
#include "ProjectInfo.h"

ProjectInfo::ProjectInfo(QObject* parent)
    : QObject(parent)
    , m_projectPath(QString())
    , m_updateTime(QDateTime::currentDateTime())
{
    // SystemConfigManager looks loaded records up by this object name, so changing it here alone
    // would lose the recent projects on load.
    setObjectName(QStringLiteral("ProjectInfo"));
}

ProjectInfo::~ProjectInfo() = default;

void ProjectInfo::setProjectPath(const QString& value)
{
    if (m_projectPath != value)
        m_projectPath = value;
}

void ProjectInfo::setUpdateTime(const QDateTime& value)
{
    if (m_updateTime != value)
        m_updateTime = value;
}
