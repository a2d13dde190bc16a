#pragma once

// The video-processor plug-in's road from the main program: the real main
// window, the real libK-Relay.so loaded by the main program's loader, and
// HalvServerProvider as a process with the plug-in's rig. The plug-in is
// reached only as the main program reaches it (its exported entries) and
// through its widgets' meta-objects: nothing of it is linked into the test,
// so its unload is real.
//
//   KRelayE2E::Road road;  QVERIFY(road.setUp());         // first in initTestCase()
//   MainWindow* w = road.onlineDesign();                  // the rig's devices, online
//   QVERIFY(road.openFromSettingsButton(w, "COM5", 0));   // the drawer's settings button
//   QWidget* top = road.pluginWindow();                   // KRelayMainWindow
//   road.statusText(); road.clickTool("刷新"); road.release();

#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

#include "ComboBoxEx.h"
#include "DeviceInfoConfig.h"
#include "Drawer.h"
#include "DrawerItem.h"
#include "KRelayConfig.h"
#include "KRelaySharedFiles.h"
#include "LogFolder.h"
#include "MainWindowWidgets.h"
#include "ProgramFolder.h"
#include "StartPlugApp.h"
#include "SystemConfigManager.h"
#include "TessmateConfig.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <dlfcn.h>

namespace KRelayE2E {

// The sanitizers slow the plug-in and the server program down by about an
// order of magnitude.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool SlowBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SlowBuild = true;
#else
constexpr bool SlowBuild = false;
#endif
#else
constexpr bool SlowBuild = false;
#endif

inline QString builtLibrary()
{
    return QStringLiteral(TESSMATE_BIN_DIR "/") + StartPlugApp::libraryFileName();
}

// The plug-in's rig: a sending card on COM3, two 0x6105 processors on
// COM5, one 0x6116 on COM6 and the other models of the plug-in.
inline QByteArray rigText()
{
    QFile file(QStringLiteral(TESSMATE_BIN_DIR "/HalvServerProvider/rigs/krelay.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The rig of the device list and lower pane: the plug-in's rig with presets
// counted from zero, the ports of the language cases and a model without
// description.
inline QByteArray devicesRigText()
{
    QFile file(QStringLiteral(TESSMATE_BIN_DIR "/HalvServerProvider/rigs/krelay_devices.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the library is mapped into the process.
inline bool libraryMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(StartPlugApp::libraryFileName().toUtf8());
}

inline QString commandText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// A log of the plug-in in a log folder ("*_user.log": the user operation
// log): one file per day, so a run across midnight reads them all, oldest
// first.
inline QString logIn(const QString& folder, const QString& pattern)
{
    QString log;
    const QStringList days = QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
    for (const QString& day : days) {
        QFile file(QDir(folder).filePath(day));
        if (file.open(QIODevice::ReadOnly))
            log += QString::fromUtf8(file.readAll());
    }
    return log;
}

inline QString userLogIn(const QString& folder)
{
    return logIn(folder, QStringLiteral("*_user.log"));
}

class Road
{
public:
    // The plug-in's rig, or another description of its own; more models
    // the main program admits beside its two processors.
    bool setUp(const QByteArray& rig = rigText(), const QList<AdapterTest::CapabilityModel>& more = {})
    {
        if (!m_env.setUp())
            return false;
        qApp->setQuitOnLastWindowClosed(false);
        ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
        if (!ribbon::freshSystemConfig(m_config) || !sendtest::Bench::deliveredType())
            return false;
        if (!m_folder.create(rig))
            return false;
        bool linked = false;
        m_adapter = AdapterTest::startAdapter(m_folder, AdapterTest::loadCapabilities(m_caps.path(), models() + more), &linked);
        if (!linked)
            return false;
        // The adapter's own list, read once as the start window does.
        QList<DeviceBaseInfo*> known;
        m_adapter->updateDeviceList(&known);
        const bool any = !known.isEmpty();
        qDeleteAll(known);
        return any;
    }

    // The main program's models: the sending card and the rig's two processors.
    static QList<AdapterTest::CapabilityModel> models()
    {
        AdapterTest::CapabilityModel vp8;
        vp8.modelId = 0x6105;
        vp8.deviceType = 1;
        AdapterTest::CapabilityModel vp16 = vp8;
        vp16.modelId = 0x6116;
        return {AdapterTest::CapabilityModel(), vp8, vp16};
    }

    void tearDown()
    {
        release();
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AdapterTest::stopAdapter(m_folder);
        ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
        SystemConfigManager::deleteInstance();
    }

    const AdapterTest::ProgramFolder& folder() const { return m_folder; }
    DeviceDataAdapter* adapter() const { return m_adapter; }

    // A new design on the rig's devices, online (or offline); unwired, or
    // wired (lineDirection 0 and up) to devices of a model (offline: devices
    // the design makes for that model).
    MainWindow* design(bool online, quint16 model = 0, int lineDirection = -1)
    {
        release();
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_window = std::make_unique<MainWindow>(nullptr);
        ScreenCreateParam param;
        param.isOnline = online;
        param.columnCount = 2;
        param.rowCount = 1;
        param.lineDirection = lineDirection;
        param.deviceModelId = model;
        param.cabinetList = {sendtest::Bench::deliveredType()};
        param.projectFile = m_projects.filePath(QStringLiteral("krelay.srcx"));
        if (!m_window->createNewProject(param, false, online))
            return nullptr;
        if (!QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, sendtest::Bound))
            return nullptr;
        m_window->show();
        return m_window.get();
    }
    MainWindow* window() const { return m_window.get(); }

    DeviceBaseInfo* device(MainWindow* w, const QString& port, int index) const
    {
        for (DeviceBaseInfo* d : w->deviceList()) {
            if (d && d->getCommPortName() == port && d->getDeviceID() == index)
                return d;
        }
        return nullptr;
    }

    // The drawer item of the device, its settings button clicked.
    bool openFromSettingsButton(MainWindow* w, const QString& port, int index)
    {
        DeviceBaseInfo* d = device(w, port, index);
        Drawer* drawer = w->widgets().deviceDrawer();
        if (!d || !drawer)
            return false;
        const int at = w->deviceList().indexOf(d);
        const QList<DrawerItem*> items = drawer->drawerItemList();
        if (at < 0 || at >= items.size())
            return false;
        QToolButton* settings = nullptr;
        for (QToolButton* button : items.at(at)->findChildren<QToolButton*>()) {
            if (button->styleSheet().contains(QStringLiteral("btn_settings")))
                settings = button;
        }
        if (!settings)
            return false;
        settings->click();
        return waitForWindow();
    }

    bool waitForWindow()
    {
        return QTest::qWaitFor([this] { return pluginWindow() && pluginWindow()->isVisible(); }, 20000);
    }

    // The plug-in's top window (KRelayMainWindow), when it exists.
    QWidget* pluginWindow() const
    {
        for (QWidget* top : QApplication::allWidgets()) {
            if (qstrcmp(top->metaObject()->className(), "krelay::KRelayMainWindow") == 0)
                return top;
        }
        return nullptr;
    }

    QWidget* pluginPart(const char* objectName) const
    {
        QWidget* top = pluginWindow();
        return top ? top->findChild<QWidget*>(QString::fromLatin1(objectName)) : nullptr;
    }

    // The central widget (the plug-in's own MainWindow, not the main program's).
    QObject* central() const { return pluginPart("MainWindow"); }

    QString statusText() const
    {
        QWidget* bar = pluginPart("MainStatusBar");
        if (!bar)
            return QString();
        for (QLabel* label : bar->findChildren<QLabel*>()) {
            if (!label->property("text").toString().isEmpty())
                return label->property("text").toString();
        }
        return QString();
    }

    // The plug-in's user operation log: every start and end of an operation.
    static QString userLog()
    {
        return userLogIn(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/KRelayRC/log"));
    }

    // The last lines of the plug-in's own log (a file per day), for a
    // failure message: what the plug-in did around the moment checked.
    static QString pluginLogTail(int lines = 40)
    {
        const QString folder = LogFolder::path();
        const QStringList all = logIn(folder, QStringLiteral("*_k_relay.log"))
                                    .split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
        if (all.isEmpty())
            return QStringLiteral("(no plug-in log in %1)").arg(folder);
        return all.mid(qMax(0, all.size() - lines)).join(QLatin1Char('\n'));
    }

    // The device the plug-in's panes show, "<model>-<number>,<port>" (the
    // browse widget's property: the plug-in is not linked here).
    QString selectedDevice() const
    {
        QWidget* browse = pluginPart("MainBrowseWidget");
        return browse ? browse->property("currentDevice").toString() : QString();
    }

    QWidget* waitDialog() const
    {
        QWidget* top = pluginWindow();
        return top ? top->findChild<QWidget*>(QStringLiteral("Dialog_Processing")) : nullptr;
    }

    bool invoke(const char* slot) const
    {
        QObject* c = central();
        return c && QMetaObject::invokeMethod(c, slot, Qt::DirectConnection);
    }

    // The plug-in's language box (the widget kit is the main program's too).
    ComboBoxEx* languageBox() const
    {
        QWidget* bar = pluginPart("MainToolBar");
        for (QComboBox* box : bar ? bar->findChildren<QComboBox*>() : QList<QComboBox*>()) {
            if (qstrcmp(box->metaObject()->className(), "ComboBoxEx") == 0)
                return static_cast<ComboBoxEx*>(box);
        }
        return nullptr;
    }

    // The plug-in's waits shortened, through its exported time scale; its
    // time-outs shrink with them. Under the sanitizers everything runs
    // several times slower: the watches get four times the time there, and
    // twice in the optimised build, where a refresh of nine processors on a
    // loaded machine can outlast a time-out of 1.5 s. Only a real silence
    // reaches them.
    bool scalePluginTime(double factor) const
    {
        factor = qMin(1.0, factor * (SlowBuild ? 4 : 2));
        void* handle = dlopen(QFile::encodeName(builtLibrary()).constData(), RTLD_NOW | RTLD_NOLOAD);
        if (!handle)
            return false;
        using SetFactor = void (*)(double);
        auto setFactor = reinterpret_cast<SetFactor>(dlsym(handle, "_ZN6krelay15KRelayTimeScale9setFactorEd"));
        if (setFactor)
            setFactor(factor);
        dlclose(handle);
        return setFactor != nullptr;
    }

    void release()
    {
        StartPlugApp::getInstance()->ReleaseAllPlugApp();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    QTemporaryDir m_projects;
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<MainWindow> m_window;
};

// The plug-in's own files (descriptions, translations) from a folder of the
// test's: the built descriptions with some replaced. The library is loaded
// before the window and told the folder; pinned, it stays loaded (its
// release does not unload it) to the end of the process: unpin() only gives
// the plug-in its own folder back.
class PluginFolder
{
public:
    bool create(const QMap<QString, QByteArray>& replaced)
    {
        const QString built = QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC");
        const QDir devices(m_dir.filePath(QStringLiteral("KRelayRC/Devices")));
        if (!m_dir.isValid() || !QDir().mkpath(devices.path()))
            return false;
        for (const QFileInfo& file : QDir(built + QStringLiteral("/Devices")).entryInfoList({"*.xml"}, QDir::Files)) {
            if (!replaced.contains(file.fileName()) && !QFile::copy(file.filePath(), devices.filePath(file.fileName())))
                return false;
        }
        for (auto it = replaced.cbegin(); it != replaced.cend(); ++it) {
            QFile file(devices.filePath(it.key()));
            if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
                return false;
        }
        return QFile::link(built + QStringLiteral("/Lang"), m_dir.filePath(QStringLiteral("KRelayRC/Lang")));
    }

    bool pin()
    {
        m_handle = dlopen(QFile::encodeName(builtLibrary()).constData(), RTLD_NOW);
        return m_handle && setFolder(m_dir.path());
    }

    void unpin()
    {
        if (m_handle)
            setFolder(QString());
    }

    QString path() const { return m_dir.path(); }

private:
    bool setFolder(const QString& folder) const
    {
        using SetFolder = void (*)(const QString&);
        auto set = reinterpret_cast<SetFolder>(dlsym(m_handle, "_ZN6krelay10MainWindow16setProgramFolderERK7QString"));
        if (set)
            set(folder);
        return set != nullptr;
    }

    QTemporaryDir m_dir;
    void* m_handle = nullptr;
};

inline QWidget* widgetOfClass(QWidget* top, const char* className)
{
    for (QWidget* w : top ? top->findChildren<QWidget*>() : QList<QWidget*>()) {
        if (qstrcmp(w->metaObject()->className(), className) == 0)
            return w;
    }
    return nullptr;
}

// The property tabs of the plug-in window. Where the window still holds the
// shell's empty property pane, the real tabs are built through their
// meta-object in its place and follow the browse widget's device change.
inline QWidget* hostPropertyTabs(const Road& road)
{
    QWidget* top = road.pluginWindow();
    if (QWidget* tabs = widgetOfClass(top, "krelay::BrowsePropertyWidget"))
        return tabs;
    QWidget* frame = road.pluginPart("propertyFrame");
    QWidget* browse = widgetOfClass(top, "krelay::MainBrowseWidget");
    void* handle = dlopen(QFile::encodeName(builtLibrary()).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (!frame || !browse || !handle)
        return nullptr;
    const auto* meta
        = static_cast<const QMetaObject*>(dlsym(handle, "_ZN6krelay20BrowsePropertyWidget16staticMetaObjectE"));
    dlclose(handle);
    QObject* made = meta ? meta->newInstance(Q_ARG(QWidget*, frame)) : nullptr;
    auto* tabs = qobject_cast<QWidget*>(made);
    if (!tabs)
        return nullptr;
    if (QWidget* standIn = widgetOfClass(frame, "KRelayPropertyPane"))
        standIn->hide();
    if (frame->layout())
        frame->layout()->addWidget(tabs);
    QObject::connect(browse, SIGNAL(sigCurrentDeviceChange(DeviceSendCardAssociateBase*)), tabs,
                     SIGNAL(sigCurrentDeviceChange(DeviceSendCardAssociateBase*)));
    QMetaObject::invokeMethod(tabs, "updateWidgetUI");
    tabs->show();
    return tabs;
}

// The ends of one kind of operation in the plug-in's user log ("刷新设备-", ...).
inline int results(const QString& label)
{
    return Road::userLog().count(QStringLiteral("operation=") + label);
}

inline QString lastResult(const QString& label)
{
    const QString log = Road::userLog();
    const int at = log.lastIndexOf(QStringLiteral("operation=") + label);
    return at < 0 ? QString() : log.mid(at, log.indexOf(QLatin1Char('\r'), at) - at);
}

// Whether the rig answered a read of a device on the port since its log was cleared.
inline bool rigAnsweredRead(const QString& port)
{
    for (const RigLogEntry& e : AdapterTest::requestLog()) {
        if (e.request.portName == port && !e.request.isWrite() && e.answered())
            return true;
    }
    return false;
}

} // namespace KRelayE2E
