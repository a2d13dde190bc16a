/*
 * Clears the four positions, leaving the luminances, and lists the primaries without white.
 */
#include "GamutTrianglePoint.h"

void GamutTrianglePoint::clearPositions()
{
    m_redPos = m_greenPos = m_bluePos = m_whitePos = ChromaPoint();
}

std::vector<ChromaPoint> GamutTrianglePoint::toArray() const
{
    return {m_redPos, m_greenPos, m_bluePos};
}
