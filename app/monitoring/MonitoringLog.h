#pragma once

#include <QLoggingCategory>

// The monitoring area's logging category.
Q_DECLARE_LOGGING_CATEGORY(lcMonitoring)
