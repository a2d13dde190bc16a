/*
 * Defines the main window's logging category, with debug messages off by default.
 */
#include "MainWindowLog.h"

Q_LOGGING_CATEGORY(lcMainWindow, "tessmate.mainwindow", QtInfoMsg)
