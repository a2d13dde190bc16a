/*
 * Tracks holders in two bit masks, one for who holds the pause and one for those whose stop could
 * not be written. hold() and release() change the masks around calls to MonitorPauseHolders, under
 * a name made of this object's address and the holder's bit.
 */
#include "MonitorServerPause.h"

#include "MonitorPauseHolders.h"

MonitorServerPause::~MonitorServerPause()
{
    // Shifting past the top bit gives 0 and ends the loop; with holders 1 and 4 set it ends after
    // bit 4.
    for (unsigned bit = 1; bit != 0 && m_holders != 0; bit <<= 1) {
        if (m_holders & bit) {
            MonitorPauseHolders::drop(holderName(Holder(bit)));
            m_holders &= ~bit;
            m_unpaused &= ~bit;
        }
    }
}

QString MonitorServerPause::holderName(Holder holder) const
{
    // Two windows of one process (the tests make several) hold apart.
    return QStringLiteral("main:%1/%2").arg(quintptr(this), 0, 16).arg(unsigned(holder));
}

QString MonitorServerPause::notPausedText()
{
    return tr("监控服务未能暂停（其命令文件无法写入），其轮询可能干扰本次硬件操作。");
}

QString MonitorServerPause::notResumedText()
{
    return tr("监控服务未能恢复（其命令文件无法写入），监控可能一直暂停。");
}

void MonitorServerPause::warn(const QString& text) const
{
    if (m_warn)
        m_warn(text);
}

bool MonitorServerPause::hold(Holder holder)
{
    if (holds(holder))
        return true;
    m_holders |= unsigned(holder);
    if (MonitorPauseHolders::hold(holderName(holder)))
        return true;
    m_unpaused |= unsigned(holder);
    warn(notPausedText());
    return false;
}

bool MonitorServerPause::release(Holder holder)
{
    if (!holds(holder))
        return true;
    m_holders &= ~unsigned(holder);
    const bool ranUnpaused = (m_unpaused & unsigned(holder)) != 0;
    m_unpaused &= ~unsigned(holder);
    const bool resumed = MonitorPauseHolders::release(holderName(holder));
    // One release gives at most one warning, and a failed resume takes precedence.
    if (!resumed)
        warn(notResumedText());
    else if (ranUnpaused)
        warn(notPausedText());
    return resumed;
}
