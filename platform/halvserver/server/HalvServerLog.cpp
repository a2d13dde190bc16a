/*
 * Defines the server's logging category, with debug messages off by default.
 */
#include "HalvServerLog.h"

Q_LOGGING_CATEGORY(lcHalvServer, "tessmate.halvserver", QtInfoMsg)
