#pragma once

#include <QLoggingCategory>

// The single-instance layer's one logging category: "tessmate.singleapp".
Q_DECLARE_LOGGING_CATEGORY(lcSingleApp)
