/*
 * Keeps one segment list alive at all times: the constructor makes it and the setter refuses null,
 * so m_segments can be used unchecked. Copies get a fresh list.
 */
#include "ColorTempTable.h"

#include "ColorTempSegmentList.h"

ColorTempTable::ColorTempTable(QObject* parent)
    : QObject(parent)
    , m_segments(new ColorTempSegmentList)
{
}

ColorTempTable::ColorTempTable(const ColorTempTable&)
    : ColorTempTable()
{
}

ColorTempTable& ColorTempTable::operator=(const ColorTempTable&)
{
    return *this;
}

ColorTempTable::~ColorTempTable()
{
    delete m_segments;
}

void ColorTempTable::setColorTempSegmentList(ColorTempSegmentList* segments)
{
    if (!segments || segments == m_segments)
        return;
    // Inherits the old list's parent, read before that list is deleted.
    segments->setParent(m_segments->parent());
    delete m_segments;
    m_segments = segments;
}

void ColorTempTable::attachTo(QObject* parent)
{
    setParent(parent);
    m_segments->setParent(this);
}
