#include "CustomTableWidget.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QListWidgetItem>

CustomTableWidget::CustomTableWidget(const QList<CustomTableRow>& rows, const QStringList& headers, QWidget* parent)
    : QTableWidget(parent)
    , m_rows(rows)
    , m_headers(headers)
    , m_columnCount(headers.size())
{
    for (int r = 0; r < m_rows.size(); ++r)
        m_lineCounts.insert(r, lineCount(m_rows.at(r)));
    initHeader();
    fillRows();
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
    return qMax(0, maxLines) * lineHeight + 2;
}

int CustomTableWidget::itemHeightFor(int maxLines, int lines)
{
    if (lines <= 0)
        return 0;
    if (maxLines <= 1)
        return lineHeight;
    return int(double(maxLines) / double(lines) * lineHeight);
}

void CustomTableWidget::initHeader()
{
    verticalHeader()->hide();
    // Rows go down to the 2 pixels of a row without lines.
    verticalHeader()->setMinimumSectionSize(1);
    setColumnCount(m_columnCount);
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
    // Builds nothing visible until the rows are in: one layout pass, not one
    // per cell.
    setUpdatesEnabled(false);
    while (rowCount() > 0)
        removeRow(0);
    m_rows = rows;
    m_lineCounts.clear();
    for (int r = 0; r < m_rows.size(); ++r)
        m_lineCounts.insert(r, lineCount(m_rows.at(r)));
    fillRows();
    setUpdatesEnabled(true);
}

void CustomTableWidget::fillRows()
{
    setRowCount(m_rows.size());
    for (int r = 0; r < m_rows.size(); ++r) {
        for (const CustomTableCell& cell : m_rows.at(r))
            buildCell(r, cell);
        // The tallest cell decides: a taller earlier cell is not cut off by a
        // shorter last one.
        setRowHeight(r, rowHeightFor(m_lineCounts.value(r)));
    }
}

void CustomTableWidget::buildCell(int row, const CustomTableCell& cell)
{
    const int n = cell.lines.size();
    if (n <= 0 || cell.column < 0 || cell.column >= m_columnCount)
        return;
    m_currentList = new QListWidget(this);
    m_currentList->setObjectName(n == 1 ? QStringLiteral("customListWidget") : QStringLiteral("customListWidgetMulRow"));
    const int itemHeight = itemHeightFor(m_lineCounts.value(row), n);
    for (const CustomTableLine& line : cell.lines) {
        auto* item = new QListWidgetItem(m_currentList);
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("customListWidgetLabel"));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setText(line.text);
        label->setToolTip(line.tooltip);
        label->setMargin(5);
        // A width of -1 would make the hint invalid, and the height with it.
        item->setSizeHint(QSize(qMax(0, item->sizeHint().width()), itemHeight));
        m_currentList->setItemWidget(item, label);
    }
    m_currentList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_currentList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_currentList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_currentList->setSelectionMode(QAbstractItemView::NoSelection);
    m_currentList->setFocusPolicy(Qt::NoFocus);
    setCellWidget(row, cell.column, m_currentList);
}

int CustomTableWidget::contentsHeight() const
{
    int height = qMax(horizontalHeader()->height(), horizontalHeader()->minimumHeight()) + 2 * frameWidth();
    for (int r = 0; r < rowCount(); ++r)
        height += rowHeight(r);
    return height;
}
