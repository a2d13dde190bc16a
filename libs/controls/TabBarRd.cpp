#include "TabBarRd.h"

TabBarRd::TabBarRd(QWidget* parent)
    : QTabBar(parent)
{
}

void TabBarRd::setTabBarType(TabBarType type)
{
    m_tabBarType = type;
}

TabBarRd::TabBarType TabBarRd::getTabBarType() const
{
    return m_tabBarType;
}

void TabBarRd::setTabMinWidth(int width)
{
    m_minWidth = width;
    setMinimumWidth(width);
}

int TabBarRd::getTabMinWidth() const
{
    return m_minWidth;
}

void TabBarRd::setTabMaxWidth(int width)
{
    m_maxWidth = width;
    setMaximumWidth(width);
}

int TabBarRd::getTabMaxWidth() const
{
    return m_maxWidth;
}

QSize TabBarRd::tabSizeHint(int index) const
{
    const int tabs = count();
    if (m_tabBarType != EqualWidth || tabs <= 0)
        return QTabBar::tabSizeHint(index);
    const int share = width() / tabs;
    // The last tab takes what the integer division left over, so the row is filled exactly.
    const int rest = width() % tabs;
    return QSize(index == tabs - 1 && rest > 0 ? share + rest : share, height());
}

void TabBarRd::resizeEvent(QResizeEvent* event)
{
    QTabBar::resizeEvent(event);
    update();
}
