#pragma once

#include <QLoggingCategory>

// The crash hook's one logging category: "tessmate.crashhook".
Q_DECLARE_LOGGING_CATEGORY(lcCrashHook)
