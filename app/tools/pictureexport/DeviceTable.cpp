/*
 * Lays out and paints two kinds of table in fixed pixel coordinates, one below the other. The
 * connection table comes first, and its row count decides where the redundancy title starts, so
 * setConnectionRowCount() has to run before drawRedundancyTables(). Each connection step works out
 * the column edges again from the painter's font, so grid, header and cells line up only while
 * that font stays the same. The redundancy tables share one set of layout fields, which are
 * rewritten for each port before its grid, header and cells are drawn.
 */
#include "DeviceTable.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

DeviceTable::DeviceTable(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
}

DeviceTable::~DeviceTable() = default;

// The count includes the header row, so two devices need 3.
void DeviceTable::setConnectionRowCount(int count)
{
    m_connectionRowCount = count;
    // Puts the redundancy title right at the bottom of the connection table: with 3 rows of 30 the
    // table spans 85 to 175, and 3 * 30 + 45 + 40 is 175 too.
    m_redundancyTitleY = count * m_connectionRowHeight + m_connectionTitleY + 40;
}

// Each column as wide as its header and its cells' texts need (a device's
// name was cut at both ends), the design's width at least.
QList<int> DeviceTable::connectionColumnEdges(QPainter* painter) const
{
    // The metrics come from the painter's current font, so the caller must set the font before the
    // first drawing step and keep it.
    const QFontMetrics metrics(painter->font());
    const int padding = 2 * metrics.averageCharWidth();
    QList<int> edges;
    int x = m_connectionTableX;
    // Returns one edge more than there are columns. Four columns with short texts give 85, 485,
    // 685, 885 and 1085, as the first column is at least twice the normal width.
    for (int column = 0; column < m_connectionColumnCount; ++column) {
        edges.append(x);
        int width = std::max(metrics.horizontalAdvance(m_connectionHeaders.value(column)),
                             column == 0 ? 2 * m_connectionColumnWidth : m_connectionColumnWidth);
        // Only the first three columns hold text; from the fourth on a cell is a colour fill and
        // has nothing to measure. The padding keeps a centred text off the cell's clip edges.
        if (column < 3) {
            for (const DeviceConnectionRow& row : m_connectionRows)
                width = std::max(width, metrics.horizontalAdvance(cellText(row, column)) + padding);
        }
        x += width;
    }
    edges.append(x);
    return edges;
}

QString DeviceTable::cellText(const DeviceConnectionRow& row, int column)
{
    // The choice of column must match the order of the headers: port name, device number, device
    // name.
    return column == 0 ? row.commPortName : column == 1 ? QString::number(row.deviceIndex + 1) : row.deviceName;
}

void DeviceTable::drawConnectionTable(QPainter* painter)
{
    drawConnectionTitle(painter);
    drawConnectionGrid(painter);
    drawConnectionHeader(painter);
    drawConnectionCells(painter);
}

void DeviceTable::drawConnectionTitle(QPainter* painter)
{
    const int width = QFontMetrics(painter->font()).horizontalAdvance(m_connectionTitle);
    painter->drawText(QRect(m_connectionTitleX, m_connectionTitleY, width, m_connectionTitleHeight),
                      Qt::AlignLeft | Qt::AlignBottom, m_connectionTitle);
}

void DeviceTable::drawConnectionGrid(QPainter* painter)
{
    const QList<int> edges = connectionColumnEdges(painter);
    const int width = edges.last() - m_connectionTableX;
    const int height = m_connectionRowCount * m_connectionRowHeight;
    painter->drawRect(QRect(m_connectionTableX, m_connectionTableY, width, height));
    // Draws inner lines only, since the rectangle already gives the outer edges; with a count of 0
    // or 1 the loop does not run.
    for (int r = 1; r < m_connectionRowCount; ++r) {
        const int y = m_connectionTableY + r * m_connectionRowHeight;
        painter->drawLine(m_connectionTableX, y, m_connectionTableX + width, y);
    }
    for (int column = 0; column + 1 < m_connectionColumnCount; ++column)
        painter->drawLine(edges.at(column + 1), m_connectionTableY, edges.at(column + 1), m_connectionTableY + height);
}

void DeviceTable::drawConnectionHeader(QPainter* painter)
{
    const QList<int> edges = connectionColumnEdges(painter);
    for (int column = 0; column < m_connectionColumnCount; ++column) {
        const QRect cell(edges.at(column), m_connectionTableY, edges.at(column + 1) - edges.at(column),
                         m_connectionRowHeight);
        painter->save();
        // The clip keeps a centred text that is too wide from running into the neighbouring cells;
        // value() gives an empty text where a header is missing.
        painter->setClipRect(cell);
        painter->drawText(cell, Qt::AlignCenter, m_connectionHeaders.value(column));
        painter->restore();
    }
}

void DeviceTable::drawConnectionCells(QPainter* painter)
{
    if (m_connectionRowCount <= 1)
        return;
    const QList<int> edges = connectionColumnEdges(painter);
    // Takes the smaller of the rows promised by the count, less the header, and the rows held,
    // because at() below needs a valid index.
    const int rows = std::min(m_connectionRowCount - 1, int(m_connectionRows.size()));
    for (int r = 1; r <= rows; ++r) {
        const DeviceConnectionRow& row = m_connectionRows.at(r - 1);
        const int y = m_connectionTableY + r * m_connectionRowHeight;
        for (int column = 0; column < m_connectionColumnCount; ++column) {
            const QRect cell(edges.at(column), y, edges.at(column + 1) - edges.at(column), m_connectionRowHeight);
            if (column >= 3) {
                painter->fillRect(cell, QBrush(row.color, Qt::SolidPattern));
                continue;
            }
            const QString text = cellText(row, column);
            painter->save();
            painter->setClipRect(cell);
            painter->drawText(cell, Qt::AlignCenter, text);
            painter->restore();
        }
    }
}

