#include "KvThread.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace Kv {
namespace COMFUN {

KvThread::KvThread(QObject* parent)
    : QThread(parent)
{
}

KvThread::~KvThread()
{
    stop();
}

void KvThread::stop()
{
    requestStop();
    quit();
    wait();
}

void KvThread::run()
{
    emit begionRunEvent();
    do {
        emit doInfo(false);
        if (m_pumpMode) {
            for (int i = 0; i < qMax(1, m_interval); ++i)
                QCoreApplication::processEvents();
        } else {
            QCoreApplication::processEvents();
            msleep(ulong(qMax(0, m_interval)));
        }
    } while (!m_stop.load());
    emit doInfo(true);
}

} // namespace COMFUN
} // namespace Kv
