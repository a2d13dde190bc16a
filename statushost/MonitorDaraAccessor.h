#pragma once

#include "AnswerOutcome.h"
#include "StatusModelEnums.h"
#include "en_dev_Factory_Type.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>

class EventArgs;
class HWDataControllerBase;
class MonitorWatcher;
class NotifyRegisterErrorEventArgs;
class QTimer;
class SendCardPortModelData;
class SerializeController;
class StatusModelController;

namespace Kv {
namespace COMFUN {
class KvThread;
}
}

// The polling engine: owns the monitoring model and the pollers, queues the
// commands of the clients, the refresh timer and the test buttons, and
// carries them out one at a time, each as a fixed sequence of poller passes
// that ends with its answer. It pauses while the main program needs the
// hardware, registers again after a registration error and keeps the
// monitored device list in step with the communication server.
//
// Every command that starts a poller is answered, also when a pass fails or
// never ends: a watchdog fails a pass that outlasts passWatchdogMs(), and a
// failed command is answered with a failed refresh result (12) and then its
// own answer marked as failed. The engine stays busy until the pass it
// started has reported; reports of any other pass are ignored.
class MonitorDaraAccessor : public QObject
{
    Q_OBJECT

public:
    explicit MonitorDaraAccessor(QObject* parent = nullptr);
    ~MonitorDaraAccessor() override;

    void readInfoResult(enum_socket_cmd_Type answer, AnswerOutcome outcome = AnswerOutcome::Succeeded);
    void addCmd(enum_socket_cmd_Type cmd);
    bool startController(en_dev_Factory_Type type);
    void applyRefreshSetting();
    bool canRetryRefresh() const;
    int getCheckErrorRateNum() const;
    void sortCmdList();

    // Monitored device list.
    void refreshDeviceList();
    bool isDeviceChanged() const;
    void updateSendCardModel();

    StatusModelController* model() const { return m_model; }
    // Replaces the poller of a kind (taking the new one over); for tests.
    void setPoller(en_dev_Factory_Type type, HWDataControllerBase* poller);
    QList<enum_socket_cmd_Type> queuedCommands() const;
    bool isBusy() const { return m_busy; }
    bool isPaused() const { return m_paused; }
    QTimer* refreshTimer() const { return m_refreshTimer; }

signals:
    void signal_readInfoResult(enum_socket_cmd_Type answer, QByteArray payload, AnswerOutcome outcome);

public slots:
    void slot_notifyCmd(enum_socket_cmd_Type cmd, QByteArray payload);
    void sendReadCmdThread(bool finished);
    void slot_completedReadData(bool ok, en_dev_Factory_Type type);
    void slot_resultProcess(enum_socket_cmd_Type readType);
    void timeoutRefresh();
    void slot_isStopMonitor(bool stop);
    void slot_CompleteConnectAllController(void* sender, EventArgs* args);
    void slot_notifyRegisterErrEvent(void* sender, NotifyRegisterErrorEventArgs* args);
    void slot_completeChangeDevice(void* sender, EventArgs* args);
    // A registration the device registry made again by itself.
    void slot_registeredAgain();

private:
    void connectProxy();
    void adoptPoller(en_dev_Factory_Type type, HWDataControllerBase* poller);
    void removeHead();
    void finishCommand();
    void failCommand();
    void finishErrorRateCheck();
    void passTimedOut();
    bool passRunning() const { return m_expectedKind >= 0; }
    void clearScreens();

    static constexpr int NoPass = -1;

    StatusModelController* m_model = nullptr;
    SerializeController* m_serializer = nullptr;
    QMap<en_dev_Factory_Type, HWDataControllerBase*> m_pollers;
    Kv::COMFUN::KvThread* m_ticker = nullptr;
    QList<enum_socket_cmd_Type> m_queue;
    mutable QMutex m_queueMutex;
    enum_socket_cmd_Type m_currentCmd = Cmd_MonitorConfig;
    bool m_busy = false;
    bool m_reconnectPending = false;
    int m_errorRateReads = 0;
    int m_retries = 0;
    QTimer* m_refreshTimer = nullptr;
    bool m_registrationError = false;
    bool m_devicesChanged = false;
    QMap<QString, SendCardPortModelData*> m_stagedPorts;
    MonitorWatcher* m_watcher = nullptr;
    bool m_paused = false;
    QElapsedTimer m_pausedFor;
    // The kind of the pass the current command waits for; NoPass when none runs.
    int m_expectedKind = NoPass;
    QTimer* m_passWatchdog = nullptr;
};
