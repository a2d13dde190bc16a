#ifndef CURRENTGAINSTEP_H
#define CURRENTGAINSTEP_H

#include <QtGlobal>

// One row of a chip's current-gain step table.
struct CurrentGainStep
{
    // Drive current of the step as a factor of the chip's nominal current
    // (1.0 is 100 %), except for chips whose table uses a scale of its own.
    float current = 0.0f;
    // The gain byte a caller writes back for this step.
    quint16 gain = 0;
};

#endif // CURRENTGAINSTEP_H
