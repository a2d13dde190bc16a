#pragma once

#include <QFrame>

class CommomToolWidget;
class KvToolButton;

// The ribbon's tools strip: Calculator and Test tool. A complete strip that
// the main window keeps a place for but does not show.
class ToolMenuWidget : public QFrame
{
    Q_OBJECT

public:
    explicit ToolMenuWidget(QWidget* parent = nullptr);
    ~ToolMenuWidget() override;

    void updateLanguage();

    KvToolButton* getCalculatorBtn() const { return m_pCalculatorBtn; }
    KvToolButton* getTestToolBtn() const { return m_pTestToolBtn; }

signals:
    void signal_toolCalcuClicked();
    void signal_toolVellTestClicked();

public slots:
    void slot_toolCalcuClicked();
    void slot_toolVellTestClicked();

private:
    void initUI();

    CommomToolWidget* m_pGroup = nullptr;
    KvToolButton* m_pCalculatorBtn = nullptr;
    KvToolButton* m_pTestToolBtn = nullptr;
};
