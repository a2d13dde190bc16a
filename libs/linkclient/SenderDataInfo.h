#ifndef SENDERDATAINFO_H
#define SENDERDATAINFO_H

#include "linkclient_export.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

// The parameter set of one sending card: input timing and EDID settings,
// source and audio selection, scaling rectangles, colour adjustment, DVI
// offsets and a few read-back values. The sending-card accessor sends values
// from it and stores what it reads into it; callers read and write the
// fields directly.
class LINKCLIENT_EXPORT SenderDataInfo : public QObject
{
    Q_OBJECT

public:
    SenderDataInfo();
    SenderDataInfo(const SenderDataInfo& other);
    // Copies every field; the map is merged: entries of the other map replace
    // those of equal keys, entries whose key the other map lacks stay.
    SenderDataInfo& operator=(const SenderDataInfo& other);
    ~SenderDataInfo() override;

    // Input timing (first detailed timing of the EDID, or base information).
    int32_t activeWidth = 0;
    int32_t activeHeight = 0;
    double refreshRate = 0.0;

    // DVI 4K information block: layout byte (44), totals (0-1, 2-3) and the
    // four source areas.
    uint8_t layout4K = 0;
    int32_t totalWidth4K = 0;
    int32_t totalHeight4K = 0;
    QList<QRect> sourceRects;

    // Video source whose EDID is addressed; written to the source-type
    // register before EDID work.
    uint8_t edidSourceType = 0;
    bool multipleSourceLayout = false;
    bool eachSourceCanSet = false;
    bool hdEnableSupported = false;
    // Carried for the caller; no operation reads it.
    bool zoom = false;

    // Scaling: mode byte (0 = off), input cut and output window.
    uint8_t scalingMode = 0;
    int32_t inputCutX = 0;
    int32_t inputCutY = 0;
    int32_t inputCutWidth = 0;
    int32_t inputCutHeight = 0;
    int32_t windowX = 0;
    int32_t windowY = 0;
    int32_t windowWidth = 0;
    int32_t windowHeight = 0;

    // 255 means "not known" for these four.
    uint8_t audioControlMode = 255;
    uint8_t dviSelectMode = 255;
    uint8_t hdEnableMode = 255;
    uint8_t dviMode = 255;

    uint8_t spare0 = 0;
    uint8_t spare1 = 0;
    uint8_t spare2 = 0;

    // Reading the scaling settings goes on to the video adjustment block.
    bool adjustColorParam = false;
    int32_t hue = 0;
    int32_t saturation = 0;
    int32_t contrast = 0;

    QString mcuVersion;
    uint8_t baseInfoByte4C = 0;
    int32_t dviOffsetX = 0;
    int32_t dviOffsetY = 0;

    // Mosaic / multi-sender register; 0xA8 when the mode is on.
    int32_t mosaicMode = 0;
    // EDID resolution of source 1 and 2 while the mosaic mode is on.
    QMap<int, QSize> sourceSizes;
    // The base-information read ends with the video screen offset read.
    bool readVideoOffset = false;

private:
    void copyFields(const SenderDataInfo& other);
};

#endif // SENDERDATAINFO_H
