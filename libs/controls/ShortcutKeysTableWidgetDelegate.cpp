/*
 * Paints table rows from row numbers that its owner sets, without the base class's own item
 * painting. The setters do not repaint, so the caller has to update the view after changing them.
 * A single mode flag, written by both setPressedRow and setSelectedRow, decides which of the two
 * rows counts as active.
 */
#include "ShortcutKeysTableWidgetDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QTableWidget>

ShortcutKeysTableWidgetDelegate::ShortcutKeysTableWidgetDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

ShortcutKeysTableWidgetDelegate::~ShortcutKeysTableWidgetDelegate() = default;

void ShortcutKeysTableWidgetDelegate::setTableWidget(QTableWidget* table)
{
    m_table = table;
}

void ShortcutKeysTableWidgetDelegate::setHoverRow(int row)
{
    m_hoverRow = row;
}

int ShortcutKeysTableWidgetDelegate::hoverRow() const
{
    return m_hoverRow;
}

void ShortcutKeysTableWidgetDelegate::setPressedRow(int row, bool selectMode)
{
    m_pressedRow = row;
    m_selectMode = selectMode;
}

int ShortcutKeysTableWidgetDelegate::pressedRow() const
{
    return m_pressedRow;
}

void ShortcutKeysTableWidgetDelegate::setSelectedRow(int row, bool selectMode)
{
    m_selectedRow = row;
    m_selectMode = selectMode;
}

int ShortcutKeysTableWidgetDelegate::selectedRow() const
{
    return m_selectedRow;
}

bool ShortcutKeysTableWidgetDelegate::isSelectMode() const
{
    return m_selectMode;
}

QColor ShortcutKeysTableWidgetDelegate::rowColor(int row, QStyle::State state) const
{
    // Only the row of the current mode is compared, and it wins over hover. With select mode on,
    // selected row 2 and pressed row 5, row 2 is dark and row 5 is not.
    if ((m_selectMode && row == m_selectedRow) || (!m_selectMode && row == m_pressedRow)) {
        return QColor(23, 23, 25);
    }
    // Either flag is enough, so an enabled row is lit across all its cells, not just the one under
    // the pointer.
    if (row == m_hoverRow && (state & (QStyle::State_Enabled | QStyle::State_MouseOver))) {
        return QColor(70, 80, 87);
    }
    return QColor(41, 42, 48);
}

void ShortcutKeysTableWidgetDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    painter->save();
    // No pen, so that no outline is drawn around each cell.
    painter->setPen(Qt::NoPen);
    painter->setBrush(rowColor(index.row(), item.state));
    painter->drawRect(item.rect);
    painter->restore();
    if (index.column() != 0) {
        return;
    }
    QPalette palette = item.palette;
    palette.setColor(QPalette::Text, QColor(230, 230, 230));
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    painter->save();
    painter->setPen(QColor(230, 230, 230));
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    // The text is centred in a rectangle whose left edge moved 16 pixels, so it sits 8 pixels
    // right of the cell's centre.
    style->drawItemText(painter, item.rect.adjusted(16, 0, 0, 0), Qt::AlignCenter, palette, true,
                        index.data(Qt::DisplayRole).toString(), QPalette::Text);
    painter->restore();
}
