#pragma once

#include "singleapp_export.h"

#include <QApplication>
#include <QPointer>
#include <QString>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// An application object of which one instance runs per user and id. The
// first process to start with an id (the primary) holds a lock file and
// listens on a local socket, both in the user's runtime folder; a later one
// finds it running and can send it text messages. The primary announces each
// message and, when asked to, brings its activation window forward.
//
// Wire format of a message: a big-endian quint32 byte count, then that many
// bytes of UTF-8; the primary answers each message with one acknowledgement
// byte once it has been delivered.
class SINGLEAPP_EXPORT QtSingleApplication : public QApplication
{
    Q_OBJECT

public:
    // Longest message accepted, in bytes of UTF-8; a longer announced length
    // is refused and the connection dropped.
    static constexpr quint32 MaxMessageBytes = 1024 * 1024;
    // How long the primary keeps a connection open: a sender writes its
    // message at once, so one that stays silent or short is dropped.
    static constexpr int ConnectionTimeoutMs = 3000;

    // argc must outlive the application object, as for QApplication.
    QtSingleApplication(const QString& id, int& argc, char** argv);
    ~QtSingleApplication() override;

    QString id() const;

    // Whether another process of this user runs with the same id. When the
    // one that ran has ended meanwhile, this process takes over as primary
    // and the answer becomes false.
    bool isRunning();

    // Sends message to the running instance and waits at most timeoutMs
    // (negative counts as 0) for its acknowledgement. False when this process
    // is the primary itself, when nobody answers in time or the message is
    // longer than MaxMessageBytes.
    bool sendMessage(const QString& message, int timeoutMs = 5000);

    // The window that activateWindow() brings forward; with activateOnMessage
    // every received message does so. A null window clears it.
    void setActivationWindow(QWidget* window, bool activateOnMessage = true);
    QWidget* activationWindow() const;

    // Where the primary of this id listens (a socket path in the runtime
    // folder); empty when the runtime folder was refused.
    QString serverName() const;

public slots:
    // Shows the activation window, restoring it when minimised, raises and
    // activates it. Nothing without an activation window.
    void activateWindow();

signals:
    void messageReceived(const QString& message);

private:
    static QString channelFolder();
    static QString shortChannelFolder();
    static bool peerIsSameUser(QLocalSocket* socket);
    bool tryBecomePrimary();
    void acceptConnections();
    void readFrames(QLocalSocket* socket);

    QString m_id;
    QString m_serverName;
    QString m_lockPath;
    QLockFile* m_lock = nullptr;       // held while this process is the primary
    QLocalServer* m_server = nullptr;  // exists while this process is the primary
    QPointer<QWidget> m_window;
};
