#pragma once

#include "StatusModelEnums.h"
#include "VideoSourceParam.h"

#include <QMap>
#include <QtGlobal>

// Video source codes of the sending card: they key the per-source
// parameters and are what the source selection writes.
enum VideoSourceCode : int {
    VideoSourceDVI = 0x10,
    VideoSourceSDI = 0x40,
    VideoSourceDualLinkDVI = 0x50,
    VideoSourceDP = 0x90,
    VideoSourceHDMI = 0xA0,
};

// The input panes and their callers pass the codes as the system-wide
// enumVideoSource of the monitoring records, which holds these values too.

// The video-source settings of one sending device: DVI offset, audio
// source, fixed or automatically switched input, the current video source
// and the picture parameters per source. Copies are independent values.
class DeviceSourceParam
{
public:
    // Audio source values of the card.
    static constexpr int AudioFromInput = 0;
    static constexpr int AudioExternal = 1;
    // The card's source-type byte when the input is fixed.
    static constexpr quint8 FixedSourceByte = 0x5A;

    DeviceSourceParam();
    DeviceSourceParam(const DeviceSourceParam& other);
    DeviceSourceParam& operator=(const DeviceSourceParam& other);
    ~DeviceSourceParam();

    qint16 getDviOffsetX() const { return m_dviOffsetX; }
    void setDviOffsetX(qint16 value) { m_dviOffsetX = value; }
    qint16 getDviOffsetY() const { return m_dviOffsetY; }
    void setDviOffsetY(qint16 value) { m_dviOffsetY = value; }
    int getAudioSource() const { return m_audioSource; }
    void setAudioSource(int value) { m_audioSource = value; }
    // 1 when the input is fixed, 0 while automatic switching is on.
    int getFixedSource() const { return m_fixedSource; }
    void setFixedSource(int value) { m_fixedSource = value; }
    int getCurrentVideoSource() const { return m_currentVideoSource; }
    void setCurrentVideoSource(int value) { m_currentVideoSource = value; }

    const QMap<int, VideoSourceParam>& getSourceParams() const { return m_sourceParams; }
    QMap<int, VideoSourceParam>& sourceParams() { return m_sourceParams; }
    void setSourceParams(const QMap<int, VideoSourceParam>& value);
    bool hasSourceParam(int code) const { return m_sourceParams.contains(code); }
    // The parameters of a source; the defaults when the source has no entry.
    VideoSourceParam getSourceParam(int code) const { return m_sourceParams.value(code); }
    void setSourceParam(int code, const VideoSourceParam& value) { m_sourceParams.insert(code, value); }
    // The entry of a source, created with the defaults when missing.
    VideoSourceParam& sourceParam(int code) { return m_sourceParams[code]; }

    // The card's bytes as video source codes: the input-select byte of the
    // all-parameters read, and the source byte of the source-information read.
    static int sourceCodeFromInputSelect(quint8 inputSelect);
    static int sourceCodeFromSourceByte(quint8 sourceByte);

private:
    void copyFrom(const DeviceSourceParam& other);

    qint16 m_dviOffsetX = 0;
    qint16 m_dviOffsetY = 0;
    int m_audioSource = 0;
    int m_fixedSource = 0;
    int m_currentVideoSource = 0;
    QMap<int, VideoSourceParam> m_sourceParams;
};
