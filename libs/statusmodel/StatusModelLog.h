#pragma once

#include <QLoggingCategory>

// The monitoring model's one logging category: "tessmate.statusmodel".
Q_DECLARE_LOGGING_CATEGORY(lcStatusModel)
