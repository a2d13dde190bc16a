#pragma once

// The settings of the full-screen colour preview: colour (a Qt::GlobalColor
// value), auto switch, cycle in seconds and brightness 0..255. One record
// per process until releaseInstance(); values are not checked.
class MultiBatchPreviewSettings
{
public:
    static MultiBatchPreviewSettings* getInstance();
    static void releaseInstance();

    int getColor() const { return m_color; }
    int setColor(const int& color)
    {
        m_color = color;
        return m_color;
    }
    bool isAutoSwitch() const { return m_autoSwitch; }
    void setAutoSwitch(bool on) { m_autoSwitch = on; }
    int getCycle() const { return m_cycle; }
    void setCycle(int seconds) { m_cycle = seconds; }
    int getBrightness() const { return m_brightness; }
    void setBrightness(int level) { m_brightness = level; }

private:
    MultiBatchPreviewSettings() = default;

    static MultiBatchPreviewSettings* s_instance;
    int m_color = 7; // Qt::red
    bool m_autoSwitch = false;
    int m_cycle = 3;
    int m_brightness = 127;
};
