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

QVector<int> shareTabLengths(const QVector<int>& need, int room)
{
    const int tabs = need.size();
    int total = 0;
    bool wider = false;
    for (int n : need) {
        total += n;
        wider = wider || n > room / tabs;
    }
    if (!wider || total > room)
        return {};
    QVector<bool> own(tabs, false);
    int left = room;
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
    int last = tabs - 1;
    while (last > 0 && own[last])
        --last;
    const int part = sharing > 0 ? left / sharing : 0;
    QVector<int> lengths(tabs);
    for (int i = 0; i < tabs; ++i)
        lengths[i] = own[i] ? need[i] : i == last ? left - part * (sharing - 1) : part;
    return lengths;
}

QSize TabBarRd::tabSizeHint(int index) const
{
    const int tabs = count();
    if (m_tabBarType != EqualWidth || tabs <= 0)
        return QTabBar::tabSizeHint(index);
    // No caption is cut while the row has room for all of them.
    QVector<int> need(tabs);
    for (int i = 0; i < tabs; ++i) {
        // The caption and 2 pixels on each side: the tabs' rule pads it with
        // one, the other keeps a caption of fractional width from being elided.
        need[i] = fontMetrics().horizontalAdvance(tabText(i)) + 4;
    }
    const QVector<int> lengths = shareTabLengths(need, width());
    if (!lengths.isEmpty())
        return QSize(lengths[index], height());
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
