#pragma once

// Shared fixture of the device data adapter tests.
//
// Real server:
//   AdapterTest::Environment env;        // first thing in initTestCase():
//   QVERIFY(env.setUp());                // private socket folder, title, data folder, short link settings
//   AdapterTest::ProgramFolder folder;   // a program folder of the test's own
//   QVERIFY(folder.create());            // HalvServerProvider copied in, with a rig of the test's choice
//   AdapterTest::loadCapabilities(m_caps.path(), {...});
//   DeviceDataAdapter* a = AdapterTest::startAdapter(folder);   // initServerLink from the folder
//   QByteArray bytes = AdapterTest::peek(folder, RigTarget::deviceSpace("COM3", 0), 0x02000000, 16);
//   AdapterTest::armFault(R"({...})");   // a rig fault in the running server
//   AdapterTest::requestLog();           // what reached the running server's rig, in order
//   AdapterTest::settleLink(a);          // nothing in flight, every completion handled
//   AdapterTest::stopAdapter(folder);    // unregister, delete the adapter, stop the servers of the folder
//
// In-process rig (no server program, completions from the test proxy's worker thread):
//   AdapterTest::InProcessRig rig;
//   QVERIFY(rig.load(AdapterTest::defaultRigText()));
//   DeviceDataAdapter* a = rig.attach();  // the adapter over the test proxy, registered, connected
//   rig.rig()->peek(...);
//   rig.settle();                         // nothing in flight, every completion handled
//   rig.detach();                         // deletes the adapter
//
// The fixture's API is kept stable: other adapter tests include it.

#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceDataAdapter.h"
#include "HWScreenDataAccessor.h"
#include "IPaxServerBaseProxy.h"
#include "LinkSettings.h"
#include "PaxServerMessageProxy.h"
#include "ProcessControl.h"
#include "ProcessWatch.h"
#include "Rig.h"
#include "RigCoefficientAreas.h"
#include "RigTarget.h"
#include "RigTestProxy.h"
#include "ScreenDataInSoftSpace.h"
#include "WinMsg.h"

#include "../../fixtures/ProxySettle.h"
#include "../../fixtures/RigStateDiff.h"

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

#include <atomic>
#include <memory>

#include <csignal>
#include <vector>

