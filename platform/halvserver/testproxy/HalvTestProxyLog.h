#pragma once

#include <QLoggingCategory>

// The in-process test proxy's one logging category: "tessmate.halvtestproxy".
Q_DECLARE_LOGGING_CATEGORY(lcHalvTestProxy)
