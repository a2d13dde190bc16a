#include "TableWidgetEx.h"

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>

TableWidgetEx::TableWidgetEx(QWidget* parent, TableWidgetType type, QString title)
    : QTabWidget(parent)
    , m_titleText(title)
{
    setIsLoadCornerWidget(type == NumberedTabs);
    tabBar()->setElideMode(Qt::ElideRight);
}

TableWidgetEx::~TableWidgetEx()
{
    clear();
    delete m_addButton;
}

void TableWidgetEx::setIsLoadCornerWidget(bool load)
{
    // A second call must not stack another button and a second set of connections.
    if (!load || m_addButton)
        return;
    connect(this, &QTabWidget::tabCloseRequested, this, &TableWidgetEx::on_removeTable);
    setUsesScrollButtons(true);
    setTabsClosable(true);
    m_addButton = new QToolButton();
    m_addButton->setObjectName(QStringLiteral("TabWidgetAddBtn"));
    m_addButton->setFixedSize(20, 20);
    connect(m_addButton.data(), &QToolButton::clicked, this, &TableWidgetEx::on_addTable);
    setCornerWidget(m_addButton, Qt::TopRightCorner);
}

void TableWidgetEx::initCornerWidget(TableWidgetType type)
{
    setIsLoadCornerWidget(type == NumberedTabs);
}

void TableWidgetEx::initStyle()
{
    m_tabPanelWidth = 100;
    m_tabPanelHeight = 28;
    m_leftMargin = 0;
    m_topMargin = 0;
}

void TableWidgetEx::addTable(bool first)
{
    const int number = first ? 1 : m_index + 1;
    QTabWidget::addTab(new QWidget(), m_titleText + QLatin1Char(' ') + QString::number(number));
    setCurrentIndex(count() - 1);
    ++m_index;
}

void TableWidgetEx::customAddTab(const QString& title)
{
    QTabWidget::addTab(new QWidget(), title);
}

int TableWidgetEx::addTab(QWidget* page, const QString& title)
{
    return QTabWidget::addTab(page, title);
}

void TableWidgetEx::removeTab(int index)
{
    QTabWidget::removeTab(index);
}

void TableWidgetEx::setTabText(int index, const QString& text)
{
    int room = tabPosition() == QTabWidget::West ? m_tabPanelHeight : m_tabPanelWidth;
    if (m_tabsClosable)
        room -= 20;
    const int textWidth = QFontMetrics(font()).horizontalAdvance(text);
    setTabToolTip(index, textWidth > room ? text : QString());
    // The tab bar elides the full text to the tab itself.
    QTabWidget::setTabText(index, text);
}

void TableWidgetEx::setTabsClosable(bool closable)
{
    m_tabsClosable = closable;
    QTabWidget::setTabsClosable(closable);
}

void TableWidgetEx::setCornerWidget(QWidget* widget, Qt::Corner corner)
{
    QTabWidget::setCornerWidget(widget, corner);
}

void TableWidgetEx::setIsShowAddButton(bool show)
{
    if (m_addButton)
        m_addButton->setVisible(show);
}

int TableWidgetEx::tabPanelWidth() const { return m_tabPanelWidth; }
void TableWidgetEx::setTabPanelWidth(int width) { m_tabPanelWidth = width; }
int TableWidgetEx::tabPanelHeight() const { return m_tabPanelHeight; }
void TableWidgetEx::setTabPanelHeight(int height) { m_tabPanelHeight = height; }
int TableWidgetEx::leftMargin() const { return m_leftMargin; }
void TableWidgetEx::setLeftMargin(int margin) { m_leftMargin = margin; }
int TableWidgetEx::topMargin() const { return m_topMargin; }
void TableWidgetEx::setTopMargin(int margin) { m_topMargin = margin; }
QString TableWidgetEx::titleText() const { return m_titleText; }
void TableWidgetEx::setTitleText(const QString& title) { m_titleText = title; }
bool TableWidgetEx::bMovedCornerButton() const { return m_movedCornerButton; }
void TableWidgetEx::setBMovedCornerButton(bool moved) { m_movedCornerButton = moved; }
int TableWidgetEx::index() const { return m_index; }
void TableWidgetEx::setIndex(int index) { m_index = index; }
QVBoxLayout* TableWidgetEx::mainLayout() const { return m_mainLayout; }
void TableWidgetEx::setMainLayout(QVBoxLayout* layout) { m_mainLayout = layout; }

void TableWidgetEx::on_addTable()
{
    if (count() > 0)
        emit notifyAddTable(m_index);
}

void TableWidgetEx::on_removeTable(int index)
{
    emit signals_removeTable(index);
}

void TableWidgetEx::on_rangeChanged(int min, int max)
{
    Q_UNUSED(min)
    if (m_scrollArea)
        m_scrollArea->verticalScrollBar()->setValue(max);
}

void TableWidgetEx::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    // No frame is drawn: the pages sit flush in the host's own panel.
    QWidget* corner = cornerWidget(Qt::TopRightCorner);
    if (!m_movedCornerButton || !m_addButton || !corner)
        return;
    int x = count() * (m_tabPanelWidth + m_leftMargin + 1) + 8;
    if (x > width() - m_addButton->width())
        x = corner->x();
    const int y = (m_tabPanelHeight - m_addButton->height()) / 2;
    corner->move(x, y);
}
