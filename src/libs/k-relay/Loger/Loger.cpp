/*
 * Writes log lines to one file a day. The WriteLog() forms all end in writeLine(), which drops
 * lines below the level, has CreateLogFile() open the right file, then cuts, writes and flushes
 * the line. m_mutex guards the settings, file, clock and last error. It is not recursive: now(),
 * filePathFor() and CreateLogFile() expect it to be held already, and a method that takes it must
 * not call another that does.
 */
#include "Loger.h"

#include "LogFolder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>

#include <cstdarg>
#include <cstdio>

namespace krelay {

Loger* Loger::GetLoger()
{
    // Built on the first call, and only once even when several threads arrive together.
    static Loger instance;
    return &instance;
}

Loger::Loger()
{
    // A line written before the configuration goes to the users' log folder,
    // never beside the program, whose folder may be read-only.
    m_config.logDir = LogFolder::path();
}

bool Loger::InitLogInfo(const LOG_CONFIG_INFO& config)
{
    QMutexLocker lock(&m_mutex);
    // A "/" in the name would lead out of logDir. Until both checks have passed, the former
    // settings stay in force.
    if (config.logLevel > LOG_LEVEL_4 || config.logName.isEmpty() || config.logName.contains(QLatin1Char('/'))) {
        m_lastError = QStringLiteral("LOG_ERR_CONFIG");
        return false;
    }
    if (!QDir().mkpath(config.logDir)) {
        m_lastError = QStringLiteral("LOG_ERR_DIR");
        return false;
    }
    m_config = config;
    m_file.close();
    // Without a day, CreateLogFile() treats the next file as a new day's and sweeps under the new
    // settings.
    m_fileDay = QDate();
    m_lastError.clear();
    return CreateLogFile(now());
}

LOG_CONFIG_INFO Loger::config() const
{
    QMutexLocker lock(&m_mutex);
    return m_config;
}

bool Loger::SetLogLevel(unsigned int level)
{
    QMutexLocker lock(&m_mutex);
    if (level > LOG_LEVEL_4) {
        m_lastError = QStringLiteral("LOG_ERR_LEVEL_RANGE");
        return false;
    }
    m_config.logLevel = level;
    return true;
}

QString Loger::lastError() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastError;
}

void Loger::setClock(std::function<QDateTime()> clock)
{
    QMutexLocker lock(&m_mutex);
    m_clock = std::move(clock);
}

QDateTime Loger::now() const
{
    // The clock runs with the lock held, so it must not write to this log itself: that would
    // deadlock.
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

QString Loger::filePathFor(const QDate& day) const
{
    // The sweep in CreateLogFile() recognises files by this same pattern; change both together.
    return QDir(m_config.logDir).filePath(day.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_') + m_config.logName);
}

QString Loger::currentLogFilePath() const
{
    QMutexLocker lock(&m_mutex);
    return m_file.isOpen() ? m_file.fileName() : filePathFor(now().date());
}

QByteArray Loger::cutUtf8(const QString& text, int maxBytes)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return bytes;
    // bytes.at(end) is the first byte to be dropped. "ab中" has 5 bytes; with maxBytes 4 the index
    // steps back from 4 to 2, where the character starts, and "ab" remains.
    int end = maxBytes;
    // Back over continuation bytes to the start of the cut character.
    while (end > 0 && (uchar(bytes.at(end)) & 0xC0) == 0x80)
        --end;
    bytes.truncate(end);
    return bytes;
}

bool Loger::CreateLogFile(const QDateTime& at)
{
    const QDate day = at.date();
    // Widened before multiplying, as 4096 MB would wrap to 0 in 32 bits. A maxSizeMB of 0 means no
    // limit.
    const qint64 limit = qint64(m_config.maxSizeMB) * 1024 * 1024;
    if (m_file.isOpen() && m_fileDay == day && (limit <= 0 || m_file.size() < limit))
        return true;
    m_file.close();
    const QString path = filePathFor(day);
    if (limit > 0 && QFileInfo(path).size() >= limit) {
        const QString aside = path + QStringLiteral(".1");
        // rename() does not overwrite, so the earlier ".1" file has to go first.
        QFile::remove(aside);
        QFile::rename(path, aside);
    }
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        m_lastError = QStringLiteral("LOG_ERR_OPEN");
        return false;
    }
    // Moving a full file aside on the same day does not repeat the sweep.
    if (m_fileDay != day) {
        m_fileDay = day;
        // A new day: sweep without the lock's re-entry.
        const QDate today = day;
        // The name is escaped so that its "." matches only a dot and other logs' files are left
        // alone.
        const QRegularExpression own(QStringLiteral("^(\\d{8})_") + QRegularExpression::escape(m_config.logName)
                                     + QStringLiteral("(\\.1)?$"));
        const QStringList names = QDir(m_config.logDir).entryList(QDir::Files | QDir::NoSymLinks);
        for (const QString& name : names) {
            const QRegularExpressionMatch match = own.match(name);
            if (!match.hasMatch())
                continue;
            const QDate fileDay = QDate::fromString(match.captured(1), QStringLiteral("yyyyMMdd"));
            // With keepDays 5, a file five days old stays and one six days old goes. Digits that
            // form no date are kept.
            if (fileDay.isValid() && fileDay.daysTo(today) > qint64(m_config.keepDays))
                QFile::remove(QDir(m_config.logDir).filePath(name));
        }
    }
    return true;
}

