#pragma once

#include <QLoggingCategory>

// The device registry's one logging category: "tessmate.devregistry".
Q_DECLARE_LOGGING_CATEGORY(lcDevRegistry)
