/*
 * Defines the log category; debug messages stay off until a filter rule enables them.
 */
#include "CapsXmlLog.h"

Q_LOGGING_CATEGORY(lcCapsXml, "tessmate.capsxml", QtInfoMsg)
