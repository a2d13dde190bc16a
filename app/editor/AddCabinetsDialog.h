#pragma once

#include "EdgelessDialog.h"
#include "ScreenCreateParam.h"

class CabinetSelectionFrame;
class CreateScreenSizeFrame;
class LabelEx;
class QFrame;
class QVBoxLayout;

// The batch-add dialog: one cabinet type of the library and a number of
// columns and rows. The result is the given record with its cabinet list
// (at most the chosen type) and counts filled in; an empty cabinet list
// means no type was chosen.
class AddCabinetsDialog : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    explicit AddCabinetsDialog(QWidget* parent = nullptr);
    ~AddCabinetsDialog() override;

    // Takes every field; the widgets are left as they are.
    void setAddParam(const ScreenCreateParam& param);
    ScreenCreateParam getAddParam() const;
    void updateCabinetList();
    void retranslateUi();

    CabinetSelectionFrame* getSelectionFrame() const;
    CreateScreenSizeFrame* getScreenSizeFrame() const;

public slots:
    void accept() override;

private:
    ScreenCreateParam m_param;
    LabelEx* m_cabinetLabel = nullptr;
    LabelEx* m_screenSizeLabel = nullptr;
    QFrame* m_cabinetPanel = nullptr;
    CabinetSelectionFrame* m_selectionFrame = nullptr;
    CreateScreenSizeFrame* m_screenSizeFrame = nullptr;
    QVBoxLayout* m_screenSizeLayout = nullptr;
    LabelEx* m_topLine = nullptr;
    LabelEx* m_bottomLine = nullptr;
};
