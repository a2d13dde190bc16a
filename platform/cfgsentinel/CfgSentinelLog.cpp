#include "CfgSentinelLog.h"

Q_LOGGING_CATEGORY(lcCfgSentinel, "tessmate.cfgsentinel", QtInfoMsg)
