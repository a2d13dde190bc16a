#pragma once

// What the proxy tests share: a stand-in communication server (a titled
// message window on a thread of its own that answers as the real server
// does), a recorder of completions, and the per-process set-up.

#include "LinkSettings.h"
#include "MessageClient.h"
#include "MessageWindow.h"
#include "PackageRequestReadData.h"
#include "PackageRequestReadFile.h"
#include "PackageRequestReadMemData.h"
#include "PackageRequestWriteData.h"
#include "PackageRequestWriteFile.h"
#include "PackageRequestWriteMemData.h"
#include "PaxServerMessageProxy.h"
#include "WinMsg.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWaitCondition>

#include <functional>
#include <memory>

namespace linktest {

using namespace winmsg;

constexpr int kWaitMs = 20000; // generous: sanitizer builds on a loaded machine

// The process id keeps test programs running side by side apart, and the counter keeps titles
// within one process apart: group "reg" in process 4711 gives "reg-4711-1", then "reg-4711-2". The
// counter has no lock, so call this from one thread.
inline QString uniqueTitle(const char* group)
{
    static int counter = 0;
    return QStringLiteral("%1-%2-%3")
        .arg(QLatin1String(group))
        .arg(QCoreApplication::applicationPid())
        .arg(++counter);
}

// Once per test process: a private window folder, fast ticks, a long
// handshake (tests that need it shorten it), a register wait of small passes.
inline void initProcess(QTemporaryDir& runtime)
{
    // A failed QVERIFY returns from this helper only, so the calling test function carries on
    // unless it checks for the failure itself. The caller owns the directory and must keep it
    // alive as long as windows are in use, because QTemporaryDir removes the folder when
    // destroyed.
    QVERIFY(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QVERIFY(!privateFolder().isEmpty());
}

inline void defaultSettings()
{
    // The reset comes first so that the values below are laid over the defaults. Call this again
    // before a test that relies on these values, since one changed by an earlier test otherwise
    // stays in force.
    LinkSettings::reset();
    LinkSettings::setSendTickMs(5);
    LinkSettings::setNotifyTickMs(5);
    LinkSettings::setHandshakeMs(3600000);
    // 1000 passes of 10 ms make about 10 s, which stays below kWaitMs, so a test waiting that long
    // can still see a registration give up.
    LinkSettings::setRegisterPasses(1000);
    LinkSettings::setRegisterPassMs(10);
}

struct ServerControl
{
    UINT message = 0;
    int code = 0;
    int parameter = 0;
};

struct ServerCopyData
{
    int id = 0;
    QString text;
    // The size as announced by the sender, counting a closing zero byte if there is one. The bytes
    // member keeps that zero, while text has one trailing zero removed.
    quint32 cbData = 0;
    quint64 dwData = 0;
    QByteArray bytes;
    qint64 receivedNs = 0; // monotonic clock, when the server took it
};

// The server's message window; it lives on the server thread.
class FakeServerWindow : public MessageWindow
{
public:
    // Governs the answers to request ids 7 to 12 only; the answer to a registration, id 0, is
    // switched by setAnswerRegister(). Twice sends the same line two times in a row, to show how a
    // client treats a duplicate.
    enum class Replies { Answer, Silent, Twice };

    using MessageWindow::MessageWindow;

    // Any thread.
    void setReplies(Replies mode) { QMutexLocker l(&m_mutex); m_replies = mode; }
    void setRegisterText(const QString& text) { QMutexLocker l(&m_mutex); m_registerText = text; }
    void setAnswerRegister(bool on) { QMutexLocker l(&m_mutex); m_answerRegister = on; }
    // Handshake number n (from 1) is answered with answer(n).
    void setHandshakeAnswers(std::function<int(int)> answer) { QMutexLocker l(&m_mutex); m_handshake = std::move(answer); }
    void setControlAnswer(int answer) { QMutexLocker l(&m_mutex); m_controlAnswer = answer; }
    void setReplyData(const QByteArray& data) { QMutexLocker l(&m_mutex); m_replyData = data; }
    // Every n-th copy-data message from now on (0: none) is held ms before
    // the server takes it, as a busy server does; its sender waits as long.
    void setSlowTake(int every, int ms)
    {
        QMutexLocker l(&m_mutex);
        m_slowEvery = every;
        m_slowMs = ms;
        // Restarting the count makes "every n-th" run from this call, whatever was taken before
        // it.
        m_slowCount = 0;
    }

    QList<ServerControl> controls() const { QMutexLocker l(&m_mutex); return m_controls; }
    QList<ServerCopyData> copies() const { QMutexLocker l(&m_mutex); return m_copies; }
    int handshakes() const { QMutexLocker l(&m_mutex); return m_handshakes; }
    int copiesOf(int id) const
    {
        int n = 0;
        // Works on the snapshot copies() returns and takes no lock here: the mutex is not
        // recursive, so locking it around this call would deadlock.
        for (const ServerCopyData& c : copies())
            n += c.id == id ? 1 : 0;
        return n;
    }
    HWND client() const { QMutexLocker l(&m_mutex); return m_client; }
    void setClient(HWND client) { QMutexLocker l(&m_mutex); m_client = client; }

    // Any thread; sent later from the server thread, as the server's own
    // notifications are.
    void notify(int type, const QString& text)
    {
        // The values are captured by copy because the caller has usually moved on when this runs.
        // The client is looked up at the time of sending, so a client that registers in between is
        // the one that gets the message.
        QMetaObject::invokeMethod(this, [this, type, text] { sendNotify(type, text); }, Qt::QueuedConnection);
    }
    void notifyBytes(int type, const QByteArray& payload)
    {
        // Sends the payload exactly as given, with no zero byte added, so a test can deliver
        // unterminated or malformed content.
        QMetaObject::invokeMethod(this, [this, type, payload] { sendBytes(type, payload); }, Qt::QueuedConnection);
    }
    void controlToClient(UINT message, int code)
    {
        QMetaObject::invokeMethod(this, [this, message, code] { SendMessageW(client(), message, WPARAM(code), 0); },
                                  Qt::QueuedConnection);
    }

protected:
    bool nativeEvent(const QByteArray&, void* message, long* result) override
    {
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message == MessageClient::ControlMessage) {
            const int code = int(msg->wParam);
            // Held until the control message is answered, the handshake function included. That
            // function must therefore not call the accessors of this window, which would wait for
            // the same mutex forever.
            QMutexLocker l(&m_mutex);
            m_controls.append({msg->message, code, int(msg->lParam)});
            // Code 2 is the handshake: it is counted from 1 whether or not an answer function is
            // set, and without one the answer is 1. Codes 18 and 19 get a fixed 5, so
            // setControlAnswer() has no effect on them.
            if (code == 2)
                *result = m_handshake ? m_handshake(++m_handshakes) : (++m_handshakes, 1);
            else if (code == 18 || code == 19)
                *result = 5;
            else
                *result = m_controlAnswer;
            return true;
        }
        if (msg->message == WM_COPYDATA) {
            const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(msg->lParam);
            ServerCopyData got;
            // Stamped before the hold, so the time tells when the message arrived and not when a
            // slow server finished with it.
            got.receivedNs = QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs();
            holdIfSlow();
            got.id = int(msg->wParam);
            got.cbData = cds->cbData;
            got.dwData = cds->dwData;
            // A deep copy, since the memory behind lpData belongs to the sender and is valid only
            // while this message is being handled.
            got.bytes = QByteArray(static_cast<const char*>(cds->lpData), int(cds->cbData));
            QByteArray text = got.bytes;
            if (text.endsWith('\0'))
                text.chop(1);
            got.text = QString::fromUtf8(text);
            {
                QMutexLocker l(&m_mutex);
                m_copies.append(got);
                // The sender passes its own window in dwData. The latest sender wins, so with
                // several clients the notifications go to whichever wrote last.
                m_client = HWND(got.dwData);
            }
            // Queued so that the client's send returns with result 1 before the answer is sent.
            // Calling respond() directly would deliver the reply while the client is still inside
            // its own send.
            QMetaObject::invokeMethod(this, [this, got] { respond(got); }, Qt::QueuedConnection);
            *result = 1;
            return true;
        }
        return false;
    }

private:
    void holdIfSlow()
    {
        int ms;
        {
            QMutexLocker l(&m_mutex);
            // With m_slowEvery at 3, the messages numbered 3, 6 and 9 are held and the others pass
            // at once. While it is 0 the count does not advance.
            if (m_slowEvery <= 0 || ++m_slowCount % m_slowEvery != 0)
                return;
            ms = m_slowMs;
        }
        // Nothing wakes this condition: the server is simply busy.
        QMutex held;
        // A mutex of its own, so m_mutex stays free and tests can read the records during the
        // hold. The loop covers spurious wake-ups, which would otherwise cut the hold short.
        QMutexLocker l(&held);
        QWaitCondition busy;
        const QDeadlineTimer taken(ms, Qt::PreciseTimer);
        while (!taken.hasExpired())
            busy.wait(&held, taken);
    }

    void sendNotify(int type, const QString& text)
    {
        QByteArray payload = text.toUtf8();
        // The closing zero is part of the size sent: "abc" goes out as 4 bytes.
        payload.append('\0');
        sendBytes(type, payload);
    }
    void sendBytes(int type, const QByteArray& payload)
    {
        QByteArray data = payload;
        // The local buffer is enough because SendMessageW returns only after the client has
        // handled the message. The server passes its own window handle in the first field, as
        // clients do.
        COPYDATASTRUCT cds{handle(), quint32(data.size()), data.data()};
        SendMessageW(client(), WM_COPYDATA, WPARAM(type), reinterpret_cast<LPARAM>(&cds));
    }

    template <typename Package>
    static QString replyLine(const QString& request, const std::function<void(Package&)>& fill)
    {
        Package package;
        // A request text the package class cannot read gives an empty line, and respond() then
        // sends nothing, so the client sees the same as with a silent server.
        if (!package.unPackageRequest(request))
            return QString();
        if (fill)
            fill(package);
        package.setAckCode(0);
        return package.makePackageReply();
    }

    void respond(const ServerCopyData& got)
    {
        Replies mode;
        QString registerText;
        bool answerRegister;
        QByteArray replyData;
        {
            // The settings are copied out under the lock and the lock dropped, because
            // sendNotify() asks client(), which takes the same mutex. They are read when the
            // answer is made, so a change after the message was taken can still affect it.
            QMutexLocker l(&m_mutex);
            mode = m_replies;
            registerText = m_registerText;
            answerRegister = m_answerRegister;
            replyData = m_replyData;
        }
        if (got.id == 0) {
            if (answerRegister)
                sendNotify(0, registerText);
            return;
        }
        if (got.id < 7 || got.id > 12 || mode == Replies::Silent)
            return;
        QString line;
        switch (got.id) {
        case 7:
            line = replyLine<PackageRequestReadData>(got.text, [&](PackageRequestReadData& p) {
                QByteArray data = replyData;
                // Without data set by the test, the reply is a pattern of the requested length: 3
                // bytes give A0 A1 A2. Data set through setReplyData() is used whole, and the
                // length follows it, so a reply can be shorter or longer than asked.
                if (data.isEmpty()) {
                    for (int i = 0; i < p.getReplyDataLength(); ++i)
                        data.append(char(0xA0 + i));
                }
                p.setData(data);
                p.setDataLength(uint(data.size()));
            });
            break;
        case 8: line = replyLine<PackageRequestReadFile>(got.text, {}); break;
        case 9: line = replyLine<PackageRequestReadMemData>(got.text, {}); break;
        case 10: line = replyLine<PackageRequestWriteData>(got.text, {}); break;
        case 11: line = replyLine<PackageRequestWriteFile>(got.text, {}); break;
        case 12: line = replyLine<PackageRequestWriteMemData>(got.text, {}); break;
        }
        if (line.isEmpty())
            return;
        // A reply carries the request id plus 4: a request 7 is answered as 11, a request 12 as
        // 16.
        sendNotify(got.id + 4, line);
        if (mode == Replies::Twice)
            sendNotify(got.id + 4, line);
    }

    mutable QMutex m_mutex;
    Replies m_replies = Replies::Answer;
    // One port, then the version.
    QString m_registerText = QStringLiteral("<e>\n<r>\n<p>COM3</p>\n<m>1</m>\n<c>1</c>\n<s>S</s>\n<z>256</z>,V1.0");
    bool m_answerRegister = true;
    std::function<int(int)> m_handshake;
    int m_controlAnswer = 1;
    QByteArray m_replyData;
    int m_slowEvery = 0;
    int m_slowMs = 0;
    int m_slowCount = 0;
    QList<ServerControl> m_controls;
    QList<ServerCopyData> m_copies;
    int m_handshakes = 0;
    // Stays 0 until a copy-data message arrives or setClient() is called, so one of these must
    // come before a notification.
    HWND m_client = 0;
};

// A server window on a thread of its own.
class FakeServer
{
public:
    explicit FakeServer(const QString& title)
    {
        // The context has no parent, which moveToThread() requires. It is the parent of the
        // window, so deleting it when the thread finishes destroys the window on the thread it
        // lives on.
        m_context->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
        m_thread.start();
        // Blocks until the window exists, so m_window is set when the constructor returns and the
        // captured references are still valid. The pointer is good only until stop().
        QMetaObject::invokeMethod(
            m_context, [&] { m_window = new FakeServerWindow(title, m_context); }, Qt::BlockingQueuedConnection);
    }
    ~FakeServer() { stop(); }

