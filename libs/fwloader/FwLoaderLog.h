#pragma once

#include "fwloader_export.h"

#include <QLoggingCategory>

// The firmware loader's one logging category: "tessmate.fwloader".
FWLOADER_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcFwLoader)
