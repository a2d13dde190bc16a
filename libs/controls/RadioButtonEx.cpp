#include "RadioButtonEx.h"
#include "ElidedCaption.h"

#include <QFontMetrics>

RadioButtonEx::RadioButtonEx(QWidget* parent)
    : QRadioButton(parent)
{
}

void RadioButtonEx::setText(const QString& text)
{
    m_fullText = text;
    const int decoration = m_space + m_indicatorWidth;
    const int room = decoration < width() ? width() - decoration : width();
    const QFontMetrics metrics(font());
    setToolTip(metrics.horizontalAdvance(text) > room ? text : QString());
    QRadioButton::setText(elidedCaption(metrics, text, room));
}

QString RadioButtonEx::text() const
{
    return m_fullText;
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
