#include "KRelayLog.h"

Q_LOGGING_CATEGORY(lcKRelay, "tessmate.krelay", QtInfoMsg)
