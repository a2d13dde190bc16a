#pragma once

#include "tessmatecontrols_export.h"

#include <QStyledItemDelegate>

class QTableWidget;

// Paints the shortcut key table's rows: hovered, pressed or selected rows in
// fixed colours, and only column 0's text.
class TESSMATECONTROLS_EXPORT ShortcutKeysTableWidgetDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ShortcutKeysTableWidgetDelegate(QObject* parent = nullptr);
    ~ShortcutKeysTableWidgetDelegate() override;

    void setTableWidget(QTableWidget* table);
    void setHoverRow(int row);
    int hoverRow() const;
    void setPressedRow(int row, bool selectMode);
    int pressedRow() const;
    void setSelectedRow(int row, bool selectMode);
    int selectedRow() const;
    bool isSelectMode() const;

    // The background of a row as paint() fills it.
    QColor rowColor(int row, QStyle::State state) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QTableWidget* m_table = nullptr;
    int m_hoverRow = -1;
    int m_pressedRow = -1;
    int m_selectedRow = -1;
    bool m_selectMode = false;
};
