#pragma once

#include <QStyledItemDelegate>

namespace monitorhub {

class CustomTableWidget;

// Paints the lines of a version table's cell: each line in its share of the
// row's height, a separator above each line of a cell of several lines.
class CustomTableCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CustomTableCellDelegate(CustomTableWidget* table);
    ~CustomTableCellDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Left padding of a line's text, as the version page has always drawn it.
    static constexpr int textIndent = 21;

private:
    CustomTableWidget* m_table = nullptr;
};

} // namespace monitorhub
