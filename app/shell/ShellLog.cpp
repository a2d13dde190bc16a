#include "ShellLog.h"

Q_LOGGING_CATEGORY(lcShell, "tessmate.shell", QtInfoMsg)
