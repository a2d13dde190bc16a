/*
 * Paints a table cell as a stack of text lines over the style's usual item background. The lines
 * and the row's line count come from the table, not from the model's text, and the table's own
 * height formula splits the row, so tooltips and painting agree on where a line lies.
 */
#include "CustomTableCellDelegate.h"

#include "CustomTableWidget.h"

#include <QApplication>
#include <QPainter>

namespace monitorhub {

CustomTableCellDelegate::CustomTableCellDelegate(CustomTableWidget* table)
    : QStyledItemDelegate(table)
    , m_table(table)
{
}

CustomTableCellDelegate::~CustomTableCellDelegate() = default;

void CustomTableCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, widget);

    const CustomTableCell* cell = m_table->cellAt(index.row(), index.column());
    // Past this check n is at least 1.
    if (!cell || cell->lines.isEmpty())
        return;
    const int n = cell->lines.size();
    // In a row of four lines, a cell of two gets 50 pixels per line, a cell of four gets 25.
    const int itemHeight = CustomTableWidget::itemHeightFor(m_table->lineCountOfRow(index.row()), n);
    painter->save();
    painter->setClipRect(option.rect);
    painter->setFont(option.font);
    const QColor text = option.palette.color(QPalette::Text);
    for (int i = 0; i < n; ++i) {
        const QRect line(option.rect.left(), option.rect.top() + i * itemHeight, option.rect.width(), itemHeight);
        if (n > 1) {
            painter->setPen(QColor(0x45, 0x45, 0x45));
            painter->drawLine(line.topLeft(), line.topRight());
        }
        // Set again on each pass, because the separator above has changed the pen.
        painter->setPen(text);
        const QRect textRect = line.adjusted(textIndent, 0, -5, 0);
        const QString shown = option.fontMetrics.elidedText(cell->lines.at(i).text, Qt::ElideRight, textRect.width());
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
    painter->restore();
}

} // namespace monitorhub
