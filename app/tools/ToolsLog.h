#pragma once

#include <QLoggingCategory>

// The logging category of the cabinet library and the device support lists: "tessmate.tools".
Q_DECLARE_LOGGING_CATEGORY(lcTools)
