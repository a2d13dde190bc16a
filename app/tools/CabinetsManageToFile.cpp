/*
 * Stamps a new library root with the current time and replaces that stamp when a different one is
 * set.
 */
#include "CabinetsManageToFile.h"

CabinetsManageToFile::CabinetsManageToFile(QObject* parent)
    : QObject(parent)
    , m_updateTime(QDateTime::currentDateTime())
{
}

CabinetsManageToFile::~CabinetsManageToFile() = default;

void CabinetsManageToFile::setUpdateTime(const QDateTime& value)
{
    if (m_updateTime != value)
        m_updateTime = value;
}
