/*
 * Builds a fixed-size panel of five rows and shows, hides and finds a row by the pointer to its
 * title label. The constructor has makeRow create the widgets and store them in the members, and
 * rowOf later turns a title pointer back into the three widgets of its row. The enter and leave
 * handlers set the hover flag and the panel's visibility together.
 */
#include "ScrollWidgetItemToolTip.h"

#include "MonitorHubStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace monitorhub {

ScrollWidgetItemToolTip::ScrollWidgetItemToolTip(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("LineChartWidget"));
    setStyleSheet(MonitorHubStyle::readSheet());
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setFixedSize(200, 210);

    // Rows are layouts of their own: a row whose three widgets are hidden
    // is empty and takes neither space nor spacing.
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(makeRow(m_scannerName, m_scannerValue, m_scannerBar));
    layout->addLayout(makeRow(m_hubName, m_hubValue, m_hubBar));
    layout->addLayout(makeRow(m_monitorCardName, m_monitorCardValue, m_monitorCardBar));
    layout->addLayout(makeRow(m_lampPanelName, m_lampPanelValue, m_lampPanelBar));
    layout->addLayout(makeRow(m_averageName, m_averageValue, m_averageBar));
    layout->addStretch();
}

// The parameters are references to the member pointers, so the new widgets land in the members
// that rowOf compares later. The widgets belong to the panel; the returned layout has no parent
// until the caller's addLayout takes it over.
QLayout* ScrollWidgetItemToolTip::makeRow(QLabel*& name, QLabel*& value, QProgressBar*& bar)
{
    name = new QLabel(this);
    value = new QLabel(this);
    bar = new QProgressBar(this);
    bar->setTextVisible(false);
    bar->setFixedHeight(m_barHeight);
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(name);
    line->addStretch();
    line->addWidget(value);
    auto* block = new QVBoxLayout;
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(4);
    block->addLayout(line);
    block->addWidget(bar);
    return block;
}

void ScrollWidgetItemToolTip::setRowVisible(QLabel* nameLabel, bool visible)
{
    for (QWidget* part : rowOf(nameLabel))
        part->setVisible(visible);
}

bool ScrollWidgetItemToolTip::isRowShown(QLabel* nameLabel) const
{
    // Asks for the label's own hidden flag rather than isVisible(), which is false for a label
    // while the panel itself is hidden.
    return !nameLabel->isHidden();
}

// An unknown pointer gives an empty list, so setRowVisible then does nothing.
QList<QWidget*> ScrollWidgetItemToolTip::rowOf(QLabel* nameLabel) const
{
    if (nameLabel == m_scannerName)
        return {m_scannerName, m_scannerValue, m_scannerBar};
    if (nameLabel == m_hubName)
        return {m_hubName, m_hubValue, m_hubBar};
    if (nameLabel == m_monitorCardName)
        return {m_monitorCardName, m_monitorCardValue, m_monitorCardBar};
    if (nameLabel == m_lampPanelName)
        return {m_lampPanelName, m_lampPanelValue, m_lampPanelBar};
    if (nameLabel == m_averageName)
        return {m_averageName, m_averageValue, m_averageBar};
    return {};
}

void ScrollWidgetItemToolTip::enterEvent(QEvent* event)
{
    QFrame::enterEvent(event);
    m_hovered = true;
    setVisible(true);
}

void ScrollWidgetItemToolTip::leaveEvent(QEvent* event)
{
    m_hovered = false;
    hide();
    QFrame::leaveEvent(event);
}

} // namespace monitorhub
