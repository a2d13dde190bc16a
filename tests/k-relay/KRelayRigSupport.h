#pragma once

// Shared fixture of the plug-in's tests against the communication server
// program (HalvServerProvider started as a real process from a program
// folder of the test's own) and of the tests that need the descriptions.
//
//   KRelayTest::Environment env;   QVERIFY(env.setUp());    // first in initTestCase()
//   KRelayTest::ProgramFolder folder; QVERIFY(folder.create(rigText));
//   adapter->initServerLink(folder.serverPath(), true);    // stand-alone: starts the folder's server
//   KRelayTest::requestLog(); KRelayTest::armFault(...); KRelayTest::peek(folder, target, addr, len);

#include "DevXmlserialize.h"
#include "DeviceCapability.h"
#include "KRelayTimeScale.h"
#include "LinkSettings.h"
#include "ProcessControl.h"
#include "Rig.h"
#include "RigEdidBanks.h"
#include "RigLogEntry.h"
#include "RigTarget.h"
#include "WinMsg.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <memory>

using namespace krelay;

namespace KRelayTest {

inline QString builtServerFolder()
{
    return QStringLiteral(TESSMATE_BIN_DIR "/HalvServerProvider");
}

inline QString descriptionFolder()
{
    return QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Devices");
}

// The plug-in's rig: one sending card and the video processors of the
// descriptions in KRelayRC/Devices.
inline QByteArray krelayRigText()
{
    QFile file(builtServerFolder() + QStringLiteral("/rigs/krelay.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QJsonObject blob(const QString& target, quint32 address, const QByteArray& bytes)
{
    return QJsonObject{{QStringLiteral("target"), target},
                       {QStringLiteral("addr"), QStringLiteral("0x%1").arg(address, 8, 16, QLatin1Char('0'))},
                       {QStringLiteral("hex"), QString::fromLatin1(bytes.toHex())}};
}

inline QByteArray withBlobs(const QByteArray& rigText, const QJsonArray& blobs)
{
    QJsonObject root = QJsonDocument::fromJson(rigText).object();
    QJsonArray all = root.value(QStringLiteral("blobs")).toArray();
    for (const QJsonValue& b : blobs)
        all.append(b);
    root.insert(QStringLiteral("blobs"), all);
    return QJsonDocument(root).toJson();
}

// A bank of the rig's EDID window holding edid (and marked present).
inline QJsonArray edidBank(const QString& target, int bank, const QByteArray& edid)
{
    return QJsonArray{blob(target, RigEdidBanks::bankAddress(bank), edid),
                      blob(target, RigEdidBanks::PresenceTable + quint32(bank), QByteArray(1, '\x01'))};
}

// Private socket folder, server title and data folder; short link intervals;
// the plug-in's waits scaled down.
class Environment
{
public:
    bool setUp(double timeScale = 0.05)
    {
        if (!m_runtime.isValid() || !m_data.isValid())
            return false;
        if (!QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                         | QFileDevice::ExeOwner))
            return false;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        qputenv("TESSMATE_SERVER_TITLE",
                (QStringLiteral("tessmate-krelay-") + QUuid::createUuid().toString(QUuid::WithoutBraces)).toUtf8());
        LinkSettings::reset();
        LinkSettings::setSendTickMs(10);
        LinkSettings::setNotifyTickMs(10);
        LinkSettings::setHandshakeMs(250);
        LinkSettings::setRegisterPasses(100);
        LinkSettings::setRegisterPassMs(50);
        LinkSettings::setTimeoutFloorMs(100);
        LinkSettings::setTimeoutMarginMs(300);
        // A silent device's requests held a test for their whole time-out.
        LinkSettings::setTimeScale(0.25);
        KRelayTimeScale::setFactor(timeScale);
        return true;
    }

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_data;
};

// A program folder of the test's own laid out as the plug-in expects it:
// <path>/KRelayRC/HalvServerProvider/ with the server program and its rig.
class ProgramFolder
{
public:
    ProgramFolder() = default;
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;
    // A server started from the folder goes with it, also when a check
    // failed before the test's own stop.
    ~ProgramFolder() { killServers(); }

    bool create(const QByteArray& rigText)
    {
        if (!m_dir.isValid() || !copyFolder(builtServerFolder(), serverFolder()))
            return false;
        QFile::setPermissions(serverPath(), QFile::permissions(serverPath()) | QFileDevice::ExeOwner);
        return writeRig(rigText);
    }

    bool writeRig(const QByteArray& rigText)
    {
        QJsonObject root = QJsonDocument::fromJson(rigText).object();
        if (root.isEmpty())
            return false;
        root.insert(QStringLiteral("stateFile"), statePath());
        QFile::remove(statePath());
        QDir().mkpath(QFileInfo(rigPath()).path());
        QFile file(rigPath());
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(QJsonDocument(root).toJson()) > 0;
    }

    QString path() const { return m_dir.path(); }
    QString serverFolder() const { return m_dir.filePath(QStringLiteral("KRelayRC/HalvServerProvider")); }
    QString serverPath() const
    {
        return serverFolder() + QLatin1Char('/') + ProcessControl::executableName(QStringLiteral("HalvServerProvider"));
    }
    QString rigPath() const { return serverFolder() + QStringLiteral("/rigs/default.json"); }
    QString statePath() const { return m_dir.filePath(QStringLiteral("rig-state.json")); }

    QList<ProcessEntry> servers() const
    {
        return ProcessControl::findByNameUnder(ProcessControl::executableName(QStringLiteral("HalvServerProvider")),
                                               path());
    }

    void killServers() const
    {
        for (const ProcessEntry& e : servers())
            ProcessControl::terminate(e.pid, 2000);
    }

    // Starts the folder's server (a hosted plug-in finds it running).
    bool startServer() const
    {
        if (!ProcessControl::startDetached(serverPath(), {}))
            return false;
        return QTest::qWaitFor([] { return winmsg::FindWindowW(LinkSettings::serverWindowTitle()) != 0; }, 30000);
    }

    static bool copyFolder(const QString& from, const QString& to)
    {
        if (!QDir().mkpath(to))
            return false;
        QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        bool any = false;
        while (it.hasNext()) {
            const QString source = it.next();
            const QString dest = QDir(to).filePath(QDir(from).relativeFilePath(source));
            if (it.fileInfo().isDir()) {
                QDir().mkpath(dest);
                continue;
            }
            QDir().mkpath(QFileInfo(dest).path());
            if (!QFile::copy(source, dest))
                return false;
            QFile::setPermissions(dest, QFile::permissions(source));
            any = true;
        }
        return any;
    }

private:
    QTemporaryDir m_dir;
};

inline qint64 control(const QJsonObject& command)
{
    const winmsg::HWND window = winmsg::FindWindowW(LinkSettings::serverWindowTitle() + QStringLiteral("-control"));
    if (!window)
        return -1;
    QByteArray bytes = QJsonDocument(command).toJson(QJsonDocument::Compact);
    bytes.append('\0');
    winmsg::COPYDATASTRUCT copyData{0, quint32(bytes.size()), bytes.data()};
    const winmsg::LRESULT answer =
        winmsg::SendMessageW(window, winmsg::WM_COPYDATA, 0, reinterpret_cast<winmsg::LPARAM>(&copyData));
    return winmsg::lastError() == winmsg::SendError::None ? qint64(answer) : -1;
}

inline qint64 armFault(const QByteArray& faultJson)
{
    return control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("arm")},
                               {QStringLiteral("fault"), QJsonDocument::fromJson(faultJson).object()}});
}

