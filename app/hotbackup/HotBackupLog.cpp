/*
 * Defines the lcHotBackup category, whose debug messages are off by default.
 */
#include "HotBackupLog.h"

Q_LOGGING_CATEGORY(lcHotBackup, "tessmate.hotbackup", QtInfoMsg)
