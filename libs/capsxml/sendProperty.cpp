/*
 * Keeps three port counts and the flags derived from them. A setter stores the count and emits its
 * signal; the constructor has connected that signal to a slot on the same object, which sets the
 * flag from the stored count. Assignment skips this path and copies counts and flags together.
 */
#include "sendProperty.h"

sendProperty::sendProperty()
{
    // Direct connections on the record's own thread: a count written while a
    // file is loaded has its flag right before the next element is applied.
    connect(this, &sendProperty::NetCountChanged, this, &sendProperty::slotNetCount);
    connect(this, &sendProperty::CoaxialCountChanged, this, &sendProperty::slotCoaxialCount);
    connect(this, &sendProperty::FibreCountChanged, this, &sendProperty::slotFibreCount);
}

sendProperty& sendProperty::operator=(const sendProperty& other)
{
    if (this == &other)
        return *this;
    SupportScreen = other.SupportScreen;
    // Written to the members directly, so no signal goes out; the flags copied further down keep
    // step with these counts.
    m_coaxialCount = other.m_coaxialCount;
    m_fibreCount = other.m_fibreCount;
    m_netPortCount = other.m_netPortCount;
    Rotate = other.Rotate;
    Width = other.Width;
    Height = other.Height;
    SendScreenAndSave = other.SendScreenAndSave;
    VideoSourceSync = other.VideoSourceSync;
    IsSupportDeviceSplice = other.IsSupportDeviceSplice;
    IsSupportTakeMode = other.IsSupportTakeMode;
    IsSupportInputSync = other.IsSupportInputSync;
    IsSupportLog = other.IsSupportLog;
    IsSupportOSD = other.IsSupportOSD;
    IsSupportTakeEffect = other.IsSupportTakeEffect;
    IsCutInputEffect = other.IsCutInputEffect;
    EnableFibre = other.EnableFibre;
    RealTime = other.RealTime;
    SupportTakeEffectType = other.SupportTakeEffectType;
    SupportInputEffectType = other.SupportInputEffectType;
    EnableNet = other.EnableNet;
    EnableCoaxial = other.EnableCoaxial;
    return *this;
}

int sendProperty::getNetCount() const
{
    return m_netPortCount;
}

int sendProperty::getCoaxialCount() const
{
    return m_coaxialCount;
}

int sendProperty::getFibreCount() const
{
    return m_fibreCount;
}

// Emits on every call, even for an unchanged count, so the flag is worked out afresh each time.
void sendProperty::setNetCount(int count)
{
    // Stored before the signal, because the slot reads the member and gets no argument.
    m_netPortCount = count;
    emit NetCountChanged();
}

void sendProperty::setCoaxialCount(int count)
{
    m_coaxialCount = count;
    emit CoaxialCountChanged();
}

void sendProperty::setFibreCount(int count)
{
    m_fibreCount = count;
    emit FibreCountChanged();
}

// Only -1 switches the flag off: a count of 4 gives true, and so does 0.
void sendProperty::slotNetCount()
{
    EnableNet = m_netPortCount != -1;
}

void sendProperty::slotCoaxialCount()
{
    EnableCoaxial = m_coaxialCount != -1;
}

void sendProperty::slotFibreCount()
{
    EnableFibre = m_fibreCount != -1;
}
