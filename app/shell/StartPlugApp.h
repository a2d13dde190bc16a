#pragma once

#include "KRelayEntryPoints.h"

#include <QLibrary>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

// The main program's one binding to the video-processor plug-in library,
// which nothing links: it is loaded by file name on the first open, and its
// exported C entries are looked up by name.
//
// The plug-in's window lives in the library's code, so the library is never
// unloaded while KRelayWindowIsOpen() answers true. A library that lacks an
// entry is refused before any of its code runs, and a main entry that fails
// leaves nothing behind: the plug-in is released and the library unloaded
// (unless it still shows a window). An open after the plug-in's window was
// closed starts the plug-in's window again.
//
// One per process (getInstance), GUI thread only. Destroying it does not
// unload the library.
class StartPlugApp : public QObject
{
    Q_OBJECT

public:
    static StartPlugApp* getInstance();

    // The library's file name on this platform ("libK-Relay.so" on Linux).
    static QString libraryFileName();
    // The library in the program folder.
    static QString defaultLibraryPath();

    // Starts the plug-in, or re-binds the running one to the new size and
    // parent. True when the plug-in's window was started (also again, after
    // it was closed) or re-bound; false on any failure, and when an open
    // window was only raised. flag, width, height and hidden are the
    // plug-in's and are passed through unchanged.
    bool openPlugApp(QString libraryPath, QStringList arguments, bool flag, double width, double height,
                     QWidget* parent, bool hidden);
    // Calls the plug-in's Release and unloads the library, unless the
    // plug-in still shows its window.
    void ReleaseAllPlugApp();
    // Releases the plug-in when its window was opened under parent: a
    // window going away takes the plug-in's window with it, so the plug-in
    // is released (and unloaded) first.
    void releaseIfParentedTo(QWidget* parent);

    // Whether this loader holds the library (its entries resolved).
    bool isLoaded() const { return m_loaded; }
    // What the last failed call of openPlugApp or ReleaseAllPlugApp found;
    // empty after a success. A developer text.
    QString lastError() const { return m_lastError; }

private:
    // The types the plug-in declares its entries with.
    using MainEntry = KRelayEntryPoints::MainEntry*;
    using BaseInfoEntry = KRelayEntryPoints::BaseInfoEntry*;
    using WindowIsOpenEntry = KRelayEntryPoints::WindowIsOpenEntry*;
    using ActiveShowEntry = KRelayEntryPoints::ActiveShowEntry*;
    using ReleaseEntry = KRelayEntryPoints::ReleaseEntry*;

    StartPlugApp();
    ~StartPlugApp() override;
    Q_DISABLE_COPY(StartPlugApp)

    // Resolves every entry the loader uses; false (the failure traced) when one is missing.
    bool resolveEntries();
    // Runs the main entry; on a failure releases and unloads what it left.
    bool runMainEntry(QStringList& arguments, bool flag, double width, double height, QWidget* parent, bool hidden);
    // Unloads unless the plug-in's window is open; whether it was unloaded.
    bool unloadUnlessWindowOpen();
    void forgetEntries();
    bool fail(const QString& message);

    QLibrary m_library;
    bool m_loaded = false;
    QPointer<QWidget> m_parent;
    MainEntry m_main = nullptr;
    BaseInfoEntry m_setBaseInfo = nullptr;
    WindowIsOpenEntry m_windowIsOpen = nullptr;
    ActiveShowEntry m_activeShow = nullptr;
    ReleaseEntry m_release = nullptr;
    QString m_lastError;
};
