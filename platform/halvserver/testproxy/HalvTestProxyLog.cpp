#include "HalvTestProxyLog.h"

Q_LOGGING_CATEGORY(lcHalvTestProxy, "tessmate.halvtestproxy", QtInfoMsg)
