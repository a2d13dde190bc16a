/*
 * Keeps the values of one backup pair as plain fields, each written by its own setter. No setter
 * checks a range, touches another field or emits a signal, so they can be called in any order.
 */
#include "BackInfoConfig.h"

// A new pair has empty texts and zeros, so an index of 0 does not show whether it was ever set.
BackInfoConfig::BackInfoConfig(QObject* parent)
    : QObject(parent)
    , m_gUID(QString())
    , m_mSTComName(QString())
    , m_sLVComName(QString())
    , m_mapKey(QString())
    , m_mSTDevice(0)
    , m_mSTPort(0)
    , m_sLVDevice(0)
    , m_sLVPort(0)
{
}

BackInfoConfig::~BackInfoConfig() = default;

void BackInfoConfig::setGUID(const QString& value)
{
    if (m_gUID != value)
        m_gUID = value;
}

void BackInfoConfig::setMSTComName(const QString& value)
{
    if (m_mSTComName != value)
        m_mSTComName = value;
}

void BackInfoConfig::setSLVComName(const QString& value)
{
    if (m_sLVComName != value)
        m_sLVComName = value;
}

void BackInfoConfig::setMapKey(const QString& value)
{
    if (m_mapKey != value)
        m_mapKey = value;
}

void BackInfoConfig::setMSTDevice(int value)
{
    if (m_mSTDevice != value)
        m_mSTDevice = value;
}

void BackInfoConfig::setMSTPort(int value)
{
    if (m_mSTPort != value)
        m_mSTPort = value;
}

void BackInfoConfig::setSLVDevice(int value)
{
    if (m_sLVDevice != value)
        m_sLVDevice = value;
}

void BackInfoConfig::setSLVPort(int value)
{
    if (m_sLVPort != value)
        m_sLVPort = value;
}
