#include "SeamAdjustDataInLine.h"

SeamAdjustDataInLine::SeamAdjustDataInLine(QObject* parent)
    : QObject(parent)
{
}

SeamAdjustDataInLine::SeamAdjustDataInLine(SeamType type, int startIndex, int endIndex, float value)
    : Type(type)
    , StartIndex(startIndex)
    , EndIndex(endIndex)
    , AdjustValue(value)
{
}

// Queued connections and signal spies name the type as the signals spell it.
static void registerSeamType()
{
    qRegisterMetaType<SeamAdjustDataInLine::SeamType>("SeamAdjustDataInLine::SeamType");
}
Q_CONSTRUCTOR_FUNCTION(registerSeamType)
