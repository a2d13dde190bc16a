/*
 * Keeps one control, made on first use, whose current configuration can be swapped while the one
 * it was built with stays its own to free.
 */
#include "DeviceSupportControl.h"

#include "DeviceSupportConfig.h"

DeviceSupportControl* DeviceSupportControl::s_instance = nullptr;

DeviceSupportControl* DeviceSupportControl::getInstance()
{
    if (!s_instance)
        s_instance = new DeviceSupportControl;
    return s_instance;
}

// The file must not be loaded here: loading calls getInstance(), and s_instance is still null
// until this constructor returns.
DeviceSupportControl::DeviceSupportControl()
    : m_config(new DeviceSupportConfig)
    , m_ownConfig(m_config)
{
}

DeviceSupportControl::DeviceSupportControl(const DeviceSupportControl& other)
    : QObject(nullptr)
    , m_config(other.m_config ? new DeviceSupportConfig(*other.m_config) : new DeviceSupportConfig)
    , m_ownConfig(m_config)
{
}

DeviceSupportControl& DeviceSupportControl::operator=(const DeviceSupportControl& other)
{
    if (this != &other && m_config && other.m_config)
        *m_config = *other.m_config;
    return *this;
}

DeviceSupportControl::~DeviceSupportControl()
{
    // Cleared first, so that the configuration's destructor finds no pointer to itself here.
    m_config = nullptr;
    delete m_ownConfig;
}

void DeviceSupportControl::loadSupportFileOnce()
{
    if (m_fileLoaded || m_config != m_ownConfig || !m_ownConfig)
        return;
    // Set before loading, so the file is not read again whatever the outcome.
    m_fileLoaded = true;
    m_ownConfig->loadDeviceSupportFile();
}
