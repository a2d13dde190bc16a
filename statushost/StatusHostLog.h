#pragma once

#include <QLoggingCategory>

// The monitor server's one logging category: "tessmate.statushost".
Q_DECLARE_LOGGING_CATEGORY(lcStatusHost)
