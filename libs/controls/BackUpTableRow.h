#pragma once

#include <QString>

// One hot-backup pair as the backup table shows it.
struct BackUpTableRow
{
    QString mainSender;
    QString mainPort;
    QString backupSender;
    QString backupPort;
    // Cleared by the table whenever it shows the row.
    bool flag = false;
};
