/*
 * Works out how much width the caption may take next to the indicator.
 */
#include "RadioButtonEx.h"

RadioButtonEx::RadioButtonEx(QWidget* parent)
    : IndicatorCaption(parent)
{
}

void RadioButtonEx::setSpace(int space)
{
    m_space = space;
}

int RadioButtonEx::space() const
{
    return m_space;
}

void RadioButtonEx::setIndicatorWidth(int width)
{
    m_indicatorWidth = width;
}

int RadioButtonEx::indicatorWidth() const
{
    return m_indicatorWidth;
}

// With space 4 and indicator 16, a width of 100 leaves 80, while a width of 20 is returned whole.
int RadioButtonEx::captionRoom() const
{
    const int decoration = m_space + m_indicatorWidth;
    return decoration < width() ? width() - decoration : width();
}
