#pragma once

#include <QFrame>

class CabinetButton;
class QLabel;
class Ui_ButtonGroupEx;

// The cabinet strip of the editor's tool bar: add-cabinet and add-row
// buttons, a horizontally scrolling row of cabinet buttons with scroll
// buttons at its ends, and a title line. It lays out, scrolls and reports.
class ButtonGroupEx : public QFrame
{
    Q_OBJECT

public:
    explicit ButtonGroupEx(QWidget* parent = nullptr);
    ~ButtonGroupEx() override;

    void setContentWidget(QWidget* content);
    void setTitleText(const QString& title);
    void setAddCabinetsToolTip(const QString& toolTip);
    void setAddRowCabinetsToolTip(const QString& toolTip);
    void setAddCabinetButtonVisible(bool visible);
    void setAddRowCabinetButtonVisible(bool visible);
    void setGroupEnabled(bool enabled);
    // Left scroll button hidden; right one shown when the row can scroll.
    void resetScrollButtons(bool scrollable);
    bool isContentWiderThanView() const;
    int getScrollAreaWidth() const;

    CabinetButton* leftButton() const;
    CabinetButton* rightButton() const;
    CabinetButton* addCabinetButton() const;
    CabinetButton* addRowButton() const;
    QLabel* titleLabel() const;
    int scrollPosition() const;

public slots:
    void on_leftClicked();
    void on_rightClicked();
    void on_getScrollerRange(int minimum, int maximum);
    void on_addCabnicate();
    void slot_addRowCabnicate();

signals:
    void notifyShpeWidgetHide();
    void signal_addCabinetsClicked();
    void signal_addRowCabinetsClicked();

private:
    Ui_ButtonGroupEx* m_ui = nullptr;
    CabinetButton* m_left = nullptr;
    CabinetButton* m_right = nullptr;
    QLabel* m_leftPlaceholder = nullptr;
    QLabel* m_rightPlaceholder = nullptr;
    CabinetButton* m_addCabinet = nullptr;
    CabinetButton* m_addRow = nullptr;
    int m_step = 54;
    int m_position = 0;
    int m_rangeMin = 0;
    int m_rangeMax = 0;
    int m_contentWidth = 0;
    QWidget* m_content = nullptr;
};