inline bool clearFaults()
{
    return control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}) == 1;
}

inline QVector<RigLogEntry> requestLog(bool clear = false)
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

inline bool clearRequestLog()
{
    return control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearLog")}}) == 1;
}

inline int clientCount()
{
    return int(control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clients")}}));
}

// The requests of one port, in order.
inline QVector<RigLogEntry> requestsOf(const QString& port, const QVector<RigLogEntry>& log = requestLog())
{
    QVector<RigLogEntry> out;
    for (const RigLogEntry& e : log) {
        if (e.request.portName == port)
            out.append(e);
    }
    return out;
}

inline QByteArray peek(const ProgramFolder& folder, const RigTarget& target, quint32 address, int length)
{
    if (control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("flush")}}) != 1)
        return QByteArray();
    QTemporaryDir copyDir;
    const QString copy = copyDir.filePath(QStringLiteral("state.json"));
    if (!QFile::copy(folder.statePath(), copy))
        return QByteArray();
    Rig rig;
    if (!rig.load(folder.rigPath()) || !rig.attachStateFile(copy))
        return QByteArray();
    return rig.peek(target, address, length);
}

// The plug-in's descriptions as the shell loads them, with their tables of
// video source inputs. The loader owns them.
class Descriptions
{
public:
    QMap<QPair<double, int>, DeviceCapability*> load(const QString& folder = descriptionFolder())
    {
        m_loader = std::make_unique<DevXmlserialize>();
        m_loader->loadDevicesFromXML(folder);
        QMap<QPair<double, int>, DeviceCapability*> map = m_loader->getDeviceCapMap();
        for (DeviceCapability* cap : qAsConst(map))
            cap->initDataForVideoSourceInput();
        return map;
    }

private:
    std::unique_ptr<DevXmlserialize> m_loader;
};

} // namespace KRelayTest
