/*
 * Pairs a KvTabBar with a stack of pages so that choosing a tab shows its page. The two are tied
 * by position alone: tab i belongs to page i, so adding and removing must touch both, pages first.
 * Selection flows from the bar's currentChanged through slot_currentShow() to the stack, and close
 * requests arrive at slot_tabCloseRequested(). Titles are also stored by page pointer, which makes
 * tabText() independent of what the bar displays.
 */
#include "KvTabWidget.h"

#include <QFontMetrics>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVariant>

#include "KvTabBar.h"

KvTabWidget::KvTabWidget(QWidget* parent)
    : QFrame(parent)
{
    // The connections need the tab bar, so the children have to exist first.
    creatUi();
    connectFun();
}

void KvTabWidget::creatUi()
{
    // Pixels of a tab's width that its text cannot use, with and without a close button;
    // setTabText() subtracts one of them.
    m_closeButtonReserve = 20;
    m_textReserve = 2;

    m_tabBar = new KvTabBar(this);
    m_pages = new QStackedWidget(this);
    auto* layout = new QVBoxLayout();
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabBar);
    layout->addWidget(m_pages);
    setLayout(layout);

    m_pageColor = QColor(255, 255, 255, 255);
    // Builds its sheet from m_pageColor, so the colour must be set before this call.
    setStackedWidgetBackground();
}

void KvTabWidget::connectFun()
{
    connect(m_tabBar, &KvTabBar::currentChanged, this, &KvTabWidget::slot_currentShow);
    connect(m_tabBar, &KvTabBar::tabCloseRequested, this, &KvTabWidget::slot_tabCloseRequested);
}

void KvTabWidget::setStackedWidgetBackground()
{
    // ".QWidget" matches plain QWidget pages only, not every widget on them.
    const QString sheet
        = QStringLiteral(".QWidget{background-color:") + fromColorToStr(m_pageColor) + QStringLiteral(";}");
    // The same sheet again would only re-polish every page.
    if (m_pages->styleSheet() == sheet)
        return;
    // Qt does not re-read a changed sheet on a widget not yet polished, so pages
    // added before the first show would keep the old colour: drop the old sheet first.
    if (!m_pages->styleSheet().isEmpty())
        m_pages->setStyleSheet(QString());
    m_pages->setStyleSheet(sheet);
}

// Gives the colour in the hex form style sheets read: opaque white becomes #ffffff.
QString KvTabWidget::fromColorToStr(QColor color) const
{
    return QVariant(color).toString();
}

KvTabBar* KvTabWidget::getTabBar() const { return m_tabBar; }
QStackedWidget* KvTabWidget::getStackWidget() const { return m_pages; }

void KvTabWidget::setWidgetSize(int w, int h)
{
    setFixedSize(w, h);
}

void KvTabWidget::setTabBarType(TabBarRd::TabBarType type)
{
    m_tabBarType = type;
    m_tabBar->setTabBarType(type);
}

TabBarRd::TabBarType KvTabWidget::getTabBarType() const { return m_tabBarType; }

void KvTabWidget::setTabMinWidth(int width)
{
    m_minWidth = width;
    m_tabBar->setTabMinWidth(width);
}

int KvTabWidget::getTabMinWidth() const { return m_minWidth; }

void KvTabWidget::setTabMaxWidth(int width)
{
    if (width < 0)
        return;
    m_maxWidth = width;
    m_tabBar->setTabMaxWidth(width);
}

int KvTabWidget::getTabMaxWidth() const { return m_maxWidth; }

void KvTabWidget::setStackedWidgetColor(QColor color)
{
    m_pageColor = color;
    setStackedWidgetBackground();
}

int KvTabWidget::addTab(QWidget* page, const QString& title)
{
    // The page goes in before the tab, because adding the tab selects it and slot_currentShow()
    // runs inside that call. In the other order the stack would be asked for a page it does not
    // have yet and would keep showing the old one.
    m_pages->addWidget(page);
    m_titles.insert(page, title);
    return m_tabBar->addTab(title);
}

int KvTabWidget::addTab(QWidget* page, const QIcon& icon, const QString& title)
{
    m_pages->addWidget(page);
    m_titles.insert(page, title);
    return m_tabBar->addTab(icon, title);
}

int KvTabWidget::insertTab(int index, QWidget* page, const QString& title)
{
    m_pages->insertWidget(index, page);
    m_titles.insert(page, title);
    return m_tabBar->insertTab(index, title);
}

int KvTabWidget::insertTab(int index, QWidget* page, const QIcon& icon, const QString& title)
{
    m_pages->insertWidget(index, page);
    m_titles.insert(page, title);
    return m_tabBar->insertTab(index, icon, title);
}

// The page leaves the stack but is not deleted: it remains a child of the stack widget until it is
// reparented or destroyed. An index without a page changes nothing.
void KvTabWidget::removeTab(int index)
{
    QWidget* page = m_pages->widget(index);
    if (!page)
        return;
    m_titles.remove(page);
    // The stack must shrink before the bar announces its new index. Removing current tab 1 of A,
    // B, C leaves pages A, C; the bar by default picks the right neighbour, again index 1, and C
    // shows. With the bar first, index 1 would still be B.
    m_pages->removeWidget(page);
    m_tabBar->removeTab(index);
}

