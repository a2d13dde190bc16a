/*
 * Lays out one row of left widgets, the tab bar, a centre widget, a stretch and right widgets, and
 * puts the tab bar's interface on the frame itself. Calls go down to the inner TabBarRd, while its
 * currentChanged and tabCloseRequested signals come back up through two slots that re-emit them.
 * New tabs pass through afterInsert(), which also moves the selection. The tab type, the width
 * limits and the scroll button flag are kept here as well as handed to the bar; the rest is read
 * from the bar when asked.
 */
#include "KvTabBar.h"

#include <QHBoxLayout>
#include <QSpacerItem>

KvTabBar::KvTabBar(QWidget* parent)
    : QFrame(parent)
{
    initUi();
}

void KvTabBar::initUi()
{
    m_tabBar = new TabBarRd(this);
    m_tabBar->setDrawBase(false);
    // A fixed horizontal policy holds the bar at its size hint, so spare width goes to the spacer
    // and the centre widget stays right behind the last tab.
    m_tabBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    m_leftLayout = new QHBoxLayout();
    m_rightLayout = new QHBoxLayout();
    m_centerLayout = new QHBoxLayout();
    auto* mainLayout = new QHBoxLayout();
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    m_spacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    // The order of these calls is the order on screen, left to right; the spacer must come before
    // the right group to push it to the edge.
    mainLayout->addLayout(m_leftLayout);
    mainLayout->addWidget(m_tabBar);
    mainLayout->addLayout(m_centerLayout);
    mainLayout->addItem(m_spacer);
    mainLayout->addLayout(m_rightLayout);
    // Installing the row also covers the nested group layouts, so widgets added to a group later
    // become children of this frame.
    setLayout(mainLayout);

    connect(m_tabBar, &QTabBar::currentChanged, this, &KvTabBar::slot_currIndexChanged);
    connect(m_tabBar, &QTabBar::tabCloseRequested, this, &KvTabBar::slot_tabClosed);
}

TabBarRd* KvTabBar::getTabBar() const
{
    return m_tabBar;
}

void KvTabBar::setTabBarType(TabBarRd::TabBarType type)
{
    // Equal widths need the whole row: the bar becomes the expanding item and the spacer gives up
    // its stretch, or the two would share the spare width.
    if (type == TabBarRd::EqualWidth) {
        m_tabBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        m_spacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Preferred);
        // The layout caches its items' sizes and does not notice changeSize(), so it has to be
        // told to measure again.
        if (layout())
            layout()->invalidate();
    }
    m_tabBarType = type;
    m_tabBar->setTabBarType(type);
}

// Answers from the copy kept by the setter, as the width and scroll button getters do; a change
// made directly through getTabBar() does not show here.
TabBarRd::TabBarType KvTabBar::getTabBarType() const
{
    return m_tabBarType;
}

void KvTabBar::setTabMinWidth(int width)
{
    m_minWidth = width;
    m_tabBar->setTabMinWidth(width);
}

int KvTabBar::getTabMinWidth() const
{
    return m_minWidth;
}

void KvTabBar::setTabMaxWidth(int width)
{
    // A negative width leaves both the copy and the bar as they were; zero is passed on.
    if (width < 0)
        return;
    m_maxWidth = width;
    m_tabBar->setTabMaxWidth(width);
}

int KvTabBar::getTabMaxWidth() const
{
    return m_maxWidth;
}

void KvTabBar::setWidgetFixedSize(int w, int h)
{
    setFixedSize(w, h);
}

void KvTabBar::setLeftHLayoutSpace(int space)
{
    m_leftLayout->setSpacing(space);
}

void KvTabBar::setRightHLayoutSpace(int space)
{
    m_rightLayout->setSpacing(space);
}

void KvTabBar::setCenterHLayoutSpace(int space)
{
    m_centerLayout->setSpacing(space);
}

// The alignment keeps the widget at its own size on the bottom edge of the row, level with the
// foot of the tabs, instead of stretching it to the row's height.
void KvTabBar::addLeftWidget(QWidget* widget)
{
    m_leftWidgets.append(widget);
    m_leftLayout->addWidget(widget, 0, Qt::AlignBottom | Qt::AlignRight);
}

void KvTabBar::addRightWidget(QWidget* widget)
{
    m_rightWidgets.append(widget);
    m_rightLayout->addWidget(widget, 0, Qt::AlignBottom | Qt::AlignRight);
}

// A second widget is dropped without notice and gets no parent here, so it still belongs to the
// caller.
void KvTabBar::addCenterWidget(QWidget* widget)
{
    // One widget follows the last tab; the row has room for no more.
    if (!m_centerWidgets.isEmpty())
        return;
    m_centerWidgets.append(widget);
    m_centerLayout->addWidget(widget, 0, Qt::AlignBottom | Qt::AlignRight);
}

