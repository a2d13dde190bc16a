#pragma once

#include <QLoggingCategory>

// The layout editor's logging category.
Q_DECLARE_LOGGING_CATEGORY(lcEditor)
