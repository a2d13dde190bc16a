#pragma once

#include <QLoggingCategory>

// Developer traces and warnings of the serialiser. Debug traces (enumeration
// loads, "ProgramProperty" entries) can be silenced with the filter rule
// "tessmate.serializer.debug=false".
Q_DECLARE_LOGGING_CATEGORY(lcSerializer)
