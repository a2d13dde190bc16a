#pragma once

#include "k-relay_export.h"

namespace krelay {

// The plug-in-wide values the entry functions set: whether the plug-in works
// on connected devices, and the screen size the main program handed over.
// GUI thread only.
class KRELAY_EXPORT KRelayGlobals
{
public:
    static bool isOnline();
    static void setOnline(bool online);
    static double screenWidth();
    static double screenHeight();
    static void setScreenSize(double width, double height);
};

} // namespace krelay
