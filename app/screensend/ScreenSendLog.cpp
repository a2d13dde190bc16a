/*
 * Defines the screen-sending log category; debug messages are off by default.
 */
#include "ScreenSendLog.h"

Q_LOGGING_CATEGORY(lcScreenSend, "tessmate.screensend", QtInfoMsg)
