#pragma once

#include <QLoggingCategory>

// The process layer's one logging category: "tessmate.procutil".
Q_DECLARE_LOGGING_CATEGORY(lcProcUtil)