namespace AdapterTest {

// The server program as the build lays it out: its folder holds the
// executable and rigs/default.json. The executable finds its libraries by
// an absolute run path into the build, so a copy runs from anywhere.
inline QString builtServerFolder()
{
    return QStringLiteral(TESSMATE_BIN_DIR "/HalvServerProvider");
}

// The build's default rig: COM3 (one 4-port sending card 0x0101, 4 + 2
// receiving cards) and "net/192.168.0.10,5200" (one video processor 0x1103).
inline QByteArray defaultRigText()
{
    QFile file(builtServerFolder() + QStringLiteral("/rigs/default.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A blob entry of a rig description: bytes at address of a target in the
// rig's text form ("port|device" sending device, "port|device|output|card"
// receiving card).
inline QJsonObject blob(const QString& target, quint32 address, const QByteArray& bytes)
{
    return QJsonObject{{QStringLiteral("target"), target},
                       {QStringLiteral("addr"), QStringLiteral("0x%1").arg(address, 8, 16, QLatin1Char('0'))},
                       {QStringLiteral("hex"), QString::fromLatin1(bytes.toHex())}};
}

// rigText with blobs appended to its "blobs" array.
inline QByteArray withBlobs(const QByteArray& rigText, const QJsonArray& blobs)
{
    QJsonObject root = QJsonDocument::fromJson(rigText).object();
    QJsonArray all = root.value(QStringLiteral("blobs")).toArray();
    for (const QJsonValue& b : blobs)
        all.append(b);
    root.insert(QStringLiteral("blobs"), all);
    return QJsonDocument(root).toJson();
}

// The request time-outs shortened to a quarter, in this process and in the
// programs it starts afterwards (the server, the monitor server, the main
// program): a silent card is given up in a quarter of its time. Call it after
// Environment::setUp(), which forgets it.
constexpr double ShortTimeScale = 0.25;
inline void shortTimeouts(double factor = ShortTimeScale)
{
    LinkSettings::setTimeScale(factor);
    qputenv("TESSMATE_TIME_SCALE", QByteArray::number(factor));
}

// Short bounds: the tests never sit out the full start-up waits.
// The devices the adapter found, as the program hands them to a new window.
inline QList<DeviceBaseInfo> foundDevices(DeviceDataAdapter* adapter)
{
    QList<DeviceBaseInfo*> found;
    adapter->updateDeviceList(&found);
    QList<DeviceBaseInfo> out;
    for (const DeviceBaseInfo* device : qAsConst(found))
        out << *device;
    qDeleteAll(found);
    return out;
}

inline DeviceDataAdapter::LinkWaits shortWaits()
{
    DeviceDataAdapter::LinkWaits w;
    w.afterRestartMs = 4000;
    w.inRestartMs = 3000;
    w.afterInitalizeMs = 500;
    w.inReconnectMs = 2000;
    w.unregisterMs = 20;
    w.stopGraceMs = 1000;
    return w;
}

// Everything a test process needs before the first window or process
// exists: its own socket folder (0700), server title and data folder, so
// that parallel test runs never meet; short link intervals. Started server
// programs inherit the variables.
class Environment
{
public:
    bool setUp()
    {
        if (!m_runtime.isValid() || !m_data.isValid())
            return false;
        if (!QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                         | QFileDevice::ExeOwner))
            return false;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        // QStandardPaths' test mode keeps its folders under ~/.qttest, one per
        // program: a home of its own keeps two runs of one program apart.
        if (!m_home.isValid())
            return false;
        qputenv("HOME", QFile::encodeName(m_home.path()));
        m_title = QStringLiteral("tessmate-adapter-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        qputenv("TESSMATE_SERVER_TITLE", m_title.toUtf8());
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

    QString title() const { return m_title; }

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_data;
    QTemporaryDir m_home;
    QString m_title;
};

// A program folder of the test's own: <path>/HalvServerProvider/ holds a
// copy of the server program and rigs/default.json, the rig the server
// loads when started without arguments. The rig's state file is kept at
// statePath() so that peek() can read the server's registers back.
class ProgramFolder
{
public:
    bool create(const QByteArray& rigText = defaultRigText())
    {
        if (!m_dir.isValid())
            return false;
        const QString target = m_dir.filePath(DeviceDataAdapter::serverProgramName());
        if (!copyFolder(builtServerFolder(), target))
            return false;
        QFile::setPermissions(serverPath(), QFile::permissions(serverPath()) | QFileDevice::ExeOwner);
        return writeRig(rigText);
    }

    // Replaces the rig; a running server keeps its rig until it restarts.
    bool writeRig(const QByteArray& rigText)
    {
        QJsonObject root = QJsonDocument::fromJson(rigText).object();
        if (root.isEmpty())
            return false;
        root.insert(QStringLiteral("stateFile"), statePath());
        QFile::remove(statePath());
        QDir().mkpath(QFileInfo(rigPath()).path());
        QFile file(rigPath());
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
               && file.write(QJsonDocument(root).toJson()) > 0;
    }

    QString path() const { return m_dir.path(); }
    // What the adapter is given: <path>/HalvServerProvider/HalvServerProvider.
    QString serverPath() const
    {
        return m_dir.filePath(DeviceDataAdapter::serverProgramName() + QLatin1Char('/')
                              + ProcessControl::executableName(DeviceDataAdapter::serverProgramName()));
    }
    QString rigPath() const
    {
        return m_dir.filePath(DeviceDataAdapter::serverProgramName() + QStringLiteral("/rigs/default.json"));
    }
    QString statePath() const { return m_dir.filePath(QStringLiteral("rig-state.json")); }

    // The server programs of the current user running from this folder.
    QList<ProcessEntry> servers() const
    {
        return ProcessControl::findByNameUnder(ProcessControl::executableName(DeviceDataAdapter::serverProgramName()),
                                               path());
    }

    void killServers() const
    {
        for (const ProcessEntry& e : servers())
            ProcessControl::terminate(e.pid, 2000);
    }

    // SIGKILL to every server of the folder; true once each has ended as
    // the kernel counts it (the program's own process watch), without the
    // event loop. The process list drops a server while its memory is still
    // torn down, before a watcher of the process hears of its end: a test
    // acting on the list alone can beat it.
    bool killServersOutright(int boundMs = 30000) const
    {
        const QList<ProcessEntry> found = servers();
        if (found.isEmpty())
            return false;
        std::vector<std::unique_ptr<ProcessWatch>> watches;
        for (const ProcessEntry& e : found) {
            watches.push_back(std::make_unique<ProcessWatch>());
            watches.back()->watch(e.pid);
            ::kill(pid_t(e.pid), SIGKILL);
        }
        QElapsedTimer bound;
        bound.start();
        const auto ended = [&] {
            for (const auto& w : watches) {
                if (w->isAlive())
                    return false;
            }
            return servers().isEmpty();
        };
        while (!ended()) {
            if (bound.hasExpired(boundMs))
                return false;
            QThread::msleep(1);
        }
        return true;
    }

private:
    static bool copyFolder(const QString& from, const QString& to)
    {
        if (!QDir().mkpath(to))
            return false;
        QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        bool any = false;
        while (it.hasNext()) {
            const QString source = it.next();
            const QString relative = QDir(from).relativeFilePath(source);
            const QString dest = QDir(to).filePath(relative);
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

    QTemporaryDir m_dir;
};

// The title of this process's servers (set by Environment::setUp()).
inline QString serverTitle()
{
    return QString::fromUtf8(qgetenv("TESSMATE_SERVER_TITLE"));
}

// A JSON command to the running server's control window (see the server's
// main.cpp); its answer, -1 when the window cannot be reached.
inline qint64 control(const QJsonObject& command)
{
    const winmsg::HWND window = winmsg::FindWindowW(serverTitle() + QStringLiteral("-control"));
    if (!window)
        return -1;
    QByteArray bytes = QJsonDocument(command).toJson(QJsonDocument::Compact);
    bytes.append('\0');
    winmsg::COPYDATASTRUCT copyData{0, quint32(bytes.size()), bytes.data()};
    const winmsg::LRESULT answer =
        winmsg::SendMessageW(window, winmsg::WM_COPYDATA, 0, reinterpret_cast<winmsg::LPARAM>(&copyData));
    return winmsg::lastError() == winmsg::SendError::None ? qint64(answer) : -1;
}

// The rig's whole state once the running server has written it out; not ok,
// with the reason, when the server does not answer.
inline RigStateDiff::Snapshot rigState(const ProgramFolder& folder)
{
    if (control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("flush")}}) != 1) {
        RigStateDiff::Snapshot none;
        none.why = QStringLiteral("the server did not write its state");
        return none;
    }
    return RigStateDiff::take(folder.rigPath(), folder.statePath());
}

// Arms a rig fault (the rig's JSON form) in the running server; its id, 0
// refused, -1 no server.
inline qint64 armFault(const QByteArray& faultJson)
{
    return control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("arm")},
                                      {QStringLiteral("fault"), QJsonDocument::fromJson(faultJson).object()}});
}

// The running server's request log (the rig's entries, as in process);
// empty when the server cannot be reached. clear empties it after.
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

// The running server's registers: the server writes its state file, a
// copy of it is loaded into a rig of the same description here. An empty
// array when the server cannot be reached or the state does not load.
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

// A card's coefficient areas (with their mode words) in the running server,
// in its RAM, user copy (Flash) or factory copy (Factory), and the matrix
// (card order) it applies at a pixel. Empty
// when the server cannot be reached or the state does not load.
struct CardAreas
{
    bool ok = false;
    QVector<RigCoefficientAreas::Area> areas;
    QVector<quint16> matrix;
};

inline CardAreas peekAreas(const ProgramFolder& folder, const RigTarget& card, int x, int y,
                           RigStore::Image image = RigStore::Ram)
{
    CardAreas out;
    if (control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("flush")}}) != 1)
        return out;
    QTemporaryDir copyDir;
    const QString copy = copyDir.filePath(QStringLiteral("state.json"));
    if (!QFile::copy(folder.statePath(), copy))
        return out;
    Rig rig;
    if (!rig.load(folder.rigPath()) || !rig.attachStateFile(copy))
        return out;
    out.ok = true;
    out.areas = RigCoefficientAreas::areas(rig, card, image);
    out.matrix = RigCoefficientAreas::matrixAt(rig, card, x, y, image);
    return out;
}

