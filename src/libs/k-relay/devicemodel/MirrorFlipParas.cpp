#include "MirrorFlipParas.h"

namespace krelay {

MirrorFlipParas::MirrorFlipParas() = default;

MirrorFlipParas::MirrorFlipParas(DeviceSendCardParas* owner) : ParasRecordBase(owner)
{
}

MirrorFlipParas::~MirrorFlipParas() = default;

MirrorFlipParas& MirrorFlipParas::operator=(const MirrorFlipParas& other)
{
    if (this == &other)
        return *this;
    m_ucMirroVal1_3 = other.m_ucMirroVal1_3;
    m_ucMirroVal4_6 = other.m_ucMirroVal4_6;
    m_bIsNeedToSend = other.m_bIsNeedToSend;
    return *this;
}

unsigned char MirrorFlipParas::getMirroVal1_3() const
{
    QReadLocker locker(m_pLock);
    return m_ucMirroVal1_3;
}

void MirrorFlipParas::setMirroVal1_3(unsigned char value)
{
    QWriteLocker locker(m_pLock);
    m_ucMirroVal1_3 = value;
}

unsigned char MirrorFlipParas::getMirroVal4_6() const
{
    QReadLocker locker(m_pLock);
    return m_ucMirroVal4_6;
}

void MirrorFlipParas::setMirroVal4_6(unsigned char value)
{
    QWriteLocker locker(m_pLock);
    m_ucMirroVal4_6 = value;
}

} // namespace krelay
