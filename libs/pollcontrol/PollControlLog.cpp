/*
 * Defines the pollers' logging category, with debug messages off by default.
 */
#include "PollControlLog.h"

Q_LOGGING_CATEGORY(lcPollControl, "tessmate.pollcontrol", QtInfoMsg)