// One capability description; -1 counts are "not given".
struct CapabilityModel
{
    int modelId = 0x0101;
    int deviceType = 0;
    int netPorts = 4;
    int coaxialPorts = -1;
    int fibrePorts = -1;
    bool setInput = false;
    bool support0220 = false;
    int dualDviInputs = 0; // dual-link DVI inputs
    bool realTime = false; // takes the real-time screen data
    QString name;          // empty: "model <id>"
    bool krelay = true; // the plug-in sets the device up (online, offline)
    bool offlineKrelay = true;
};

// Writes one capability file per model into folder, (re)creates the
// process's collection from it and returns its map. With no models: the
// models of the default rig, 0x0101 and 0x1103, with 4 Ethernet ports.
// The map's descriptions belong to the collection: the next call frees
// them (the adapter keeps copies of its own).
inline QMap<int, DeviceCapability*> loadCapabilities(const QString& folder, QList<CapabilityModel> models = {})
{
    if (models.isEmpty()) {
        CapabilityModel vp;
        vp.modelId = 0x1103;
        vp.deviceType = 1;
        models = {CapabilityModel(), vp};
    }
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (const CapabilityModel& m : models) {
        QString send = QStringLiteral("  <SupportScreen>true</SupportScreen>\n");
        if (m.netPorts != -1)
            send += QStringLiteral("  <NetPortCount>%1</NetPortCount>\n").arg(m.netPorts);
        if (m.coaxialPorts != -1)
            send += QStringLiteral("  <CoaxialCount>%1</CoaxialCount>\n").arg(m.coaxialPorts);
        if (m.fibrePorts != -1)
            send += QStringLiteral("  <FibreCount>%1</FibreCount>\n").arg(m.fibrePorts);
        if (m.realTime)
            send += QStringLiteral("  <RealTime>true</RealTime>\n");
        QString dvi;
        if (m.dualDviInputs > 0)
            dvi = QStringLiteral(" <DualDVIInput>\n  <Number>%1</Number>\n </DualDVIInput>\n")
                      .arg(m.dualDviInputs);
        const QString xml
            = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability>\n <Version>4.4</Version>\n"
                             " <Name>%1</Name>\n <ModelID>%2</ModelID>\n <DeviceType>%3</DeviceType>\n"
                             " <IsSupport0220Address>%4</IsSupport0220Address>\n%8"
                             " <sendProperty>\n%5 </sendProperty>\n"
                             " <inputProperty>\n  <SetInput>%6</SetInput>\n </inputProperty>\n%7"
                             "</DeviceCapability>\n")
                  .arg(m.name.isEmpty() ? QStringLiteral("model %1").arg(m.modelId, 4, 16, QLatin1Char('0')) : m.name)
                  .arg(m.modelId)
                  .arg(m.deviceType)
                  .arg(m.support0220 ? QStringLiteral("true") : QStringLiteral("false"))
                  .arg(send)
                  .arg(m.setInput ? QStringLiteral("true") : QStringLiteral("false"))
                  .arg(dvi)
                  .arg(QStringLiteral(" <IsSupportKrelay>%1</IsSupportKrelay>\n"
                                      " <IsSupportOfflineKrelay>%2</IsSupportOfflineKrelay>\n")
                           .arg(m.krelay ? QStringLiteral("true") : QStringLiteral("false"))
                           .arg(m.offlineKrelay ? QStringLiteral("true") : QStringLiteral("false")));
        QFile file(QDir(folder).filePath(QStringLiteral("model_%1.xml").arg(m.modelId, 4, 16, QLatin1Char('0'))));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(xml.toUtf8());
    }
    DeviceCapabilityCollection::deleteInstance();
    DeviceCapabilityCollection* collection = DeviceCapabilityCollection::createInstance(folder);
    return collection ? collection->getDeviceCapMap() : QMap<int, DeviceCapability*>();
}

