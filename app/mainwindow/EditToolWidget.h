#pragma once

#include <QFrame>
#include <QList>

class AdvancedDialog;
class ComboBoxEx;
class CommomToolWidget;
class KvToolButton;
class LabelEx;
class QHBoxLayout;
class QPushButton;
class WidgetControllBoard;

// The ribbon's edit tab: the cabinet library board, the cabinet wiring
// group, delete connection, advanced, the view chooser, send and solidify.
// Clicks become signals for the main window, which fills the view list and
// the wiring group and switches the controls; the tab runs the advanced
// dialog itself and announces an accepted change of the view options.
class EditToolWidget : public QFrame
{
    Q_OBJECT

public:
    explicit EditToolWidget(QWidget* parent = nullptr);
    ~EditToolWidget() override;

    ComboBoxEx* getViewComboBox() const { return m_pViewCombo; }
    KvToolButton* getAdvancedBtn() const { return m_pAdvancedBtn; }
    WidgetControllBoard* getCabinetBoard() const { return m_pCabinetBoard; }
    KvToolButton* getBreakConnectionBtn() const { return m_pBreakConnectionBtn; }
    KvToolButton* getSendBtn() const { return m_pSendBtn; }
    KvToolButton* getSolidifyBtn() const { return m_pSolidifyBtn; }
    QPushButton* getViewBtn() const { return m_pViewBtn; }
    QFrame* getCabinetLineGroup() const { return m_pCabinetLineGroup; }
    AdvancedDialog* getAdvancedDialog() const { return m_pAdvancedDialog; }

    void setSendBtnVisible(bool visible);
    void setSolidifyBtnVisible(bool visible);
    void setBreakConnectionBtnEnabled(bool enabled);
    void setSendBtnEnabled(bool enabled);
    void setSolidifyBtnEnabled(bool enabled);
    void setCabinetBoardEnabled(bool enabled);
    void setOnlineStateCheckDisabled(bool disabled);
    void addCabinetLineWidget(QWidget* widget);
    void setCabinetLineGroupEnabled(bool enabled);
    void updateLanguage();

signals:
    void signal_breakConnectionClicked();
    void signal_sendClicked();
    void signal_solidifyClicked();
    void signal_viewConfigChange();

public slots:
    void slot_breakConnectionClicked();
    void slot_sendClicked();
    void slot_solidifyClicked();
    void slot_btnChangedView();
    void slot_advancedClicked();

private:
    void initUI();

    CommomToolWidget* m_pToolFrame = nullptr;
    ComboBoxEx* m_pViewCombo = nullptr;
    LabelEx* m_pViewLabel = nullptr;
    QPushButton* m_pViewBtn = nullptr;
    KvToolButton* m_pAdvancedBtn = nullptr;
    WidgetControllBoard* m_pCabinetBoard = nullptr;
    QFrame* m_pCabinetLineGroup = nullptr;
    QFrame* m_pCabinetLineTitleFrame = nullptr;
    LabelEx* m_pCabinetLineTitle = nullptr;
    QHBoxLayout* m_pCabinetLineLayout = nullptr;
    KvToolButton* m_pBreakConnectionBtn = nullptr;
    KvToolButton* m_pSendBtn = nullptr;
    KvToolButton* m_pSolidifyBtn = nullptr;
    AdvancedDialog* m_pAdvancedDialog = nullptr;
    QList<QWidget*> m_cabinetLineWidgets;
};