// Takes the index the bar gave the new tab and hands it back after moving the selection. Moving it
// emits currentChanged before the caller has the index, so whatever a listener needs for the new
// tab must be in place before the insert. With two tabs present, addTab() makes tab 2 current and
// returns 2.
int KvTabBar::afterInsert(int index)
{
    // The newest tab is always opened at the end of the row the user reads.
    m_tabBar->setCurrentIndex(m_tabBar->count() - 1);
    return index;
}

int KvTabBar::addTab(const QString& text)
{
    // QTabBar appends when the index is out of range, so -1 means "at the end".
    return afterInsert(m_tabBar->insertTab(-1, text));
}

int KvTabBar::addTab(const QIcon& icon, const QString& text)
{
    return afterInsert(m_tabBar->insertTab(-1, icon, text));
}

int KvTabBar::insertTab(int index, const QString& text)
{
    return afterInsert(m_tabBar->insertTab(index, text));
}

int KvTabBar::insertTab(int index, const QIcon& icon, const QString& text)
{
    return afterInsert(m_tabBar->insertTab(index, icon, text));
}

void KvTabBar::setUsesScrollButtons(bool uses)
{
    m_usesScrollButtons = uses;
    m_tabBar->setUsesScrollButtons(uses);
}

bool KvTabBar::usesScrollButtons() const
{
    return m_usesScrollButtons;
}

// From here to setMovable() the inner bar holds the only copy of the state, so its own handling of
// an index without a tab applies.
void KvTabBar::removeTab(int index) { m_tabBar->removeTab(index); }
void KvTabBar::moveTab(int from, int to) { m_tabBar->moveTab(from, to); }
bool KvTabBar::isTabEnabled(int index) const { return m_tabBar->isTabEnabled(index); }
void KvTabBar::setTabEnabled(int index, bool enabled) { m_tabBar->setTabEnabled(index, enabled); }
QString KvTabBar::tabText(int index) const { return m_tabBar->tabText(index); }
void KvTabBar::setTabText(int index, const QString& text) { m_tabBar->setTabText(index, text); }
QColor KvTabBar::tabTextColor(int index) const { return m_tabBar->tabTextColor(index); }
void KvTabBar::setTabTextColor(int index, const QColor& color) { m_tabBar->setTabTextColor(index, color); }
QIcon KvTabBar::tabIcon(int index) const { return m_tabBar->tabIcon(index); }
void KvTabBar::setTabIcon(int index, const QIcon& icon) { m_tabBar->setTabIcon(index, icon); }
Qt::TextElideMode KvTabBar::elideMode() const { return m_tabBar->elideMode(); }
void KvTabBar::setElideMode(Qt::TextElideMode mode) { m_tabBar->setElideMode(mode); }
QString KvTabBar::tabToolTip(int index) const { return m_tabBar->tabToolTip(index); }
void KvTabBar::setTabToolTip(int index, const QString& tip) { m_tabBar->setTabToolTip(index, tip); }
QVariant KvTabBar::tabData(int index) const { return m_tabBar->tabData(index); }
void KvTabBar::setTabData(int index, const QVariant& data) { m_tabBar->setTabData(index, data); }
QRect KvTabBar::tabRect(int index) const { return m_tabBar->tabRect(index); }
// The position is in the tab bar's coordinates, as is the result of tabRect(). With a left group
// 30 pixels wide, x = 40 in this frame is x = 10 here.
int KvTabBar::tabAt(const QPoint& position) const { return m_tabBar->tabAt(position); }
int KvTabBar::currentIndex() const { return m_tabBar->currentIndex(); }
void KvTabBar::setCurrentIndex(int index) { m_tabBar->setCurrentIndex(index); }
int KvTabBar::count() const { return m_tabBar->count(); }
QSize KvTabBar::iconSize() const { return m_tabBar->iconSize(); }
void KvTabBar::setIconSize(const QSize& size) { m_tabBar->setIconSize(size); }
bool KvTabBar::tabsClosable() const { return m_tabBar->tabsClosable(); }
void KvTabBar::setTabsClosable(bool closable) { m_tabBar->setTabsClosable(closable); }
QWidget* KvTabBar::tabButton(int index, QTabBar::ButtonPosition position) const { return m_tabBar->tabButton(index, position); }
void KvTabBar::setTabButton(int index, QTabBar::ButtonPosition position, QWidget* widget) { m_tabBar->setTabButton(index, position, widget); }
bool KvTabBar::expanding() const { return m_tabBar->expanding(); }
void KvTabBar::setExpanding(bool enabled) { m_tabBar->setExpanding(enabled); }
bool KvTabBar::autoHide() const { return m_tabBar->autoHide(); }
void KvTabBar::setAutoHide(bool hide) { m_tabBar->setAutoHide(hide); }
bool KvTabBar::isMovable() const { return m_tabBar->isMovable(); }
void KvTabBar::setMovable(bool movable) { m_tabBar->setMovable(movable); }

void KvTabBar::slot_currIndexChanged(int index)
{
    emit currentChanged(index);
}

// Passes the request on and removes nothing; the tab stays until someone calls removeTab().
void KvTabBar::slot_tabClosed(int index)
{
    emit tabCloseRequested(index);
}
