#include "CrashHookLog.h"

Q_LOGGING_CATEGORY(lcCrashHook, "tessmate.crashhook", QtInfoMsg)
