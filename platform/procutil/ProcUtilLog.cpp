/*
 * Defines the logging category; debug messages stay off unless a logging rule enables them.
 */
#include "ProcUtilLog.h"

Q_LOGGING_CATEGORY(lcProcUtil, "tessmate.procutil", QtInfoMsg)