// The adapter (the process's instance) with the capability map and short
// waits, linked through initServerLink from the folder. ok gets the result.
inline DeviceDataAdapter* startAdapter(const ProgramFolder& folder, const QMap<int, DeviceCapability*>& capabilities,
                                       bool* ok = nullptr)
{
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    adapter->setLinkWaits(shortWaits());
    adapter->setDeviceCapabilityMap(capabilities);
    const bool linked = adapter->initServerLink(folder.serverPath());
    if (ok)
        *ok = linked;
    return adapter;
}

// Until the adapter lists count sending devices, at most ms; whether it did.
inline bool waitForDevices(DeviceDataAdapter* adapter, int count, int ms)
{
    QList<DeviceBaseInfo*> known;
    const bool listed = QTest::qWaitFor(
        [&] {
            qDeleteAll(known);
            known.clear();
            adapter->updateDeviceList(&known);
            return known.size() == count;
        },
        ms);
    qDeleteAll(known);
    return listed;
}

// Unregisters and deletes the adapter, stops the servers of the folder.
inline void stopAdapter(const ProgramFolder& folder)
{
    if (DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance())
        adapter->unRegisterServer();
    DeviceDataAdapter::deleteInstance();
    folder.killServers();
}

// Until the rig or the adapter's link has nothing in flight and every
// completion on its way has been handled here (ProxySettle::settle()).
inline bool settle(RigTestProxy* proxy, int boundMs = 30000)
{
    return ProxySettle::settle(proxy, boundMs);
}
inline bool settleLink(DeviceDataAdapter* adapter, int boundMs = 30000)
{
    auto* link = qobject_cast<PaxServerMessageProxy*>(adapter->serverProxy());
    return link && ProxySettle::settle(link, boundMs);
}

