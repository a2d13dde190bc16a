#pragma once

// A proxy in front of another that refuses the nth hand-over (1-based) and
// passes the others on: the refusal paths of the hardware operations.

#include "IPaxServerBaseProxy.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"

class RefusingProxy : public IPaxServerBaseProxy
{
public:
    RefusingProxy(IPaxServerBaseProxy* inner, int refuseAt) : m_inner(inner), m_refuseAt(refuseAt) {}
    bool SendRequestReadData(PackageRequestReadData* package) override
    {
        return ++m_sends != m_refuseAt && m_inner->SendRequestReadData(package);
    }
    bool SendRequestWriteData(PackageRequestWriteData* package) override
    {
        return ++m_sends != m_refuseAt && m_inner->SendRequestWriteData(package);
    }
    int sends() const { return m_sends; }

private:
    IPaxServerBaseProxy* m_inner;
    int m_refuseAt;
    int m_sends = 0;
};
