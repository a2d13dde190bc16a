#pragma once

#include "ColourTargets.h"

#include <QFrame>
#include <QString>

class CheckBoxEx;
class ColorParamConfig;
class ColorTempData;
class DevicePropertyData;
class LabelEx;
class ScreenColorParamConfig;
class SliderEx;
class SpinBoxEx;

// Red, green and blue brightness of the receiving cards of the current
// targets, each 0..255 with its percentage, tied together by the sync box.
// A commit stores the value in the screen's colour record, sends it online
// when it changed, and reports the colour temperature of the mix.
class CustomAdjustBrightness : public QFrame
{
    Q_OBJECT

public:
    enum Channel { Red = 0, Green = 1, Blue = 2 };

    explicit CustomAdjustBrightness(QWidget* parent = nullptr);
    ~CustomAdjustBrightness() override;

    void updateLanguage();
    // Shows the three values as they are (also with sync ticked); a channel
    // the user is typing in keeps what he typed. Nothing is stored or sent.
    void setBrightnessValues(int red, int green, int blue);
    void setScreenUuid(const QString& uuid) { m_screenUuid = uuid; }
    void setScreenColorParamConfig(ScreenColorParamConfig* config) { m_screenParams = config; }
    void setColorTempData(ColorTempData* data) { m_primaries = data; }
    void setOnline(bool online);
    bool isOnline() const { return m_online; }
    void setDeviceList(const QList<DeviceBaseInfo*>& devices) { m_targets.setDeviceList(devices); }
    void setPortList(const QList<PortInfo*>& ports) { m_targets.setPortList(ports); }
    void setCabinetList(const QList<CabinetInfo*>& cabinets) { m_targets.setCabinetList(cabinets); }
    QList<DeviceBaseInfo*> deviceList() const { return m_targets.deviceList(); }
    QList<PortInfo*> portList() const { return m_targets.portList(); }
    QList<CabinetInfo*> cabinetList() const { return m_targets.cabinetList(); }
    bool isSpare() const { return m_spare; }
    void setSpare(bool spare) { m_spare = spare; }
    int redValue() const;
    int greenValue() const;
    int blueValue() const;
    bool isSync() const;
    void saveToColorParamConfig();
    // The three values now shown came from the user (a colour temperature
    // chosen on the adjustment panel).
    void noteUserValues();
    // Writes into the current screen's record the channels the user set on
    // this panel for that screen since it last showed a card's values.
    void storeColorParams();
    void showScanBoardParam(const QString& key, const DevicePropertyData& data);

    SliderEx* slider(Channel channel) const { return m_sliders[channel]; }
    SpinBoxEx* spinBox(Channel channel) const { return m_spins[channel]; }
    LabelEx* percentLabel(Channel channel) const { return m_percents[channel]; }
    CheckBoxEx* syncBox() const { return m_syncBox; }

signals:
    void signal_tempColorValue(int kelvin);
    void signal_notifyToStatusBar(const QString& text, bool ok);

public slots:
    void on_redBrightnessValueChanged(int value);
    void on_greenBrightnessValueChanged(int value);
    void on_blueBrightnessValueChanged(int value);
    void on_redBrightnessSliderReleased();
    void on_greenBrightnessSliderReleased();
    void on_blueBrightnessSliderReleased();

private:
    void valueChanged(Channel channel, int value);
    void commit(Channel channel);
    void setChannel(Channel channel, int value);
    void showValues(const int values[3]);
    void updatePercent(Channel channel, int value);
    ColorParamConfig* currentRecord() const;
    void noteUserChannel(Channel channel);

    LabelEx* m_names[3] = {};
    SliderEx* m_sliders[3] = {};
    SpinBoxEx* m_spins[3] = {};
    LabelEx* m_percents[3] = {};
    CheckBoxEx* m_syncBox = nullptr;
    bool m_online = false;
    ColourTargets m_targets;
    bool m_spare = false;
    QString m_screenUuid;
    // The screen whose channels the user set here, and which of them.
    QString m_userScreen;
    bool m_userChannels[3] = {};
    ColourTypedBoxes m_typed;
    ScreenColorParamConfig* m_screenParams = nullptr;
    ColorTempData* m_primaries = nullptr;
    QString m_sliderStyle;
};
