// A stand-in of the video-processor plug-in for the loader's tests: the five
// exported C entries, each appending one line to the file named by
// TESSMATE_FAKE_KRELAY_LOG, and a window whose code lives in this library
// (so that unloading the library under a live window crashes the test).
// Loading and unloading are logged too ("loaded", "unloaded").
//
// Variants (compile definitions): FAKE_KRELAY_MAIN_FAILS, the main entry
// answers 1 and shows nothing; FAKE_KRELAY_NO_SETBASEINFO, no SetBaseInfoList.
// TESSMATE_FAKE_KRELAY_RELEASE_CLOSES=1 makes Release close the window.

#include "KRelayEntryPoints.h"

#include <QPaintEvent>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

// Declared with the types the loader resolves them by.
FAKE_EXPORT KRelayEntryPoints::MainEntry KRelayMainDll;
FAKE_EXPORT KRelayEntryPoints::BaseInfoEntry SetBaseInfoList;
FAKE_EXPORT KRelayEntryPoints::WindowIsOpenEntry KRelayWindowIsOpen;
FAKE_EXPORT KRelayEntryPoints::ActiveShowEntry SetKRelayWindowActiveShow;
FAKE_EXPORT KRelayEntryPoints::ReleaseEntry Release;

namespace {

void logLine(const QString& line)
{
    const char* path = std::getenv("TESSMATE_FAKE_KRELAY_LOG");
    if (!path || !*path)
        return;
    if (FILE* file = std::fopen(path, "a")) {
        const QByteArray bytes = line.toUtf8();
        std::fprintf(file, "%s\n", bytes.constData());
        std::fclose(file);
    }
}

QString parentName(QWidget* parent)
{
    return parent ? parent->objectName() : QStringLiteral("-");
}

class FakeRelayWindow : public QWidget
{
public:
    explicit FakeRelayWindow(QWidget* parent) : QWidget(parent, Qt::Window)
    {
        setObjectName(QStringLiteral("FakeKRelayWindow"));
        setAttribute(Qt::WA_DeleteOnClose);
        resize(320, 200);
    }
    ~FakeRelayWindow() override { logLine(QStringLiteral("window destroyed")); }

protected:
    void paintEvent(QPaintEvent* event) override { QWidget::paintEvent(event); }
};

QPointer<FakeRelayWindow>& window()
{
    static QPointer<FakeRelayWindow> w;
    return w;
}

__attribute__((constructor)) void onLoad()
{
    logLine(QStringLiteral("loaded"));
}

__attribute__((destructor)) void onUnload()
{
    logLine(QStringLiteral("unloaded"));
}

} // namespace

FAKE_EXPORT int KRelayMainDll(int argc, QStringList* argv, bool flag, double width, double height, QWidget* parent,
                              bool hidden)
{
    logLine(QStringLiteral("KRelayMainDll argc=%1 argv=%2 flag=%3 size=%4x%5 parent=%6 hidden=%7")
                .arg(argc)
                .arg(argv ? argv->join(QLatin1Char('|')) : QStringLiteral("-"))
                .arg(int(flag))
                .arg(width)
                .arg(height)
                .arg(parentName(parent))
                .arg(int(hidden)));
#ifdef FAKE_KRELAY_MAIN_FAILS
    return 1;
#else
    auto* w = new FakeRelayWindow(parent);
    window() = w;
    if (!hidden)
        w->show();
    return 0;
#endif
}

#ifndef FAKE_KRELAY_NO_SETBASEINFO
FAKE_EXPORT void SetBaseInfoList(bool flag, double width, double height, QWidget* parent)
{
    logLine(QStringLiteral("SetBaseInfoList flag=%1 size=%2x%3 parent=%4")
                .arg(int(flag))
                .arg(width)
                .arg(height)
                .arg(parentName(parent)));
}
#endif

FAKE_EXPORT bool KRelayWindowIsOpen()
{
    const bool open = !window().isNull();
    logLine(QStringLiteral("KRelayWindowIsOpen %1").arg(open ? QStringLiteral("true") : QStringLiteral("false")));
    return open;
}

FAKE_EXPORT void SetKRelayWindowActiveShow()
{
    logLine(QStringLiteral("SetKRelayWindowActiveShow"));
    if (FakeRelayWindow* w = window().data()) {
        w->showMaximized();
        w->activateWindow();
    }
}

FAKE_EXPORT void Release()
{
    logLine(QStringLiteral("Release"));
    if (qEnvironmentVariableIntValue("TESSMATE_FAKE_KRELAY_RELEASE_CLOSES") == 1)
        delete window().data();
}
