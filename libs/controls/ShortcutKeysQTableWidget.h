#pragma once

#include "tessmatecontrols_export.h"

#include <QTableWidget>

class ShortcutKeysTableWidgetDelegate;

// The table of the seam adjustment's shortcut key dialog; it paints its rows
// through its delegate and reports the row under a press.
class TESSMATECONTROLS_EXPORT ShortcutKeysQTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit ShortcutKeysQTableWidget(QWidget* parent = nullptr);
    ~ShortcutKeysQTableWidget() override;

    ShortcutKeysTableWidgetDelegate* getItemDelegate() const;

signals:
    void signal_tableWidgetPressRow(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    ShortcutKeysTableWidgetDelegate* m_delegate = nullptr;
};
