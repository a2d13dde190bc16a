#include "MessageClient.h"

#include "LinkClientLog.h"
#include "LinkSettings.h"

#include <QDebug>

using namespace winmsg;

namespace {

const char* errorText(SendError error)
{
    switch (error) {
    case SendError::None: return "none";
    case SendError::InvalidWindow: return "no such window";
    case SendError::InvalidParameter: return "invalid parameter";
    case SendError::Refused: return "window of another user";
    case SendError::PeerGone: return "server went away";
    case SendError::BadReply: return "broken answer";
    case SendError::TimedOut: return "no answer in time";
    }
    return "unknown";
}

} // namespace

MessageClient::MessageClient(QObject* parent)
    : MessageWindow(QString(), parent)
    , m_serverTitle(LinkSettings::serverWindowTitle())
{
    setObjectName(QStringLiteral("MessageClient"));
    m_serverWindow = FindWindowW(m_serverTitle);
    if (!handle())
        qCWarning(lcLinkClient, "MessageClient: no message window could be opened; the server link is down");
}

MessageClient::~MessageClient() = default;

HWND MessageClient::OwnWindowHandle() const
{
    return handle();
}

HWND MessageClient::serverWindow() const
{
    QMutexLocker lock(&m_mutex);
    return m_serverWindow;
}

HWND MessageClient::lookUpServerWindow()
{
    const HWND found = FindWindowW(m_serverTitle);
    QMutexLocker lock(&m_mutex);
    m_serverWindow = found;
    return found;
}

HWND MessageClient::usableServerWindow()
{
    const HWND remembered = serverWindow();
    if (remembered && IsWindow(remembered))
        return remembered;
    const HWND found = lookUpServerWindow();
    return IsWindow(found) ? found : 0;
}

bool MessageClient::ServerWindowUnchanged(HWND* previous)
{
    const HWND remembered = serverWindow();
    if (previous)
        *previous = remembered;
    return FindWindowW(m_serverTitle) == remembered;
}

int MessageClient::SendControl(int code, int parameter)
{
    // Looked up right before the send, so a control message always goes to
    // the newest server window.
    const HWND server = lookUpServerWindow();
    if (!server)
        return -1;
    const LRESULT answer = SendMessageW(server, ControlMessage, WPARAM(quint32(code)), LPARAM(parameter));
    const SendError error = lastError();
    if (error != SendError::None) {
        qCWarning(lcLinkClient, "MessageClient: control code %d to the server failed: %s", code, errorText(error));
        return -1;
    }
    return int(answer);
}

bool MessageClient::SendCopyDataText(int messageId, const QString& text)
{
    QByteArray buffer = text.toUtf8();
    buffer.append('\0'); // the server counts the terminating zero
    return sendCopyData(messageId, buffer);
}

bool MessageClient::SendCopyDataBytes(int messageId, const QByteArray& bytes)
{
    return sendCopyData(messageId, bytes);
}

bool MessageClient::sendCopyData(int messageId, const QByteArray& buffer)
{
    const HWND server = usableServerWindow();
    if (!server) {
        qCWarning(lcLinkClient, "MessageClient: message %d not sent: no server window titled %s", messageId,
                                qUtf8Printable(m_serverTitle));
        return false;
    }
    // The buffer is ours for the whole send, so the descriptor stays valid;
    // each send has its own, as sends may come from several threads.
    QByteArray data = buffer;
    COPYDATASTRUCT copyData{OwnWindowHandle(), quint32(data.size()), data.data()};
    const LRESULT answer =
        SendMessageW(server, WM_COPYDATA, WPARAM(quint32(messageId)), reinterpret_cast<LPARAM>(&copyData));
    const SendError error = lastError();
    if (error != SendError::None) {
        qCWarning(lcLinkClient, "MessageClient: message %d to the server failed: %s", messageId, errorText(error));
        return false;
    }
    return answer != 0;
}

bool MessageClient::nativeEvent(const QByteArray& eventType, void* message, long* result)
{
    const auto* msg = static_cast<const MSG*>(message);
    if (msg->message == ControlMessage || msg->message == ServerControlMessage) {
        *result = 1;
        const char code = char(msg->wParam & 0xFF);
        emit receivedInfos(QByteArray(3, code));
        return true;
    }
    if (msg->message == WM_COPYDATA) {
        *result = 1;
        const auto* copyData = reinterpret_cast<const COPYDATASTRUCT*>(msg->lParam);
        QByteArray bytes;
        bytes.reserve(int(copyData ? copyData->cbData : 0) + 1);
        bytes.append(char(msg->wParam & 0xFF));
        if (copyData && copyData->cbData && copyData->lpData)
            bytes.append(static_cast<const char*>(copyData->lpData), int(copyData->cbData));
        // UTF-8 as it came: the proxy decodes it, so no character is lost.
        emit receivedInfos(bytes);
        return true;
    }
    return MessageWindow::nativeEvent(eventType, message, result);
}
