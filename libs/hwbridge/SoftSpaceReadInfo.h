#pragma once

#include <QString>

// One communication port whose sending cards the screen data accessor
// reads: the cards' model id and how many hang on the port (indices 0 to
// deviceCount - 1).
struct SoftSpaceReadInfo
{
    int modelId = 0;
    QString portName;
    int deviceCount = 0;
};