// The adapter over the in-process rig: the test proxy registered and
// connected, handed to the adapter with setServerProxyForTest.
class InProcessRig
{
public:
    InProcessRig() : m_proxy(std::make_unique<RigTestProxy>()) {}
    ~InProcessRig() { detach(); }

    bool load(const QByteArray& rigText, QString* error = nullptr)
    {
        return m_proxy->rig()->load(QJsonDocument::fromJson(rigText).object(), QString(), error);
    }

    // The process's adapter over the proxy (registered, its equipment table
    // filled), with the capability map.
    DeviceDataAdapter* attach(const QMap<int, DeviceCapability*>& capabilities)
    {
        m_proxy->Initalize();
        if (!m_proxy->Register(QString(), nullptr))
            return nullptr;
        DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
        adapter->setLinkWaits(shortWaits());
        adapter->setDeviceCapabilityMap(capabilities);
        adapter->setServerProxyForTest(m_proxy.get());
        m_attached = true;
        return adapter;
    }

    // Lets the requests still on their way finish and their answers arrive
    // (an answer queued to a receiver that is deleted first would be lost),
    // deletes the adapter, then ends the proxy's link (what is still pending
    // is cancelled).
    void detach()
    {
        if (!m_attached)
            return;
        m_attached = false;
        if (!AdapterTest::settle(m_proxy.get()))
            qWarning("InProcessRig: the rig did not answer everything in time");
        QCoreApplication::sendPostedEvents();
        DeviceDataAdapter::deleteInstance();
        m_proxy->UnRegister();
        m_proxy->Terminate();
    }

    // See AdapterTest::settle().
    bool settle(int boundMs = 30000) const { return AdapterTest::settle(m_proxy.get(), boundMs); }

    RigTestProxy* proxy() const { return m_proxy.get(); }
    Rig* rig() const { return m_proxy->rig(); }

private:
    std::unique_ptr<RigTestProxy> m_proxy;
    bool m_attached = false;
};

// Reads the adapter's result records: keeps what they said and hands each
// back to the adapter, which frees it once every receiver has seen it.
class ResultSink : public QObject
{
public:
    struct Result
    {
        int type = -1;
        bool isWrite = false;
        QList<int> kinds; // indices of the operation flags set
    };

    explicit ResultSink(DeviceDataAdapter* adapter)
    {
        QObject::connect(adapter, &DeviceDataAdapter::signals_NotifyCompletedEvent, this,
                         [this, adapter](void*, ResultDataOfDevice* result) {
                             Result r;
                             r.type = int(result->resultType());
                             r.isWrite = result->isWrite();
                             for (int i = 0; i < ResultOperationFlags::Count; ++i) {
                                 if (result->operationFlags.at(i))
                                     r.kinds.append(i);
                             }
                             results.append(r);
                             adapter->releaseResult(result);
                         });
    }

    QList<Result> results;
};

// Writes the screens of map to their cards through the main build's send
// road, then frees the lists and screens (the device keys stay the
// caller's). The number of reports the write gave (one when it ended);
// *success is its result.
inline int writeStoredScreens(HWScreenDataAccessor::DeviceScreenMap& map, bool* success, int boundMs = 30000)
{
    int reports = 0;
    *success = false;
    {
        HWScreenDataAccessor writer(&map, {});
        QObject::connect(&writer, &HWAccessorResData::notifySendBkResult, [&](QList<DataSendRes*>, bool ok) {
            ++reports;
            *success = ok;
        });
        writer.writeScreenDataToSoftwareSpace();
        if (!QTest::qWaitFor([&] { return reports > 0; }, boundMs))
            qWarning("writeStoredScreens: the write did not end within %d ms", boundMs);
    }
    for (QList<ScreenDataInSoftSpace*>* list : qAsConst(map)) {
        for (ScreenDataInSoftSpace* screen : qAsConst(*list)) {
            screen->clearChildLists();
            delete screen;
        }
        delete list;
    }
    map.clear();
    return reports;
}

} // namespace AdapterTest
