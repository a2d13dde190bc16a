/*
 * Defines the category with info as its lowest level, so the qCDebug lines in DirHelper stay
 * silent until a logging rule enables them.
 */
#include "FoundationLog.h"

Q_LOGGING_CATEGORY(lcFoundation, "tessmate.foundation", QtInfoMsg)
