/*
 * Carries one overall brightness, three gains and three per-colour brightnesses as plain integers,
 * reachable through the accessors or by name as Qt properties. Nothing is clamped and no signal is
 * emitted, so code that changes a value has to pass the news on itself.
 */
#pragma once

#include <QObject>

// Brightness and gain values of the expert settings.
class ColorBrightInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int BrightValue READ getBrightValue WRITE setBrightValue)
    Q_PROPERTY(int RedGain READ getRedGain WRITE setRedGain)
    Q_PROPERTY(int GreenGain READ getGreenGain WRITE setGreenGain)
    Q_PROPERTY(int BlueGain READ getBlueGain WRITE setBlueGain)
    Q_PROPERTY(int RedBright READ getRedBright WRITE setRedBright)
    Q_PROPERTY(int GreenBright READ getGreenBright WRITE setGreenBright)
    Q_PROPERTY(int BlueBright READ getBlueBright WRITE setBlueBright)

public:
    explicit ColorBrightInfo(QObject* parent = nullptr);
    ColorBrightInfo(const ColorBrightInfo& other);
    // Assigns the values only; a member added below must be added there too, or copies silently
    // keep its default.
    ColorBrightInfo& operator=(const ColorBrightInfo& other);
    ~ColorBrightInfo() override;

    int getBrightValue() const { return m_brightValue; }
    void setBrightValue(int value) { m_brightValue = value; }
    int getRedGain() const { return m_redGain; }
    void setRedGain(int value) { m_redGain = value; }
    int getGreenGain() const { return m_greenGain; }
    void setGreenGain(int value) { m_greenGain = value; }
    int getBlueGain() const { return m_blueGain; }
    void setBlueGain(int value) { m_blueGain = value; }
    int getRedBright() const { return m_redBright; }
    void setRedBright(int value) { m_redBright = value; }
    int getGreenBright() const { return m_greenBright; }
    void setGreenBright(int value) { m_greenBright = value; }
    int getBlueBright() const { return m_blueBright; }
    void setBlueBright(int value) { m_blueBright = value; }

    void attachTo(QObject* parent) { setParent(parent); }
    void setParentTree(QObject* parent) { attachTo(parent); }

private:
    int m_brightValue = 0;
    int m_redGain = 0;
    int m_greenGain = 0;
    int m_blueGain = 0;
    // These three start at 255 while the overall value and the gains start at 0, so a fresh object
    // is not all zeros.
    int m_redBright = 255;
    int m_greenBright = 255;
    int m_blueBright = 255;
};
