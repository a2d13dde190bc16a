#pragma once

#include "WireFormat.h"

#include <QHash>
#include <QElapsedTimer>
#include <QObject>

#include <memory>

class QLocalSocket;
class QTimer;
class QSocketNotifier;

namespace winmsg {

struct WindowCore;

// The process-wide I/O thread of the windows: it accepts connections on
// every window's socket, checks who is calling, reads the requests, routes
// them to the owning threads and writes their replies. Started on first use,
// stopped when the application object goes away (or at exit).
class MessageHub : public QObject
{
    Q_OBJECT

public:
    // All of these may be called from any thread.

    // Takes over a listening socket; its connections deliver to core.
    static void adoptListener(int fd, const std::shared_ptr<WindowCore>& core);
    static void dropListener(HWND window);
    // Dropped when the link is gone: its sender has stopped waiting.
    static void sendReply(quint64 connection, const WireReply& reply);
    static void shutdown();

    // The bytes all links together may hold of frames not yet whole; a read
    // that takes them over it drops the link holding the most, so stalled
    // peers cannot add up to more than this (each may hold a whole
    // WireFormat::MaxPayload).
    static constexpr qint64 DefaultHeldCap = 128ll * 1024 * 1024;
    static void setHeldCap(qint64 bytes);
    static qint64 heldCap();

private:
    struct Listener
    {
        int fd = -1;
        QSocketNotifier* notifier = nullptr;
        std::shared_ptr<WindowCore> core;
    };
    struct Connection
    {
        QLocalSocket* socket = nullptr;
        std::shared_ptr<WindowCore> core;
        QByteArray buffer;
        // Since when the buffer holds the start of a frame not yet whole.
        QElapsedTimer partialSince;
    };

    MessageHub() = default;
    ~MessageHub() override;

    void listen(int fd, const std::shared_ptr<WindowCore>& core);
    void unlisten(HWND window);
    void accept(HWND window);
    void read(quint64 id);
    void drop(quint64 id);
    void write(quint64 id, const WireReply& reply);
    // Drops the links whose frame stayed incomplete longer than a send may
    // wait (sendTimeout()): a stalled peer holds no buffer for ever.
    void dropStalled();
    // While the links hold more than heldCap(), the one holding the most goes.
    void dropOverHeldCap();

    QHash<HWND, Listener> m_listeners;
    QHash<quint64, Connection> m_connections;
    quint64 m_lastConnection = 0;
    // The sum of every link's buffer, outside read().
    qint64 m_held = 0;
    QTimer* m_stallCheck = nullptr;
};

} // namespace winmsg
