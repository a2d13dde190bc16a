/*
 * Highlights the row under the pointer by repainting cell backgrounds. Each cellEntered restores
 * the row kept in m_lastRow, records the new one and paints it unless its entered cell is missing,
 * selected or empty; leaving the table restores the last row.
 */
#include "KvTableWidget.h"

KvTableWidget::KvTableWidget(QWidget* parent)
    : QTableWidget(parent)
{
    initTable();
    connect(this, &QTableWidget::cellEntered, this, &KvTableWidget::slot_cellEntered);
}

void KvTableWidget::initTable()
{
    m_lastRow = -1;
    m_defaultBgColor = QColor(41, 42, 48);
    m_hoverBgColor = QColor(77, 80, 87);
    // Without tracking, cellEntered would come only while a mouse button is held down.
    setMouseTracking(true);
}

void KvTableWidget::setRowColor(int row, QColor color)
{
    for (int column = 0; column < columnCount(); ++column) {
        QTableWidgetItem* cell = item(row, column);
        // Also covers row -1, the state before any hover: item() returns null at column 0 and
        // nothing is painted.
        if (!cell)
            break;
        cell->setBackground(color);
    }
}

void KvTableWidget::resetDoubleClickedTableColor()
{
    setRowColor(m_lastRow, m_defaultBgColor);
}

void KvTableWidget::slot_cellEntered(int row, int column)
{
    if (item(m_lastRow, 0))
        setRowColor(m_lastRow, m_defaultBgColor);

    QTableWidgetItem* cell = item(row, column);
    m_lastRow = row;
    // A selected row keeps the selection colour; empty cells stand for "no row here".
    if (!cell || cell->isSelected() || cell->text().isEmpty())
        return;
    setRowColor(row, m_hoverBgColor);
}

void KvTableWidget::leaveEvent(QEvent* event)
{
    setRowColor(m_lastRow, m_defaultBgColor);
    QTableWidget::leaveEvent(event);
}
