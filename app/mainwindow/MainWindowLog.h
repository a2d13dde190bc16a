#pragma once

#include <QLoggingCategory>

// The main window's and its jobs' logging category: "tessmate.mainwindow".
Q_DECLARE_LOGGING_CATEGORY(lcMainWindow)
