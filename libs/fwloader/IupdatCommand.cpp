/*
 * Runs the shared part of one load step: it sends requests, judges their replies by tag and
 * reports the end. A write goes through sendWrite to the lane and comes back in
 * slot_cmdNotifyEvent, which repeats the step, waits, or ends it. The handshake takes another
 * path, from startHandshake over reconnect to the proxy's completion signal, with a timer between
 * attempts. Both paths meet in finish, which lets one report through. Replies, timers and the
 * watchdog check the discarded and ended flags before they act, so late events do nothing.
 */
#include "IupdatCommand.h"

#include "FwLoaderLog.h"

#include "EventArgs.h"
#include "IPaxServerBaseProxy.h"
#include "LinkSettings.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "SpecialPacketMode.h"
#include "TGProtocolParser.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace Kv {
namespace NLoad {

using Kv::NCDEFINE::en_load_Error_type;

namespace {

constexpr int DefaultEndTimeOut = 1000;
// Beyond the lane's own bound for a silent proxy: the watchdog is the last resort.
constexpr int WatchdogSlackMs = 2000;
// Both settings are shared by every command in the process and are atomic, so another thread may
// change them during a load.
std::atomic<int> g_reconnectBoundMs{30000};
std::atomic<int> g_stepWaitLimitMs{-1};

} // namespace

// The lane has no proxy until setup is called, so setup has to come before the first request. Lane
// and watchdog are children of the command and go with it.
IupdatCommand::IupdatCommand() : QObject()
{
    Kv::NCDEFINE::registerMetaTypes();
    m_lane = new RequestLane(nullptr, this);
    m_watchdog = new QTimer(this);
    m_watchdog->setSingleShot(true);
    connect(m_watchdog, &QTimer::timeout, this, &IupdatCommand::watchdogExpired);
}

IupdatCommand::~IupdatCommand()
{
    disconnectProxy();
}

int IupdatCommand::reconnectBoundMs()
{
    return g_reconnectBoundMs.load();
}

void IupdatCommand::setReconnectBoundMs(int ms)
{
    // A bound of 0 or less becomes 1 ms.
    g_reconnectBoundMs.store(qMax(1, ms));
}

int IupdatCommand::stepWaitMs(const UpdateStep& step) const
{
    const int limit = g_stepWaitLimitMs.load();
    const int ms = qMax(0, step.config.WaitTime());
    // With WaitTime 5000 a limit of -1 gives 5000, a limit of 10 gives 10 and a limit of 0 gives
    // no wait. A negative WaitTime counts as 0.
    return limit < 0 ? ms : qMin(ms, limit);
}

void IupdatCommand::setStepWaitLimitMs(int ms)
{
    g_stepWaitLimitMs.store(ms);
}

// Must run before execute. The proxy is not owned and has to outlive the command, whose destructor
// still disconnects from it. The ended flags are not reset here or elsewhere, so a command object
// can report the end of one step only; the next step needs a new object.
void IupdatCommand::setup(IPaxServerBaseProxy* proxy, const Kv::NCDEFINE::load_DeviceBase& address, int deviceKind,
                          bool addressFixed, const QString& filePath, int deviceCursor, bool broadcast)
{
    m_proxy = proxy;
    m_lane->setProxy(proxy);
    m_deviceIndex = address.deviceIndex;
    m_portIndex = address.portIndex;
    m_scannerIndex = address.scannerIndex;
    m_commPortName = address.commPortName;
    m_modelId = address.modelId;
    m_deviceKind = deviceKind;
    m_addressFixed = addressFixed;
    m_filePath = filePath;
    m_deviceCursor = deviceCursor;
    m_broadcast = broadcast;
    m_fileLoaded = false;
}

void IupdatCommand::setPartSize(int size)
{
    // Keeps a part at least one byte long, whatever size is asked for.
    m_partSize = qMax(1, size);
}

void IupdatCommand::setExit(bool exit)
{
    m_exit = exit;
}

void IupdatCommand::discard()
{
    // The flag goes up first, so whatever the following calls set off already finds the command
    // discarded.
    m_discarded = true;
    m_watchdog->stop();
    m_lane->newRun();
    disconnectProxy();
}

void IupdatCommand::adoptStep(const UpdateStep& step)
{
    // A repeat passes m_step itself to execute, and then there is nothing to copy.
    if (&step != &m_step)
        m_step = step;
}

void IupdatCommand::armWatchdog(int ms)
{
    m_watchdog->start(qMax(1, ms));
}

// Adds up every delay a request may properly take, so that the lane's own time-out comes before
// the watchdog. The step's wait is part of the sum.
int IupdatCommand::requestBoundMs() const
{
    return qMax(m_step.config.TimeOut(), LinkSettings::timeoutFloorMs()) + LinkSettings::timeoutMarginMs()
           + RequestLane::DefaultGraceMs + stepWaitMs(m_step) + WatchdogSlackMs;
}

void IupdatCommand::sendWrite(const CommandConfig& config, const QByteArray& data, const QString& tag)
{
    sendWrite(tag, config.TimeOut(), config.SpecialPackID(), quint32(config.Address()), data);
}

void IupdatCommand::sendWrite(const QString& tag, int timeOut, int reserved, quint32 address, const QByteArray& data)
{
    // The command keeps its own copy of the bytes last written.
    m_data = data;
    PackageRequestWriteData* request = TGProtocolParser::WriteupdateStartspecialpack(
        m_commPortName, m_deviceIndex, static_cast<TGProtocolParser::DeviceTypes>(m_deviceKind), m_portIndex,
        m_scannerIndex, timeOut, tag, false, address, data);
    if (request)
        request->setReserved2(reserved);
    // Armed before the send, so the step is already bounded when the request goes out.
    armWatchdog(requestBoundMs());
    // The lane answers a refusal too, never inside send().
    m_lane->send(request, [this](const RequestReply& reply) { slot_cmdNotifyEvent(reply); }, tag);
}

bool IupdatCommand::sendSpecialPack(const QString& tag, const UpdateStep& step, bool* refused)
{
    const SpecialPacketMode mode(step.config.SpecialPackID(), ushort(step.config.TimeOut()));
    // A tag other than StartSpecialPack_Tag is sent as the end request.
    const SpecialPacketAnswer answer =
        tag == m_tags.StartSpecialPack_Tag ? mode.start(m_proxy) : mode.end(m_proxy);
    if (refused)
        *refused = !answer.reached;
    // A proxy that took no request and a server that answered 0 both give false; only refused
    // tells them apart.
    if (!answer.reached) {
        qCWarning(lcFwLoader).noquote() << "the server proxy refused the special packet request" << tag << "id"
                                        << step.config.SpecialPackID();
        return false;
    }
    return answer.code != 0;
}

void IupdatCommand::sendDefaultEndRequest()
{
    UpdateStep step;
    step.config.setTimeOut(DefaultEndTimeOut);
    sendSpecialPack(m_tags.EndSpecialPack_Tag, step);
}

// The end request goes out before the report, because the receiver of the report may start the
// next step or discard this command.
void IupdatCommand::failStep(en_load_Error_type code)
{
    sendSpecialPack(m_tags.EndSpecialPack_Tag, m_step);
    finish(false, code);
}

void IupdatCommand::finish(bool ok, en_load_Error_type code)
{
    if (m_ended || m_discarded)
        return;
    // Set before the signal is emitted, so a receiver that calls back into the command cannot
    // cause a second report.
    m_ended = true;
    m_watchdog->stop();
    emit signal_updateEnd(ok, code);
}

void IupdatCommand::finishAfterWait(void (IupdatCommand::*slot)())
{
    // A second reply during the wait must not start a second timer.
    if (m_ended || m_endScheduled)
        return;
    m_endScheduled = true;
    // Replaces the request's watchdog with one that runs 2000 ms longer than the pause, so the
    // pause ends first.
    armWatchdog(stepWaitMs(m_step) + WatchdogSlackMs);
    QTimer::singleShot(stepWaitMs(m_step), this, slot);
}

void IupdatCommand::startHandshake()
{
    m_retryCount = 0;
    // After false the command may already be deleted, so no member may be touched on this path.
    if (!waitWithEvents(stepWaitMs(m_step)))
        return;
    if (m_exit) {
        sendDefaultEndRequest();
        return;
    }
    // The first attempt does not count as a retry.
    --m_retryCount;
    reconnect();
}

// One attempt. With ExecuteTimes 3 the counter is 0 on the first attempt and 3 on the fourth,
// which is the last.
void IupdatCommand::reconnect()
{
    ++m_retryCount;
    // Drops the connection of the attempt before; with two of them a single completion would run
    // the slot twice.
    disconnectProxy();
    if (!m_proxy) {
        failStep(Kv::NCDEFINE::Load_RequestFailed);
        return;
    }
    // Reads nothing but the fact, so it may arrive queued from the proxy's thread.
    connect(m_proxy, &IPaxServerBaseProxy::CompleteConnectAllController, this,
            &IupdatCommand::on_completeConnectAllController, Qt::QueuedConnection);
    // Connection and watchdog are in place before the call, so a completion reported while
    // ConnectController still runs is not lost.
    armWatchdog(reconnectBoundMs() + stepWaitMs(m_step));
    if (!m_proxy->ConnectController()) {
        qCWarning(lcFwLoader).noquote() << "the server proxy refused to reconnect the controllers";
        disconnectProxy();
        failStep(Kv::NCDEFINE::Load_RequestFailed);
    }
}

// Blocks the caller but keeps its events running. For 1000 ms it makes 500 rounds, plus the time
// the events take; for 0 or 1 it returns at once.
bool IupdatCommand::waitWithEvents(int ms)
{
    // An event handled in the loop may delete this command, so the guard is tested before any
    // member is read.
    QPointer<IupdatCommand> self(this);
    for (int i = 0; i < ms / 2; ++i) {
        QCoreApplication::processEvents();
        if (!self || m_discarded)
            return false;
        QThread::msleep(2);
    }
    return self && !m_discarded;
}

void IupdatCommand::disconnectProxy()
{
    if (m_proxy)
        disconnect(m_proxy, &IPaxServerBaseProxy::CompleteConnectAllController, this,
                   &IupdatCommand::on_completeConnectAllController);
}

void IupdatCommand::watchdogExpired()
{
    if (m_discarded || m_ended)
        return;
    // In a cancelled load the step is closed on the device side and nothing is reported.
    if (m_exit) {
        sendDefaultEndRequest();
        return;
    }
    qCWarning(lcFwLoader).noquote() << "the step" << m_step.config.CmdName() << "got no answer in time";
    // A completion that comes in after this must not reach the failed step.
    disconnectProxy();
    failStep(Kv::NCDEFINE::Load_RequestFailed);
}

void IupdatCommand::slot_cmdNotifyEvent(const RequestReply& reply)
{
    if (m_discarded || m_ended)
        return;
    // The lane frees the reply whatever happens here.
    if (m_exit) {
        sendDefaultEndRequest();
        return;
    }
    const QString& tag = reply.tag;
    if (reply.kind != RequestReply::Kind::Completed) {
        // Nothing reached the device, or nothing came back: no rule of the
        // tags applies, a reset included.
        if (tag == m_tags.SendFileLengthTemp_Tag)
            return;
        qCWarning(lcFwLoader).noquote() << "the request" << tag << "of" << m_step.config.CmdName()
                                        << (reply.kind == RequestReply::Kind::TimedOut ? "got no answer"
                                                                                        : "was not sent");
        failStep(Kv::NCDEFINE::Load_RequestFailed);
        return;
    }
    if (reply.succeeded()) {
        // A written part repeats the step, which sends the next one; the reply to the last part's
        // tag ends it.
        if (tag == m_tags.SendFileData_Tag)
            execute(m_step);
        else if (tag == m_tags.SendFileDataEnd_Tag)
            finish(true, Kv::NCDEFINE::Load_StepDone);
        else
            finishAfterWait(&IupdatCommand::slot_timeout_doThing);
        return;
    }
    // A completed reply that reports failure still counts as done for a reset, once the wait is
    // over. A reset without any reply has already failed above.
    if (m_tags.isResetTag(tag)) {
        finishAfterWait(&IupdatCommand::slot_doNext);
    } else if (tag == m_tags.SenderMCUHandshake_Tag) {
        // If nothing else changes the counter, ExecuteTimes 2 allows three repeats, with the
        // counter at 0, 1 and 2. The next failed reply finds 3 and ends the step as done after the
        // wait.
        if (m_retryCount > m_step.config.ExecuteTimes()) {
            finishAfterWait(&IupdatCommand::slot_timeout_doThing);
        } else {
            ++m_retryCount;
            execute(m_step);
        }
    } else if (tag == m_tags.SendFileLengthTemp_Tag) {
        // Only the offset write decides.
    } else {
        qCWarning(lcFwLoader).noquote() << "the request" << tag << "of" << m_step.config.CmdName() << "failed: ack"
                                        << reply.ack << "comm" << int(reply.comm) << "pack" << int(reply.pack);
        failStep(Kv::NCDEFINE::Load_RequestFailed);
    }
}

void IupdatCommand::on_completeConnectAllController(void*, EventArgs*)
{
    if (m_discarded || m_ended)
        return;
    // The signal only says that connecting is over; whether the device is back is read from the
    // table, by port name.
    const EquipmentTableMap table = m_proxy ? m_proxy->EquipmentTable() : EquipmentTableMap();
    const int waitMs = stepWaitMs(m_step);
    if (!table.isEmpty()) {
        disconnectProxy();
        if (m_exit) {
            sendDefaultEndRequest();
            return;
        }
        if (table.contains(m_commPortName)) {
            finish(true, Kv::NCDEFINE::Load_StepDone);
            return;
        }
        if (m_retryCount >= m_step.config.ExecuteTimes()) {
            // Changes the step's own copy, so the end request in failStep uses this time-out
            // instead of the configured one.
            m_step.config.setTimeOut(DefaultEndTimeOut);
            failStep(Kv::NCDEFINE::Load_StepDone);
            return;
        }
    } else if (m_retryCount >= m_step.config.ExecuteTimes()) {
        disconnectProxy();
        finish(false, Kv::NCDEFINE::Load_StepDone);
        return;
    }
    // Covers the pause and the next attempt; reconnect then sets the watchdog anew.
    armWatchdog(waitMs + reconnectBoundMs());
    QTimer::singleShot(waitMs, this, &IupdatCommand::slot_timeout_recconnect);
}

void IupdatCommand::slot_timeout_recconnect()
{
    if (m_discarded || m_ended)
        return;
    if (m_exit) {
        sendDefaultEndRequest();
        return;
    }
    reconnect();
}

void IupdatCommand::slot_timeout_doThing()
{
    if (m_discarded || m_ended)
        return;
    if (m_exit) {
        sendDefaultEndRequest();
        return;
    }
    finish(true, Kv::NCDEFINE::Load_StepDone);
}

void IupdatCommand::slot_doNext()
{
    if (m_discarded || m_ended)
        return;
    if (m_exit) {
        sendDefaultEndRequest();
        return;
    }
    finish(true, Kv::NCDEFINE::Load_ResetWaitDone);
}

} // namespace NLoad
} // namespace Kv
