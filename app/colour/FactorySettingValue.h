#pragma once

#include <QObject>

class ColorBrightInfo;
class RGBCIE;

// The factory settings of the expert file: the screen's original gamut and
// its brightness and gain values.
class FactorySettingValue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsGainSynchronous READ getIsGainSynchronous WRITE setIsGainSynchronous)
    Q_PROPERTY(bool IsBrightSynchronous READ getIsBrightSynchronous WRITE setIsBrightSynchronous)

public:
    explicit FactorySettingValue(QObject* parent = nullptr);
    FactorySettingValue(const FactorySettingValue& other);
    // The gamut and the seven brightness values; not the two flags.
    FactorySettingValue& operator=(const FactorySettingValue& other);
    ~FactorySettingValue() override;

    RGBCIE* getOriganalRGBCIE() const { return m_original; }
    // Copies the values.
    void setOriganalRGBCIE(RGBCIE* set);
    ColorBrightInfo* getColorBrightInfo() const { return m_bright; }
    // Takes ownership; the old one goes unless it is the same.
    void setColorBrightInfo(ColorBrightInfo* info);
    bool getIsGainSynchronous() const { return m_gainSynchronous; }
    void setIsGainSynchronous(bool on) { m_gainSynchronous = on; }
    bool getIsBrightSynchronous() const { return m_brightSynchronous; }
    void setIsBrightSynchronous(bool on) { m_brightSynchronous = on; }

    void attachTo(QObject* parent);
    void setParentTree(QObject* parent) { attachTo(parent); }

private:
    bool m_gainSynchronous = false;
    bool m_brightSynchronous = false;
    RGBCIE* m_original = nullptr;
    ColorBrightInfo* m_bright = nullptr;
};
