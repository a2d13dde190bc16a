#pragma once

// Shared pieces of the server-link tests: a private socket folder and a
// unique server title per test process, the test rig, the server program
// as a child process (with its control window), the client proxy on a
// thread of its own, a raw client window, and a recorder of completions.

#include "LinkSettings.h"
#include "MessageWindow.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PaxServerMessageProxy.h"
#include "RigLogEntry.h"
#include "WinMsg.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <QtTest>

namespace ServerLink {

using namespace winmsg;

// The port names travel escaped: one holds "/" and ",".
inline const QString PortA = QStringLiteral("net/10.0.0.2,1");
inline const QString PortB = QStringLiteral("COM7");
inline const QString Version = QStringLiteral("2.5.1");
inline constexpr UINT Control = WM_USER + 10;

// Port A: a sending card with 3 receiving cards on output 0, the third
// pre-filled at 0x02000000; port B: a video processor.
inline QByteArray rigText()
{
    return QByteArrayLiteral(R"({
      "server": { "version": "2.5.1", "enumerateMs": 20, "byteFormQuery": 5, "optionQuery": 0 },
      "models": {
        "sc": { "kind": "sender", "modelId": "0x0101", "ports": 4 },
        "rc": { "kind": "receiver", "modelId": "0x4101" }
      },
      "ports": [
        { "name": "net/10.0.0.2,1", "maxPacket": 1024, "firstSN": "SN-7",
          "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 3 } ] } ] },
        { "name": "COM7", "maxPacket": 512, "firstSN": "VP-1",
          "devices": [ { "model": "videoProcessor" } ] }
      ],
      "blobs": [ { "target": "net/10.0.0.2,1|0|0|2", "addr": "0x02000000", "hex": "1E FF 80 40" } ]
    })");
}

// Everything a test process needs before the first window exists: its own
// socket folder (so parallel tests never meet), a unique server title, the
// rig file, short link intervals.
class Environment
{
public:
    bool setUp()
    {
        if (!m_runtime.isValid() || !m_files.isValid())
            return false;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        // QStandardPaths' test mode keeps its folders under ~/.qttest, one per
        // program: a home of its own keeps two runs of one program apart.
        if (!m_home.isValid())
            return false;
        qputenv("HOME", QFile::encodeName(m_home.path()));
        m_title = QUuid::createUuid().toString(QUuid::WithoutBraces);
        qputenv("TESSMATE_SERVER_TITLE", m_title.toUtf8());
        QFile rig(rigPath());
        if (!rig.open(QIODevice::WriteOnly) || rig.write(rigText()) < 0)
            return false;
        rig.close();
        LinkSettings::reset();
        LinkSettings::setSendTickMs(10);
        LinkSettings::setNotifyTickMs(10);
        LinkSettings::setHandshakeMs(250);
        LinkSettings::setRegisterPasses(100);
        LinkSettings::setRegisterPassMs(50);
        LinkSettings::setTimeoutFloorMs(100);
        LinkSettings::setTimeoutMarginMs(1000);
        return true;
    }

    // Replaces the rig file written by setUp().
    bool writeRig(const QByteArray& text) const
    {
        QFile rig(rigPath());
        return rig.open(QIODevice::WriteOnly | QIODevice::Truncate) && rig.write(text) > 0;
    }

    QString title() const { return m_title; }
    QString rigPath() const { return m_files.filePath(QStringLiteral("rig.json")); }
    QString statePath() const { return m_files.filePath(QStringLiteral("rig-state.json")); }
    QString filePath(const QString& name) const { return m_files.filePath(name); }

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_home;
    QTemporaryDir m_files;
    QString m_title;
};

// HalvServerProvider as a child process.
class ServerProcess
{
public:
    ~ServerProcess() { kill(); }

    static QString programPath() { return QStringLiteral(TESSMATE_BIN_DIR "/HalvServerProvider/HalvServerProvider"); }

    bool start(const Environment& env, const QStringList& extra = {})
    {
        return startProgram(programPath(),
                            QStringList{QStringLiteral("--title"), env.title(), QStringLiteral("--rig"), env.rigPath(),
                                        QStringLiteral("--state"), env.statePath()}
                                + extra,
                            env.title(), QByteArrayLiteral("ready "));
    }

