/*
 * Gives the receiving-card record field-by-field assignment and comparison, which QObject itself
 * does not offer, and routes its new and delete to the area record pool.
 */
#include "ScanBoardRegionInfo.h"

// Parent and object name stay with the target. A field added to the class has to be added here and
// in operator== by hand.
ScanBoardRegionInfo& ScanBoardRegionInfo::operator=(const ScanBoardRegionInfo& o)
{
    if (this != &o) {
        m_xInPort = o.m_xInPort;
        m_yInPort = o.m_yInPort;
        m_connectIndex = o.m_connectIndex;
        m_height = o.m_height;
        m_width = o.m_width;
        m_x = o.m_x;
        m_y = o.m_y;
        m_portIndex = o.m_portIndex;
        m_senderIndex = o.m_senderIndex;
        m_portName = o.m_portName;
        m_screenName = o.m_screenName;
    }
    return *this;
}

bool ScanBoardRegionInfo::operator==(const ScanBoardRegionInfo& o) const
{
    return m_xInPort == o.m_xInPort && m_yInPort == o.m_yInPort && m_connectIndex == o.m_connectIndex
           && m_height == o.m_height && m_width == o.m_width && m_x == o.m_x && m_y == o.m_y
           && m_portIndex == o.m_portIndex && m_senderIndex == o.m_senderIndex && m_portName == o.m_portName
           && m_screenName == o.m_screenName;
}

void* ScanBoardRegionInfo::operator new(std::size_t size)
{
    return AreaRecordPool::allocate(size);
}

void ScanBoardRegionInfo::operator delete(void* block, std::size_t size) noexcept
{
    AreaRecordPool::release(block, size);
}
