#pragma once

// A cabinet's place in its port's chain; ordered by the chain index alone,
// so that a second cabinet of one index takes the first one's centre.
struct CabinetKey
{
    signed char port = 0;
    unsigned short connectId = 0;

    bool operator<(const CabinetKey& other) const { return connectId < other.connectId; }
};
