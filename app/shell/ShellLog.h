#pragma once

#include <QLoggingCategory>

// The start window's and the program's own logging category: "tessmate.shell".
Q_DECLARE_LOGGING_CATEGORY(lcShell)
