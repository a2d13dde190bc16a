/*
 * Defines the logging category, with debug messages off by default.
 */
#include "ControlsLog.h"

Q_LOGGING_CATEGORY(lcControls, "tessmate.controls", QtInfoMsg)
