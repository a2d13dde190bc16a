#include "StartPlugApp.h"

#include "AppConstants.h"
#include "ProgramFolder.h"
#include "ShellLog.h"

#include <QWidget>

StartPlugApp* StartPlugApp::getInstance()
{
    static StartPlugApp instance;
    return &instance;
}

StartPlugApp::StartPlugApp() = default;

// The library stays: a plug-in window may outlive the loader at process exit.
StartPlugApp::~StartPlugApp() = default;

QString StartPlugApp::libraryFileName()
{
#if defined(Q_OS_WIN)
    return PluginLibraryWindows;
#elif defined(Q_OS_MACOS)
    return PluginLibraryMac;
#else
    return QStringLiteral("libK-Relay.so");
#endif
}

QString StartPlugApp::defaultLibraryPath()
{
    return ProgramFolder::filePath(libraryFileName());
}

bool StartPlugApp::fail(const QString& message)
{
    m_lastError = message;
    qCWarning(lcShell).noquote() << message;
    return false;
}

bool StartPlugApp::openPlugApp(QString libraryPath, QStringList arguments, bool flag, double width, double height,
                               QWidget* parent, bool hidden)
{
    qCDebug(lcShell).noquote() << "program folder:" << ProgramFolder::path();
    m_lastError.clear();
    m_parent = parent;

    if (!m_loaded) {
        m_library.setFileName(libraryPath);
        if (!m_library.load())
            return fail(QStringLiteral("load K-Relay dll failed! ") + m_library.errorString());
        // Nothing of the library has run yet: one that cannot be driven is refused whole.
        if (!resolveEntries()) {
            forgetEntries();
            m_library.unload();
            return false;
        }
        m_loaded = true;
        return runMainEntry(arguments, flag, width, height, parent, hidden);
    }

    // The plug-in learns of a new device list through the shared device file the caller wrote.
    m_setBaseInfo(flag, width, height, parent);
    if (m_windowIsOpen()) {
        m_activeShow();
        return fail(QStringLiteral("K-Relay已打开，不能重复打开!"));
    }
    // Its window was closed: start it again.
    return runMainEntry(arguments, flag, width, height, parent, hidden);
}

bool StartPlugApp::resolveEntries()
{
    struct Entry
    {
        const char* name;
        QFunctionPointer* target;
    };
    QFunctionPointer main = nullptr;
    QFunctionPointer setBaseInfo = nullptr;
    QFunctionPointer windowIsOpen = nullptr;
    QFunctionPointer activeShow = nullptr;
    QFunctionPointer release = nullptr;
    const Entry entries[] = {{KRelayEntryPoints::MainName, &main},
                             {KRelayEntryPoints::BaseInfoName, &setBaseInfo},
                             {KRelayEntryPoints::WindowIsOpenName, &windowIsOpen},
                             {KRelayEntryPoints::ActiveShowName, &activeShow},
                             {KRelayEntryPoints::ReleaseName, &release}};
    for (const Entry& entry : entries) {
        *entry.target = m_library.resolve(entry.name);
        if (!*entry.target) {
            return fail(QStringLiteral("resolve %1 failed! %2 does not export it (%3)")
                            .arg(QLatin1String(entry.name), m_library.fileName(), m_library.errorString()));
        }
    }
    m_main = reinterpret_cast<MainEntry>(main);
    m_setBaseInfo = reinterpret_cast<BaseInfoEntry>(setBaseInfo);
    m_windowIsOpen = reinterpret_cast<WindowIsOpenEntry>(windowIsOpen);
    m_activeShow = reinterpret_cast<ActiveShowEntry>(activeShow);
    m_release = reinterpret_cast<ReleaseEntry>(release);
    return true;
}

bool StartPlugApp::runMainEntry(QStringList& arguments, bool flag, double width, double height, QWidget* parent,
                                bool hidden)
{
    const int result = m_main(arguments.size(), &arguments, flag, width, height, parent, hidden);
    if (result == 0)
        return true;
    const QString message = QStringLiteral("KRelayMainDll function has error! (%1)").arg(result);
    // Whatever the failed start made is released; nothing stays half open.
    m_release();
    if (!unloadUnlessWindowOpen())
        return fail(message + QStringLiteral("; its window is still open, the library stays loaded"));
    return fail(message + QStringLiteral("; the library was unloaded"));
}

bool StartPlugApp::unloadUnlessWindowOpen()
{
    // The window's code is in the library.
    if (m_windowIsOpen && m_windowIsOpen())
        return false;
    forgetEntries();
    m_library.unload();
    m_loaded = false;
    return true;
}

void StartPlugApp::forgetEntries()
{
    m_main = nullptr;
    m_setBaseInfo = nullptr;
    m_windowIsOpen = nullptr;
    m_activeShow = nullptr;
    m_release = nullptr;
}

void StartPlugApp::releaseIfParentedTo(QWidget* parent)
{
    if (m_loaded && parent && m_parent == parent)
        ReleaseAllPlugApp();
}

void StartPlugApp::ReleaseAllPlugApp()
{
    qCDebug(lcShell) << "-------------ReleaseAllPlugApp...begin";
    m_lastError.clear();
    if (m_loaded) {
        qCDebug(lcShell) << "begin-释放K-RelayDLL资源";
        m_release();
        qCDebug(lcShell) << "end-释放K-RelayDLL资源";
        if (!unloadUnlessWindowOpen())
            fail(QStringLiteral("ReleaseAllPlugApp: the K-Relay window is still open; the library stays loaded"));
    }
    qCDebug(lcShell) << "-------------ReleaseAllPlugApp...end";
}
