#pragma once

#include "ColourTargets.h"
#include "ScanBoardParam.h"

#include <QFrame>
#include <QMap>
#include <QString>

class CheckBoxEx;
class QHBoxLayout;
class QResizeEvent;
class QShowEvent;
class QSpacerItem;
class ColorParamConfig;
class ColorTempData;
class ColorTempRGBConfig;
class DevicePropertyData;
class DoubleSpinBoxEx;
class LabelEx;
class PushButtonEx;
class ScreenColorParamConfig;
class SliderEx;
class SpinBoxEx;
class SystemConfig;
class ToolButtonCombine;

// Global brightness, gamma and colour temperature of the receiving cards of
// the current targets, the defaults of brightness and gamma, the custom
// colour temperature toggle and the full-screen adjustment box. A value is
// committed on a slider release or the end of an edit: stored in the
// screen's colour record and, online and changed, sent.
class ColorAdjustFrame : public QFrame
{
    Q_OBJECT

public:
    explicit ColorAdjustFrame(QWidget* parent = nullptr);
    ~ColorAdjustFrame() override;

    void updateLanguage();
    // What the frame needs beyond its design's height: a second row for
    // default buttons that do not fit side by side.
    static constexpr int StackedExtraHeight = 30 + 16;
    int extraHeight() const { return m_defaultsStacked ? StackedExtraHeight : 0; }

    void setColorTempData(ColorTempData* data) { m_primaries = data; }
    void setColorTempRGBConfig(ColorTempRGBConfig* table) { m_table = table; }
    void setOnline(bool online);
    bool isOnline() const { return m_online; }
    void showColorTempControls(bool visible);
    void lockScreenAdjust();
    void showControls(int module);
    void setScreenUuid(const QString& uuid) { m_screenUuid = uuid; }
    void setScreenColorParamConfig(ScreenColorParamConfig* config) { m_screenParams = config; }
    void setDeviceList(const QList<DeviceBaseInfo*>& devices) { m_targets.setDeviceList(devices); }
    void setPortList(const QList<PortInfo*>& ports) { m_targets.setPortList(ports); }
    void setCabinetList(const QList<CabinetInfo*>& cabinets) { m_targets.setCabinetList(cabinets); }
    QList<DeviceBaseInfo*> deviceList() const { return m_targets.deviceList(); }
    QList<PortInfo*> portList() const { return m_targets.portList(); }
    QList<CabinetInfo*> cabinetList() const { return m_targets.cabinetList(); }
    void setScreenAdjust(bool fullScreen, bool lock);
    bool isScreenAdjust() const;
    void saveColorParams();
    // Writes into the current screen's record the values the user set on
    // this panel for that screen since it last showed a card's values;
    // values the panel only shows (read back) are never stored.
    void storeColorParams();
    void showScanBoardParam(const QString& key, const DevicePropertyData& data);
    void closeCustomColorTemp();
    // Shows the temperature; a temperature the user is typing stays.
    void setColorTempValue(int kelvin);
    // The colour temperature that cards holding red, green and blue show:
    // given (the one they were last given) while they hold its white, else
    // the table's entry for the three, else mixed (that of their mix).
    int colorTempOfRgb(int red, int green, int blue, int given, int mixed) const;

    int globalBrightnessValue() const;
    int gammaValue() const;
    int colorTempValue() const;
    bool isScreenAdjustEnabled() const;
    QString percentText() const;

    static void setElidedButtonText(const QString& text, PushButtonEx* button);

    // For the tests and the gallery.
    SliderEx* brightnessSlider() const { return m_brightnessSlider; }
    SpinBoxEx* brightnessSpinBox() const { return m_brightnessSpin; }
    SliderEx* gammaSlider() const { return m_gammaSlider; }
    DoubleSpinBoxEx* gammaSpinBox() const { return m_gammaSpin; }
    SliderEx* colorTempSlider() const { return m_colorTempSlider; }
    SpinBoxEx* colorTempSpinBox() const { return m_colorTempSpin; }
    ToolButtonCombine* customColorTempButton() const { return m_customButton; }
    CheckBoxEx* screenAdjustBox() const { return m_screenAdjustBox; }
    PushButtonEx* setDefaultButton() const { return m_setDefaultButton; }
    PushButtonEx* restoreDefaultButton() const { return m_restoreDefaultButton; }

signals:
    void notify_isShowCustomColorTemp(bool show);
    // The frame's height beyond its design's changed by delta.
    void signal_extraHeightChanged(int delta);
    void signal_screenAdjust(bool fullScreen, bool lock);
    void signal_rgbBrightnessValue(int red, int green, int blue);
    // A send the adapter refused (no link, no equipment).
    void signal_notifyToStatusBar(const QString& text, bool ok);

public slots:
    void on_globalBrightnessValueChanged(int value);
    void on_globalBrightnessSliderReleased();
    void on_gammaValueChanged(int value);
    void on_gammaDoubleValueChanged(double value);
    void on_gammaSliderReleased();
    void slot_colorTemperatureValueChanged(int value);
    void slot_colorTemperatureSliderReleased();
    void on_notifyIsShowCustomColorTemp();
    void on_screenAdjustStateChanged(int state);
    void slot_setDefalutToolBtnClicked();
    void slot_restorDefalutToolBtnClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void arrangeDefaultButtons();
    ColorParamConfig* currentRecord() const;
    void updatePercent(int value);
    void report(ColourTargets::Outcome outcome);

    void noteUserValue(bool& value);

    bool m_online = false;
    bool m_customFlag = false;
    QString m_screenUuid;
    // The screen whose values the user set here, and which of them.
    QString m_userScreen;
    bool m_userBrightness = false;
    bool m_userGamma = false;
    ScreenColorParamConfig* m_screenParams = nullptr;
    ColourTargets m_targets;
    ColorTempData* m_primaries = nullptr;
    ColorTempRGBConfig* m_table = nullptr;
    int m_lastRed = 0;
    int m_lastGreen = 0;
    int m_lastBlue = 0;
    QMap<QString, ScanBoardParam> m_scanBoardParams;
    ColourTypedBoxes m_typed;
    SystemConfig* m_systemConfig = nullptr;
    QString m_globalStyle;
    QHBoxLayout* m_defaultsRow = nullptr;
    QHBoxLayout* m_defaultsPair = nullptr;
    bool m_defaultsStacked = false;
    QSpacerItem* m_defaultsSpacer = nullptr;

    CheckBoxEx* m_screenAdjustBox = nullptr;
    LabelEx* m_brightnessLabel = nullptr;
    SliderEx* m_brightnessSlider = nullptr;
    SpinBoxEx* m_brightnessSpin = nullptr;
    LabelEx* m_percentLabel = nullptr;
    LabelEx* m_gammaLabel = nullptr;
    SliderEx* m_gammaSlider = nullptr;
    DoubleSpinBoxEx* m_gammaSpin = nullptr;
    PushButtonEx* m_setDefaultButton = nullptr;
    PushButtonEx* m_restoreDefaultButton = nullptr;
    LabelEx* m_separator = nullptr;
    LabelEx* m_colorTempLabel = nullptr;
    SliderEx* m_colorTempSlider = nullptr;
    SpinBoxEx* m_colorTempSpin = nullptr;
    LabelEx* m_kelvinLabel = nullptr;
    ToolButtonCombine* m_customButton = nullptr;
    PushButtonEx* m_tableButton = nullptr;
};
