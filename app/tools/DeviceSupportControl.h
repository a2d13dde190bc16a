#pragma once

#include <QObject>

class DeviceSupportConfig;

// Holds the process's device support lists; the configuration exists from
// the start (empty until the main window loads the file).
class DeviceSupportControl : public QObject
{
    Q_OBJECT

public:
    static DeviceSupportControl* getInstance();
    // The instance if it was made, else null; never creates it.
    static DeviceSupportControl* existingInstance() { return s_instance; }

    DeviceSupportControl();
    DeviceSupportControl(const DeviceSupportControl& other);
    DeviceSupportControl& operator=(const DeviceSupportControl& other);
    ~DeviceSupportControl() override;

    DeviceSupportConfig* getDeviceSupportConfig() const { return m_config; }
    // Replaces the held pointer; the previous configuration is not deleted.
    void setDeviceSupportConfig(DeviceSupportConfig* config) { m_config = config; }
    // Reads the program's support file into the control's own configuration,
    // once per process; a configuration installed in its place is kept, so a
    // second main window does not read the file again.
    void loadSupportFileOnce();

private:
    static DeviceSupportControl* s_instance;
    DeviceSupportConfig* m_config;
    // The empty configuration made with the control: the control's own, kept
    // (and freed with it) whatever configuration is installed later.
    DeviceSupportConfig* m_ownConfig;
    bool m_fileLoaded = false;
};
