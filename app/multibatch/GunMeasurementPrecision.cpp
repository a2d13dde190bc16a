/*
 * Copies the values of a measured primary and creates starting values for red, green and blue.
 */
#include "GunMeasurementPrecision.h"

// Written out because QObject cannot be copied, which rules out a generated assignment. Only the
// five value fields are taken over; the target keeps its own parent and connections. A field added
// to the class must be added here too.
GunMeasurementPrecision& GunMeasurementPrecision::operator=(const GunMeasurementPrecision& other)
{
    if (this != &other) {
        GMPColor = other.GMPColor;
        StrVersion = other.StrVersion;
        Cx = other.Cx;
        Cy = other.Cy;
        Lum = other.Lum;
    }
    return *this;
}

GunMeasurementPrecision* GunMeasurementPrecision::createDefaultGunMeasurement(int colorIndex)
{
    auto* g = new GunMeasurementPrecision;
    switch (colorIndex) {
    case Green:
        g->GMPColor = Green;
        g->StrVersion = QStringLiteral("Green");
        g->Cx = 0.17f;
        g->Cy = 0.74f;
        g->Lum = 1800;
        break;
    case Blue:
        g->GMPColor = Blue;
        g->StrVersion = QStringLiteral("Blue");
        g->Cx = 0.13f;
        g->Cy = 0.08f;
        g->Lum = 300;
        break;
    default:
        g->GMPColor = Red;
        g->StrVersion = QStringLiteral("Red");
        g->Cx = 0.69f;
        g->Cy = 0.30f;
        g->Lum = 900;
        break;
    }
    return g;
}
