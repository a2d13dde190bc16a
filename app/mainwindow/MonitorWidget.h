#pragma once

#include <QFrame>

class CommomToolWidget;
class KvToolButton;

// The ribbon's monitoring tab: its buttons choose the page of the monitoring
// window and form an exclusive group, so the chosen page's button stays
// marked. Only real-time monitoring is usable until the main window has
// started the monitor service; intelligent control and e-mail warning are
// never shown.
class MonitorWidget : public QFrame
{
    Q_OBJECT

public:
    explicit MonitorWidget(QWidget* parent = nullptr);
    ~MonitorWidget() override;

    void updateLanguage();

    KvToolButton* getRealTimeMonitorBtn() const { return m_pRealTimeMonitorBtn; }
    KvToolButton* getErrorRateTestBtn() const { return m_pErrorRateTestBtn; }
    KvToolButton* getVersionInfoBtn() const { return m_pVersionInfoBtn; }
    KvToolButton* getMonitorConfigureBtn() const { return m_pMonitorConfigureBtn; }
    KvToolButton* getIntelligentControlBtn() const { return m_pIntelligentControlBtn; }
    KvToolButton* getEmailWarningBtn() const { return m_pEmailWarningBtn; }

signals:
    void signal_realTimeMonitorClicked();
    void signal_errorRateTestClicked();
    void signal_versionInfoClicked();
    void signal_monitorConfigureClicked();
    void signal_intelligentControlClicked();
    void signal_emailWarningClicked();

private:
    void initUI();

    CommomToolWidget* m_pGroup = nullptr;
    KvToolButton* m_pRealTimeMonitorBtn = nullptr;
    KvToolButton* m_pErrorRateTestBtn = nullptr;
    KvToolButton* m_pVersionInfoBtn = nullptr;
    KvToolButton* m_pMonitorConfigureBtn = nullptr;
    KvToolButton* m_pIntelligentControlBtn = nullptr;
    KvToolButton* m_pEmailWarningBtn = nullptr;
};
