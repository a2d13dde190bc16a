/*
 * Keeps the texts, rows and pixel layout of the tables and draws them on a painter that the caller
 * supplies. The setters only store values and repaint nothing, so they all have to be called
 * before the two draw methods. drawRedundancyTables() also changes the layout fields as it goes,
 * so what they hold afterwards belongs to the last table drawn.
 */
#pragma once

#include "DeviceConnectionRow.h"
#include "DeviceRedundancyRow.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QWidget>

class QPainter;

// Paints the device section of the device picture: the connection and
// colour table, then one redundancy table per communication port. Never
// shown. Rows and headers are read with bounds: a row count beyond the
// rows held draws empty rows, and each row's ports are capped to its table.
class DeviceTable : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceTable(QWidget* parent = nullptr);
    ~DeviceTable() override;

    void setConnectionTitle(const QString& title) { m_connectionTitle = title; }
    void setRedundancyTitle(const QString& title) { m_redundancyTitle = title; }
    // Also moves the redundancy title, unlike the other setters.
    void setConnectionRowCount(int count);
    void setConnectionColumnCount(int count) { m_connectionColumnCount = count; }
    void setConnectionHeaders(const QStringList& headers) { m_connectionHeaders = headers; }
    void setConnectionRows(const QList<DeviceConnectionRow>& rows) { m_connectionRows = rows; }
    // Takes only the headers of the three fixed columns; the port headers are added while drawing.
    void setRedundancyHeaders(const QStringList& headers) { m_redundancyHeaders = headers; }
    void setRedundancyMap(const QMap<QString, QList<DeviceRedundancyRow>>& map) { m_redundancyMap = map; }

    QString getConnectionTitle() const { return m_connectionTitle; }
    int getConnectionRowCount() const { return m_connectionRowCount; }
    int getConnectionColumnCount() const { return m_connectionColumnCount; }
    QStringList getConnectionHeaders() const { return m_connectionHeaders; }
    QList<DeviceConnectionRow> getConnectionRows() const { return m_connectionRows; }
    QStringList getRedundancyHeaders() const { return m_redundancyHeaders; }
    QMap<QString, QList<DeviceRedundancyRow>> getRedundancyMap() const { return m_redundancyMap; }
    int redundancyTitleY() const { return m_redundancyTitleY; }
    // Meaningful after drawRedundancyTables(), when it gives the top of the last table drawn.
    int redundancyTableY() const { return m_redundancyTableY; }
    // The x of each connection column's left edge, and the table's right edge last.
    QList<int> connectionColumnEdges(QPainter* painter) const;

    void drawConnectionTable(QPainter* painter);
    void drawRedundancyTables(QPainter* painter);

private:
    void drawConnectionTitle(QPainter* painter);
    void drawConnectionGrid(QPainter* painter);
    void drawConnectionHeader(QPainter* painter);
    void drawConnectionCells(QPainter* painter);
    void drawRedundancyTitle(QPainter* painter);
    void drawRedundancyGrid(QPainter* painter);
    void drawRedundancyHeader(QPainter* painter);
    void drawRedundancyCells(QPainter* painter, const QList<DeviceRedundancyRow>& rows);
    int redundancyColumnWidthOf(int column) const;
    static QString cellText(const DeviceConnectionRow& row, int column);

    // Counts the header row as well as the device rows.
    int m_connectionRowCount = 0;
    int m_connectionColumnCount = 0;
    int m_connectionRowHeight = 30;
    // A least width, which longer texts can stretch; the first column starts from twice this.
    int m_connectionColumnWidth = 200;
    int m_connectionTitleHeight = 40;
    int m_connectionTitleX = 45;
    int m_connectionTitleY = 45;
    int m_connectionTableX = 85;
    // Equals title y plus title height (45 + 40), so the table touches its title; change them
    // together.
    int m_connectionTableY = 85;
    QString m_connectionTitle;
    QString m_redundancyTitle;
    QStringList m_connectionHeaders;
    QList<DeviceConnectionRow> m_connectionRows;
    // This and the column count are worked out anew for each port's table, so the starting values
    // do not reach the drawing.
    int m_redundancyRowCount = 3;
    int m_redundancyColumnCount = 4;
    int m_redundancyRowHeight = 40;
    int m_redundancyColumnWidth = 160;
    int m_redundancyTitleHeight = 40;
    int m_redundancyTitleX = 45;
    // Stays 0 until setConnectionRowCount() places the title below the connection table.
    int m_redundancyTitleY = 0;
    int m_redundancyTableX = 85;
    int m_redundancyTableY = 0;
    QMap<QString, QList<DeviceRedundancyRow>> m_redundancyMap;
    // Grows by the port headers during the drawing of a table and shrinks again after it.
    QStringList m_redundancyHeaders;
};
