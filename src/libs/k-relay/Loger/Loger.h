#pragma once

#include "k-relay_export.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QString>

#include <functional>

namespace krelay {

// The log writer's settings.
struct KRELAY_EXPORT LOG_CONFIG_INFO
{
    QString logDir;                              // folder of the daily files
    QString logName = QStringLiteral("defaultname.log");
    unsigned int logLevel = 0;                   // lines below this level are dropped
    unsigned int maxSizeMB = 30;                 // a day's file never grows past this
    bool printDebug = true;                      // lines also go to the debug output
    unsigned int logLength = 1024;               // kept for the settings' shape
    unsigned int keepDays = 5;                   // older daily files are swept
};

enum LOG_LEVEL : unsigned int { LOG_LEVEL_0 = 0, LOG_LEVEL_1, LOG_LEVEL_2, LOG_LEVEL_3, LOG_LEVEL_4 };

// The plug-in's log: one file a day, "yyyyMMdd_" + logName in logDir, one
// line per message, "time:[hh:mm:ss zzz] level:[N] file:[…] func:[…]
// lineNo:[…] log:[…]". A message is cut to 1023 bytes of UTF-8 at a
// character boundary. A file that reaches maxSizeMB is moved aside to
// name + ".1" (one such file a day) and a new one begun. The sweep removes
// only this log's own daily files older than keepDays. The clock can be
// replaced (tests). Thread-safe.
class KRELAY_EXPORT Loger
{
public:
    static Loger* GetLoger();

    bool InitLogInfo(const LOG_CONFIG_INFO& config);
    LOG_CONFIG_INFO config() const;
    // False, with lastError() "LOG_ERR_LEVEL_RANGE", above 4.
    bool SetLogLevel(unsigned int level);
    QString lastError() const;

    // At the configured level.
    void WriteLog(const char* file, const char* func, int line, const QString& message);
    void WriteLog(unsigned int level, const char* file, const char* func, int line, const QString& message);
    // A literal format of the program's own; outside text goes through the
    // QString forms, never as a format.
    void WriteLog(const char* file, const char* func, int line, const char* format, ...)
        __attribute__((format(printf, 5, 6)));
    void WriteLog(unsigned int level, const char* file, const char* func, int line, const char* format, ...)
        __attribute__((format(printf, 6, 7)));

    QString currentLogFilePath() const;
    // Removes this log's daily files whose date is more than keepDays before today.
    void DeleteOverLogFile();

    void setClock(std::function<QDateTime()> clock);
    static constexpr int MaxMessageBytes = 1023;
    // The longest UTF-8 prefix of text within maxBytes, cut between characters.
    static QByteArray cutUtf8(const QString& text, int maxBytes);

private:
    Loger();
    QDateTime now() const;
    QString filePathFor(const QDate& day) const;
    bool CreateLogFile(const QDateTime& at);
    void writeLine(unsigned int level, const char* file, const char* func, int line, const QString& message);

    mutable QMutex m_mutex;
    LOG_CONFIG_INFO m_config;
    QFile m_file;
    QDate m_fileDay;
    QString m_lastError;
    std::function<QDateTime()> m_clock;
};

#define KRELAY_LOG(message) Loger::GetLoger()->WriteLog(__FILE__, __func__, __LINE__, QString(message))

} // namespace krelay
