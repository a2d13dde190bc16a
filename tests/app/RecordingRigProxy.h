#pragma once

#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "RigTestProxy.h"
#include "SpecialPackageRequest.h"

#include <QString>
#include <QStringList>

// The in-process rig's proxy that writes down every hand-over ("write TAG",
// "read TAG") and special packet call ("open ID/TIMEOUT", "close ...") in
// order, and refuses the request whose tag it is told.
class RecordingRigProxy : public RigTestProxy
{
public:
    QStringList events;
    QString refuseTag;

    bool SendRequestWriteData(PackageRequestWriteData* package) override
    {
        const QString tag = package ? package->getTag() : QStringLiteral("(none)");
        events << QStringLiteral("write ") + tag;
        if (tag == refuseTag)
            return false;
        return RigTestProxy::SendRequestWriteData(package);
    }
    bool SendRequestReadData(PackageRequestReadData* package) override
    {
        const QString tag = package ? package->getTag() : QStringLiteral("(none)");
        events << QStringLiteral("read ") + tag;
        if (tag == refuseTag)
            return false;
        return RigTestProxy::SendRequestReadData(package);
    }
    bool SendStartRequestSpecialPacke(SpecialPackageRequest* request, int* result) override
    {
        events << QStringLiteral("open %1/%2").arg(request->id()).arg(request->timeOut());
        return RigTestProxy::SendStartRequestSpecialPacke(request, result);
    }
    bool SendEndRequestSpecialPacke(SpecialPackageRequest* request, int* result) override
    {
        events << QStringLiteral("close %1/%2").arg(request->id()).arg(request->timeOut());
        return RigTestProxy::SendEndRequestSpecialPacke(request, result);
    }
};