int DeviceTable::redundancyColumnWidthOf(int column) const
{
    // The first two columns, port name and device name, are double width. The grid, header and
    // cells all rely on this same rule.
    return column < 2 ? 2 * m_redundancyColumnWidth : m_redundancyColumnWidth;
}

void DeviceTable::drawRedundancyTables(QPainter* painter)
{
    drawRedundancyTitle(painter);
    bool first = true;
    // The map is walked in key order, so the tables are stacked by port name, and ports without
    // rows take up no space.
    for (auto it = m_redundancyMap.cbegin(); it != m_redundancyMap.cend(); ++it) {
        const QList<DeviceRedundancyRow>& rows = it.value();
        if (rows.isEmpty())
            continue;
        // Must be read before the row count and top are overwritten, as both still describe the
        // table drawn last. A table at 215 with 3 rows of 40 ends at 335, so the next one starts
        // at 355.
        const int previousBottom = m_redundancyTableY + m_redundancyRowCount * m_redundancyRowHeight;
        m_redundancyRowCount = rows.size() + 1;
        // The first row decides the number of port columns for the whole table; the three fixed
        // columns are added to it.
        const int ports = std::max(0, rows.first().portCount);
        m_redundancyColumnCount = ports + 3;
        m_redundancyTableY = first ? m_redundancyTitleY + m_redundancyTitleHeight : previousBottom + 20;
        first = false;
        QStringList portHeaders;
        for (int k = 1; k <= ports; ++k)
            portHeaders.append(tr("网口") + QString::number(k));
        // The port headers are added behind the fixed ones for this table only and taken out after
        // drawing, or the next table would show them twice. The fixed list must hold three texts
        // for "网口1" to land over the first port column.
        m_redundancyHeaders.append(portHeaders);
        drawRedundancyGrid(painter);
        drawRedundancyHeader(painter);
        drawRedundancyCells(painter, rows);
        for (const QString& header : qAsConst(portHeaders))
            m_redundancyHeaders.removeOne(header);
    }
}

void DeviceTable::drawRedundancyTitle(QPainter* painter)
{
    const int width = QFontMetrics(painter->font()).horizontalAdvance(m_redundancyTitle);
    painter->drawText(QRect(m_redundancyTitleX, m_redundancyTitleY, width, m_redundancyTitleHeight),
                      Qt::AlignLeft | Qt::AlignBottom, m_redundancyTitle);
}

void DeviceTable::drawRedundancyGrid(QPainter* painter)
{
    // The 2 extra widths pay for the two double columns: 3 fixed and 4 port columns make 7, and 9
    // * 160 is 1440.
    const int width = (m_redundancyColumnCount + 2) * m_redundancyColumnWidth;
    const int height = m_redundancyRowCount * m_redundancyRowHeight;
    painter->drawRect(QRect(m_redundancyTableX, m_redundancyTableY, width, height));
    for (int r = 1; r < m_redundancyRowCount; ++r) {
        const int y = m_redundancyTableY + r * m_redundancyRowHeight;
        painter->drawLine(m_redundancyTableX, y, m_redundancyTableX + width, y);
    }
    int x = m_redundancyTableX;
    for (int column = 0; column + 1 < m_redundancyColumnCount; ++column) {
        x += redundancyColumnWidthOf(column);
        painter->drawLine(x, m_redundancyTableY, x, m_redundancyTableY + height);
    }
}

void DeviceTable::drawRedundancyHeader(QPainter* painter)
{
    int x = m_redundancyTableX;
    for (int column = 0; column < m_redundancyColumnCount; ++column) {
        const QRect cell(x, m_redundancyTableY, redundancyColumnWidthOf(column), m_redundancyRowHeight);
        painter->drawText(cell, Qt::AlignCenter, m_redundancyHeaders.value(column));
        x += redundancyColumnWidthOf(column);
    }
}

void DeviceTable::drawRedundancyCells(QPainter* painter, const QList<DeviceRedundancyRow>& rows)
{
    // Undoes the + 3 of drawRedundancyTables() to get back the port columns.
    const int ports = m_redundancyColumnCount - 3;
    for (int r = 1; r < m_redundancyRowCount && r <= rows.size(); ++r) {
        const DeviceRedundancyRow& row = rows.at(r - 1);
        const int y = m_redundancyTableY + r * m_redundancyRowHeight;
        int x = m_redundancyTableX;
        // Each call draws one cell and moves x on by its width, so the calls must follow the
        // column order.
        auto cell = [&](int width, const QString& text) {
            const QRect rect(x, y, width, m_redundancyRowHeight);
            painter->save();
            painter->setClipRect(rect);
            painter->drawText(rect, Qt::AlignCenter, text);
            painter->restore();
            x += width;
        };
        cell(2 * m_redundancyColumnWidth, row.commPortName);
        cell(2 * m_redundancyColumnWidth, row.deviceName);
        cell(m_redundancyColumnWidth, QString::number(row.deviceIndex + 1));
        // A row never writes past its table's port columns.
        const int own = std::min(ports, row.portCount);
        // Keys of portTexts are 0-based, so key 0 stands under the header numbered 1. Columns
        // beyond the row's own ports are still drawn, as empty cells.
        for (int k = 0; k < ports; ++k)
            cell(m_redundancyColumnWidth, k < own ? row.portTexts.value(k) : QString());
    }
}
