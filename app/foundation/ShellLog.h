#pragma once

#include <QLoggingCategory>

// The main program's logging category.
Q_DECLARE_LOGGING_CATEGORY(lcShell)
