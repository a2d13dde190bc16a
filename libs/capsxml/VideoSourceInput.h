#pragma once

#include "capsxml_export.h"

#include <QString>

// One video source of a controller model, keyed by its input source code in
// DeviceCapability::m_videoSourceInputs.
class CAPSXML_EXPORT VideoSourceInput
{
public:
    QString name;
    int number = 0;
    int type = 0;
    int widthStep = 0;
};
