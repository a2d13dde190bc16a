/*
 * Holds the state of one screen entry behind plain setters that store the value and emit nothing.
 */
#include "SceneConfig.h"

// The UUID starts empty and the creation time comes from its initialiser in the class.
SceneConfig::SceneConfig(QObject* parent)
    : QObject(parent)
    , m_path(QString())
    , m_isRemoved(false)
    , m_isRenamed(false)
{
}

SceneConfig::~SceneConfig() = default;

void SceneConfig::setPath(const QString& value)
{
    if (m_path != value)
        m_path = value;
}

void SceneConfig::setIsRemoved(bool value)
{
    if (m_isRemoved != value)
        m_isRemoved = value;
}

void SceneConfig::setIsRenamed(bool value)
{
    if (m_isRenamed != value)
        m_isRenamed = value;
}

void SceneConfig::setUUID(const QString& value)
{
    if (m_uuid != value)
        m_uuid = value;
}
