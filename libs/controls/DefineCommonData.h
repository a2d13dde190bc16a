#pragma once

#include "tessmatecontrols_export.h"

#include <QString>

// Font texts shared by the kit's style sheets and the host windows.
class TESSMATECONTROLS_EXPORT DefineCommonData
{
public:
    DefineCommonData();

    static QString getNormalFont();
    static QString getBigFont();
    static QString getBiggerFont();
};