    // Any program that prints "<readyPrefix><handle>" once its window is
    // open, within readyMs; one that does not is ended.
    bool startProgram(const QString& program, const QStringList& arguments, const QString& title,
                      const QByteArray& readyPrefix, int handleBase = 16, int readyMs = 15000)
    {
        // A program left over from a start that never got ready would make
        // this start fail too, and every one after it.
        kill();
        m_title = title;
        m_process.setProgram(program);
        m_process.setArguments(arguments);
        // The program's warnings go into the test's output.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return false;
        const QByteArray line = waitForLine(readyPrefix, readyMs);
        if (line.isEmpty()) {
            kill();
            return false;
        }
        m_handle = line.mid(readyPrefix.size()).trimmed().toULongLong(nullptr, handleBase);
        return m_handle != 0;
    }

    // The next standard-output line starting with prefix; empty when none
    // comes within the bound or the process ends.
    QByteArray waitForLine(const QByteArray& prefix, int ms = 15000)
    {
        const QDeadlineTimer deadline(ms);
        for (;;) {
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine().trimmed();
                m_lines.append(line);
                if (line.startsWith(prefix))
                    return line;
            }
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                return QByteArray();
            m_process.waitForReadyRead(int(qMin<qint64>(deadline.remainingTime(), 200)));
        }
    }

    // Every line read so far, and whatever else is buffered.
    QList<QByteArray> lines()
    {
        while (m_process.canReadLine())
            m_lines.append(m_process.readLine().trimmed());
        return m_lines;
    }

    HWND handle() const { return m_handle; }
    QProcess& process() { return m_process; }

    // SIGTERM and a clean exit within the bound.
    bool terminate()
    {
        if (m_process.state() == QProcess::NotRunning)
            return true;
        m_process.terminate();
        return m_process.waitForFinished(15000) && m_process.exitStatus() == QProcess::NormalExit
               && m_process.exitCode() == 0;
    }

    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    // A JSON command to the control window; its answer, or -1 when the
    // window cannot be reached.
    qint64 control(const QJsonObject& command) const
    {
        const HWND window = FindWindowW(m_title + QStringLiteral("-control"));
        if (!window)
            return -1;
        QByteArray bytes = QJsonDocument(command).toJson(QJsonDocument::Compact);
        bytes.append('\0');
        COPYDATASTRUCT copyData{0, quint32(bytes.size()), bytes.data()};
        const LRESULT answer = SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData));
        return lastError() == SendError::None ? qint64(answer) : -1;
    }

    qint64 arm(const QByteArray& faultJson) const
    {
        return control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("arm")},
                                   {QStringLiteral("fault"), QJsonDocument::fromJson(faultJson).object()}});
    }

    // Requests the rig holds queued behind their port's request in flight.
    qint64 waiting() const { return control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("waiting")}}); }

    // The rig's request log as the server holds it (written through the
    // control window into a file of the test's own); empty when the server
    // cannot be reached.
    QVector<RigLogEntry> requestLog(bool clear = false) const
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log.json"));
        if (control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("log")},
                                {QStringLiteral("path"), path},
                                {QStringLiteral("clear"), clear}})
            < 0)
            return {};
        return RigLogEntry::readLogFile(path);
    }

private:
    QProcess m_process;
    QString m_title;
    HWND m_handle = 0;
    QList<QByteArray> m_lines;
};

// The client proxy as the main program runs it when completions must cross
// threads: on a thread of its own, registered with the server, and deleted
// on that thread once the link is closed.
class ProxyOnThread
{
public:
    ProxyOnThread() = default;
    ProxyOnThread(const ProxyOnThread&) = delete;
    ProxyOnThread& operator=(const ProxyOnThread&) = delete;
    ~ProxyOnThread() { stop(); }

    // Whether the server accepted the registration.
    bool start()
    {
        m_thread.start();
        m_proxy = new PaxServerMessageProxy;
        m_proxy->moveToThread(&m_thread);
        m_proxy->Initalize();
        QString version;
        return m_proxy->Register(QString(), &version);
    }

    PaxServerMessageProxy* proxy() const { return m_proxy; }

