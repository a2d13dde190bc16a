#pragma once

#include <QLoggingCategory>

// The logging category of the program's foundation (configuration, folders, archives): "tessmate.foundation".
Q_DECLARE_LOGGING_CATEGORY(lcFoundation)
