#include "SourceFormatParam.h"

SourceFormatParam::SourceFormatParam(const SourceFormatParam& other)
    : m_splitMode(other.m_splitMode)
    , m_refreshRate(other.m_refreshRate)
    , m_bitDepth(other.m_bitDepth)
    , m_width(other.m_width)
    , m_height(other.m_height)
    , m_splitRegions(other.m_splitRegions)
    , m_edidSizes(other.m_edidSizes)
{
}

SourceFormatParam& SourceFormatParam::operator=(const SourceFormatParam& other)
{
    if (this == &other)
        return *this;
    m_splitMode = other.m_splitMode;
    m_refreshRate = other.m_refreshRate;
    m_bitDepth = other.m_bitDepth;
    m_width = other.m_width;
    m_height = other.m_height;
    m_splitRegions = other.m_splitRegions;
    // A card reports the EDID sizes of the inputs it knows about; the sizes
    // of the others stay as last seen.
    for (auto it = other.m_edidSizes.constBegin(); it != other.m_edidSizes.constEnd(); ++it)
        m_edidSizes.insert(it.key(), it.value());
    return *this;
}
