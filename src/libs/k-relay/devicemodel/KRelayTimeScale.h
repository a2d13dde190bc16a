#pragma once

#include "k-relay_export.h"

namespace krelay {

// One scale for every wait of the plug-in (time-outs, read-back delays,
// retries, the splice wait): tests run the same roads faster. 1 is real time.
class KRELAY_EXPORT KRelayTimeScale
{
public:
    static double factor();
    static void setFactor(double factor);
    // ms scaled, at least 1 for a positive ms.
    static int scaled(int ms);
    // The waits that model the device (a splice or picture settling, a reset,
    // a backup being prepared), as opposed to time-outs and polls' limits.
    // Benchmarks switch them off to compare an operation with the bare round
    // trips of its requests; time-outs keep their scale.
    static void setModelledWaits(bool on);
    static bool modelledWaits();
    // scaled(ms), or 0 while the modelled waits are off.
    static int modelled(int ms);
};

} // namespace krelay
