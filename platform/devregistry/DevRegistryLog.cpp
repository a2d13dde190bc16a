/*
 * Defines the category with info as its lowest enabled level by default.
 */
#include "DevRegistryLog.h"

Q_LOGGING_CATEGORY(lcDevRegistry, "tessmate.devregistry", QtInfoMsg)
