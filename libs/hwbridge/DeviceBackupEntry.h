#pragma once

#include <QList>

class BackInfo;

// One sending card's part of the hardware backup table: its index, how many
// pair records it has, where they start in the table, and the pairs (not
// owned).
struct DeviceBackupEntry
{
    int deviceIndex = 0;
    int pairCount = 0;
    int offset = 0;
    QList<BackInfo*> pairs;
};
