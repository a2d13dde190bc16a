#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QVector>

namespace monitorhub {

// One line of a cell: its text and its own tooltip.
struct CustomTableLine
{
    QString text;
    QString tooltip;
};

// The lines of one cell, top to bottom, and the column they go in.
struct CustomTableCell
{
    int column = 0;
    QList<CustomTableLine> lines;
};

using CustomTableRow = QList<CustomTableCell>;

// The version page's table: each cell a short list of lines, each line with
// its own tooltip. A row is as high as its tallest cell; the lines of a
// shorter cell share that height.
//
// The lines are painted by a delegate from the rows given, not built as
// widgets: a table of thousands of receiving cards fills and resizes as fast
// as a plain one.
class CustomTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    CustomTableWidget(const QList<CustomTableRow>& rows, const QStringList& headers, QWidget* parent = nullptr);
    ~CustomTableWidget() override;

    void setTableData(const QList<CustomTableRow>& rows);
    QList<CustomTableRow> tableData() const { return m_rows; }

    static constexpr int lineHeight = 25;
    // The largest number of lines among the row's cells (0 without cells).
    static int lineCount(const CustomTableRow& row);
    // maxLines × 25 + 2: the tallest cell decides.
    static int rowHeightFor(int maxLines);
    // One of n lines of a cell in a row of maxLines lines: the row's lines
    // shared out, so that a single line fills a row of four.
    static int itemHeightFor(int maxLines, int lines);

    // The cell shown at (row, column), or none.
    const CustomTableCell* cellAt(int row, int column) const;
    int lineCountOfRow(int row) const { return m_lineCounts.value(row); }
    // The tooltip of the line under a point of the viewport; empty where no
    // line is.
    QString lineToolTipAt(const QPoint& viewportPos) const;
    // The table's height with every row shown: header and rows.
    int contentsHeight() const;

protected:
    bool viewportEvent(QEvent* event) override;

private:
    void initHeader();
    void fillRows();

    QList<CustomTableRow> m_rows;
    QStringList m_headers;
    int m_columnCount = 0;
    QVector<int> m_lineCounts;
    // Per row, per column: the index of the cell in the row, or -1.
    QVector<QVector<int>> m_cellIndex;
    int m_rowsHeight = 0;
};

} // namespace monitorhub
