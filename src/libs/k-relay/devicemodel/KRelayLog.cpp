/*
 * Defines the shared category; debug messages stay off until a logging rule enables them.
 */
#include "KRelayLog.h"

namespace krelay {

Q_LOGGING_CATEGORY(lcKRelay, "tessmate.krelay", QtInfoMsg)

} // namespace krelay
