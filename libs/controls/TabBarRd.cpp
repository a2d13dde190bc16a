#include "TabBarRd.h"

#include <QFontMetrics>
#include <QVector>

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
    // A caption wider than the equal share keeps its own width; the tabs
    // that fit share what it leaves, so no caption is cut while the row has
    // room for all of them.
    QVector<int> need(tabs);
    int total = 0;
    bool wider = false;
    for (int i = 0; i < tabs; ++i) {
        // The caption and 2 pixels on each side: the tabs' rule pads it with
        // one, the other keeps a caption of fractional width from being elided.
        need[i] = fontMetrics().horizontalAdvance(tabText(i)) + 4;
        total += need[i];
        wider = wider || need[i] > share;
    }
    if (!wider || total > width())
        return QSize(index == tabs - 1 && rest > 0 ? share + rest : share, height());
    QVector<bool> own(tabs, false);
    int left = width();
    int sharing = tabs;
    for (bool changed = true; changed && sharing > 0;) {
        changed = false;
        for (int i = 0; i < tabs; ++i) {
            if (!own[i] && need[i] > left / sharing) {
                own[i] = true;
                left -= need[i];
                --sharing;
                changed = true;
            }
        }
    }
    if (own[index])
        return QSize(need[index], height());
    // The last sharing tab takes the rest of the division.
    int last = tabs - 1;
    while (last > 0 && own[last])
        --last;
    const int part = left / sharing;
    return QSize(index == last ? left - part * (sharing - 1) : part, height());
}

void TabBarRd::resizeEvent(QResizeEvent* event)
{
    QTabBar::resizeEvent(event);
    update();
}
