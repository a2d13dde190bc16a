/*
 * Carries one question and its answer over shared files: ask() writes the device text and then the
 * request, and the watcher or the timer, whichever comes first, ends the wait through finish().
 * m_waiting gates both, so one ask() leads to at most one answered().
 */
#include "KRelaySendExchange.h"

#include "DeviceInfoConfig.h"
#include "KRelayConfig.h"
#include "KRelaySharedFiles.h"
#include "TessmateConfig.h"
#include "TessmateWatcher.h"

#include <QTimer>

namespace {
// The plug-in writes every entry of its send one after the other; each may
// take its own read-back.
int s_timeoutMs = 300000;
} // namespace

int KRelaySendExchange::timeoutMs()
{
    return s_timeoutMs;
}

int KRelaySendExchange::setTimeoutMs(int ms)
{
    const int previous = s_timeoutMs;
    // A wait already running keeps its old limit; the next ask() takes the new one.
    s_timeoutMs = ms;
    return previous;
}

KRelaySendExchange::KRelaySendExchange(QObject* parent)
    : QObject(parent)
    , m_pTimer(new QTimer(this))
{
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this, [this] { finish(2); });
}

KRelaySendExchange::~KRelaySendExchange() = default;

void KRelaySendExchange::start()
{
    // Later calls keep the first watcher, so one change is not handled twice.
    if (m_pWatcher)
        return;
    m_pWatcher = new TessmateWatcher(this);
    connect(m_pWatcher, &TessmateWatcher::signal_dataChanged, this, [this](const QString& text) {
        if (!m_waiting)
            return;
        // Other text leaves the wait and its timer running.
        if (text == KRelaySharedFiles::sendDone())
            finish(0);
        else if (text == KRelaySharedFiles::sendFailed())
            finish(2);
    });
    m_pWatcher->watcherFile(TessmateConfig::getTessmateConfigFilePath());
}

bool KRelaySendExchange::ask(const QString& deviceInfoText, QString* failedFile)
{
    start();
    const QString deviceFile = DeviceInfoConfig::getDeviceInfoFilePath();
    if (!DeviceInfoConfig::writeMonitorConfig(deviceFile, deviceInfoText)) {
        if (failedFile)
            *failedFile = deviceFile;
        return false;
    }
    // Set before the request goes out, or an answer arriving during the write would be dropped.
    m_waiting = true;
    m_pTimer->start(s_timeoutMs);
    const QString requestFile = KRelayConfig::getKRelayConfigFilePath();
    if (!KRelayConfig::writeKRelayConfig(requestFile, KRelaySharedFiles::sendRequest())) {
        m_waiting = false;
        m_pTimer->stop();
        if (failedFile)
            *failedFile = requestFile;
        return false;
    }
    return true;
}

void KRelaySendExchange::cancel()
{
    // Ends the wait without emitting answered().
    m_waiting = false;
    m_pTimer->stop();
}

void KRelaySendExchange::finish(uchar result)
{
    if (!m_waiting)
        return;
    // Cleared before the signal, so a directly connected slot can call ask() again without losing
    // its new wait.
    m_waiting = false;
    m_pTimer->stop();
    emit answered(result);
}
