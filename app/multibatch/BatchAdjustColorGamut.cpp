/*
 * Copies and converts nine gamut doubles through one fixed array order, so the copy constructor,
 * assignment and both conversions agree on which index belongs to which field.
 */
#include "BatchAdjustColorGamut.h"

// QObject itself cannot be copied, so the new object gets a fresh base without the source's
// parent, name or connections.
BatchAdjustColorGamut::BatchAdjustColorGamut(const BatchAdjustColorGamut& other)
    : QObject()
{
    setValues(other.toValues());
}

BatchAdjustColorGamut& BatchAdjustColorGamut::operator=(const BatchAdjustColorGamut& other)
{
    if (this != &other)
        setValues(other.toValues());
    return *this;
}

GamutValues BatchAdjustColorGamut::toValues() const
{
    GamutValues g;
    const double values[9] = {RedLum, RedCx, RedCy, GreenLum, GreenCx, GreenCy, BlueLum, BlueCx, BlueCy};
    for (int i = 0; i < 9; ++i)
        g[i] = values[i];
    return g;
}

void BatchAdjustColorGamut::setValues(const GamutValues& g)
{
    double* fields[9] = {&RedLum, &RedCx, &RedCy, &GreenLum, &GreenCx, &GreenCy, &BlueLum, &BlueCx, &BlueCy};
    for (int i = 0; i < 9; ++i)
        *fields[i] = g[i];
}
