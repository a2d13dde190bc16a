#include "WindowRegistry.h"

#include <QHash>

namespace winmsg {

namespace {

struct Registry
{
    QMutex mutex;
    QHash<HWND, std::shared_ptr<WindowCore>> windows;
};

// Never destroyed: windows that die during static destruction still find it.
Registry& registry()
{
    static Registry* instance = new Registry;
    return *instance;
}

} // namespace

void WindowRegistry::add(const std::shared_ptr<WindowCore>& core)
{
    QMutexLocker lock(&registry().mutex);
    registry().windows.insert(core->handle, core);
}

void WindowRegistry::remove(HWND window)
{
    QMutexLocker lock(&registry().mutex);
    registry().windows.remove(window);
}

std::shared_ptr<WindowCore> WindowRegistry::find(HWND window)
{
    QMutexLocker lock(&registry().mutex);
    return registry().windows.value(window);
}

bool WindowRegistry::contains(HWND window)
{
    QMutexLocker lock(&registry().mutex);
    return registry().windows.contains(window);
}

HWND WindowRegistry::findByTitle(const QString& title)
{
    QMutexLocker lock(&registry().mutex);
    HWND found = 0;
    quint64 newest = 0;
    for (const auto& core : qAsConst(registry().windows)) {
        QMutexLocker coreLock(&core->mutex);
        if (core->window && core->title == title && core->serial >= newest) {
            found = core->handle;
            newest = core->serial;
        }
    }
    return found;
}

} // namespace winmsg
