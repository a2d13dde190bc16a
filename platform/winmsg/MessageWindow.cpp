#include "MessageWindow.h"

#include "MessageHub.h"
#include "SocketFolder.h"
#include "UnixSocket.h"
#include "WindowRegistry.h"
#include "WinMsgLog.h"
#include "WireFormat.h"

#include "SafeFile.h"

#include <QAtomicInteger>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

namespace winmsg {

namespace {

QAtomicInteger<quint64> lastSerial;

} // namespace

MessageWindow::MessageWindow(const QString& title, QObject* parent)
    : QObject(parent)
    , m_core(std::make_shared<WindowCore>())
{
    m_core->window = this;
    m_core->title = title;
    m_core->serial = ++lastSerial;
    open();
}

MessageWindow::~MessageWindow()
{
    {
        QMutexLocker lock(&m_core->mutex);
        m_core->window = nullptr;
    }
    const HWND window = m_core->handle;
    if (!window)
        return;
    WindowRegistry::remove(window);
    // Gone from the folder at once: lookups and new links fail from now on,
    // even before the I/O thread has closed the socket.
    SocketFolder::removeStale(window);
    MessageHub::dropListener(window);
}

void MessageWindow::open()
{
    if (SocketFolder::path().isEmpty())
        return; // already warned about the folder

    // Random handles, so that a program started again gets a new one and its
    // clients see that the window changed.
    for (int attempt = 0; attempt < 32; ++attempt) {
        const HWND window = 1 + QRandomGenerator::system()->bounded(0x7FFFFFFE);
        if (WindowRegistry::contains(window))
            continue;
        const int fd = UnixSocket::listenAt(SocketFolder::socketPath(window));
        if (fd < 0) {
            if (errno == EADDRINUSE)
                continue;
            qCWarning(lcWinMsg, "winmsg: cannot open a window socket in %s: %s", qUtf8Printable(SocketFolder::path()),
                                std::strerror(errno));
            return;
        }
        m_core->handle = window;
        WindowRegistry::add(m_core);
        MessageHub::adoptListener(fd, m_core);
        publishTitle();
        return;
    }
    qCWarning(lcWinMsg, "winmsg: no free window handle found in %s", qUtf8Printable(SocketFolder::path()));
}

HWND MessageWindow::handle() const
{
    return m_core->handle;
}

QString MessageWindow::title() const
{
    QMutexLocker lock(&m_core->mutex);
    return m_core->title;
}

void MessageWindow::setTitle(const QString& title)
{
    {
        QMutexLocker lock(&m_core->mutex);
        if (m_core->title == title)
            return;
        m_core->title = title;
    }
    publishTitle();
}

void MessageWindow::publishTitle()
{
    if (!m_core->handle)
        return;
    const QString path = SocketFolder::titlePath(m_core->handle);
    const QString current = title();
    if (current.isEmpty()) {
        QFile::remove(path);
        return;
    }
    // Written whole, so a lookup never reads half a title.
    QString why;
    if (!SafeFile::write(path, current.toUtf8(), &why))
        qCWarning(lcWinMsg, "winmsg: cannot publish the title of window %llx: %s", m_core->handle,
                            qUtf8Printable(why));
}

bool MessageWindow::nativeEvent(const QByteArray& eventType, void* message, long* result)
{
    return false;
}

LRESULT MessageWindow::deliver(WireRequest request)
{
    MSG msg{m_core->handle, request.message, request.wParam, request.lParam};
    // The receiver's own bytes: a request that came over a link hands its
    // buffer over; a send within the thread copies the sender's here.
    QByteArray& data = request.data;
    COPYDATASTRUCT copyData{request.dwData, quint32(data.size()), data.data()};
    if (request.message == WM_COPYDATA)
        msg.lParam = reinterpret_cast<LPARAM>(&copyData);
    long result = 0;
    // The window may delete itself in its handler: nothing of it is touched after.
    if (!nativeEvent(QByteArrayLiteral("windows_generic_MSG"), &msg, &result))
        result = 0;
    return result;
}

} // namespace winmsg
