#ifndef MESSAGECLIENT_H
#define MESSAGECLIENT_H

#include "linkclient_export.h"

#include "MessageWindow.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

// The client's hidden message window towards the communication server. It
// finds the server's window by its title (LinkSettings), sends control codes
// and copy data to it, and hands every message the server sends back to the
// proxy as bytes: the notify type byte followed by the message's UTF-8 text
// as it arrived (its terminating zero included), or three bytes of the code
// for a control message. A plain object, so it works in programs without
// widgets; it receives on the thread it belongs to.
//
// The sends may be called from any thread; each blocks until the server has
// handled the message (bounded by winmsg's send time-out).
class LINKCLIENT_EXPORT MessageClient : public winmsg::MessageWindow
{
    Q_OBJECT

public:
    // The private control message; 174 is accepted from the server too.
    static constexpr winmsg::UINT ControlMessage = winmsg::WM_USER + 10;
    static constexpr winmsg::UINT ServerControlMessage = 174;

    explicit MessageClient(QObject* parent = nullptr);
    ~MessageClient() override;

    QString serverWindowTitle() const { return m_serverTitle; }

    // The server's answer; -1 when no server window can be found or the
    // send failed (the server went away or did not answer in time).
    int SendControl(int code, int parameter);
    // True when the server took the text (answered not 0); false when no
    // server window exists, nothing being sent then, or the send failed.
    bool SendCopyDataText(int messageId, const QString& text);
    bool SendCopyDataBytes(int messageId, const QByteArray& bytes);
    // Writes the remembered server window to previous and tells whether a
    // lookup by title finds that same window now. Remembers nothing new.
    bool ServerWindowUnchanged(winmsg::HWND* previous);
    winmsg::HWND OwnWindowHandle() const;
    // The remembered server window (0 when none).
    winmsg::HWND serverWindow() const;

signals:
    void receivedInfos(QByteArray bytes);

protected:
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;

private:
    // The server window to send to, looked up again when the remembered
    // one is gone; 0 when there is none.
    winmsg::HWND usableServerWindow();
    winmsg::HWND lookUpServerWindow();
    bool sendCopyData(int messageId, const QByteArray& buffer);

    const QString m_serverTitle;
    mutable QMutex m_mutex;
    winmsg::HWND m_serverWindow = 0;
};

#endif // MESSAGECLIENT_H
