#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

#include "DeviceBase.h"

class DeviceBaseInfo;
class DeviceCapability;
class DeviceDataAdapter;
class DevicePropertyData;
class IPaxServerBaseProxy;
class ProcessWatch;
class QThread;
class ResultDataOfDevice;
class ScannerAccessor;
class SendCardAccessor;

// The device data adapter's link and equipment: the link to the
// communication server on its own thread (or a proxy handed in), the restart
// of the server and its sibling programs, the two accessors over the link,
// the known devices built from the equipment table with their capabilities
// and property data, and the lifetime of the result records handed out.
// The server process is watched from its start (or, found running, from
// its registration): its end goes out at once as the adapter's
// register-error notice, whatever the link's handshake has seen so far.
//
// GUI thread only. The accessors' signals reach the adapter's slots; the
// proxy's connect-all and register-error notices are relayed to it.
class DeviceLinkSupervisor : public QObject
{
    Q_OBJECT

public:
    // Upper bounds of the waits while the link opens. Each wait ends as soon
    // as what it waits for is there; tests shorten the bounds.
    struct LinkWaits
    {
        int afterRestartMs = 4000;   // after the restart, for the server window
        int inRestartMs = 3000;      // after starting the server, for its window
        int afterInitalizeMs = 500;  // after Initalize, for the proxy's message window
        int inReconnectMs = 2000;    // after the restart of a reconnect
        int unregisterMs = 100;      // between UnRegister and Terminate
        int stopGraceMs = 1000;      // per stopped program, before it is killed
    };

    explicit DeviceLinkSupervisor(DeviceDataAdapter* adapter);
    ~DeviceLinkSupervisor() override;

    static QString serverProgramName();
    static QString toolProgramName();
    static QString monitorProgramName();
    static QString programFolderOf(const QString& serverPath);
    static int waitPasses(int ms);

    // ---- link ----
    bool initServerLink(const QString& serverPath);
    bool reconnectServer(const QString& serverPath);
    bool registerServer();
    bool startServerLink();
    void unRegisterServer();
    bool ConnectController();
    bool isServerConnected() const;
    // Whether the server process of the link still runs, asked now (a death
    // the watch has not reported yet counts). A proxy handed in has no
    // process of ours: true.
    bool isServerRunning() const;
    void setServerProxyForTest(IPaxServerBaseProxy* testProxy);
    // Ends a run still going (linkClosing) and lets both accessors go.
    void releaseAccessors();

    IPaxServerBaseProxy* proxy() const { return m_proxy; }
    ScannerAccessor* scannerAccessor() const { return m_scannerAccessor; }
    SendCardAccessor* sendCardAccessor() const { return m_sendCardAccessor; }
    QString programFolder() const { return m_programFolder; }
    void setLinkWaits(const LinkWaits& waits) { m_waits = waits; }
    LinkWaits linkWaits() const { return m_waits; }

    // ---- sibling programs ----
    bool restartServerProgram(const QString& serverPath);
    bool killProcessByName(const QString& name, QString* path);
    void startProgramDetached(const QString& path, const QStringList& arguments = {}, qint64* pid = nullptr);
    // "--rig <file>" when TESSMATE_RIG chooses a rig; an unknown one is logged.
    static QStringList serverArguments(const QString& serverPath);
    void waitMs(int ms);

    // ---- known devices, capabilities, property data ----
    void updateDeviceList(QList<DeviceBaseInfo*>* out);
    const QList<DeviceBaseInfo*>& knownDevices() const { return m_knownDevices; }
    DeviceBaseInfo* getDevice(int index) const;
    int indexOfDevice(const DeviceBaseInfo& device) const;
    void setDeviceCapabilityMap(const QMap<int, DeviceCapability*>& map);
    DeviceCapability* getDeviceCapability(const DeviceBase& address) const;
    DeviceCapability* capabilityOfModel(int model) const { return m_capabilities.value(model, nullptr); }
    DevicePropertyData* findDevicePropertyData(const QString& deviceKey) const;
    DevicePropertyData* findOrCreatePropertyData(const QString& deviceKey);
    // A panel may still hold a record handed out before: they go later.
    void dropPropertyData();

    // ---- result records ----
    void releaseResult(ResultDataOfDevice* result);
    // Emits the completion, then releases its record unless a receiver freed it.
    void emitCompletion(ResultDataOfDevice* result);

signals:
    // The link the accessors were made over is closing.
    void linkClosing();

private:
    // The link thread exists exactly while the adapter runs the process's
    // own link; a proxy handed in with setServerProxyForTest is not its own.
    bool ownsLink() const { return m_linkThread != nullptr; }
    void createAccessors();
    void connectProxyRelays();
    // Waits, processing events, until ready() holds or ms have passed;
    // whether ready() held.
    bool waitUntil(int ms, const std::function<bool()>& ready);
    bool serverWindowAnswers() const;
    bool proxyWindowExists() const;
    // Watches the server started as startedPid, or else the one of the
    // program folder that runs (one found already running).
    void watchServer(qint64 startedPid);
    // The watched server has ended: the link is told at once, and the
    // adapter's register-error notice goes out, the road of every loss.
    void serverProcessEnded(qint64 pid);

    DeviceDataAdapter* m_adapter;
    QThread* m_linkThread = nullptr;
    ProcessWatch* m_serverWatch = nullptr;
    IPaxServerBaseProxy* m_proxy = nullptr;
    ScannerAccessor* m_scannerAccessor = nullptr;
    SendCardAccessor* m_sendCardAccessor = nullptr;
    QMap<int, DeviceCapability*> m_capabilities;
    QList<DeviceBaseInfo*> m_knownDevices;
    QMap<QString, DevicePropertyData*> m_propertyData;
    LinkWaits m_waits;
    QString m_programFolder;
    QList<QPointer<ResultDataOfDevice>> m_releasedResults;
};
