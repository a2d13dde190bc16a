/*
 * Defines the colour code's logging category, silent below warning level by default.
 */
#include "ColourLog.h"

Q_LOGGING_CATEGORY(lcColour, "tessmate.colour", QtWarningMsg)
