#ifndef SERVERROAD_H
#define SERVERROAD_H

#include "linkclient_export.h"

#include <functional>

// The one road by which a program brings its dead communication server back.
// The main program lays its own (the road of its start, which also brings
// its windows' connection state back); a plug-in hosted in it reconnects
// through that road instead of starting a server beside it. Without a road
// laid (a program of its own) the caller starts its server itself.
class LINKCLIENT_EXPORT ServerRoad
{
public:
    ServerRoad() = delete;

    // Returns whether the server runs and this program is registered with it.
    using Starter = std::function<bool()>;
    // An empty starter takes the road away again.
    static void setStarter(Starter starter);
    static bool laid();
    // Runs the road; false when none is laid.
    static bool start();
};

#endif // SERVERROAD_H
