#pragma once

#include "EdgelessDialog.h"

#include <QList>
#include <QPointer>
#include <QSize>

class CabinetInfo;
class DeviceBaseInfo;
class DevicePropertyData;
class LabelEx;
class PortInfo;
class QFrame;
class QLabel;
class QToolButton;
class ScreenColorParamConfig;
class SliderEx;
class SpinBoxEx;

// The device tab's dialog of one global brightness for the receiving cards
// of its targets: a slider and a spin box over 0..255 moving together, and
// the value in percent. Moving either only shows the value; releasing the
// slider or finishing an entry sends it through the device data adapter
// and records it for the current screen in the project's colour parameters.
class ScreenBrightnessAdjustDialog : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    explicit ScreenBrightnessAdjustDialog(QWidget* parent = nullptr);
    ~ScreenBrightnessAdjustDialog() override;

    void updateLanguage();
    void setScreenId(const QString& screenId);
    void setScreenColorParamConfig(ScreenColorParamConfig* config);
    // The targets of the next send. The records stay the caller's; one that
    // is deleted before a send drops out of its list.
    void setDeviceList(const QList<DeviceBaseInfo*>& devices);
    void setPortList(const QList<PortInfo*>& ports);
    void setCabinetList(const QList<CabinetInfo*>& cabinets);
    // Shows the brightness read back from the receiving card kept under the
    // key in the device's record; sends and records nothing. An unknown key
    // leaves the controls as they are.
    void setCabinetBrightness(QString cabinetKey, DevicePropertyData record);
    void accept() override;

    SliderEx* brightnessSlider() const { return m_pBrightnessSlider; }
    SpinBoxEx* brightnessSpinBox() const { return m_pBrightnessSpinBox; }
    LabelEx* percentLabel() const { return m_pPercentLabel; }
    QString screenId() const { return m_screenId; }
    QList<DeviceBaseInfo*> deviceList() const;
    QList<PortInfo*> portList() const;
    QList<CabinetInfo*> cabinetList() const;

    // v x 100 / maximum, rounded half up, with "%": 255 of 255 is "100%".
    static QString percentText(int value, int maximum);

public slots:
    void slot_globalBrightnessValueChanged(int value);
    void slot_globalBrightnessSliderReleased();

private:
    void initContent();
    void setPercent(int value);

    QToolButton* m_pCloseButton = nullptr;
    QLabel* m_pSplitLine = nullptr;
    QFrame* m_pContentFrame = nullptr;
    SliderEx* m_pBrightnessSlider = nullptr;
    SpinBoxEx* m_pBrightnessSpinBox = nullptr;
    LabelEx* m_pPercentLabel = nullptr;
    QLabel* m_pCaptionLabel = nullptr;
    QString m_styleText;
    QString m_screenId;
    QList<QPointer<DeviceBaseInfo>> m_devices;
    QList<QPointer<PortInfo>> m_ports;
    QList<QPointer<CabinetInfo>> m_cabinets;
    QPointer<ScreenColorParamConfig> m_colorParams;
    // The value last sent; -1 before the first send and after a failed one.
    int m_lastSent = -1;
    QSize m_sliderSize{128, 20};
    QSize m_spinBoxSize{54, 20};
    QSize m_percentLabelSize{40, 20};
};
