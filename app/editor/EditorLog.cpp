/*
 * Defines the editor's logging category, with debug messages off by default.
 */
#include "EditorLog.h"

Q_LOGGING_CATEGORY(lcEditor, "tessmate.editor", QtInfoMsg)
