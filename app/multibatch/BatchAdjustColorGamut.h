/*
 * Holds nine doubles reachable by name, as Qt properties or public members, and by index through
 * toValues and setValues, which also carry both copy operations.
 */
#pragma once

#include "calibmath/BatchCalculations.h"

#include <QObject>

// The gamut of one batch: luminance and CIE 1931 x, y of its primaries.
class BatchAdjustColorGamut : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double BlueCx MEMBER BlueCx)
    Q_PROPERTY(double BlueCy MEMBER BlueCy)
    Q_PROPERTY(double BlueLum MEMBER BlueLum)
    Q_PROPERTY(double GreenCx MEMBER GreenCx)
    Q_PROPERTY(double GreenCy MEMBER GreenCy)
    Q_PROPERTY(double GreenLum MEMBER GreenLum)
    Q_PROPERTY(double RedCx MEMBER RedCx)
    Q_PROPERTY(double RedCy MEMBER RedCy)
    Q_PROPERTY(double RedLum MEMBER RedLum)

public:
    BatchAdjustColorGamut() = default;
    BatchAdjustColorGamut(const BatchAdjustColorGamut& other);
    BatchAdjustColorGamut& operator=(const BatchAdjustColorGamut& other);

    // Gamut order: RedLum, RedCx, RedCy, GreenLum, ... BlueCy.
    GamutValues toValues() const;
    // Overwrites all nine fields silently: the properties declare no NOTIFY signal.
    void setValues(const GamutValues& values);

    // Declared alphabetically, not in gamut order: BlueCx comes first here but has index 7 in
    // GamutValues.
    double BlueCx = 0;
    double BlueCy = 0;
    double BlueLum = 0;
    double GreenCx = 0;
    double GreenCy = 0;
    double GreenLum = 0;
    double RedCx = 0;
    double RedCy = 0;
    double RedLum = 0;
};
