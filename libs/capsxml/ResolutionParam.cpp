/*
 * Copies the resolution record value by value. The limits are taken over as they are, without a
 * check that a minimum lies below its maximum.
 */
#include "ResolutionParam.h"

ResolutionParam::ResolutionParam() = default;

ResolutionParam& ResolutionParam::operator=(const ResolutionParam& other)
{
    if (this == &other)
        return *this;
    Resolution = other.Resolution;
    RefresRate = other.RefresRate;
    hBlankPix = other.hBlankPix;
    vBlankPix = other.vBlankPix;
    minWidthResolution = other.minWidthResolution;
    minHeightResolution = other.minHeightResolution;
    maxWidthResolution = other.maxWidthResolution;
    maxHeightResolution = other.maxHeightResolution;
    return *this;
}
