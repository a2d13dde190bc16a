/*
 * Queues messages for one window and sends them one at a time from a thread of its own. post()
 * adds at the back and run() takes from the front, with m_mutex guarding the queue and the retired
 * flag. Once set, that flag is never cleared: post() refuses from then on, and run() ends when it
 * next checks it.
 */
#include "ClientOutbox.h"

#include "HalvServerLog.h"

#include <QDebug>

using namespace winmsg;

ClientOutbox::ClientOutbox(HWND client, std::function<HWND()> from, std::function<void(HWND)> gone)
    : m_client(client)
    , m_from(std::move(from))
    , m_gone(std::move(gone))
{
    setObjectName(QStringLiteral("outbox-%1").arg(client, 0, 16));
}

ClientOutbox::~ClientOutbox()
{
    retire();
    if (!wait(ulong(sendTimeout()) + 2000)) {
        // A send that never returns; leaving the thread is safer than
        // destroying what it runs on.
        qCWarning(lcHalvServer, "HalvServerProvider: the sender to client %llx does not finish", m_client);
        terminate();
        wait(1000);
    }
}

bool ClientOutbox::post(int notifyType, const QString& text)
{
    Item item;
    item.type = notifyType;
    item.bytes = text.toUtf8();
    // The zero counts in the size that is sent: a text of two ASCII letters goes out as three
    // bytes.
    item.bytes.append('\0');
    QMutexLocker lock(&m_mutex);
    if (m_retired)
        return false;
    m_queue.push_back(std::move(item));
    m_wake.wakeOne();
    return true;
}

void ClientOutbox::retire()
{
    QMutexLocker lock(&m_mutex);
    m_retired = true;
    m_queue.clear();
    m_wake.wakeOne();
}

void ClientOutbox::run()
{
    for (;;) {
        Item item;
        {
            // The lock ends with this block, so post() and retire() do not have to wait for a
            // send.
            QMutexLocker lock(&m_mutex);
            while (m_queue.empty() && !m_retired)
                m_wake.wait(&m_mutex);
            if (m_retired)
                return;
            item = std::move(m_queue.front());
            m_queue.pop_front();
        }
        COPYDATASTRUCT copyData{m_from(), quint32(item.bytes.size()), item.bytes.data()};
        SendMessageW(m_client, WM_COPYDATA, WPARAM(quint32(item.type) & 0xFF), reinterpret_cast<LPARAM>(&copyData));
        const SendError error = lastError();
        if (error == SendError::None)
            continue;
        if (error == SendError::InvalidWindow || error == SendError::PeerGone || error == SendError::Refused) {
            qCWarning(lcHalvServer, "HalvServerProvider: client %llx is gone (%s); its notifications are dropped",
                      m_client, error == SendError::Refused ? "another user" : "window closed");
            {
                // Retired first, so post() already returns false when m_gone is called. The lock
                // is released before that call, which runs on this thread.
                QMutexLocker lock(&m_mutex);
                m_retired = true;
                m_queue.clear();
            }
            m_gone(m_client);
            return;
        }
        // A time-out or a broken answer costs just this one message; the loop goes on with the
        // next.
        qCWarning(lcHalvServer, "HalvServerProvider: notification %d to client %llx lost: %s", item.type, m_client,
                                error == SendError::TimedOut ? "no answer in time" : "broken answer");
    }
}
