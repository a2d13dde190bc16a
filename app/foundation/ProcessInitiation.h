#pragma once

#include <QObject>
#include <QString>

// Makes sure the monitor server runs: looks for its process and, when there
// is none, starts it detached and gives it time to come up.
class ProcessInitiation : public QObject
{
    Q_OBJECT

public:
    static ProcessInitiation* getInstance();
    static void deleteInstance();

    // The monitor server, relative to the program's folder.
    static QString monitorServerPath();

    // True in every case: the server was found running, or has been started
    // and waited for. The program receives its own full path as argument.
    // First ends a pause of monitoring that an earlier main program left.
    bool startZizezizAderod(const QString& relativePath);
    // Writes "ResumeMonitorDataSend" into the monitoring configuration file.
    bool resetMonitorPause();
    // Whether a process of the current user with that executable file name
    // runs (compared case-sensitively).
    bool findProcess(const QString& name);

    // Rounds of 10 ms, with events processed, after a start (500 by default).
    void setStartWaitRounds(int rounds) { m_waitRounds = rounds; }

private:
    ProcessInitiation() = default;

    static ProcessInitiation* s_instance;
    int m_waitRounds = 500;
};