    void stop()
    {
        if (m_proxy) {
            m_proxy->Terminate();
            PaxServerMessageProxy* proxy = m_proxy;
            QMetaObject::invokeMethod(proxy, [proxy] { delete proxy; }, Qt::BlockingQueuedConnection);
            m_proxy = nullptr;
        }
        m_thread.quit();
        m_thread.wait();
    }

private:
    QThread m_thread;
    PaxServerMessageProxy* m_proxy = nullptr;
};

// A client window of the test's own, speaking the link without the proxy.
struct Incoming
{
    int type = -1;
    quint64 dwData = 0;
    QByteArray bytes; // as received, the counted terminating zero included

    QString text() const
    {
        QByteArray b = bytes;
        if (b.endsWith('\0'))
            b.chop(1);
        return QString::fromUtf8(b);
    }
};

class RawClient : public MessageWindow
{
public:
    RawClient() : MessageWindow(QString()) {}

    // Sends text (UTF-8 plus a counted zero) with the given copy-data id; the server's answer.
    LRESULT send(HWND server, int messageId, const QString& text)
    {
        QByteArray bytes = text.toUtf8();
        bytes.append('\0');
        COPYDATASTRUCT copyData{handle(), quint32(bytes.size()), bytes.data()};
        return SendMessageW(server, WM_COPYDATA, WPARAM(messageId), reinterpret_cast<LPARAM>(&copyData));
    }

    QVector<Incoming> received() const
    {
        QMutexLocker lock(&m_mutex);
        return m_received;
    }
    int count() const
    {
        QMutexLocker lock(&m_mutex);
        return m_received.size();
    }
    QVector<Incoming> ofType(int type) const
    {
        QVector<Incoming> out;
        for (const Incoming& in : received()) {
            if (in.type == type)
                out.append(in);
        }
        return out;
    }

protected:
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override
    {
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message != WM_COPYDATA)
            return MessageWindow::nativeEvent(eventType, message, result);
        const auto* copyData = reinterpret_cast<const COPYDATASTRUCT*>(msg->lParam);
        Incoming in;
        in.type = int(msg->wParam & 0xFF);
        in.dwData = copyData->dwData;
        in.bytes = QByteArray(static_cast<const char*>(copyData->lpData), int(copyData->cbData));
        QMutexLocker lock(&m_mutex);
        m_received.append(in);
        *result = 1;
        return true;
    }

private:
    mutable QMutex m_mutex;
    QVector<Incoming> m_received;
};

// What a completion slot saw; the reply package is freed at once, as a
// receiver must.
struct Completion
{
    QThread* thread = nullptr;
    void* sender = nullptr;
    void* token = nullptr;
    int serial = 0;
    QString tag;
    int comm = -1;
    int pack = -1;
    uint ack = 0;
    QByteArray data;
    bool readData = false; // the reply came as a read-data package
};

class Completions
{
public:
    // Records the package's completion (with a direct connection: the slot
    // runs where the proxy emits).
    template <typename Package>
    void watch(Package* package, QObject* context)
    {
        QObject::connect(package, &PackageBase::CompleteRequestEvent, context,
                         [this](void* sender, PackageBase* reply) { record(sender, reply); });
    }

    void record(void* sender, PackageBase* reply)
    {
        Completion c;
        c.thread = QThread::currentThread();
        c.sender = sender;
        c.token = reply->getUserToken();
        c.serial = reply->getSerialNum();
        c.tag = reply->getTag();
        c.comm = reply->getCommResult();
        c.pack = reply->getPackResult();
        c.ack = reply->getAckCode();
        if (auto* read = dynamic_cast<PackageRequestReadData*>(reply)) {
            c.readData = true;
            c.data = read->data();
        }
        {
            QMutexLocker lock(&m_mutex);
            m_all.append(c);
        }
        PackageBase::clear(reply);
    }

    QVector<Completion> all() const
    {
        QMutexLocker lock(&m_mutex);
        return m_all;
    }
    int count() const
    {
        QMutexLocker lock(&m_mutex);
        return m_all.size();
    }
    QVector<Completion> withTag(const QString& tag) const
    {
        QVector<Completion> out;
        for (const Completion& c : all()) {
            if (c.tag == tag)
                out.append(c);
        }
        return out;
    }

private:
    mutable QMutex m_mutex;
    QVector<Completion> m_all;
};

} // namespace ServerLink
