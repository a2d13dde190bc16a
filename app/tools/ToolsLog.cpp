/*
 * Defines the shared log category; debug messages are off by default.
 */
#include "ToolsLog.h"

Q_LOGGING_CATEGORY(lcTools, "tessmate.tools", QtInfoMsg)
