#pragma once

#include "DeviceSourceParam.h"

#include <QFrame>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class CheckBoxEx;
class DeviceBaseInfo;
class DevicePropertyData;
class PushButtonEx;
class QLabel;
class RadioButtonEx;
class SpinBoxEx;

// The scaling pane of a sending device's video input: scaling on or off,
// automatic full-screen scaling or a custom input crop and output window.
// Turning scaling on or off and choosing the automatic mode are written at
// once, the custom rectangles by the apply button; only to the target
// device, and only while sending is enabled. Showing a record never writes.
class ScreenScaleFrame : public QFrame
{
    Q_OBJECT

public:
    explicit ScreenScaleFrame(QWidget* parent = nullptr);
    ~ScreenScaleFrame() override;

    void retranslateUI();
    void setCurrentVideoSource(enumVideoSource source) { m_videoSource = source; }
    enumVideoSource currentVideoSource() const { return m_videoSource; }
    void setVideoSourceParam(const DevicePropertyData& record);
    void setCurrentDevice(DeviceBaseInfo* device) { m_targetDevice = device; }
    DeviceBaseInfo* getCurrentDevice() const { return m_targetDevice; }
    void setSendEnabled(bool enabled) { m_sendEnabled = enabled; }
    bool isSendEnabled() const { return m_sendEnabled; }
    void setScreenSize(const QSize& size) { m_screenSize = size; }
    QSize screenSize() const { return m_screenSize; }

    void setInputX(int value);
    int inputX() const;
    void setInputY(int value);
    int inputY() const;
    void setInputWidth(int value);
    int inputWidth() const;
    void setInputHeight(int value);
    int inputHeight() const;
    void setOutputX(int value);
    int outputX() const;
    void setOutputY(int value);
    int outputY() const;
    void setOutputWidth(int value);
    int outputWidth() const;
    void setOutputHeight(int value);
    int outputHeight() const;

    CheckBoxEx* enableBox() const { return m_enableBox; }
    RadioButtonEx* autoButton() const { return m_autoButton; }
    RadioButtonEx* customButton() const { return m_customButton; }
    PushButtonEx* applyButton() const { return m_applyButton; }
    SpinBoxEx* inputXBox() const { return m_inputX; }
    SpinBoxEx* inputYBox() const { return m_inputY; }
    SpinBoxEx* inputWidthBox() const { return m_inputWidth; }
    SpinBoxEx* inputHeightBox() const { return m_inputHeight; }
    SpinBoxEx* outputXBox() const { return m_outputX; }
    SpinBoxEx* outputYBox() const { return m_outputY; }
    SpinBoxEx* outputWidthBox() const { return m_outputWidth; }
    SpinBoxEx* outputHeightBox() const { return m_outputHeight; }
    QLabel* inputCaption() const { return m_inputCaption; }

signals:
    void signal_notifyScaleData(bool enabled, QRect input, QRect output);

public slots:
    void on_enableSaleStateChanged(int state);
    void on_autoScreenSaleChanged(bool checked);
    void on_manualScreenSaleChanged(bool checked);
    void on_applyClicked();
    void on_inputXValueChanged(int value);
    void on_inputYValueChanged(int value);
    void on_inputWidthValueChanged(int value);
    void on_inputHeightValueChanged(int value);
    void on_outputXValueChanged(int value);
    void on_outputYValueChanged(int value);
    void on_outputWidthValueChanged(int value);
    void on_outputHeightValueChanged(int value);

private:
    enum SpinIndex { InputX, InputY, InputWidth, InputHeight, OutputX, OutputY, OutputWidth, OutputHeight, SpinCount };
    enum class Bounds { Input, Output };

    QLabel* makeCaption(int x, int y, int width, const QString& text);
    SpinBoxEx* makeSpin(int x, int y, int minimum);
    void setAreaControlsOn(bool on);
    void updateMode();
    void writeScaling();
    // Runs a value slot's rule: nothing while not sending, the first change
    // of each box only clears its flag, later ones recompute the bounds.
    void valueChanged(SpinIndex box, Bounds bounds);
    void recomputeInputBounds();
    void recomputeOutputBounds();
    // Sets a box's range without notifications; a maximum below the minimum
    // is raised to it, so a bound can never chase itself.
    static void setBoxRange(SpinBoxEx* box, int minimum, int maximum);
    static void setBoxValue(SpinBoxEx* box, int value);
    QSize sourceSize() const;

    CheckBoxEx* m_enableBox = nullptr;
    RadioButtonEx* m_autoButton = nullptr;
    RadioButtonEx* m_customButton = nullptr;
    PushButtonEx* m_applyButton = nullptr;
    QLabel* m_inputCaption = nullptr;
    QLabel* m_inputXCaption = nullptr;
    QLabel* m_inputWidthCaption = nullptr;
    QLabel* m_inputYCaption = nullptr;
    QLabel* m_inputHeightCaption = nullptr;
    QLabel* m_outputCaption = nullptr;
    QLabel* m_outputXCaption = nullptr;
    QLabel* m_outputWidthCaption = nullptr;
    QLabel* m_outputYCaption = nullptr;
    QLabel* m_outputHeightCaption = nullptr;
    QLabel* m_separator = nullptr;
    SpinBoxEx* m_inputX = nullptr;
    SpinBoxEx* m_inputWidth = nullptr;
    SpinBoxEx* m_inputY = nullptr;
    SpinBoxEx* m_inputHeight = nullptr;
    SpinBoxEx* m_outputX = nullptr;
    SpinBoxEx* m_outputWidth = nullptr;
    SpinBoxEx* m_outputY = nullptr;
    SpinBoxEx* m_outputHeight = nullptr;
    QList<QLabel*> m_captions;
    QList<SpinBoxEx*> m_spins;

    DeviceSourceParam m_sourceSection;
    QSize m_screenSize{-1, -1};
    enumVideoSource m_videoSource = enumVideoSource(0);
    bool m_sendEnabled = false;
    DeviceBaseInfo* m_targetDevice = nullptr;
    bool m_firstChange[SpinCount] = {true, true, true, true, true, true, true, true};
    bool m_recomputing = false;
    QString m_styleSheet;
};
