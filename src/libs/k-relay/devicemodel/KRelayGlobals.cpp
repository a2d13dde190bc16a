/*
 * Keeps the plug-in-wide online flag and screen size in file-local variables without a lock. Until
 * the setters run, the plug-in reads as offline with a 0 x 0 screen.
 */
#include "KRelayGlobals.h"

namespace krelay {

namespace {
bool g_bIsOnline = false;
double g_dScreenWidth = 0.0;
double g_dScreenHeight = 0.0;
} // namespace

bool KRelayGlobals::isOnline() { return g_bIsOnline; }
void KRelayGlobals::setOnline(bool online) { g_bIsOnline = online; }
double KRelayGlobals::screenWidth() { return g_dScreenWidth; }
double KRelayGlobals::screenHeight() { return g_dScreenHeight; }

void KRelayGlobals::setScreenSize(double width, double height)
{
    g_dScreenWidth = width;
    g_dScreenHeight = height;
}

} // namespace krelay