    FakeServerWindow* operator->() const { return m_window; }
    FakeServerWindow* window() const { return m_window; }

    // The server may be in a send to this thread's windows: keep them
    // served while it winds down.
    void stop()
    {
        // Lets a test stop the server early, with the destructor's own call then doing nothing.
        if (m_stopped)
            return;
        m_stopped = true;
        m_thread.quit();
        while (!m_thread.wait(5))
            QCoreApplication::processEvents();
    }

private:
    QThread m_thread;
    QObject* m_context = new QObject;
    FakeServerWindow* m_window = nullptr;
    bool m_stopped = false;
};

// Records the completions of request packages.
class Completions : public QObject
{
public:
    struct Entry
    {
        PackageBase* reply = nullptr;
        void* sender = nullptr;
        QThread* thread = nullptr;
        bool requestAliveInSlot = false;
        QString requestTag; // of the request the reply completed
        QPointer<QObject> request;
    };

    ~Completions() override
    {
        // The recorder owns the replies it was given. A test must not free them, and must not use
        // a reply after the recorder is gone.
        for (const Entry& e : qAsConst(m_entries))
            PackageBase::clear(e.reply);
    }

    // Connect before handing the package over. then() runs inside the slot;
    // a direct connection records on the thread that completes.
    void watch(PackageBase* request, std::function<void(PackageBase*)> then = {},
               Qt::ConnectionType type = Qt::AutoConnection)
    {
        // Guards against the request being deleted before a queued slot runs. In that case the
        // entry says it was not alive and its tag stays empty.
        QPointer<QObject> guard(request);
        connect(
            request, &PackageBase::CompleteRequestEvent, this,
            [this, guard, then](void* sender, PackageBase* reply) {
                Entry e;
                e.reply = reply;
                e.sender = sender;
                e.thread = QThread::currentThread();
                e.requestAliveInSlot = !guard.isNull();
                if (auto* request = qobject_cast<PackageBase*>(guard.data()))
                    e.requestTag = request->getTag();
                e.request = guard;
                {
                    // The lock is needed because a direct connection appends from the completing
                    // thread while the test reads. It ends before then() runs, so then() may call
                    // count() or at(), and finds this completion already recorded.
                    QMutexLocker lock(&m_mutex);
                    m_entries.append(e);
                }
                if (then)
                    then(reply);
            },
            type);
    }

