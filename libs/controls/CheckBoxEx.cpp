/*
 * Forwards construction to IndicatorCaption and keeps the values handed in just as they are; the
 * spacing is held in the inherited m_space.
 */
#include "CheckBoxEx.h"

CheckBoxEx::CheckBoxEx(QWidget* parent)
    : IndicatorCaption(parent)
{
}

void CheckBoxEx::setData(QVariant data) { m_data = data; }
QVariant CheckBoxEx::data() const { return m_data; }
void CheckBoxEx::setLastIsSelectd(bool selected) { m_lastSelected = selected; }
bool CheckBoxEx::isLastSelectd() const { return m_lastSelected; }
void CheckBoxEx::setSpace(int space) { m_space = space; }
int CheckBoxEx::getSpace() const { return m_space; }
