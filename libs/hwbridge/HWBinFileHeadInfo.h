#pragma once

#include "hwbridge_export.h"

#include <QString>

// What the header check of an "RCCB" file found: the stored file length,
// the stored check code and the version text.
class HWBRIDGE_EXPORT HWBinFileHeadInfo
{
public:
    int fileLength = 0;
    quint16 checkCode = 0;
    QString version = QStringLiteral("1.0");
};
