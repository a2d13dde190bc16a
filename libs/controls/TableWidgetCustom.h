#pragma once

#include "tessmatecontrols_export.h"

#include "BackUpTableRow.h"

#include <QList>
#include <QStringList>
#include <QTableWidget>

// The four-column table of the hot-backup dialog: one row per backup pair,
// rows 40 pixels high, columns sharing the width, one tool tip for every
// hovered cell. The row count never exceeds the records, the column count
// is at least 1.
class TESSMATECONTROLS_EXPORT TableWidgetCustom : public QTableWidget
{
    Q_OBJECT

public:
    TableWidgetCustom(const QList<BackUpTableRow>& rows, const QStringList& headers, int rowCount, int columnCount,
                      QWidget* parent = nullptr);
    ~TableWidgetCustom() override;

    void setTableData(const QList<BackUpTableRow>& rows);
    void appendRowData(const BackUpTableRow& row);
    int getRowNum() const;
    void setRowNum(int count);
    int getColumnNum() const;
    void setColumnNum(int count);
    void setHeaderLabels(const QStringList& headers);
    QStringList getHeaderLabels() const;
    void setHoverToolTip(const QString& text);
    void setItemsAlignCenter();
    void refreshRows(int count);
    QList<BackUpTableRow> rowRecords() const;

public slots:
    void on_itemEntered(QTableWidgetItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillRows();
    void fillRow(int row, BackUpTableRow& record);
    void shareWidth(int width);
    int shownRows() const;

    QList<BackUpTableRow> m_rows;
    QStringList m_headers;
    int m_rowCount = 0;
    int m_columnCount = 1;
    QString m_hoverToolTip;
};
