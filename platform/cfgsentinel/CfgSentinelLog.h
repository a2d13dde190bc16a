#pragma once

#include <QLoggingCategory>

// The shared command files' one logging category: "tessmate.cfgsentinel".
Q_DECLARE_LOGGING_CATEGORY(lcCfgSentinel)
