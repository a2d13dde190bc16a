#pragma once

#include <QLoggingCategory>

// The capability library's one logging category: "tessmate.capsxml".
Q_DECLARE_LOGGING_CATEGORY(lcCapsXml)
