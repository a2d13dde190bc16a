/*
 * Table of main and backup sender and port pairs, filled from its own list of records. m_rowCount
 * is an upper limit on the rows filled from that list, not the number on show. Filling creates new
 * cells without alignment, so each fill is followed by setItemsAlignCenter. Column widths and the
 * 40 pixel row height are set again on each resize.
 */
#include "TableWidgetCustom.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

TableWidgetCustom::TableWidgetCustom(const QList<BackUpTableRow>& rows, const QStringList& headers, int rowCount,
                                     int columnCount, QWidget* parent)
    : QTableWidget(parent)
    , m_rows(rows)
    , m_headers(headers)
    , m_rowCount(rowCount)
    , m_columnCount(std::max(1, columnCount))
{
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);

    // The columns have to exist before the labels are set, since labels beyond the column count
    // are dropped.
    setColumnCount(m_columnCount);
    setRowCount(shownRows());
    setHorizontalHeaderLabels(m_headers);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setFocusPolicy(Qt::NoFocus);
    // The columns share the width equally, set on every resize.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumHeight(40);
    // A disabled header takes no clicks, so a press on it does not select a column.
    horizontalHeader()->setEnabled(false);
    verticalScrollBar()->setObjectName(QStringLiteral("TableWidgetScrollBar"));
    horizontalScrollBar()->setObjectName(QStringLiteral("TableWidgetScrollBar"));

    fillRows();
    setItemsAlignCenter();
    shareWidth(width());

    setStyleSheet(QStringLiteral(
        "QTableWidget::indicator:enabled:checked{image:url(:/Resource/Images/globalResource/tableWidget/check.png);}"
        "QTableWidget::indicator:enabled:unchecked{image:url(:/Resource/Images/globalResource/tableWidget/"
        "unchecked.png);}"
        "QTableWidget::indicator{width:16px;height:16px;margin-left:6px;background:transparent;}"
        "QTableWidget{background:rgb(56,56,56);border:1px solid rgb(56,56,56);color:rgb(210,210,210);"
        "font:SimSun Arial;gridline-color:rgb(69,69,69);text-align:center;}"
        "QTableWidget::item:hover{background:rgb(128,128,128);}"
        "QTableWidget::item:selected{background:rgb(45,46,48);color:white;}"
        "QHeaderView::section{background:rgb(52,52,52);color:rgb(210,210,210);font:SimSun Arial;border:1px solid "
        "#454545;}"));
    // itemEntered is emitted only while the mouse is tracked.
    setMouseTracking(true);
    connect(this, &QTableWidget::itemEntered, this, &TableWidgetCustom::on_itemEntered);
}

TableWidgetCustom::~TableWidgetCustom() = default;

int TableWidgetCustom::shownRows() const
{
    // Never more rows than records: the cells are filled from them.
    return std::max(0, std::min(m_rowCount, static_cast<int>(m_rows.size())));
}

// Writes one record into an existing row. The record is taken by reference because its flag is
// reset in the stored list as well. setItem takes ownership of the new cell and deletes the one it
// replaces.
void TableWidgetCustom::fillRow(int row, BackUpTableRow& record)
{
    record.flag = false;
    const QString texts[] = {record.mainSender, record.mainPort, record.backupSender, record.backupPort};
    // A record has four texts. Further columns stay without items, and with fewer columns the
    // remaining texts are not shown.
    for (int column = 0; column < std::min(4, m_columnCount); ++column) {
        setItem(row, column, new QTableWidgetItem(texts[column]));
    }
    setRowHeight(row, 40);
}

void TableWidgetCustom::fillRows()
{
    const int rows = shownRows();
    // Drops surplus rows or adds missing ones first, because setItem needs the row to exist.
    setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        fillRow(row, m_rows[row]);
    }
}

void TableWidgetCustom::shareWidth(int width)
{
    // The division rounds down: 1000 pixels over 3 columns gives 333 each and leaves 1 pixel
    // uncovered. m_columnCount is kept at 1 or more, so it cannot divide by zero.
    const int each = width / m_columnCount;
    for (int column = 0; column < columnCount(); ++column) {
        setColumnWidth(column, each);
        horizontalHeader()->resizeSection(column, each);
    }
}

void TableWidgetCustom::setTableData(const QList<BackUpTableRow>& rows)
{
    m_rows = rows;
    fillRows();
    setItemsAlignCenter();
}

void TableWidgetCustom::appendRowData(const BackUpTableRow& row)
{
    m_rows.append(row);
    // Below the limit this is the new last row: with 3 records shown and a limit of 10, the list
    // grows to 4 and the index is 3.
    const int index = std::max(0, std::min(m_rowCount, static_cast<int>(m_rows.size())) - 1);
    insertRow(index);
    // Passes the stored record rather than the argument, so the flag is reset in the list.
    fillRow(index, m_rows.last());
    setItemsAlignCenter();
    setRowHeight(index, 40);
}

// Returns the limit, which can be higher than the number of rows on show.
int TableWidgetCustom::getRowNum() const
{
    return m_rowCount;
}

void TableWidgetCustom::setRowNum(int count)
{
    // Only stores the limit; the rows on show follow at the next setTableData.
    m_rowCount = std::max(0, count);
}

int TableWidgetCustom::getColumnNum() const
{
    return m_columnCount;
}

void TableWidgetCustom::setColumnNum(int count)
{
    m_columnCount = std::max(1, count);
}

void TableWidgetCustom::setHeaderLabels(const QStringList& headers)
{
    m_headers = headers;
}

QStringList TableWidgetCustom::getHeaderLabels() const
{
    return m_headers;
}

void TableWidgetCustom::setHoverToolTip(const QString& text)
{
    m_hoverToolTip = text;
}

void TableWidgetCustom::setItemsAlignCenter()
{
    for (int row = 0; row < std::min(m_rowCount, rowCount()); ++row) {
        for (int column = 0; column < std::min(m_columnCount, columnCount()); ++column) {
            // Cells beyond the fourth column have no item, so null is expected here.
            if (QTableWidgetItem* cell = item(row, column)) {
                cell->setTextAlignment(Qt::AlignCenter);
            }
        }
    }
}

void TableWidgetCustom::refreshRows(int count)
{
    Q_UNUSED(count)
}

QList<BackUpTableRow> TableWidgetCustom::rowRecords() const
{
    return m_rows;
}

void TableWidgetCustom::on_itemEntered(QTableWidgetItem* item)
{
    if (item) {
        // The text is given to a cell when the pointer enters it, so a changed tip reaches a cell
        // on the next entry.
        item->setToolTip(m_hoverToolTip);
    }
}

void TableWidgetCustom::mousePressEvent(QMouseEvent* event)
{
    // The NoFocus policy keeps a click from giving focus, so it is taken explicitly.
    setFocus(Qt::MouseFocusReason);
    QTableWidget::mousePressEvent(event);
}

void TableWidgetCustom::mouseMoveEvent(QMouseEvent* event)
{
    // Any movement hides the tip, so it stays up only while the pointer rests.
    if (QToolTip::isVisible()) {
        QToolTip::hideText();
    }
    QTableWidget::mouseMoveEvent(event);
}

void TableWidgetCustom::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    // Runs after the base class has handled the new size, and replaces column widths set in
    // between.
    shareWidth(width());
    for (int row = 0; row < rowCount(); ++row) {
        setRowHeight(row, 40);
    }
}
