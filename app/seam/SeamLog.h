#pragma once

#include <QLoggingCategory>

// Seam adjustment: its model, hardware queue and files.
Q_DECLARE_LOGGING_CATEGORY(lcSeam)
