#pragma once

#include "WinMsg.h"

#include <QMutex>
#include <QString>

#include <memory>

namespace winmsg {

class MessageWindow;

// What outlives a window for those that still hold a message for it: the
// pointer is cleared first thing when the window is destroyed.
struct WindowCore
{
    HWND handle = 0;
    quint64 serial = 0;  // creation order: FindWindowW prefers the newest
    QMutex mutex;        // guards window and title
    MessageWindow* window = nullptr;
    QString title;
};

// The open windows of this process, by handle.
class WindowRegistry
{
public:
    static void add(const std::shared_ptr<WindowCore>& core);
    static void remove(HWND window);
    static std::shared_ptr<WindowCore> find(HWND window);
    static bool contains(HWND window);
    // The newest open window of this process with that title, or 0.
    static HWND findByTitle(const QString& title);
};

} // namespace winmsg
