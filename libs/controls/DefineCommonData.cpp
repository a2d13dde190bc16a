#include "DefineCommonData.h"

DefineCommonData::DefineCommonData() = default;

QString DefineCommonData::getNormalFont()
{
    return QStringLiteral("SimSun Arial");
}

QString DefineCommonData::getBigFont()
{
    // The trailing blank is part of the text: callers append it to "font:".
    return QString::fromUtf8("10.5pt \"微软雅黑\" ");
}

QString DefineCommonData::getBiggerFont()
{
    return QString::fromUtf8("12pt  \"微软雅黑\" ");
}
