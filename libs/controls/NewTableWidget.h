#ifndef NEWTABLEWIDGET_H
#define NEWTABLEWIDGET_H

#include <QColor>
#include <QTableWidget>

#include "tessmatecontrols_export.h"

class QCheckBox;

// Read-only row table of the kit: colours the row under the pointer and can
// carry a first column of check boxes with a box in the header for all of them.
class TESSMATECONTROLS_EXPORT NewTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit NewTableWidget(QWidget* parent = nullptr);
    ~NewTableWidget() override;

    void initTable();
    void setAddCheckBoxVisible(bool visible);
    void createCheckBoxColumn();

    QColor getDefaultBgColor() const;
    void setDefaultBgColor(const QColor& color);
    QColor getHoverBgColor() const;
    void setHoverBgColor(const QColor& color);

    void setRowColor(int row, QColor color);

public slots:
    void slot_cellEntered(int row, int column);
    void on_notifyStateChange(int state);
    void on_valueChange(int value);

protected:
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeHeaderCheckBox();

    bool m_checkBoxColumnShown = false;
    QCheckBox* m_headerCheckBox = nullptr;
    int m_lastRow = -1;
    QColor m_defaultBgColor = QColor(41, 42, 48);
    QColor m_hoverBgColor = QColor(77, 80, 87);
};

#endif // NEWTABLEWIDGET_H
