#pragma once

#include "WinMsg.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace winmsg {

struct WindowCore;
struct WireRequest;

// A message-only window: it has a handle (new for every window and every
// run of a program), an optional title by which FindWindowW finds it, and
// receives what SendMessageW sends to it, from this or another process of
// the same user, on the thread the window belongs to.
class WINMSG_EXPORT MessageWindow : public QObject
{
    Q_OBJECT

public:
    explicit MessageWindow(const QString& title = QString(), QObject* parent = nullptr);
    ~MessageWindow() override;

    // 0 when the window could not be opened (the socket folder is unsafe).
    HWND handle() const;
    QString title() const;
    void setTitle(const QString& title);

protected:
    // Every message sent to the window: eventType is "windows_generic_MSG",
    // message points to a MSG whose lParam, for WM_COPYDATA, is the address
    // of a COPYDATASTRUCT valid during the call. Returns whether the message
    // was handled; *result is then the sender's result (0 otherwise).
    virtual bool nativeEvent(const QByteArray& eventType, void* message, long* result);

private:
    friend class ThreadInbox;

    void open();
    void publishTitle();
    LRESULT deliver(WireRequest request);

    std::shared_ptr<WindowCore> m_core;
};

} // namespace winmsg
