#ifndef KVTABLEWIDGET_H
#define KVTABLEWIDGET_H

#include <QColor>
#include <QTableWidget>

#include "tessmatecontrols_export.h"

// Plain table widget that colours the row under the pointer.
class TESSMATECONTROLS_EXPORT KvTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit KvTableWidget(QWidget* parent = nullptr);

    void setRowColor(int row, QColor color);
    // Hosts call this after acting on a double-clicked row.
    void resetDoubleClickedTableColor();

public slots:
    void slot_cellEntered(int row, int column);

protected:
    void leaveEvent(QEvent* event) override;

private:
    void initTable();

    int m_lastRow = -1;
    QColor m_defaultBgColor;
    QColor m_hoverBgColor;
};

#endif // KVTABLEWIDGET_H
