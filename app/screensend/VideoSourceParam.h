#pragma once

#include "SourceFormatParam.h"

#include <QObject>
#include <QRect>

// The picture parameters of one video source of a sending device: scaling,
// input crop and output window (inclusive corners), contrast, hue,
// saturation and the input format. Copied by value; a copy gets an object
// base of its own, without parent.
class VideoSourceParam : public QObject
{
public:
    VideoSourceParam();
    VideoSourceParam(const VideoSourceParam& other);
    // Copies every member as it stands (the format included, EDID sizes
    // replaced, not merged).
    VideoSourceParam& operator=(const VideoSourceParam& other);
    ~VideoSourceParam() override;

    bool isScalingOn() const { return m_scalingOn; }
    void setScalingOn(bool value) { m_scalingOn = value; }
    bool isAutoFullScreen() const { return m_autoFullScreen; }
    void setAutoFullScreen(bool value) { m_autoFullScreen = value; }
    QRect getInputCrop() const { return m_inputCrop; }
    void setInputCrop(const QRect& value) { m_inputCrop = value; }
    QRect getOutputWindow() const { return m_outputWindow; }
    void setOutputWindow(const QRect& value) { m_outputWindow = value; }
    int getContrast() const { return m_contrast; }
    void setContrast(int value) { m_contrast = value; }
    int getHue() const { return m_hue; }
    void setHue(int value) { m_hue = value; }
    int getSaturation() const { return m_saturation; }
    void setSaturation(int value) { m_saturation = value; }
    const SourceFormatParam& getFormat() const { return m_format; }
    SourceFormatParam& format() { return m_format; }
    // Stores a new format: values replaced, EDID sizes merged.
    void setFormat(const SourceFormatParam& value) { m_format = value; }

private:
    void copyFrom(const VideoSourceParam& other);

    bool m_scalingOn = false;
    bool m_autoFullScreen = false;
    QRect m_inputCrop;
    QRect m_outputWindow;
    int m_contrast = 0;
    int m_hue = 0;
    int m_saturation = 0;
    SourceFormatParam m_format;
};
