/*
 * Defines the log category once, with debug messages off by default.
 */
#include "MultiBatchLog.h"

Q_LOGGING_CATEGORY(lcMultiBatch, "tessmate.multibatch", QtInfoMsg)
