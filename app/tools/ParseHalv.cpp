/*
 * Starts both sides at -1, which tells a size never set from any real one.
 */
#include "ParseHalv.h"

ParseHalv::ParseHalv(QObject* parent)
    : QObject(parent)
    , m_width(-1)
    , m_height(-1)
{
}

ParseHalv::~ParseHalv() = default;

void ParseHalv::setWidth(int value)
{
    if (m_width != value)
        m_width = value;
}

void ParseHalv::setHeight(int value)
{
    if (m_height != value)
        m_height = value;
}
