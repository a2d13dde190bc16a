#pragma once

#include "Rig.h"
#include "RequestLog.h"
#include "WinMsg.h"

#include <QHash>
#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <memory>
#include <vector>

class ClientOutbox;
class HandlerWindow;

// The server end of the link: owns the rig, the titled message window the
// clients find, and a control window ("<title>-control") through which
// tests and tools steer the rig at run time. It answers control codes at
// once, turns package lines into rig requests and sends every reply and
// notification to the client window that asked (notifications that
// concern everyone to every registered client). Lives on the main thread;
// rig replies arrive on the rig's thread and leave through one sender
// thread per client.
class LinkServer : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QString rigPath;   // absolute, or relative to the program's folder
        QString title;
        QString statePath; // empty: the description's, else one per title in the data folder
        bool reset = false;
        QString logPath;
    };

    static constexpr winmsg::UINT ControlMessage = winmsg::WM_USER + 10;
    static constexpr int TableCheckMs = 250;

    explicit LinkServer(QObject* parent = nullptr);
    ~LinkServer() override;

    bool start(const Options& options, QString* error = nullptr);
    // Saves the rig's state, closes the windows and stops the senders.
    void stop();

    winmsg::HWND windowHandle() const { return m_windowHandle.load(); }
    QString title() const { return m_title; }
    Rig* rig() const { return m_rig.get(); }

signals:
    // A new server window after a scripted restart.
    void windowChanged(quint64 handle);
    void quitRequested();

private:
    struct Client
    {
        std::shared_ptr<ClientOutbox> outbox;
        bool registered = false;
    };

    bool onServerMessage(const winmsg::MSG& message, long* result);
    bool onControlMessage(const winmsg::MSG& message, long* result);
    long control(int code, qint64 parameter);
    long copyData(int messageId, winmsg::HWND sender, const QString& text);
    long command(const QByteArray& json);

    // False when a refuse fault turns the request away: the copy-data
    // message is then answered 0 and the client fails the request itself.
    bool submitPackage(int messageId, winmsg::HWND sender, const QString& line);
    long writeLog(const QJsonObject& command);
    void connectPorts(winmsg::HWND sender, const QString& port, bool all);
    void ensureClient(winmsg::HWND client, bool registered);
    void notify(winmsg::HWND client, int notifyType, const QString& text);
    // To every registered client, or only to one (client >= 0); dropping
    // the registration of those told.
    void notifyRegistered(int notifyType, const QString& text, qint64 onlyClient = -1,
                          bool dropRegistration = false);
    void removeClient(winmsg::HWND client);
    void serverFaultsDue();
    void checkEquipmentTable(bool force);
    void restart();
    bool openServerWindow();
    int enumerationDelayMs() const;
    void collectRetired();

    std::unique_ptr<Rig> m_rig;
    RequestLog m_log;
    QString m_title;
    HandlerWindow* m_window = nullptr;
    HandlerWindow* m_controlWindow = nullptr;
    std::atomic<quint64> m_windowHandle{0};
    // A restart starts a new generation: replies and timers of the old one
    // are dropped, as a restarted program would never have known them.
    std::atomic<quint64> m_generation{1};
    std::atomic<bool> m_stopped{false};

    mutable QMutex m_clientsMutex;
    QHash<winmsg::HWND, Client> m_clients;
    std::vector<std::shared_ptr<ClientOutbox>> m_retired;

    QString m_lastTable;
    QTimer m_tableTimer;
};
