#pragma once

#include <QFrame>
#include <QList>

class QAbstractButton;
class QHBoxLayout;

// A row of tool buttons separated by thin vertical lines; reports the index
// of the button clicked.
class ToolBtnCombinationWidget : public QFrame
{
    Q_OBJECT

public:
    explicit ToolBtnCombinationWidget(QWidget* parent = nullptr);
    ~ToolBtnCombinationWidget() override;

    void addButton(QAbstractButton* button);
    QList<QAbstractButton*> getButtonList() const;

public slots:
    void slot_btnClicked();

signals:
    void signal_btnIndexClicked(int index);

private:
    QHBoxLayout* m_layout = nullptr;
    QList<QAbstractButton*> m_buttons;
    int m_separatorHeight = 20;
};
