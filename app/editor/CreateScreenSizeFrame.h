#pragma once

#include <QFrame>
#include <QSize>

class LabelEx;
class QGridLayout;
class SpinBoxEx;

// Cabinet columns and rows of a new block, kept within 30000 pixels in each
// direction and 2500 cabinets in all.
class CreateScreenSizeFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CreateScreenSizeFrame(QWidget* parent = nullptr);
    ~CreateScreenSizeFrame() override;

    int getColumnCount() const;
    int getRowCount() const;
    void retranslateUi();
    SpinBoxEx* getColumnsSpinBox() const;
    SpinBoxEx* getRowsSpinBox() const;
    // The width the columns and rows side by side take at the labels' font.
    int rowWidth() const;
    // The rows' pair under the columns' one instead of beside it.
    void setStacked(bool stacked);
    bool isStacked() const { return m_stacked; }

public slots:
    void slot_setScreenSize(QSize size);
    void slot_cabinetColChanged(int value);
    void slot_cabinetRowChanged(int value);

private:
    QGridLayout* m_grid = nullptr;
    bool m_stacked = false;
    LabelEx* m_columnsLabel = nullptr;
    LabelEx* m_rowsLabel = nullptr;
    SpinBoxEx* m_columnsBox = nullptr;
    SpinBoxEx* m_rowsBox = nullptr;
    int m_cabinetWidth = 104;
    int m_cabinetHeight = 104;
};
