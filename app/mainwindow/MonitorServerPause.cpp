#include "MonitorServerPause.h"

#include "MonitorPauseHolders.h"

MonitorServerPause::~MonitorServerPause()
{
    for (unsigned bit = 1; bit != 0 && m_holders != 0; bit <<= 1) {
        if (m_holders & bit) {
            MonitorPauseHolders::drop(holderName(Holder(bit)));
            m_holders &= ~bit;
        }
    }
}

QString MonitorServerPause::holderName(Holder holder) const
{
    // Two windows of one process (the tests make several) hold apart.
    return QStringLiteral("main:%1/%2").arg(quintptr(this), 0, 16).arg(unsigned(holder));
}

bool MonitorServerPause::hold(Holder holder)
{
    if (holds(holder))
        return true;
    m_holders |= unsigned(holder);
    return MonitorPauseHolders::hold(holderName(holder));
}

bool MonitorServerPause::release(Holder holder)
{
    if (!holds(holder))
        return true;
    m_holders &= ~unsigned(holder);
    return MonitorPauseHolders::release(holderName(holder));
}
