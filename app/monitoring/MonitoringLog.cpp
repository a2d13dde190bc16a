/*
 * Defines the monitoring area's category, with debug messages off unless logging rules enable
 * them.
 */
#include "MonitoringLog.h"

Q_LOGGING_CATEGORY(lcMonitoring, "tessmate.monitoring", QtInfoMsg)
