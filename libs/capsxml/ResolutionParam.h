/*
 * Holds two strings and six integers that describe blanking and resolution limits. The strings
 * start empty, but the integers start at non-zero values, so a record whose properties are never
 * written still gives limits of 800 by 600 up to 3840 by 1920.
 */
#pragma once

#include "capsxml_export.h"

#include <QObject>
#include <QString>

// Blanking and resolution limits of a controller model.
class CAPSXML_EXPORT ResolutionParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Resolution MEMBER Resolution)
    Q_PROPERTY(QString RefresRate MEMBER RefresRate)
    Q_PROPERTY(int hBlankPix MEMBER hBlankPix)
    Q_PROPERTY(int vBlankPix MEMBER vBlankPix)
    Q_PROPERTY(int minWidthResolution MEMBER minWidthResolution)
    Q_PROPERTY(int minHeightResolution MEMBER minHeightResolution)
    Q_PROPERTY(int maxWidthResolution MEMBER maxWidthResolution)
    Q_PROPERTY(int maxHeightResolution MEMBER maxHeightResolution)

public:
    ResolutionParam();
    ResolutionParam& operator=(const ResolutionParam& other);

    QString Resolution;
    QString RefresRate;
    int     hBlankPix = 100;
    int     vBlankPix = 40;
    int     minWidthResolution = 800;
    int     minHeightResolution = 600;
    int     maxWidthResolution = 3840;
    int     maxHeightResolution = 1920;
};
