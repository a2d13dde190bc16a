#pragma once

#include "hwbridge_export.h"

#include <QMetaType>

class PackageBase;
struct RequestReply;

// The result of one software-space step: whether it succeeded and the three
// codes of the package that ended it. spareFlag is true in the reports of
// the sectioned layout's container and false elsewhere.
struct HWBRIDGE_EXPORT HardwareOperResultEventArgs
{
    bool isSuccess = false;
    int commResult = 1;
    int packageResult = 0;
    int ackCode = 0;
    bool spareFlag = false;

    // The codes of the package; without one, those of withoutPackage().
    static HardwareOperResultEventArgs fromPackage(const PackageBase* package, bool success, bool spareFlag = false);
    // The codes of a request lane's reply as they stand: the package's, or
    // those the lane gives a refusal or a time-out.
    static HardwareOperResultEventArgs fromReply(const RequestReply& reply, bool success, bool spareFlag = false);
    // {true, 1, 0, 0} for a success, {false, 1, 245 (failure), 0} otherwise.
    static HardwareOperResultEventArgs withoutPackage(bool success, bool spareFlag = false);
};

Q_DECLARE_METATYPE(HardwareOperResultEventArgs)