    int count() const { QMutexLocker lock(&m_mutex); return m_entries.size(); }
    Entry at(int i) const { QMutexLocker lock(&m_mutex); return m_entries.at(i); }
    PackageBase* reply(int i) const { return at(i).reply; }

private:
    mutable QMutex m_mutex;
    QList<Entry> m_entries;
};

inline PackageRequestReadData* newRead(int length, const QString& tag = QStringLiteral("R"), int timeout = 3000)
{
    return new PackageRequestReadData(QStringLiteral("COM3"), 0xFE, 0, 1, 1, 5, 0x0200, 0x0001, 0, timeout, tag,
                                      length);
}

inline PackageRequestWriteData* newWrite(const QByteArray& data, const QString& tag = QStringLiteral("W"))
{
    return new PackageRequestWriteData(QStringLiteral("COM3"), 0xFE, 0, 0, 0, 0, 0x0200, 0x0010, 0, 3000, tag,
                                       false, data, data.size());
}

// A table text of one record for a port, in the server's form.
inline QString tableRecord(const QString& escapedPort, int moduleId, int count, const QString& sn, int size)
{
    // The port must come in already escaped, as nothing is escaped here. The arguments are filled
    // in one after another, so a port containing text like "%3" would be changed by a later one.
    // Port COM3 with 1, 1, "S" and 256 gives the record that the default register text holds
    // before its version.
    return QStringLiteral("<e>\n<r>\n<p>%1</p>\n<m>%2</m>\n<c>%3</c>\n<s>%4</s>\n<z>%5</z>")
        .arg(escapedPort)
        .arg(moduleId)
        .arg(count)
        .arg(sn)
        .arg(size);
}

} // namespace linktest
