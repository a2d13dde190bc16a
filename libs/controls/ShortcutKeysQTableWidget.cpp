/*
 * Table that highlights whole rows under the pointer. Its mouse handlers turn positions into row
 * numbers, hand them to the delegate and then repaint the viewport, because the delegate's setters
 * only store state.
 */
#include "ShortcutKeysQTableWidget.h"

#include "ShortcutKeysTableWidgetDelegate.h"

#include <QMouseEvent>

ShortcutKeysQTableWidget::ShortcutKeysQTableWidget(QWidget* parent)
    : QTableWidget(parent)
{
    m_delegate = new ShortcutKeysTableWidgetDelegate(this);
    m_delegate->setTableWidget(this);
    setItemDelegate(m_delegate);
    // Without tracking, moves arrive only while a button is held, and hover would not follow the
    // pointer.
    setMouseTracking(true);
    setStyleSheet(QStringLiteral(
        "QTableWidget{background:rgb(41,42,48);color:rgb(230,230,230);font:SimSun Arial;gridline-color:rgb(67,69,76);"
        "text-align:center;border:1px solid rgb(23,23,25);}"
        "QTableWidget::item:selected{background:rgb(23,23,25);color:rgb(230,230,230);}"
        "QHeaderView::section,QTableCornerButton::section{background:rgb(55,58,62);color:rgb(230,230,230);"
        "border:1px solid rgb(67,69,76);}"));
}

ShortcutKeysQTableWidget::~ShortcutKeysQTableWidget() = default;

ShortcutKeysTableWidgetDelegate* ShortcutKeysQTableWidget::getItemDelegate() const
{
    return m_delegate;
}

void ShortcutKeysQTableWidget::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid()) {
        m_delegate->setPressedRow(index.row(), false);
        // Emitted before the base class handles the press, so a slot still sees the previous
        // selection and current item.
        emit signal_tableWidgetPressRow(index.row());
    } else {
        // A press on empty space clears the highlight, as -1 matches no row.
        m_delegate->setPressedRow(-1, false);
    }
    viewport()->update();
    QTableWidget::mousePressEvent(event);
}

void ShortcutKeysQTableWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    m_delegate->setHoverRow(index.isValid() ? index.row() : -1);
    viewport()->update();
    QTableWidget::mouseMoveEvent(event);
}

void ShortcutKeysQTableWidget::leaveEvent(QEvent* event)
{
    // No further move arrives once the pointer is outside, so the hover row is cleared here.
    m_delegate->setHoverRow(-1);
    viewport()->update();
    QTableWidget::leaveEvent(event);
}
