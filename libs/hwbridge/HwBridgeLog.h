#pragma once

#include <QLoggingCategory>

// The hardware bridge's one logging category: "tessmate.hwbridge".
Q_DECLARE_LOGGING_CATEGORY(lcHwBridge)
