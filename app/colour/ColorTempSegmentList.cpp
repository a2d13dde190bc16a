/*
 * Copying and assigning transfer nothing, since the class has no data; a copy starts without a
 * parent.
 */
#include "ColorTempSegmentList.h"

ColorTempSegmentList::ColorTempSegmentList(QObject* parent)
    : QObject(parent)
{
}

ColorTempSegmentList::ColorTempSegmentList(const ColorTempSegmentList&)
    : QObject()
{
}

ColorTempSegmentList& ColorTempSegmentList::operator=(const ColorTempSegmentList&)
{
    return *this;
}

ColorTempSegmentList::~ColorTempSegmentList() = default;
