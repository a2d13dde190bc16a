#pragma once

#include "EdgelessDialog.h"

class PushButtonEx;
class QLabel;
class SpinBoxEx;

// Asks into how many rows and columns an area is to be cut (1 to 16 each,
// 2 x 2 at first); Return or Enter accepts.
class SpliteCabinetFrame : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    explicit SpliteCabinetFrame(QWidget* parent = nullptr);
    ~SpliteCabinetFrame() override;

    int getRowCount() const;
    int getColCount() const;
    SpinBoxEx* rowSpin() const { return rowSpinBox; }
    SpinBoxEx* colSpin() const { return colSpinBox; }
    PushButtonEx* okButtonWidget() const { return okButton; }
    PushButtonEx* cancelButtonWidget() const { return cancelButton; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void initSpinWidget();
    void initButtonWidget();
    void initMainLayout();

    QLabel* rowLabel = nullptr;
    SpinBoxEx* rowSpinBox = nullptr;
    QLabel* colLabel = nullptr;
    SpinBoxEx* colSpinBox = nullptr;
    QWidget* contentWidget = nullptr;
    PushButtonEx* okButton = nullptr;
    PushButtonEx* cancelButton = nullptr;
};
