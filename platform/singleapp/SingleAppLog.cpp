#include "SingleAppLog.h"

Q_LOGGING_CATEGORY(lcSingleApp, "tessmate.singleapp", QtInfoMsg)
