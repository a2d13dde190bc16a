#pragma once

#include <QLoggingCategory>

// The window-message layer's one logging category: "tessmate.winmsg".
Q_DECLARE_LOGGING_CATEGORY(lcWinMsg)
