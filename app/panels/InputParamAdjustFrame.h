#pragma once

#include "DeviceSourceParam.h"

#include <QFrame>

class DeviceBaseInfo;
class DevicePropertyData;
class QLabel;
class SliderEx;
class SpinBoxEx;

// The input adjust pane of a sending device: contrast, hue and saturation of
// its current video input, each a slider and a spin box that follow each
// other. A value is written to the target device when the slider is let go
// or the spin box's editing ends, while sending is enabled; showing never writes.
class InputParamAdjustFrame : public QFrame
{
    Q_OBJECT

public:
    explicit InputParamAdjustFrame(QWidget* parent = nullptr);
    ~InputParamAdjustFrame() override;

    void retranslateUI();
    void setCurrentVideoSource(enumVideoSource source) { m_videoSource = source; }
    enumVideoSource currentVideoSource() const { return m_videoSource; }
    void setVideoSourceParam(const DevicePropertyData& record);
    void setCurrentDevice(DeviceBaseInfo* device) { m_targetDevice = device; }
    DeviceBaseInfo* getCurrentDevice() const { return m_targetDevice; }
    void setSendEnabled(bool enabled) { m_sendEnabled = enabled; }
    bool isSendEnabled() const { return m_sendEnabled; }

    SliderEx* contrastSlider() const { return m_contrastSlider; }
    SliderEx* hueSlider() const { return m_hueSlider; }
    SliderEx* saturationSlider() const { return m_saturationSlider; }
    SpinBoxEx* contrastBox() const { return m_contrastBox; }
    SpinBoxEx* hueBox() const { return m_hueBox; }
    SpinBoxEx* saturationBox() const { return m_saturationBox; }

public slots:
    void on_contrastValueChanged(int value);
    void on_hueValueChanged(int value);
    void on_saturationValueChanged(int value);
    void on_contrastSliderReleased();
    void on_hueSliderReleased();
    void on_saturationSliderReleased();

private:
    enum class Row { Contrast, Hue, Saturation };
    void buildRow(int y, const QString& text, int minimum, int maximum, QLabel** caption, SliderEx** slider,
                  SpinBoxEx** box);
    void writeRow(Row row);

    QLabel* m_contrastCaption = nullptr;
    SliderEx* m_contrastSlider = nullptr;
    SpinBoxEx* m_contrastBox = nullptr;
    QLabel* m_hueCaption = nullptr;
    SliderEx* m_hueSlider = nullptr;
    SpinBoxEx* m_hueBox = nullptr;
    QLabel* m_saturationCaption = nullptr;
    SliderEx* m_saturationSlider = nullptr;
    SpinBoxEx* m_saturationBox = nullptr;

    DeviceSourceParam m_sourceSection;
    DeviceBaseInfo* m_targetDevice = nullptr;
    bool m_sendEnabled = false;
    enumVideoSource m_videoSource = enumVideoSource(0);
};
