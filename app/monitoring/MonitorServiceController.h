#pragma once

#include "StatusModelEnums.h"

#include <QObject>
#include <QString>

class MonitorClientProxy;
class ProcessWatch;
class MonitorRefreshResultMode;
class SerializeController;
class StatusModelController;

// The monitor service: starts the monitor server of this program folder,
// waits for its socket, fills the model controller (receiving-card types,
// device capabilities, the stored configuration) and opens the link to the
// server, then relays commands between the model and the link.
//
// Created and owned by the main window, which forwards its ribbon's
// requests here and shows what comes back through statusMessage. Knows no
// widget: the window enables its own tools on serviceStarted.
//
// GUI thread only. Never blocks: the start ends with serviceStarted after
// start() has returned, also when the server runs already.
class MonitorServiceController : public QObject
{
    Q_OBJECT

public:
    // The longest wait for the monitor server's socket after its start.
    static constexpr int ServerStartBoundMs = 10000;
    // A monitor server whose process ends is started again at once by the
    // watch of its process; one that went away otherwise (or could not be
    // started) is looked for again a retry period apart, as long as a page's
    // own wait, so that what runs ends with its result first. At most this
    // many starts per outage: one that keeps ending stays down, shown so.
    static constexpr int MaxServerRestarts = 3;
    static int serverRestartRetryMs();
    // Tests shorten the period.
    static void setServerRestartRetryMs(int ms);

    enum class State { Idle, Starting, Started };

    explicit MonitorServiceController(QObject* parent = nullptr);
    ~MonitorServiceController() override;

    // Starts the service once; further calls do nothing.
    void start();
    State state() const { return m_state; }
    bool isStarted() const { return m_state == State::Started; }

    // The monitoring configuration file (JSON), beside the application's
    // "Datas" folder, not the SystemConfig file inside it.
    static QString monitorConfigFilePath();
    // <program folder>/zizezizAderod/statushost.
    static QString serverProgram();

    // Writes the live configuration to monitorConfigFilePath() whole, or leaves
    // the earlier file; false when nothing was written.
    bool saveConfig();
    // Why the last saveConfig() failed.
    QString lastSaveError() const { return m_lastSaveError; }
    // Reads monitorConfigFilePath() into the model controller; a missing or
    // oversized file keeps the defaults.
    void loadMonitorConfig();
    void loadDeviceCapabilities();

    // The link's answers and the model's requests.
    void takeServerAnswer(bool ok, enum_socket_cmd_Type cmd);
    void relayCommand(enum_socket_cmd_Type cmd);
    // Shows the refresh step of a refresh result (cmd 12) in the status bar.
    void reportRefreshProgress(enum_socket_cmd_Type cmd);
    // "正在刷新：通信口 - COM3, 设备序号 - 1, …" for one refresh step.
    static QString refreshProgressText(const MonitorRefreshResultMode& step);

    StatusModelController* modelController() const { return m_pModelController; }
    MonitorClientProxy* client() const { return m_pClient; }
    // Connections of the link that could not be made, by name.
    QStringList failedConnections() const { return m_failedConnections; }
    // Starts of the monitor server made since the link went down.
    int serverRestarts() const { return m_restarts; }
    // Whether the link stands (the values shown are live).
    bool isLinkUp() const { return !m_linkDownReported; }
    // Why the values are not live when nothing else said it (a server that
    // stands but sends nothing); empty otherwise.
    QString notLiveReason() const;
    // The pid of the monitor server watched; 0 when none is.
    qint64 watchedServerPid() const;

signals:
    // A text for the window's status bar; error shows it as a failure.
    void statusMessage(const QString& text, bool error);
    // A refresh step for the status bar: it gives way to a result shown there.
    void progressMessage(const QString& text);
    // The start ended; serverAnswered false when the monitor server's
    // socket did not answer in time (the link keeps trying).
    void serviceStarted(bool serverAnswered);
    // An answer of the monitor server, after the model controller took it.
    void answerReceived(bool ok, enum_socket_cmd_Type cmd);
    // The link went down (the values shown are no longer live) or came back.
    void linkLive(bool live);

private:
    SerializeController* serializer();
    void probeServer();
    void finishStart(bool serverAnswered);
    void startMonitorLink();
    void checkConnection(const QMetaObject::Connection& connection, const char* name);
    void reportLinkDown();
    bool startServerProgram();
    void restartServerIfGone();
    bool startServerAgain();
    // Watches the server of this program folder that runs, if one does.
    void watchServer(qint64 startedPid = 0);
    void serverEnded(qint64 pid);

    StatusModelController* m_pModelController = nullptr;
    SerializeController* m_pSerializer = nullptr;
    MonitorClientProxy* m_pClient = nullptr;
    ProcessWatch* m_serverWatch = nullptr;
    State m_state = State::Idle;
    QString m_lastSaveError;
    qint64 m_waitStart = 0;
    bool m_linkDownReported = false;
    int m_restarts = 0;
    bool m_restartPending = false;
    QStringList m_failedConnections;
};
