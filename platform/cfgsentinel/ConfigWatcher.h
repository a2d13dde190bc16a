#pragma once

#include "cfgsentinel_export.h"

#include <QObject>
#include <QString>

class QFileSystemWatcher;

// Watches one shared command file and reports every new command written
// into it. A writer replaces the file whole (a new file renamed over the
// old), which ends a plain file watch; the watcher therefore also watches
// the folder and takes the file up again after each replacement, and also
// when the file appears only after the watch began.
class CFGSENTINEL_EXPORT ConfigWatcher : public QObject
{
    Q_OBJECT

public:
    explicit ConfigWatcher(QObject* parent = nullptr);
    ~ConfigWatcher() override;

    // Starts watching the file (a second call moves the watch); the content
    // found now is taken as known and not reported. False when neither the
    // file nor its folder can be watched.
    bool watcherFile(QString path);
    QString watchedFile() const { return m_path; }

    // What a command says about pausing: 1 for "Stop…", 0 for "Resume…",
    // -1 for any other text.
    static int stopStateOf(const QString& command);

signals:
    // Every time the file has been written, with its text.
    void signal_dataChanged(QString text);
    // After signal_dataChanged, for the pause commands: true for a "Stop…"
    // command, false for a "Resume…" one.
    void siganl_stopMonitor(bool stop);

private:
    // Identity of the file's current content: a replacement gives a new
    // inode, a write in place a new time or size.
    struct Stamp
    {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 seconds = 0;
        qint64 nanoseconds = 0;
        qint64 size = 0;
        bool operator==(const Stamp& other) const;
    };

    void slot_changed();
    static Stamp stampOf(const QString& path);
    void rewatchFile();

    QFileSystemWatcher* m_watcher = nullptr;
    QString m_path;
    Stamp m_stamp;
};
