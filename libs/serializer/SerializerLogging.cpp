/*
 * Defines the serialiser's logging category; debug traces are off by default.
 */
#include "SerializerLogging.h"

Q_LOGGING_CATEGORY(lcSerializer, "tessmate.serializer", QtInfoMsg)
