/*
 * Defines the logging category, with debug output off by default.
 */
#include "HwBridgeLog.h"

Q_LOGGING_CATEGORY(lcHwBridge, "tessmate.hwbridge", QtInfoMsg)
