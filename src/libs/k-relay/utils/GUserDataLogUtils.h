#pragma once

#include "k-relay_export.h"

#include <QMutex>
#include <QObject>
#include <QString>

namespace krelay {

struct KRELAY_EXPORT UserTraceInfo
{
    QString operation;
    QString remarks;
    QString modular;
};

// Writes the user operation log, one file per process start under the
// user's writable data folder ("KRelayRC/log/yyyyMMdd_user.log": the program
// folder may not be writable), and carries result texts to the status bar.
class KRELAY_EXPORT GUserDataLogUtilsMangerment : public QObject
{
    Q_OBJECT

public:
    static GUserDataLogUtilsMangerment* getInstance();

    void uploadUserTraceInfo(const UserTraceInfo& info);
    void uploadManualTraceInfo(const QString& operation, const QString& remarks, const QString& modular);
    void uploadUserResultTraceInfo(const QString& text, bool failed);

    QString logFilePath();
    // Tests: the folder of the file (reset to the default with an empty text).
    void setLogFolder(const QString& folder);

signals:
    void sigUserDataLogOut(QString text);
    void sigUserDataResultLogOut(QString text, bool failed);

private:
    GUserDataLogUtilsMangerment() = default;
    QMutex m_mutex;
    QString m_path;
    QString m_folder;
};

class KRELAY_EXPORT GUserDataLogUtils : public QObject
{
    Q_OBJECT

public:
    static GUserDataLogUtils* getInstance();
    static void writeUserOperationLog(const QString& operation, const QString& remarks, const QString& modular);
    static void writeUserTraceInfo(const UserTraceInfo& info);
    static void writeUserResultLog(const QString& text, bool failed);

signals:
    void sigUserDataLogOut(QString text);
    void sigUserDataResultLogOut(QString text, bool failed);

private:
    GUserDataLogUtils();
};

} // namespace krelay
