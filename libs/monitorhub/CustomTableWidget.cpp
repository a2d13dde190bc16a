/*
 * Fills a read-only table whose cells hold several lines, and answers which line lies under the
 * mouse. Setting the data copies the rows, then derives from them the line counts, a
 * column-to-cell index and the total height. Painting, tooltips and contentsHeight() read these
 * derived values, so the rows must change only through setTableData, which rebuilds them together.
 */
#include "CustomTableWidget.h"

#include "CustomTableCellDelegate.h"

#include <QHelpEvent>
#include <QHeaderView>
#include <QToolTip>

namespace monitorhub {

CustomTableWidget::CustomTableWidget(const QList<CustomTableRow>& rows, const QStringList& headers, QWidget* parent)
    : QTableWidget(parent)
    , m_headers(headers)
    , m_columnCount(headers.size())
{
    setItemDelegate(new CustomTableCellDelegate(this));
    // Comes before the data, since the column count and the small minimum row height have to be in
    // place when rows are sized.
    initHeader();
    setTableData(rows);
}

CustomTableWidget::~CustomTableWidget() = default;

int CustomTableWidget::lineCount(const CustomTableRow& row)
{
    int most = 0;
    for (const CustomTableCell& cell : row)
        most = qMax(most, cell.lines.size());
    return most;
}

int CustomTableWidget::rowHeightFor(int maxLines)
{
    // Four lines give 4 × 25 + 2 = 102 pixels; no lines give 2.
    return qMax(0, maxLines) * lineHeight + 2;
}

int CustomTableWidget::itemHeightFor(int maxLines, int lines)
{
    if (lines <= 0)
        return 0;
    if (maxLines <= 1)
        return lineHeight;
    // The fraction is dropped: three lines in a row of four get 33 pixels each, not 33.3.
    return int(double(maxLines) / double(lines) * lineHeight);
}

void CustomTableWidget::initHeader()
{
    verticalHeader()->hide();
    // Rows go down to the 2 pixels of a row without lines.
    verticalHeader()->setMinimumSectionSize(1);
    setColumnCount(m_columnCount);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QHeaderView* header = horizontalHeader();
    header->setHighlightSections(false);
    header->setFocusPolicy(Qt::NoFocus);
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setMinimumHeight(40);
    setHorizontalHeaderLabels(m_headers);
    header->setObjectName(QStringLiteral("customTableWidgetHeader"));
    header->setStretchLastSection(true);
    header->setMinimumWidth(m_columnCount * 250);
    header->setEnabled(false);
}

void CustomTableWidget::setTableData(const QList<CustomTableRow>& rows)
{
    // Empties the view first, so it has no rows while m_rows and the values derived from it are
    // replaced.
    setRowCount(0);
    m_rows = rows;
    fillRows();
}

void CustomTableWidget::fillRows()
{
    const int count = m_rows.size();
    m_lineCounts.resize(count);
    m_cellIndex.resize(count);
    m_rowsHeight = 0;
    setRowCount(count);
    // A header that updates places every resized row on the screen, which
    // walks all rows before it: the fill would grow with the square of the
    // rows.
    QHeaderView* rows = verticalHeader();
    const bool updates = rows->updatesEnabled();
    rows->setUpdatesEnabled(false);
    for (int r = 0; r < count; ++r) {
        const CustomTableRow& row = m_rows.at(r);
        m_lineCounts[r] = lineCount(row);
        QVector<int>& index = m_cellIndex[r];
        // Also sizes the index to the column count. Columns that no cell claims stay at -1.
        index.fill(-1, m_columnCount);
        for (int c = 0; c < row.size(); ++c) {
            const int column = row.at(c).column;
            // If two cells name the same column, the later one is shown. Cells without lines or
            // with a column outside the table are not indexed.
            if (column >= 0 && column < m_columnCount && !row.at(c).lines.isEmpty())
                index[column] = c;
        }
        // The tallest cell decides: a taller earlier cell is not cut off by a
        // shorter last one.
        const int height = rowHeightFor(m_lineCounts.at(r));
        setRowHeight(r, height);
        m_rowsHeight += height;
    }
    rows->setUpdatesEnabled(updates);
}

const CustomTableCell* CustomTableWidget::cellAt(int row, int column) const
{
    if (row < 0 || row >= m_cellIndex.size() || column < 0 || column >= m_columnCount)
        return nullptr;
    const int at = m_cellIndex.at(row).value(column, -1);
    // Points into m_rows, so the result is valid only until the next setTableData.
    return at < 0 ? nullptr : &m_rows.at(row).at(at);
}

QString CustomTableWidget::lineToolTipAt(const QPoint& viewportPos) const
{
    const QModelIndex index = indexAt(viewportPos);
    if (!index.isValid())
        return QString();
    const CustomTableCell* cell = cellAt(index.row(), index.column());
    if (!cell)
        return QString();
    const int itemHeight = itemHeightFor(m_lineCounts.value(index.row()), cell->lines.size());
    if (itemHeight <= 0)
        return QString();
    const int line = (viewportPos.y() - visualRect(index).top()) / itemHeight;
    return line >= 0 && line < cell->lines.size() ? cell->lines.at(line).tooltip : QString();
}

bool CustomTableWidget::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = lineToolTipAt(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport());
        // Reports the event as handled even without a tip, so the base class does not show one of
        // its own.
        return true;
    }
    return QTableWidget::viewportEvent(event);
}

int CustomTableWidget::contentsHeight() const
{
    // The header's minimum counts too, as its actual height can still be smaller before the first
    // layout.
    return qMax(horizontalHeader()->height(), horizontalHeader()->minimumHeight()) + 2 * frameWidth() + m_rowsHeight;
}

} // namespace monitorhub
