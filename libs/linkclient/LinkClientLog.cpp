/*
 * Defines the logging category; debug messages stay off unless a logging rule enables them.
 */
#include "LinkClientLog.h"

Q_LOGGING_CATEGORY(lcLinkClient, "tessmate.linkclient", QtInfoMsg)
