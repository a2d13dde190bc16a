#pragma once

#include <QString>

// One row of the hot-backup table: 1-based decimal texts of the master
// card and port and of the backup card and port.
class BackUpParam
{
public:
    QString MsenderIndex;
    QString MportIndex;
    QString SsenderIndex;
    QString SportIndex;
    bool isSelected = false;
};
