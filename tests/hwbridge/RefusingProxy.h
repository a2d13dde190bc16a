#pragma once

// A proxy in front of another that refuses the nth hand-over (1-based) and
// passes the others on: the refusal paths of the hardware operations.

#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "fixtures/ForwardingProxy.h"

class RefusingProxy : public ForwardingProxy
{
public:
    RefusingProxy(IPaxServerBaseProxy* inner, int refuseAt) : ForwardingProxy(inner), m_refuseAt(refuseAt) {}
    bool SendRequestReadData(PackageRequestReadData* package) override
    {
        return ++m_sends != m_refuseAt && ForwardingProxy::SendRequestReadData(package);
    }
    bool SendRequestWriteData(PackageRequestWriteData* package) override
    {
        return ++m_sends != m_refuseAt && ForwardingProxy::SendRequestWriteData(package);
    }
    int sends() const { return m_sends; }

private:
    int m_refuseAt;
    int m_sends = 0;
};
