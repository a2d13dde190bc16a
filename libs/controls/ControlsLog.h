#pragma once

#include <QLoggingCategory>

// The widget kit's one logging category: "tessmate.controls".
Q_DECLARE_LOGGING_CATEGORY(lcControls)
