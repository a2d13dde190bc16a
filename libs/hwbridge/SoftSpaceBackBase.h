#pragma once

#include "hwbridge_export.h"

#include "HardwareOperResultEventArgs.h"

#include <QList>

class BackInfo;
class SoftSpaceBackBase;

// Reports the end of a backup-table read or write: the operator, the
// result and the requester given with the start. The operator touches none
// of its members after the call; the receiver releases it with deleteLater.
typedef void (*SoftSpaceBackCallback)(SoftSpaceBackBase* oper, HardwareOperResultEventArgs result, void* requester);

// What a hot-backup table operator offers. A start that returns false sent
// nothing and will not call back; one that returns true calls back exactly
// once. A null callback reports nothing.
class HWBRIDGE_EXPORT SoftSpaceBackBase
{
public:
    virtual ~SoftSpaceBackBase();

    // Reads the table together with a layout's extension data.
    virtual bool readBackupDataEx(SoftSpaceBackCallback callback, void* requester) = 0;
    virtual bool writeBackupData(SoftSpaceBackCallback callback, void* requester) = 0;
    // Hand the pairs in or out as plain lists, for layouts that offer it.
    virtual bool setBackupDataList(QList<BackInfo*>* pairs) = 0;
    virtual bool getBackupDataList(QList<BackInfo*>* pairs) = 0;
};
