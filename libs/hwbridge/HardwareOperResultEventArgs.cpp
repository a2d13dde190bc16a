/*
 * Turns the end of a hardware step into one plain record of integer codes. The success flag is the
 * caller's own verdict and is stored as given, so it may be false beside codes that report a good
 * exchange.
 */
#include "HardwareOperResultEventArgs.h"

#include "PackageBase.h"
#include "RequestLane.h"

HardwareOperResultEventArgs HardwareOperResultEventArgs::fromPackage(const PackageBase* package, bool success,
                                                                     bool spareFlag)
{
    // A caller may hand over a reply's package pointer unchecked; null gets codes chosen by
    // success alone.
    if (!package)
        return withoutPackage(success, spareFlag);
    HardwareOperResultEventArgs result;
    result.isSuccess = success;
    result.commResult = int(package->getCommResult());
    result.packageResult = int(package->getPackageResults());
    result.ackCode = int(package->getAckCode());
    result.spareFlag = spareFlag;
    return result;
}

HardwareOperResultEventArgs HardwareOperResultEventArgs::fromReply(const RequestReply& reply, bool success,
                                                                   bool spareFlag)
{
    HardwareOperResultEventArgs result;
    result.isSuccess = success;
    result.commResult = int(reply.comm);
    result.packageResult = int(reply.pack);
    result.ackCode = int(reply.ack);
    result.spareFlag = spareFlag;
    return result;
}

HardwareOperResultEventArgs HardwareOperResultEventArgs::withoutPackage(bool success, bool spareFlag)
{
    HardwareOperResultEventArgs result;
    result.isSuccess = success;
    // This code says ok even for a failure, so here only isSuccess and packageResult tell the two
    // apart.
    result.commResult = int(CommResults::ok);
    result.packageResult = success ? int(PackageResults::ok) : int(PackageResults::failure);
    result.ackCode = 0;
    result.spareFlag = spareFlag;
    return result;
}
