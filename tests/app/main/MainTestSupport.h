#pragma once

// Runs the main program's test build as a process of its own. The test
// process gets a private socket folder (0700) and server title, which the
// programs it starts inherit; every Run has a home and data folder of its
// own, so each run starts without configuration, and a transcript file that
// collects the questions the program asked (they are answered without being
// shown).

#include "AppConstants.h"
#include "ModalTranscript.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "WinMsg.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace MainTest {

constexpr int ProcessBoundMs = 60000;

// The title of this process's servers; the socket folder and title stay for
// the whole test process.
inline bool setUpProcess(QTemporaryDir* runtime)
{
    if (!runtime->isValid()
        || !QFile::setPermissions(runtime->path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return false;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    qputenv("TESSMATE_SERVER_TITLE",
            (QStringLiteral("tessmate-main-") + QUuid::createUuid().toString(QUuid::WithoutBraces)).toUtf8());
    return true;
}

// A process that meets file permissions as a user does. Root (as the tests
// often run) reads and writes every file by privilege; the program started
// here loses that privilege (its children too), so that a file without
// read permission is one it cannot read.
class UnprivilegedFiles : public QProcess
{
public:
    // Whether such a process can be had here: not root, or root that may
    // give up privileges.
    static bool available()
    {
        if (::geteuid() != 0)
            return true;
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("CapEff:"))
                return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> CAP_SETPCAP) & 1;
        }
        return false;
    }

protected:
    void setupChildProcess() override
    {
        // Out of the bounding set, the privileges are gone after exec.
        ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
        ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
    }
};

class Run
{
public:
    bool isValid() const { return m_dir.isValid(); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataFolder());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), stateFolder());
        env.insert(QString::fromLatin1(ModalTranscript::Variable), transcriptPath());
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    QString dataFolder() const { return m_dir.filePath(QStringLiteral("data")); }
    QString stateFolder() const { return m_dir.filePath(QStringLiteral("state")); }
    // Where the program keeps the user's configuration: its application-data
    // folder (no organisation, application "Tessmate") and "/Datas".
    QString configFolder() const { return dataFolder() + QStringLiteral("/Tessmate") + AppConstants::DatasFolder; }
    QString configPath() const { return configFolder() + QLatin1Char('/') + AppConstants::ConfigFile; }
    QString transcriptPath() const { return m_dir.filePath(QStringLiteral("questions.txt")); }

    // The questions asked, one list of texts per question.
    QList<QStringList> questions() const
    {
        QFile file(transcriptPath());
        QList<QStringList> out;
        if (!file.open(QIODevice::ReadOnly))
            return out;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.isEmpty())
                out << QString::fromUtf8(line).split(QLatin1Char('\t'));
        }
        return out;
    }

    // Writes a configuration with this language, as the program would.
    bool storeLanguage(const QString& language) const
    {
        SystemConfigManager::deleteInstance();
        SystemConfigManager* manager = SystemConfigManager::getInstance();
        if (!manager->loadSystemConfig(AppConstants::ConfigFile, configFolder()))
            return false;
        manager->getSystemConfig()->setLangType(language);
        return manager->writeSystemConfig(AppConstants::ConfigFile, configFolder());
    }

    // The language the stored configuration holds; empty without one.
    QString storedLanguage() const
    {
        if (!QFile::exists(configPath()))
            return QString();
        SystemConfigManager::deleteInstance();
        SystemConfigManager* manager = SystemConfigManager::getInstance();
        if (!manager->loadSystemConfig(AppConstants::ConfigFile, configFolder()))
            return QString();
        return manager->getSystemConfig()->getLangType();
    }

    QByteArray configBytes() const
    {
        QFile file(configPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Starts the program (not waiting for it).
    void start(QProcess* process, const QStringList& arguments,
               const QString& program = QStringLiteral(TESSMATE_PROGRAM)) const
    {
        process->setProcessEnvironment(environment());
        process->start(program, arguments);
    }

    // Starts the stand-in first instance and waits until it holds the id;
    // what it printed goes to *output.
    bool startFirstInstance(QProcess* first, QByteArray* output) const;

    // Runs the program to its end; its exit code, -1 when it crashed or
    // did not end in time (then it is killed). *output: stdout and stderr.
    int run(const QStringList& arguments, QByteArray* output = nullptr) const
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        start(&process, arguments);
        const bool ended = process.waitForFinished(ProcessBoundMs);
        if (!ended) {
            process.kill();
            process.waitForFinished(5000);
        }
        if (output)
            *output = process.readAll();
        return ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

private:
    QTemporaryDir m_dir;
};

// Reads a process's output until it holds text; everything read is
// appended to *seen.
inline bool waitForLine(QProcess* process, const QByteArray& text, QByteArray* seen, int boundMs = ProcessBoundMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!seen->contains(text)) {
        if (process->state() == QProcess::NotRunning) {
            seen->append(process->readAll());
            return seen->contains(text);
        }
        if (timer.elapsed() > boundMs)
            return false;
        process->waitForReadyRead(200);
        seen->append(process->readAll());
    }
    return true;
}

inline bool Run::startFirstInstance(QProcess* first, QByteArray* output) const
{
    first->setProcessEnvironment(environment());
    first->start(QStringLiteral(TESSMATE_FIRST_INSTANCE), QStringList());
    return waitForLine(first, "primary", output);
}

inline QString serverTitle()
{
    return QString::fromUtf8(qgetenv("TESSMATE_SERVER_TITLE"));
}

// Whether a server with this process's title runs (its control window answers to the name).
inline bool serverRunning()
{
    return winmsg::FindWindowW(serverTitle() + QStringLiteral("-control")) != 0;
}

// Ends the server this process's programs started, through its control
// window; false when there is none.
inline bool quitServer()
{
    const winmsg::HWND window = winmsg::FindWindowW(serverTitle() + QStringLiteral("-control"));
    if (!window)
        return false;
    QByteArray bytes = QJsonDocument(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("quit")}})
                           .toJson(QJsonDocument::Compact);
    bytes.append('\0');
    winmsg::COPYDATASTRUCT copyData{0, quint32(bytes.size()), bytes.data()};
    winmsg::SendMessageW(window, winmsg::WM_COPYDATA, 0, reinterpret_cast<winmsg::LPARAM>(&copyData));
    return true;
}

} // namespace MainTest
