#pragma once

#include <QLoggingCategory>

// The multi-batch correction: its files, controllers and hardware runs.
Q_DECLARE_LOGGING_CATEGORY(lcMultiBatch)
