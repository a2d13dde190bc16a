#pragma once

// HalvServerProvider started as a process for a bench: the rig written into
// the bench's folder, a fresh state, ready once it printed its first line;
// ended (terminated, killed after 5 s) by stop() or when it goes.

#include <QDir>
#include <QFile>
#include <QProcess>

#include <cstdio>

class BenchServer
{
public:
    ~BenchServer() { stop(); }

    // false, said on stderr, when the rig could not be written or the
    // server did not start.
    bool start(const char* bench, const QString& folder, const QByteArray& rigText, const QString& title)
    {
        const QString rig = QDir(folder).filePath(QStringLiteral("rig.json"));
        QFile file(rig);
        if (!file.open(QIODevice::WriteOnly) || file.write(rigText) <= 0) {
            std::fprintf(stderr, "%s: the rig could not be written\n", bench);
            return false;
        }
        file.close();
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(QStringLiteral(TESSMATE_BIN_DIR "/HalvServerProvider/HalvServerProvider"),
                       {QStringLiteral("--title"), title, QStringLiteral("--rig"), rig, QStringLiteral("--state"),
                        QDir(folder).filePath(QStringLiteral("state.json")), QStringLiteral("--reset")});
        if (m_server.waitForStarted(10000)) {
            while (!m_server.canReadLine()) {
                if (!m_server.waitForReadyRead(10000))
                    break;
            }
        }
        if (!m_server.canReadLine()) {
            std::fprintf(stderr, "%s: HalvServerProvider did not start\n", bench);
            stop();
            return false;
        }
        return true;
    }

    void stop()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }

private:
    QProcess m_server;
};
