/*
 * Defines the category; debug messages are off by default.
 */
#include "HalvRigLog.h"

Q_LOGGING_CATEGORY(lcHalvRig, "tessmate.halvrig", QtInfoMsg)
