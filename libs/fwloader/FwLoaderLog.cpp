/*
 * Defines the logging category; debug messages are off by default.
 */
#include "FwLoaderLog.h"

Q_LOGGING_CATEGORY(lcFwLoader, "tessmate.fwloader", QtInfoMsg)
