#pragma once

// Shared pieces of the monitor server tests:
//   StatusHostTest::Environment env;   // private runtime folder, server title, short periods
//   StatusHostTest::HostFolder folder; // a program folder: zizezizAderod/statushost with Devices/
//   ServerLink::ServerProcess server;  // HalvServerProvider with the default rig
//   StatusHostTest::HostProcess host;  // statushost started from the folder
//   StatusHostTest::Client client;     // a monitor client speaking the frame format
//   StatusHostTest::peakRssKiB(pid);   // the process's peak resident size

#include "ServerLinkSupport.h"

#include "CabinetInScreenModelData.h"
#include "MonitorConfigData.h"
#include "MonitorFrameBuffer.h"
#include "MonitorSocketName.h"
#include "ProcessControl.h"
#include "ScreenModelData.h"
#include "ScreenUnitModelData.h"
#include "SerializeController.h"
#include "SocketPackageData.h"
#include "StatusModelController.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLocalSocket>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace StatusHostTest {

// One received answer.
struct Answer
{
    int number = -1;
    int ack = 0;
    QByteArray payload;
};

// The default rig (COM3: one 4-port sending card 0x0101 with six cabinets
// and a screen in its software space; a video processor 0x1103), with its
// screen blob named by an absolute path.
inline QByteArray rigText()
{
    QFile file(QStringLiteral(TESSMATE_BIN_DIR "/HalvServerProvider/rigs/default.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QJsonObject rig = QJsonDocument::fromJson(file.readAll()).object();
    rig.insert(QStringLiteral("blobs"),
               QJsonArray{QJsonObject{
                   {QStringLiteral("target"), QStringLiteral("COM3|0")},
                   {QStringLiteral("addr"), QStringLiteral("0x05000000")},
                   {QStringLiteral("file"),
                    QStringLiteral(TESSMATE_BIN_DIR "/HalvServerProvider/rigs/blobs/default_screen.bin")}}});
    QJsonObject server = rig.value(QStringLiteral("server")).toObject();
    server.insert(QStringLiteral("enumerateMs"), 50);
    rig.insert(QStringLiteral("server"), server);
    return QJsonDocument(rig).toJson();
}

// What every process of the test shares: the server link's environment
// (private socket folder, unique title, short link periods, also for the
// started programs), short periods of the monitor server.
class Environment : public ServerLink::Environment
{
public:
    bool setUp()
    {
        if (!ServerLink::Environment::setUp())
            return false;
        QFile::setPermissions(QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QList<QPair<const char*, const char*>> values = {
            {"TESSMATE_LINK_TICK_MS", "10"},           {"TESSMATE_LINK_HANDSHAKE_MS", "250"},
            {"TESSMATE_LINK_REGISTER_PASS_MS", "50"},  {"TESSMATE_LINK_TIMEOUT_FLOOR_MS", "100"},
            {"TESSMATE_LINK_TIMEOUT_MARGIN_MS", "1000"}, {"TESSMATE_DEVREGISTRY_RETRY_MS", "500"},
            {"TESSMATE_STATUSHOST_CUT_MS", "20"},       {"QT_QPA_PLATFORM", "offscreen"}};
        for (const auto& v : values)
            qputenv(v.first, v.second);
        return writeRig(rigText());
    }
};

// A program folder of the test's own with the monitor server copied in and
// the capability descriptions of the program folder beside it.
class HostFolder
{
public:
    bool create()
    {
        if (!m_dir.isValid())
            return false;
        const QString from = QStringLiteral(TESSMATE_BIN_DIR "/zizezizAderod");
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        bool any = false;
        while (it.hasNext()) {
            const QString source = it.next();
            const QString dest = m_dir.filePath(QStringLiteral("zizezizAderod/") + QDir(from).relativeFilePath(source));
            QDir().mkpath(QFileInfo(dest).path());
            if (!QFile::copy(source, dest))
                return false;
            QFile::setPermissions(dest, QFile::permissions(source));
            any = true;
        }
        return any;
    }
    QString path() const { return m_dir.path(); }
    QString hostPath() const
    {
        return m_dir.filePath(QStringLiteral("zizezizAderod/") + ProcessControl::executableName(QStringLiteral("statushost")));
    }

private:
    QTemporaryDir m_dir;
};

// statushost as a child process; its log goes into the test's output and is kept.
class HostProcess
{
public:
    ~HostProcess() { kill(); }

    bool start(const QString& program, const QProcessEnvironment& extra = QProcessEnvironment())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(extra);
        m_process.setProcessEnvironment(env);
        m_process.setProgram(program);
        if (qEnvironmentVariableIsSet("TESSMATE_STATUSHOST_GDB")) {
            m_process.setProgram(QStringLiteral("gdb"));
            m_process.setArguments({QStringLiteral("-batch"), QStringLiteral("-ex"), QStringLiteral("run"),
                                    QStringLiteral("-ex"), QStringLiteral("bt 30"), QStringLiteral("--args"), program});
        }
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return false;
        // Listening once a client gets through; a program that ended never will.
        bool listening = false;
        if (!QTest::qWaitFor(
                [&] {
                    QLocalSocket probe;
                    probe.connectToServer(MonitorSocketName::path());
                    listening = probe.waitForConnected(200);
                    return listening || m_process.state() == QProcess::NotRunning;
                },
                60000))
            return false;
        return listening;
    }

    qint64 pid() const { return m_process.processId(); }
    QProcess& process() { return m_process; }
    QByteArray output()
    {
        m_output += m_process.readAll();
        return m_output;
    }
    bool running() const { return m_process.state() == QProcess::Running; }

    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

// A monitor client: sends commands as the main program does, keeps every answer.
class Client : public QObject
{
public:
    explicit Client(bool reads = true)
        : m_reads(reads)
    {
        if (m_reads)
            connect(&m_socket, &QLocalSocket::readyRead, this, [this] { readAnswers(); });
        else
            m_socket.setReadBufferSize(1024); // Qt would otherwise read everything for it

    }

    bool connectToHost(int ms = 5000)
    {
        m_socket.connectToServer(MonitorSocketName::path());
        return m_socket.waitForConnected(ms);
    }

    static QByteArray frameOf(int command, const QByteArray& payload = QByteArray())
    {
        return MonitorFrameBuffer::frame(SocketPackageData::forPayload(uchar(command), payload).packSendRequest(uchar(command)));
    }

    void send(int command, const QByteArray& payload = QByteArray()) { writeRaw(frameOf(command, payload)); }
    void writeRaw(const QByteArray& bytes)
    {
        m_socket.write(bytes);
        m_socket.flush();
    }

    QList<Answer> answers() const { return m_answers; }
    QList<Answer> answersOf(int number) const
    {
        QList<Answer> out;
        for (const Answer& a : m_answers) {
            if (a.number == number)
                out.append(a);
        }
        return out;
    }
    int count(int number) const { return answersOf(number).size(); }
    void clear() { m_answers.clear(); }
    // Waits until at least n answers of that number have come.
    bool waitFor(int number, int n = 1, int ms = 20000)
    {
        return QTest::qWaitFor([&] { return count(number) >= n; }, ms);
    }
    QLocalSocket& socket() { return m_socket; }
    bool connected() const { return m_socket.state() == QLocalSocket::ConnectedState; }

private:
    void readAnswers()
    {
        m_buffer.append(m_socket.readAll());
        QByteArray body;
        while (m_buffer.take(&body) == MonitorFrameBuffer::Take::Frame) {
            SocketPackageData record;
            Answer a;
            if (record.unPackageReply(body)) {
                a.number = record.OffsetCode;
                a.ack = record.PackageACK;
                a.payload = record.PackageData;
            }
            m_answers.append(a);
        }
    }

    bool m_reads = true;
    QLocalSocket m_socket;
    MonitorFrameBuffer m_buffer;
    QList<Answer> m_answers;
};

// What a test of the program runs: the communication server with the
// default rig and the monitor server from a program folder of its own,
// started once its first full refresh (which runs by itself) has come.
class Programs
{
public:
    bool start(const QProcessEnvironment& extra = QProcessEnvironment())
    {
        if (!env.setUp() || !folder.create() || !server.start(env, {QStringLiteral("--reset")}))
            return false;
        if (!host.start(folder.hostPath(), extra))
            return false;
        Client first;
        if (!first.connectToHost() || !first.waitFor(Cmd_ScreenData, 1, 30000))
            return false;
        return first.answersOf(Cmd_ScreenData).first().ack == 0;
    }

    // The monitor server's log goes into the test's output after a failure.
    void stop()
    {
        if (QTest::currentTestFailed() || qEnvironmentVariableIsSet("TESSMATE_STATUSHOST_LOG"))
            qInfo().noquote() << host.output();
        host.kill();
        server.kill();
    }

    Environment env;
    ServerLink::ServerProcess server;
    HostFolder folder;
    HostProcess host;
};

// The configuration payload of command 0: automatic refresh every cycleMs.
inline QByteArray configPayload(int cycleMs, int retries = 0, bool autoRefresh = true)
{
    StatusModelController model;
    model.getMonitorConfigData()->setIsAutoRefresh(autoRefresh);
    model.getMonitorConfigData()->setRefreshCycle(cycleMs);
    model.getMonitorConfigData()->setRetryTime(retries);
    SerializeController serializer;
    serializer.modelController = &model;
    return serializer.serializeConfigData();
}

// The screens of an answer 2 or 3: (screen name, cabinets, online cabinets).
struct ScreenSummary
{
    QString name;
    int cabinets = 0;
    int online = 0;
};
inline QList<ScreenSummary> screensOf(const Answer& answer)
{
    StatusModelController model;
    SerializeController serializer;
    serializer.modelController = &model;
    serializer.monitorClientDeserializeJsonData(enum_socket_cmd_Type(answer.number), answer.payload);
    QList<ScreenSummary> out;
    for (ScreenUnitModelData* screen : model.getScreenModeData()->getListScreenUnitModelData()) {
        ScreenSummary s;
        s.name = screen->getStrScreenName();
        for (CabinetInScreenModelData* c : screen->getListModelScanCardUnion()) {
            ++s.cabinets;
            if (c->getIsOnline())
                ++s.online;
        }
        out.append(s);
    }
    return out;
}

// The peak resident set of a process (VmHWM), in KiB; -1 when unknown.
inline qint64 peakRssKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

} // namespace StatusHostTest