// Returns the title given on adding, even after setTabText() has changed the visible one. An index
// without a page gives an empty string.
QString KvTabWidget::tabText(int index) const
{
    return m_titles.value(m_pages->widget(index));
}

void KvTabWidget::setTabText(int index, const QString& text)
{
    const int textWidth = QFontMetrics(font()).horizontalAdvance(text);
    // The tool tip is needed only when the text will not fit. A 120-pixel tab with close buttons
    // has 100 left: a text of 100 gets no tip, one of 105 gets its full text as the tip.
    const int room = m_tabBar->tabRect(index).width() - (m_tabsClosable ? m_closeButtonReserve : m_textReserve);
    m_tabBar->setTabToolTip(index, room >= textWidth ? QString() : text);
    // The bar elides by its elide mode; the stored title stays the one given on adding.
    m_tabBar->setTabText(index, text);
}

QWidget* KvTabWidget::widget(int index) const { return m_pages->widget(index); }
int KvTabWidget::indexOf(QWidget* page) const { return m_pages->indexOf(page); }
// Found through the bar's index; with no tabs that is -1, and the result is null.
QWidget* KvTabWidget::currentWidget() const { return m_pages->widget(m_tabBar->currentIndex()); }
int KvTabWidget::currentIndex() const { return m_tabBar->currentIndex(); }
int KvTabWidget::count() const { return m_tabBar->count(); }

void KvTabWidget::setCurrentIndex(int index)
{
    // When the bar's index changes, its signal has already switched the stack. The direct call on
    // the stack covers the case where the bar is on this index already and stays silent.
    m_tabBar->setCurrentIndex(index);
    m_pages->setCurrentIndex(index);
}

void KvTabWidget::setCurrentWidget(QWidget* page)
{
    // Here the page is known and the index is not, so the stack goes first. A page the stack does
    // not hold gives index -1, which the bar ignores.
    m_pages->setCurrentWidget(page);
    m_tabBar->setCurrentIndex(m_pages->indexOf(page));
}

void KvTabWidget::setTabsClosable(bool closable)
{
    // Kept here because setTabText() picks its reserve by it.
    m_tabsClosable = closable;
    m_tabBar->setTabsClosable(closable);
}

bool KvTabWidget::tabsClosable() const { return m_tabsClosable; }

void KvTabWidget::setUsesScrollButtons(bool uses)
{
    m_usesScrollButtons = uses;
    m_tabBar->setUsesScrollButtons(uses);
}

bool KvTabWidget::usesScrollButtons() const { return m_usesScrollButtons; }

// These calls, down to setIconSize(), concern the tabs alone and leave the pages as they are.
bool KvTabWidget::isTabEnabled(int index) const { return m_tabBar->isTabEnabled(index); }
void KvTabWidget::setTabEnabled(int index, bool enabled) { m_tabBar->setTabEnabled(index, enabled); }
QIcon KvTabWidget::tabIcon(int index) const { return m_tabBar->tabIcon(index); }
void KvTabWidget::setTabIcon(int index, const QIcon& icon) { m_tabBar->setTabIcon(index, icon); }
QString KvTabWidget::tabToolTip(int index) const { return m_tabBar->tabToolTip(index); }
void KvTabWidget::setTabToolTip(int index, const QString& tip) { m_tabBar->setTabToolTip(index, tip); }
bool KvTabWidget::autoHide() const { return m_tabBar->autoHide(); }
void KvTabWidget::setAutoHide(bool hide) { m_tabBar->setAutoHide(hide); }
bool KvTabWidget::isMovable() const { return m_tabBar->isMovable(); }
void KvTabWidget::setMovable(bool movable) { m_tabBar->setMovable(movable); }
Qt::TextElideMode KvTabWidget::elideMode() const { return m_tabBar->elideMode(); }
void KvTabWidget::setElideMode(Qt::TextElideMode mode) { m_tabBar->setElideMode(mode); }
QSize KvTabWidget::iconSize() const { return m_tabBar->iconSize(); }
void KvTabWidget::setIconSize(const QSize& size) { m_tabBar->setIconSize(size); }

// Removing the last tab sends -1, which the stack ignores.
void KvTabWidget::slot_currentShow(int index)
{
    m_pages->setCurrentIndex(index);
}

// Runs when a tab's close button is clicked; the bar only reports the click, so the tab goes only
// if this slot removes it. removeTab() has no such lower limit and can empty the widget.
void KvTabWidget::slot_tabCloseRequested(int index)
{
    // The last tab stays: the widget is never left without a page.
    if (m_tabBar->count() <= 1)
        return;
    QWidget* page = m_pages->widget(index);
    if (!page)
        return;
    // Page first: the bar's index shift then selects the page that really is current.
    m_pages->removeWidget(page);
    m_tabBar->removeTab(index);
}

// Calls the bar directly, because this class's own setTabMaxWidth() would overwrite m_maxWidth on
// every resize.
void KvTabWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The tabs may use the whole row, never more; the stored maximum stays the owner's.
    m_tabBar->setTabMaxWidth(width());
}
