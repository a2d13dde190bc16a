#pragma once

#include "MessageWindow.h"

#include <functional>

// A titled message window that hands every message to a function: the
// server's window and its control window, both answered by the server.
class HandlerWindow : public winmsg::MessageWindow
{
    Q_OBJECT
public:
    // Returns whether the message was handled and sets *result to the answer.
    using Handler = std::function<bool(const winmsg::MSG& message, long* result)>;

    HandlerWindow(const QString& title, Handler handler, QObject* parent = nullptr);
    ~HandlerWindow() override;

protected:
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;

private:
    Handler m_handler;
};
