/*
 * Offers each native message to the handler first; a null message, an empty handler or a false
 * answer passes it on to MessageWindow.
 */
#include "HandlerWindow.h"

HandlerWindow::HandlerWindow(const QString& title, Handler handler, QObject* parent)
    : MessageWindow(title, parent)
    , m_handler(std::move(handler))
{
}

HandlerWindow::~HandlerWindow() = default;

bool HandlerWindow::nativeEvent(const QByteArray& eventType, void* message, long* result)
{
    if (message && m_handler && m_handler(*static_cast<const winmsg::MSG*>(message), result))
        return true;
    return MessageWindow::nativeEvent(eventType, message, result);
}
