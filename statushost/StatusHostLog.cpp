/*
 * Defines the category lcStatusHost, which by default drops messages below info level.
 */
#include "StatusHostLog.h"

Q_LOGGING_CATEGORY(lcStatusHost, "tessmate.statushost", QtInfoMsg)
