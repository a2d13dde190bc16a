#pragma once

#include "k-relay_export.h"

// One scale for every wait of the plug-in (time-outs, read-back delays,
// retries, the splice wait): tests run the same roads faster. 1 is real time.
class KRELAY_EXPORT KRelayTimeScale
{
public:
    static double factor();
    static void setFactor(double factor);
    // ms scaled, at least 1 for a positive ms.
    static int scaled(int ms);
};
