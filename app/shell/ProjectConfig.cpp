#include "ProjectConfig.h"

#include "CabinetData.h"
#include "DeviceConfig.h"
#include "SceneConfig.h"

#include <QStandardPaths>

ProjectConfig::ProjectConfig(QObject* parent)
    : QObject(parent)
    , m_project(QStringLiteral("VellTessmate"))
    , m_path(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
    , m_updateTime(QDateTime::currentDateTime())
{
}

ProjectConfig::~ProjectConfig()
{
    // A record may also be a child of this one: delete each once.
    auto release = [](auto& list) {
        const auto records = list;
        list.clear();
        for (auto* record : records)
            delete record;
    };
    release(m_cabinetEntries);
    release(m_screenEntries);
    release(m_deviceEntries);
}

void ProjectConfig::setProject(const QString& value)
{
    if (m_project != value)
        m_project = value;
}

void ProjectConfig::setPath(const QString& value)
{
    if (m_path != value)
        m_path = value;
}

void ProjectConfig::setUpdateTime(const QDateTime& value)
{
    if (m_updateTime != value)
        m_updateTime = value;
}

void ProjectConfig::setisOnline(bool value)
{
    if (m_isOnline != value)
        m_isOnline = value;
}
