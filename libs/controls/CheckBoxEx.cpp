#include "CheckBoxEx.h"
#include "ElidedCaption.h"

#include <QFontMetrics>

CheckBoxEx::CheckBoxEx(QWidget* parent)
    : QCheckBox(parent)
{
}

void CheckBoxEx::setText(const QString& text)
{
    m_fullText = text;
    // Measured against the width of the moment; a later resize keeps this elision.
    const int room = width() - m_indicatorWidth - m_space;
    const QFontMetrics metrics(font());
    const int advance = metrics.horizontalAdvance(text);
    setToolTip(advance > room ? text : QString());
    QCheckBox::setText(elidedCaption(metrics, text, room, advance));
}

QString CheckBoxEx::text() const
{
    return m_fullText;
}

void CheckBoxEx::setData(QVariant data) { m_data = data; }
QVariant CheckBoxEx::data() const { return m_data; }
void CheckBoxEx::setLastIsSelectd(bool selected) { m_lastSelected = selected; }
bool CheckBoxEx::isLastSelectd() const { return m_lastSelected; }
void CheckBoxEx::setSpace(int space) { m_space = space; }
int CheckBoxEx::getSpace() const { return m_space; }
