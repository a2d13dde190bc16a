/*
 * Keeps a second thread with an event loop and creates or deletes objects on it through blocking
 * queued calls, so each is finished when the call returns.
 */
#pragma once

// A thread with an event loop whose windows the tests talk to.

#include "RecordingWindow.h"

#include <QThread>

namespace winmsgtest {

class WindowThread
{
public:
    WindowThread()
    {
        m_context->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
        m_thread.start();
    }
    ~WindowThread()
    {
        m_thread.quit();
        m_thread.wait();
    }

    RecordingWindow* createWindow(const QString& title)
    {
        RecordingWindow* window = nullptr;
        // The lambda writes to a local by reference, which holds only because the call blocks;
        // called from the worker itself it would deadlock.
        QMetaObject::invokeMethod(m_context, [&] { window = new RecordingWindow(title); },
                                  Qt::BlockingQueuedConnection);
        return window;
    }

    void destroy(QObject* object)
    {
        QMetaObject::invokeMethod(m_context, [object] { delete object; }, Qt::BlockingQueuedConnection);
    }

    QThread* thread() { return &m_thread; }

private:
    QThread m_thread;
    QObject* m_context = new QObject;
};

} // namespace winmsgtest
