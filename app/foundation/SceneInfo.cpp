/*
 * Keeps a screen's index and name, with -1 as the index until one is set.
 */
#include "SceneInfo.h"

SceneInfo::SceneInfo(QObject* parent)
    : QObject(parent)
    , m_scnenIndex(-1)
    , m_screenName(QString())
{
}

SceneInfo::~SceneInfo() = default;

void SceneInfo::setScnenIndex(int value)
{
    if (m_scnenIndex != value)
        m_scnenIndex = value;
}

void SceneInfo::setScreenName(const QString& value)
{
    if (m_screenName != value)
        m_screenName = value;
}
