// The far end of the window-message tests: a program with one titled window
// that answers, echoes and sends back as its messages tell it.
//
//   --title T          open a window titled T, print "ready <handle>", run
//   --send-title T     send WM_USER+10 (--wparam, --lparam) to the window
//                      titled T, print "sent <result> <error>", exit
//   --print-folder     print the socket folder, exit 0 (2 when refused)
//   --trust-uid N      trust peers of uid N instead of our own
//   --foreign-uid N    (root only) face peers as uid N while keeping root's
//                      access to the socket folder
//
// Control messages (WM_USER+10) by wParam: 1 answer lParam; 2 send
// (WM_USER+10, 1, 777) to window lParam and answer its result + 1; 3 block
// until standard input closes; 4 die at once; 5 quit after answering 1;
// 6 answer the number of messages received so far.
// WM_COPYDATA by wParam: 1 send the same bytes back to the window in dwData
// (wParam 2, dwData = own handle) and answer cbData; 3 answer dwData.

#include "MessageWindow.h"
#include "WinMsg.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QMetaEnum>

#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <sys/fsuid.h>
#include <unistd.h>

using namespace winmsg;

namespace {

constexpr UINT Control = WM_USER + 10;

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

class PeerWindow : public MessageWindow
{
public:
    using MessageWindow::MessageWindow;

protected:
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override
    {
        const MSG* msg = static_cast<const MSG*>(message);
        ++m_received;
        say("got " + QByteArray::number(msg->message) + ' ' + QByteArray::number(msg->wParam));
        if (msg->message == Control) {
            switch (msg->wParam) {
            case 1:
                *result = msg->lParam;
                return true;
            case 2:
                *result = SendMessageW(HWND(msg->lParam), Control, 1, 777) + 1;
                return true;
            case 3:
                while (std::getchar() != EOF) {
                }
                *result = 3;
                return true;
            case 4:
                ::kill(::getpid(), SIGKILL);
                return true;
            case 5:
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
                *result = 1;
                return true;
            case 6:
                *result = m_received;
                return true;
            }
        } else if (msg->message == WM_COPYDATA) {
            const auto* copyData = reinterpret_cast<const COPYDATASTRUCT*>(msg->lParam);
            if (msg->wParam == 1) {
                COPYDATASTRUCT back{handle(), copyData->cbData, copyData->lpData};
                SendMessageW(HWND(copyData->dwData), WM_COPYDATA, 2, reinterpret_cast<LPARAM>(&back));
                *result = copyData->cbData;
                return true;
            }
            if (msg->wParam == 3) {
                *result = LRESULT(copyData->dwData);
                return true;
            }
        }
        return false;
    }

private:
    long m_received = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption title("title", "Window title.", "title");
    const QCommandLineOption sendTitle("send-title", "Send to the window of this title.", "title");
    const QCommandLineOption wParam("wparam", "wParam of the send.", "value", "0");
    const QCommandLineOption lParam("lparam", "lParam of the send.", "value", "0");
    const QCommandLineOption printFolder("print-folder", "Print the socket folder.");
    const QCommandLineOption trustUid("trust-uid", "Trusted peer uid.", "uid");
    const QCommandLineOption foreignUid("foreign-uid", "Effective uid towards peers.", "uid");
    parser.addOptions({title, sendTitle, wParam, lParam, printFolder, trustUid, foreignUid});
    parser.process(app);

    if (parser.isSet(printFolder)) {
        const QString folder = privateFolder();
        say(folder.toUtf8());
        return folder.isEmpty() ? 2 : 0;
    }
    if (parser.isSet(foreignUid)) {
        // The folder is checked while we are still root; afterwards sockets
        // carry the other uid while file access stays root's.
        if (privateFolder().isEmpty())
            return 2;
        const uid_t root = ::getuid();
        if (::seteuid(uid_t(parser.value(foreignUid).toUInt())) != 0) {
            std::perror("seteuid");
            return 3;
        }
        ::setfsuid(root);
        testing::setTrustedPeerUid(quint32(root));
        // Root again at exit, or the leak checker may not inspect our threads.
        std::atexit([] { (void)::seteuid(0); });
    }
    if (parser.isSet(trustUid))
        testing::setTrustedPeerUid(parser.value(trustUid).toUInt());

    if (parser.isSet(sendTitle)) {
        const HWND target = FindWindowW(parser.value(sendTitle));
        const LRESULT result =
            SendMessageW(target, Control, parser.value(wParam).toULongLong(), parser.value(lParam).toLongLong());
        say("sent " + QByteArray::number(result) + ' '
            + QMetaEnum::fromType<SendError>().valueToKey(int(lastError())));
        return 0;
    }

    PeerWindow window(parser.value(title));
    if (!window.handle())
        return 2;
    say("ready " + QByteArray::number(window.handle()));
    return app.exec();
}
