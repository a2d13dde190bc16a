#pragma once

#include <QFile>
#include <QMutex>
#include <QString>

#include <atomic>

// The server's request log: one line per message in and out, with the
// time, the client window and the text as it travelled. Written from any
// thread; appended to, never rewritten (it is a trace, not a document).
class RequestLog
{
public:
    RequestLog() = default;
    ~RequestLog();

    // An empty path keeps the log off. False (and a warning) when the file
    // cannot be opened.
    bool open(const QString& path, QString* error = nullptr);
    bool isOpen() const { return m_open; }

    void incoming(quint64 client, int messageId, const QString& text);
    void outgoing(quint64 client, int notifyType, const QString& text);
    void note(const QString& text);

private:
    void write(const QString& line);

    QMutex m_mutex;
    QFile m_file;
    std::atomic<bool> m_open{false};
};
