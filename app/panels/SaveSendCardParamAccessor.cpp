/*
 * Runs a chain of save requests, one at a time, and turns it into a single result signal.
 * setDeviceList() picks the targets, sendSaveCommands() resets the run and waits, and sendNext()
 * sends one request whose reply comes back through stepDone(). A good reply sends the next request
 * or, for the final tag, ends the run; anything else ends it with false. m_running marks an open
 * run and m_reported keeps its result from being signalled twice.
 */
#include "SaveSendCardParamAccessor.h"

#include "DeviceBaseInfo.h"
#include "LinkSettings.h"
#include "PackageBase.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "SignalWait.h"
#include "TGProtocolParser.h"

#include <QPointer>

SaveSendCardParamAccessor::SaveSendCardParamAccessor(IPaxServerBaseProxy* proxy)
    : HardwareInteractBase(proxy)
    , m_lane(new RequestLane(proxy, this))
{
}

SaveSendCardParamAccessor::~SaveSendCardParamAccessor() = default;

void SaveSendCardParamAccessor::setDeviceList(const QList<DeviceBaseInfo*>& devices)
{
    QList<DeviceBase> targets;
    for (const DeviceBaseInfo* device : devices) {
        // Null entries and devices whose online state is not 1 are left out; if none remains, the
        // run still reports success.
        if (!device || device->getDevOnlineState() != 1)
            continue;
        DeviceBase target;
        target.portName = device->getCommPortName();
        target.senderIndex = quint8(device->getDeviceID());
        target.portIndex = AllPorts;
        target.scannerIndex = AllCards;
        targets.append(target);
    }
    sendSaveCommands(targets);
}

int SaveSendCardParamAccessor::runBoundMs(int count) const
{
    // Each step ends by its reply or the lane's own time-out; this bound only
    // catches a link that never answers at all.
    const qint64 step = qint64(qMax(SaveTimeoutMs, LinkSettings::timeoutFloorMs())) + LinkSettings::timeoutMarginMs()
                        + RequestLane::DefaultGraceMs + 1000;
    // Computed in 64 bits and capped, so a long list cannot overflow the int; a count below 1 is
    // bounded like one step.
    return int(qMin<qint64>(INT_MAX, step * qMax(1, count)));
}

void SaveSendCardParamAccessor::sendSaveCommands(const QList<DeviceBase>& targets)
{
    // A call during a run is dropped, with no signal of its own.
    if (m_running)
        return;
    m_failed = false;
    m_done = false;
    m_reported = false;
    m_targets = targets;
    m_next = 0;
    // Nothing to save is a save that succeeded: the caller's flow goes on.
    if (targets.isEmpty()) {
        finish(true);
        return;
    }
    m_running = true;
    m_lane->newRun();
    // Events run during the wait and may delete this object, so no member is touched afterwards
    // until the pointer is checked.
    QPointer<SaveSendCardParamAccessor> self(this);
    SignalWait::waitFor(this, &SaveSendCardParamAccessor::signal_allSetMesReturn, runBoundMs(targets.size()), [this] {
        sendNext();
        return m_running;
    });
    if (!self)
        return;
    // Still running means the bound passed without a result. finish() clears m_running, after
    // which a late reply is ignored.
    if (m_running) {
        m_lane->newRun();
        finish(false);
    }
}

void SaveSendCardParamAccessor::sendNext()
{
    if (m_failed || m_next >= m_targets.size())
        return;
    const DeviceBase& target = m_targets.at(m_next);
    const bool last = m_next == m_targets.size() - 1;
    // The tag tells the reply handler whether more follows: three targets go out as "saveCmd",
    // "saveCmd", "writeSaveParameters".
    const QString tag = last ? m_finalTag : m_intermediateTag;
    m_done = false;
    // Advanced before sending, so a reply that arrives within send() already finds the next
    // target.
    ++m_next;
    m_lane->send(TGProtocolParser::writeSaveSendCardsParameters(target.portName, target.senderIndex, SaveTimeoutMs,
                                                               tag, false),
                 [this](const RequestReply& reply) { stepDone(reply); }, tag);
}

void SaveSendCardParamAccessor::stepDone(const RequestReply& reply)
{
    if (!m_running)
        return;
    if (reply.completed() && reply.package) {
        CompletedParameterInfos(nullptr, reply.package);
        return;
    }
    // Refused, not built or unanswered: the run ends here.
    m_failed = true;
    m_done = true;
    finish(false);
}

void SaveSendCardParamAccessor::CompletedParameterInfos(void* token, PackageBase* package)
{
    Q_UNUSED(token)
    if (!package || !m_running)
        return;
    const QString tag = package->getTag();
    // The device's acknowledgement, the transfer and the package must all be good.
    const bool success = package->getAckCode() == 0 && package->getCommResult() == CommResults::ok
                         && package->getPackResult() == PackageResults::ok;
    if (tag != m_finalTag && tag != m_intermediateTag)
        return;
    m_done = true;
    if (!success) {
        m_failed = true;
        finish(false);
    } else if (tag == m_finalTag) {
        finish(true);
    } else {
        sendNext();
    }
}

void SaveSendCardParamAccessor::finish(bool success)
{
    // Cleared before the signal, so a slot that asks for another save is not turned away.
    m_running = false;
    if (m_reported)
        return;
    m_reported = true;
    emit signal_allSetMesReturn(success);
}
