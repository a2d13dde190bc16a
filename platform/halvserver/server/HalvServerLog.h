#pragma once

#include <QLoggingCategory>

// The communication server program's one logging category: "tessmate.halvserver".
Q_DECLARE_LOGGING_CATEGORY(lcHalvServer)
