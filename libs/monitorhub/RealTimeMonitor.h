/*
 * Declares the frame that holds the screen tabs, the device pane and the state kept between
 * refreshes. A refresh comes in through one slot and its answer through another, which takes an
 * outcome and a command type, while a signal carries a result and a message outwards. The wait in
 * between has its own dialog, timer, busy flag and timeout as members here, so a change to one of
 * them must be checked against the others.
 */
#pragma once

#include "MonitorComparisons.h"
#include "StatusModelEnums.h"

#include <QFrame>
#include <QList>
#include <QString>

#include <memory>

// These types live in the global namespace. Declared inside monitorhub they would be new,
// unrelated types and the pointers below would not match the real classes.
class CabinetInScreenModelData;
class Dialog_Processing;
class KvTabWidget;
class LabelEx;
class QSplitter;
class QStackedWidget;
class QTimer;
class ScreenModelData;
class SendCardModelData;
class StatusModelController;

namespace monitorhub {

class DeviceMonitorWidget;
class ScreenMonitorWidget;

// The real-time page: one tab per screen above the pane of the sending
// devices. Until the user first asks for data, the tab area shows a hint
// whose click asks the main program to start the monitoring service.
class RealTimeMonitor : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QObject* processingDialog READ processingDialogObject CONSTANT)
    Q_PROPERTY(int waitTimeout READ waitTimeout WRITE setWaitTimeout)
public:
    RealTimeMonitor(StatusModelController* controller, QWidget* parent = nullptr);
    ~RealTimeMonitor() override;

    void updateLanguage();
    // The reload after the configuration page was shown.
    void reloadAfterConfiguration();

    // How long a refresh may wait for its answer before it fails.
    void setWaitTimeout(int milliseconds);
    int waitTimeout() const { return m_waitTimeoutMs; }

    KvTabWidget* screenTabs() const { return m_screenTabs; }
    LabelEx* hintLabel() const { return m_hintLabel; }
    QWidget* placeholderPage() const { return m_placeholder; }
    DeviceMonitorWidget* devicePane() const { return m_devicePane; }
    QSplitter* splitter() const { return m_splitter; }
    Dialog_Processing* waitDialog() const { return m_waitDialog; }
    // Needs an out-of-line body: Dialog_Processing is only forward declared here, and turning its
    // pointer into a QObject pointer takes the full type.
    QObject* processingDialogObject() const;
    // Returns a copy of the list, but the pointers in it still refer to the page's own widgets.
    QList<ScreenMonitorWidget*> screenWidgets() const { return m_screenWidgets; }
    QString currentScreenName() const { return m_currentScreenName; }
    bool isFirstRefreshPending() const { return m_firstRefreshPending; }

signals:
    void signal_refreshNotifyResult(bool ok, QString message);
    void signal_startService();
    void signal_notifyProcessToStatusBar(QString text);

public slots:
    void slot_refreshRealTimeData();
    void slot_realTimeModelNotifyData(bool ok, enum_socket_cmd_Type type);
    void slot_currentChanged(int index);
    void slot_doubleClicked(CabinetInScreenModelData* cabinet, bool shown);
    void slot_returnToolBtnClicked(bool shown);
    void slot_shrinkBtnClicked(bool shrink);

private:
    void buildUI();
    QString hintText() const;
    void removeHint();
    void applyScreenData();
    void rebuildTabs(ScreenModelData* screens);
    void reloadInPlace();
    void applySendCardData();
    void endWait(bool ok, const QString& message);

    StatusModelController* m_controller = nullptr;
    KvTabWidget* m_screenTabs = nullptr;
    LabelEx* m_hintLabel = nullptr;
    QStackedWidget* m_tabStack = nullptr;
    QWidget* m_placeholder = nullptr;
    DeviceMonitorWidget* m_devicePane = nullptr;
    QSplitter* m_splitter = nullptr;
    Dialog_Processing* m_waitDialog = nullptr;
    QList<ScreenMonitorWidget*> m_screenWidgets;
    QString m_currentScreenName;
    bool m_tabTracking = true;
    CabinetInScreenModelData* m_rememberedCabinet = nullptr;
    bool m_cabinetView = false;
    // Owned here and freed with the page, unlike the plain pointers around it, which free nothing
    // by themselves.
    std::unique_ptr<MonitorScreenLayout> m_lastLayout;
    SendCardModelData* m_lastSendCards = nullptr;
    bool m_firstRefreshPending = true;
    bool m_busy = false;
    QTimer* m_waitTimer = nullptr;
    // In milliseconds: 60000 is one minute.
    int m_waitTimeoutMs = 60000;
};

} // namespace monitorhub
