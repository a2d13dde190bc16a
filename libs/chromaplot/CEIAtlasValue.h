#pragma once

#include "chromaplot_export.h"

#include <QList>
#include <QObject>

// The fixed colorimetric data behind the chromaticity diagram: the colour
// system that colours the horseshoe, the black-body chromaticities and the
// CIE 1931 2-degree colour-matching functions at 1 nm. Built once, never changed.
class CHROMAPLOT_EXPORT CEIAtlasValue : public QObject
{
    Q_OBJECT
public:
    // x, y of the three primaries and of the white point.
    struct TColorSystem
    {
        float xRed;
        float yRed;
        float xGreen;
        float yGreen;
        float xBlue;
        float yBlue;
        float xWhite;
        float yWhite;
    };

    // One row of the colour-matching functions.
    struct CEIAtlasCoordinate
    {
        int waveLength;
        double xBar;
        double yBar;
        double zBar;
    };

    // Chromaticity of a black body at the temperature.
    struct TColorTemperature
    {
        int kelvin;
        double x;
        double y;
    };

    explicit CEIAtlasValue(QObject* parent = nullptr);
    ~CEIAtlasValue() override;

    TColorSystem colorSystem;
    QList<TColorTemperature> lsColorTemperature;
    QList<CEIAtlasCoordinate> lsAtlasCoordinate;

private:
    void initAtlasData();
};
