/*
 * Appends time-stamped lines to a text file, or does nothing while no file is open. incoming,
 * outgoing and note each format an entry and pass it to write, which alone touches the file after
 * open and does so under the mutex.
 */
#include "RequestLog.h"

#include "HalvServerLog.h"

#include <QDateTime>
#include <QDebug>

RequestLog::~RequestLog()
{
    QMutexLocker lock(&m_mutex);
    if (m_open)
        m_file.flush();
}

bool RequestLog::open(const QString& path, QString* error)
{
    QMutexLocker lock(&m_mutex);
    if (path.isEmpty())
        return true;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        const QString why = QStringLiteral("cannot open the request log %1: %2").arg(path, m_file.errorString());
        qCWarning(lcHalvServer).noquote() << "HalvServerProvider:" << why;
        if (error)
            *error = why;
        return false;
    }
    // Set last and never cleared, so a thread that sees it true without taking the mutex finds the
    // file open.
    m_open = true;
    return true;
}

void RequestLog::incoming(quint64 client, int messageId, const QString& text)
{
    // The text is put in last, so a "%1" inside it is not taken for a placeholder. Window 0x1a2b
    // appears as 00001a2b.
    if (m_open)
        write(QStringLiteral("in  %1 %2 %3").arg(client, 8, 16, QLatin1Char('0')).arg(messageId).arg(text));
}

void RequestLog::outgoing(quint64 client, int notifyType, const QString& text)
{
    if (m_open)
        write(QStringLiteral("out %1 %2 %3").arg(client, 8, 16, QLatin1Char('0')).arg(notifyType).arg(text));
}

void RequestLog::note(const QString& text)
{
    if (m_open)
        write(QStringLiteral("--- %1").arg(text));
}

void RequestLog::write(const QString& line)
{
    // Line feeds in the text are written as the two characters \n, which keeps each entry on one
    // line.
    const QByteArray bytes = (QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QLatin1Char(' ')
                              + QString(line).replace(QLatin1Char('\n'), QLatin1String("\\n")) + QLatin1Char('\n'))
                                 .toUtf8();
    QMutexLocker lock(&m_mutex);
    m_file.write(bytes);
    // Flushed per entry, so the trace is not left in the buffer if the program ends abruptly.
    m_file.flush();
}
