/*
 * Enables info messages and above by default; debug output needs a logging rule.
 */
#include "StatusModelLog.h"

Q_LOGGING_CATEGORY(lcStatusModel, "tessmate.statusmodel", QtInfoMsg)
