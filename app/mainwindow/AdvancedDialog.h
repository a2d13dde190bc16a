#pragma once

#include "EdgelessDialog.h"

class CheckBoxEx;
class QFrame;
class QLabel;
class QToolButton;
class RadioButtonEx;

// The edit tab's dialog of the editor's display and snapping options: online
// state, receiving-card numbers, automatic wiring, grid, and snapping to the
// grid or to cabinet edges. It reads the options from the SystemConfig
// record when opened and writes them back only on OK; applying them to the
// views is the main window's answer to the edit tab's signal.
class AdvancedDialog : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    explicit AdvancedDialog(QWidget* parent = nullptr);
    ~AdvancedDialog() override;

    void initData();
    void accept() override;
    void setOnlineStateCheckDisabled(bool disabled);
    void updateLanguage();

    CheckBoxEx* onlineStateCheckBox() const { return m_pOnlineStateCheck; }
    CheckBoxEx* reciveInfoCheckBox() const { return m_pReciveInfoCheck; }
    CheckBoxEx* autoLineCheckBox() const { return m_pAutoLineCheck; }
    CheckBoxEx* gridCheckBox() const { return m_pGridCheck; }
    RadioButtonEx* snapToGridRadio() const { return m_pSnapToGridRadio; }
    RadioButtonEx* snapToCabinetRadio() const { return m_pSnapToCabinetRadio; }

public slots:
    void slot_snapToGridRadioClicked();
    void slot_snapToCabinetRadioClicked();

private:
    void initUI();
    void initOptionFrame();

    QToolButton* m_pCloseButton = nullptr;
    QFrame* m_pOptionFrame = nullptr;
    CheckBoxEx* m_pOnlineStateCheck = nullptr;
    CheckBoxEx* m_pReciveInfoCheck = nullptr;
    CheckBoxEx* m_pAutoLineCheck = nullptr;
    CheckBoxEx* m_pGridCheck = nullptr;
    QLabel* m_pSnapLabel = nullptr;
    RadioButtonEx* m_pSnapToGridRadio = nullptr;
    RadioButtonEx* m_pSnapToCabinetRadio = nullptr;
    QLabel* m_pTopLine = nullptr;
    QLabel* m_pBottomLine = nullptr;
    QString m_styleText;
};
