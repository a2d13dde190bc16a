#pragma once

#include <QFrame>

class CommomToolWidget;
class KvToolButton;

// The ribbon's help tab: Test tool, User guide and About. A branded build
// (the copyright record's ISCustom) offers no user guide.
class HelpToolWidget : public QFrame
{
    Q_OBJECT

public:
    explicit HelpToolWidget(QWidget* parent = nullptr);
    ~HelpToolWidget() override;

    void updateLanguage();

    KvToolButton* getTestToolBtn() const { return m_pTestToolBtn; }
    KvToolButton* getUserGuideBtn() const { return m_pUserGuideBtn; }
    KvToolButton* getAboutBtn() const { return m_pAboutBtn; }

signals:
    void signal_toolVellTestClicked();
    void signal_helpUserGuideClicked();
    void signal_helpAboutClicked();

public slots:
    void slot_helpUserGuideClicked();
    void slot_helpAboutClicked();

private:
    void initUI();

    CommomToolWidget* m_pGroup = nullptr;
    KvToolButton* m_pTestToolBtn = nullptr;
    KvToolButton* m_pUserGuideBtn = nullptr;
    KvToolButton* m_pAboutBtn = nullptr;
};