void Loger::DeleteOverLogFile()
{
    QMutexLocker lock(&m_mutex);
    // Forgetting the day is what makes CreateLogFile() sweep again; it also leaves today's file
    // open.
    m_fileDay = QDate();
    m_file.close();
    CreateLogFile(now());
}

void Loger::writeLine(unsigned int level, const char* file, const char* func, int line, const QString& message)
{
    QMutexLocker lock(&m_mutex);
    if (level < m_config.logLevel)
        return;
    const QDateTime at = now();
    // When the file cannot be opened the line is lost; lastError() then reads "LOG_ERR_OPEN".
    if (!CreateLogFile(at))
        return;
    // Cut after translating, because the translation may be longer than the message.
    const QString cut = QString::fromUtf8(cutUtf8(QCoreApplication::translate("QObject", message.toUtf8().constData()),
                                                  MaxMessageBytes));
    // The message is filled in last: a "%1" inside it would otherwise be replaced by a later
    // arg().
    const QString text = QStringLiteral("time:[%1] level:[%2] file:[%3] func:[%4] lineNo:[%5] log:[%6]\n")
                             .arg(at.toString(QStringLiteral("hh:mm:ss zzz")))
                             .arg(level)
                             .arg(QString::fromUtf8(file ? file : ""), QString::fromUtf8(func ? func : ""))
                             .arg(line)
                             .arg(cut);
    m_file.write(text.toUtf8());
    // Flushed line by line, so lines already written survive a crash of the program.
    m_file.flush();
    if (m_config.printDebug)
        qDebug().noquote() << text.trimmed();
}

void Loger::WriteLog(const char* file, const char* func, int line, const QString& message)
{
    unsigned int level = 0;
    {
        // The lock is released before writeLine(), which takes it again.
        QMutexLocker lock(&m_mutex);
        level = m_config.logLevel;
    }
    writeLine(level, file, func, line, message);
}

void Loger::WriteLog(unsigned int level, const char* file, const char* func, int line, const QString& message)
{
    writeLine(level, file, func, line, message);
}

namespace {
QString formatted(const char* format, va_list args)
{
    // Room for MaxMessageBytes (1023) and the closing zero; vsnprintf() cuts longer text to fit.
    char buffer[1024];
    std::vsnprintf(buffer, sizeof buffer, format, args);
    return QString::fromUtf8(Loger::cutUtf8(QString::fromUtf8(buffer), Loger::MaxMessageBytes));
}
} // namespace

void Loger::WriteLog(const char* file, const char* func, int line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const QString message = formatted(format, args);
    va_end(args);
    // With a QString this picks the overload that logs at the configured level.
    WriteLog(file, func, line, message);
}

void Loger::WriteLog(unsigned int level, const char* file, const char* func, int line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const QString message = formatted(format, args);
    va_end(args);
    writeLine(level, file, func, line, message);
}

} // namespace krelay
