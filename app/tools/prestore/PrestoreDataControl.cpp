/*
 * Runs the pre-stored picture jobs against the hardware: viewing, storing, sending the settings
 * and saving them to flash. beginTask admits one task at a time and can hold one more behind a
 * running view; the task's lambda fills the element lists and calls startStep. A step sends its
 * requests through the lane, stepReplyBack counts the replies, and stepDone picks the next step or
 * reports by signal. A store runs ReadHd, SetHd, Store, RestoreHd; the settings run HoldTime, then
 * NoSignal. m_generation changes when a task starts or ends, so late replies and timers of an
 * earlier task are dropped.
 */
#include "PrestoreDataControl.h"

#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "IPaxServerBaseProxy.h"
#include "InstanceServer.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "PaxServerMessageProxy.h"
#include "PortInfo.h"
#include "PrestorePicture.h"
#include "RequestLane.h"
#include "SpecialPacketMode.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "TGProtocolParser.h"
#include "ToolsLog.h"

#include <QTimer>

namespace {

// Port and card index that address everything behind a sender, used where a request is not meant
// for a single port or card.
constexpr quint8 AllPorts = 0xFF;
constexpr quint16 AllCards = 0xFFFF;

// Builds the tag of one request. The stem "SavePicture" gives "SavePictureComplete" for the last
// element, "SavePictureSlv" for a partner and "SavePictureCompleteSlv" for the last element's
// partner.
QString lastTag(const QString& stem, bool last, bool partner)
{
    return stem + (last ? QStringLiteral("Complete") : QString()) + (partner ? QStringLiteral("Slv") : QString());
}

} // namespace

// The default provider looks the server up on each call instead of keeping a pointer from
// construction time.
PrestoreDataControl::PrestoreDataControl()
    : QObject(nullptr)
    , m_proxyProvider([]() -> IPaxServerBaseProxy* { return InstanceServer::getInstance(); })
{
}

// The lane outlives the control until the proxy has answered what is out;
// none of its handlers runs afterwards. An open special sequence is closed,
// so that the server is free for the others.
PrestoreDataControl::~PrestoreDataControl()
{
    closeSpecialSequence();
}

// Takes effect with the next task: beginTask asks the provider anew and hands the result to the
// lane, while a running task keeps the proxy it started with.
void PrestoreDataControl::setServerProxyProvider(ProxyProvider provider)
{
    m_proxyProvider = std::move(provider);
}

// The area scales both waits, the one after storing a picture and the one after saving parameters;
// it is read when the wait begins.
void PrestoreDataControl::setMaxScanCardAreaValue(int area)
{
    m_maxCardArea = area;
}

// Partners are looked up when a task starts and builds its elements, so new pairs do not change
// the requests of a task that is already running.
void PrestoreDataControl::setBackInfoList(QList<BackInfo*> pairs)
{
    m_backups = CommonFunction::getDeviceBackupInfo(pairs);
}

IPaxServerBaseProxy* PrestoreDataControl::proxy() const
{
    return m_proxyProvider ? m_proxyProvider() : nullptr;
}

// ---- byte conversions -----------------------------------------------------------

QByteArray PrestoreDataControl::intToByteArray(int length, int value)
{
    // The lowest byte comes first: length 2 and value 0x0102 give 02 01. A negative length gives
    // an empty array.
    QByteArray bytes(qMax(0, length), '\0');
    // The shift wraps at 32 because shifting a 32-bit value by 32 or more is undefined; a fifth
    // byte therefore repeats the first.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((quint32(value) >> ((8 * i) % 32)) & 0xFF);
    return bytes;
}

// Packs both modes into the first byte, the broken cable mode in bits 0 and 1 and the no-DVI mode
// in bits 2 and 3. Modes 2 and 1 give 2 | (1 << 2) = 6. A mode other than 1 or 2 leaves its bits
// zero, and further bytes stay zero.
QByteArray PrestoreDataControl::noSignalModeToByteArray(int length, int brokenCableMode, int noDviMode)
{
    QByteArray bytes(qMax(0, length), '\0');
    if (bytes.isEmpty())
        return bytes;
    quint8 mode = 0;
    if (brokenCableMode == 1 || brokenCableMode == 2)
        mode |= quint8(brokenCableMode);
    if (noDviMode == 1 || noDviMode == 2)
        mode |= quint8(noDviMode << 2);
    bytes[0] = char(mode);
    return bytes;
}

// Reads the lowest byte first and returns the number of bytes, not the value. Each byte is
// sign-extended, so the single byte 0x80 becomes -128; intToByteArray(1, -128) turns it back into
// 0x80, which lets the saved HD mode be written back as it was read.
int PrestoreDataControl::byteArrayToInt(const QByteArray& bytes, int& value)
{
    quint32 sum = 0;
    for (int i = 0; i < bytes.size(); ++i)
        sum += quint32(qint32(qint8(bytes.at(i)))) << ((8 * i) % 32);
    value = int(sum);
    return bytes.size();
}

// The time base is the milliseconds for 1024 units of area: 3000 with an area of 512 gives 1500
// ms. The product is formed in 64 bits so that it cannot overflow, then capped at the int maximum;
// a zero or negative result means no wait.
int PrestoreDataControl::waitMs(int timeBase, int area)
{
    const qint64 ms = qint64(timeBase) * qint64(area) / 1024;
    return ms > 0 ? int(qMin<qint64>(ms, std::numeric_limits<int>::max())) : 0;
}

// Read at use: the configuration may load after the control was made.
int PrestoreDataControl::savePicTimeBase() const
{
    // Without a configuration, or without its pre-store section, the built-in default applies.
    const SystemConfig* config = SystemConfigManager::getInstance()->getSystemConfig();
    return config && config->getPrestorePicture() ? config->getPrestorePicture()->getSavePicTimeBase()
                                                  : DefaultSavePicTimeBase;
}

int PrestoreDataControl::solidifyParmTimeBase() const
{
    const SystemConfig* config = SystemConfigManager::getInstance()->getSystemConfig();
    return config && config->getPrestorePicture() ? config->getPrestorePicture()->getSolidifyParmTimeBase()
                                                  : DefaultSolidifyParmTimeBase;
}

// ---- elements and partners --------------------------------------------------------

bool PrestoreDataControl::partnerOf(const DeviceBase& master, DeviceBase* partner) const
{
    // The lookup fills a local value, so *partner stays untouched when the function returns false.
    DeviceBase found;
    if (!CommonFunction::getBackupDeviceInfo(master, &found, m_backups))
        return false;
    // A configured backup counts only if it is among the devices of the current task. The list
    // borrows its pointers from m_deviceCopies, which keeps the ownership.
    QList<DeviceBaseInfo*> devices;
    for (const auto& device : m_deviceCopies)
        devices.append(device.get());
    if (!CommonFunction::deviceIsExit(devices, found))
        return false;
    *partner = found;
    return true;
}

// Keeps its own copies of the devices for the partner lookup and skips null entries. Each task
// calls this before it builds the port elements.
void PrestoreDataControl::storeDevices(const QList<DeviceBaseInfo*>& devices)
{
    m_deviceCopies.clear();
    for (const DeviceBaseInfo* device : devices) {
        if (device)
            m_deviceCopies.append(std::make_shared<DeviceBaseInfo>(*device));
    }
    // Must follow the filling of m_deviceCopies: elementsOf calls partnerOf, which finds no
    // partner that is not in there yet.
    m_deviceElements = elementsOf(devices);
}

// Makes one element per non-null device, addressed to its whole chain, with the partner resolved
// now so that the later steps need no lookup.
QList<PrestoreDataControl::Element> PrestoreDataControl::elementsOf(const QList<DeviceBaseInfo*>& devices) const
{
    QList<Element> out;
    for (const DeviceBaseInfo* device : devices) {
        if (!device)
            continue;
        Element element;
        element.address.portName = device->getCommPortName();
        element.address.senderIndex = quint8(device->getDeviceID());
        element.address.portIndex = AllPorts;
        element.address.scannerIndex = AllCards;
        element.hasPartner = partnerOf(element.address, &element.partner);
        out.append(element);
    }
    return out;
}

// Same as for devices, but the element is bound to one port of the sender. Null ports are skipped.
QList<PrestoreDataControl::Element> PrestoreDataControl::elementsOf(const QList<PortInfo*>& ports) const
{
    QList<Element> out;
    for (const PortInfo* port : ports) {
        if (!port)
            continue;
        Element element;
        element.address.portName = port->getCommPortName();
        element.address.senderIndex = quint8(port->getDeviceID());
        element.address.portIndex = port->getPortIndex();
        element.address.scannerIndex = AllCards;
        element.hasPartner = partnerOf(element.address, &element.partner);
        // Replaces whatever card index the lookup delivered, so that the partner address covers
        // the whole port just as the master's does.
        if (element.hasPartner)
            element.partner.scannerIndex = AllCards;
        out.append(element);
    }
    return out;
}

// ---- tasks ---------------------------------------------------------------------

QString PrestoreDataControl::busyMessage() const
{
    return tr("正在处理其他预存画面操作，请稍候再试。");
}

// A task starts at once when the road is free, after the running view when
// that is all there is, and is refused otherwise.
bool PrestoreDataControl::beginTask(Task task, const std::function<void()>& start, bool closesDialog)
{
    // The queue behind a view has one place. Once a task other than a view holds it, every further
    // request is refused, another view included, so the waiting task is not displaced.
    if (m_task == Task::View && m_afterView && m_afterViewTask != Task::View) {
        // A store or a settings send already waits for the view.
        emit signal_prestorePic(busyMessage(), true);
        if (closesDialog)
            emit signal_closeLoadDialog();
        return false;
    }
    // Remembers what kind of task waits, since m_afterView itself does not tell. The check above
    // and the failure path of the view both depend on it.
    if (m_task == Task::View)
        m_afterViewTask = task;
    if (m_task == Task::View && task != Task::View) {
        // The task that follows reports for both: one click, one outcome.
        m_viewReports = false;
        // finishTask calls this once m_task is None again, so the second beginTask goes straight
        // to the start. It replaces a view that was waiting. The true returned here means
        // accepted, not yet started.
        m_afterView = [this, task, start, closesDialog] { beginTask(task, start, closesDialog); };
        return true;
    }
    if (m_task == Task::View && task == Task::View) {
        // The newest view wins: switching on, off and on again during one running view leaves only
        // the last request queued.
        m_afterView = [this, start] { beginTask(Task::View, start, false); };
        return true;
    }
    if (m_task != Task::None) {
        qCWarning(lcTools) << "pre-stored picture: a task was asked for while another runs";
        emit signal_prestorePic(busyMessage(), true);
        if (closesDialog)
            emit signal_closeLoadDialog();
        return false;
    }
    // One lane serves all tasks of this object; it is created on first use and gets the current
    // proxy at each start.
    if (!m_lane)
        m_lane = new RequestLane(nullptr, this);
    m_lane->setProxy(proxy());
    m_lane->newRun();
    ++m_generation;
    // Set before start() runs, because start() may fail at once and call finishTask, which resets
    // m_task. settingSaveToHW reads that reset to see an immediate refusal.
    m_task = task;
    m_taskClosesDialog = closesDialog;
    start();
    return true;
}

// Returns to idle, then starts the task that waited. The state has to be cleared and the special
// sequence closed first, otherwise beginTask would see the old task as still running.
void PrestoreDataControl::finishTask()
{
    m_task = Task::None;
    m_step = Step::None;
    ++m_generation;
    closeSpecialSequence();
    if (m_afterView) {
        // The waiting function is moved out and the member emptied before the call, so that the
        // member is free again if the new task lets something queue up.
        const std::function<void()> next = std::move(m_afterView);
        m_afterView = nullptr;
        next();
    }
}

void PrestoreDataControl::fail(const QString& message, bool hideDataWidget)
{
    // Copied before finishTask and the signals: a task started from either of them overwrites
    // m_taskClosesDialog.
    const bool closes = m_taskClosesDialog;
    finishTask();
    if (hideDataWidget)
        emit signal_hideDataWidget();
    emit signal_prestorePic(message, true);
    if (closes)
        emit signal_closeLoadDialog();
}

// Shows the stored picture or returns to normal display, depending on show. The return value only
// tells whether the request was taken; a failure of the hardware arrives later through
// signal_prestorePic.
bool PrestoreDataControl::checkHWPicture(QList<DeviceBaseInfo*> devices, QList<PortInfo*> ports, bool show)
{
    if (ports.isEmpty() || devices.isEmpty()) {
        emit signal_prestorePic(tr("当前没有屏体数据，查看预存画面失败！"), true);
        return false;
    }
    return beginTask(Task::View, [this, devices, ports, show] {
        storeDevices(devices);
        m_portElements = elementsOf(ports);
        // Set when the task starts, not when it is asked for, so that a queued view cannot alter
        // the one still running.
        m_viewShow = show;
        m_viewReports = true;
        startStep(Step::View);
    }, false);
}

// Starts the store sequence. Empty lists are refused with a message and the wait dialog is closed,
// since no task will run that could close it.
bool PrestoreDataControl::savePictureToHW(QList<DeviceBaseInfo*> devices, QList<PortInfo*> ports)
{
    if (ports.isEmpty() || devices.isEmpty()) {
        emit signal_prestorePic(tr("当前没有屏体数据，保存图片失败！"), true);
        emit signal_closeLoadDialog();
        return false;
    }
    return beginTask(Task::Store, [this, devices, ports] {
        storeDevices(devices);
        m_portElements = elementsOf(ports);
        m_storeFailed = false;
        startStep(Step::ReadHd);
    }, true);
}

// Sends the hold time to the senders and then the no-signal modes to the ports. With the startup
// picture off the hold time goes out as 0, whatever holdTime says.
bool PrestoreDataControl::sendPrestoreParams(QList<DeviceBaseInfo*> devices, QList<PortInfo*> ports,
                                             bool startupPictureOn, int holdTime, int brokenCableMode,
                                             int noDviMode)
{
    if (ports.isEmpty() || devices.isEmpty()) {
        emit signal_prestorePic(tr("当前没有屏体数据，保存参数失败！"), true);
        emit signal_closeLoadDialog();
        return false;
    }
    return beginTask(Task::Settings, [=] {
        storeDevices(devices);
        m_portElements = elementsOf(ports);
        // One byte on the card: a longer time is held at the box's maximum,
        // never cut to its low byte.
        m_holdTime = startupPictureOn ? qBound(0, holdTime, MaxHoldTime) : 0;
        m_brokenCableMode = brokenCableMode;
        m_noDviMode = noDviMode;
        startStep(Step::HoldTime);
    }, true);
}

bool PrestoreDataControl::settingSaveToHW(QStringList commPorts)
{
    if (commPorts.isEmpty()) {
        emit signal_closeLoadDialog();
        return false;
    }
    // Behind a running view the lambda runs later. This call has then already returned true, and a
    // refusal by the server reaches the caller through the signals only.
    const bool taken = beginTask(Task::Save, [this, commPorts] {
        // Opened when the task starts, so that only its own end closes it.
        IPaxServerBaseProxy* link = proxy();
        if (!link || !SpecialPacketMode(SpecialId, SpecialTimeout).start(link).accepted()) {
            fail(tr("服务正在处理其他请求，请稍候再试。"), false);
            return;
        }
        // Kept only after the server accepted, so a refused start leaves nothing to close. The end
        // goes to this same proxy even if the provider returns another one by then.
        m_specialProxy = link;
        m_commPorts = commPorts;
        startStep(Step::Save);
    }, true);
    // False when the server refused the sequence at once.
    return taken && m_task != Task::None;
}

// May be called at any time and does nothing without an open sequence. The member is cleared
// before end(), so the same sequence is not ended twice.
void PrestoreDataControl::closeSpecialSequence()
{
    if (!m_specialProxy)
        return;
    IPaxServerBaseProxy* link = m_specialProxy;
    m_specialProxy = nullptr;
    SpecialPacketMode(SpecialId, SpecialTimeout).end(link);
}

void PrestoreDataControl::sendHDMode(int value, bool restore)
{
    if (m_deviceElements.isEmpty())
        return;
    // Only SetHd sends this target. RestoreHd sends m_savedHdMode, the value read in ReadHd.
    m_hdModeTarget = value;
    startStep(restore ? Step::RestoreHd : Step::SetHd);
}

void PrestoreDataControl::sendSavePicture()
{
    if (m_portElements.isEmpty())
        return;
    startStep(Step::Store);
}

void PrestoreDataControl::sendNosignalMode()
{
    startStep(Step::NoSignal);
}

// ---- steps ---------------------------------------------------------------------

void PrestoreDataControl::send(PackageBase* package, const QString& tag,
                               const std::function<void(const RequestReply&)>& then)
{
    // Counted before the hand-over, so that a reply arriving during the lane's send() already
    // finds its request in the count.
    ++m_stepOutstanding;
    const int generation = m_generation;
    m_lane->send(package, [this, generation, then](const RequestReply& reply) {
        // A reply from an earlier task is dropped without being counted; otherwise it would lower
        // the count of the step now running and end it too early.
        if (generation != m_generation)
            return;
        then(reply);
    }, tag);
}

// Sends one request per element and treats partners by the retry mode. PartnerOnFailure asks the
// partner only after its master failed, and the step fails only if both do. PartnerAlways sends to
// both, and a failed master fails the step even when its partner succeeded.
void PrestoreDataControl::sendElements(const QString& stem, const QList<Element>& elements, Retry retry,
                                       const Builder& build)
{
    for (int i = 0; i < elements.size(); ++i) {
        // A copy, because the reply handler captures it and runs after this loop has moved on.
        const Element element = elements.at(i);
        const bool last = i == elements.size() - 1;
        const QString tag = lastTag(stem, last, false);
        send(build(element.address, tag), tag, [=](const RequestReply& reply) {
            if (!reply.succeeded()) {
                qCWarning(lcTools).noquote() << "pre-stored picture:" << tag << "failed on" << element.address.portName
                                             << element.address.senderIndex << element.address.portIndex;
                if (retry == Retry::PartnerOnFailure && element.hasPartner) {
                    // The failed element's own partner stands in for it.
                    const QString partnerTag = lastTag(stem, last, true);
                    send(build(element.partner, partnerTag), partnerTag, [=](const RequestReply& partnerReply) {
                        if (!partnerReply.succeeded())
                            m_stepFailed = true;
                        stepReplyBack();
                    });
                } else {
                    m_stepFailed = true;
                }
            }
            stepReplyBack();
        });
    }
    if (retry != Retry::PartnerAlways)
        return;
    // Partner requests go out after those of all masters. If the last element has no partner, no
    // request carries the "CompleteSlv" ending.
    for (int i = 0; i < elements.size(); ++i) {
        const Element& element = elements.at(i);
        if (!element.hasPartner)
            continue;
        const QString tag = lastTag(stem, i == elements.size() - 1, true);
        // A partner's own failure is traced only: the master's reply decides.
        send(build(element.partner, tag), tag, [this, tag](const RequestReply& reply) {
            if (!reply.succeeded())
                qCWarning(lcTools).noquote() << "pre-stored picture: partner request" << tag << "failed";
            stepReplyBack();
        });
    }
}

void PrestoreDataControl::startStep(Step step)
{
    // The failure flag belongs to one step. A store failure that must outlast the restore is
    // therefore kept in m_storeFailed.
    m_step = step;
    m_stepOutstanding = 0;
    m_stepFailed = false;
    // Counted as one until every request of the step is handed over, so that
    // no early reply ends the step.
    ++m_stepOutstanding;
    switch (step) {
    case Step::None:
        break;
    case Step::View: {
        const QByteArray data(1, m_viewShow ? ShowStoredPicture : NormalDisplay);
        sendElements(QStringLiteral("SendCheckHWPic"), m_portElements, Retry::PartnerAlways,
                     [data](const DeviceBase& a, const QString& tag) -> PackageBase* {
                         return TGProtocolParser::setSelfTestMode(a.portName, a.senderIndex, a.portIndex, AllCards,
                                                                  RequestTimeout, tag, data);
                     });
        break;
    }
    case Step::ReadHd: {
        // Only the first device is asked for its HD mode; the answer is what RestoreHd later
        // writes to all devices and their partners.
        const DeviceBase first = m_deviceElements.first().address;
        const QString tag = QStringLiteral("SendReadHDMode");
        send(TGProtocolParser::readHDEnablePrestore(first.portName, first.senderIndex, RequestTimeout, tag), tag,
             [this](const RequestReply& reply) {
                 m_hdModeTarget = StoreHdMode;
                 // The reply counts only if it is a read package with exactly one byte. Anything
                 // else fails the step, and the store ends before any device's mode was changed.
                 const auto* read = dynamic_cast<const PackageRequestReadData*>(reply.package);
                 if (!reply.succeeded() || !read || read->data().size() != 1) {
                     m_stepFailed = true;
                 } else {
                     byteArrayToInt(read->data(), m_savedHdMode);
                 }
                 stepReplyBack();
             });
        break;
    }
    case Step::SetHd:
    case Step::RestoreHd: {
        const QByteArray data = intToByteArray(1, step == Step::SetHd ? m_hdModeTarget : m_savedHdMode);
        sendElements(step == Step::SetHd ? QStringLiteral("SendSetHDMode") : QStringLiteral("SendResetHDMode"),
                     m_deviceElements, step == Step::SetHd ? Retry::PartnerOnFailure : Retry::PartnerAlways,
                     [data](const DeviceBase& a, const QString& tag) -> PackageBase* {
                         return TGProtocolParser::setHDEnable(a.portName, a.senderIndex, RequestTimeout, tag, data);
                     });
        break;
    }
    case Step::Store: {
        const QByteArray data(1, '\0');
        sendElements(QStringLiteral("SavePicture"), m_portElements, Retry::PartnerOnFailure,
                     [data](const DeviceBase& a, const QString& tag) -> PackageBase* {
                         return TGProtocolParser::setStoreStartingLogoImage(a.portName, a.senderIndex, a.portIndex,
                                                                            AllCards, RequestTimeout, tag, data);
                     });
        break;
    }
    case Step::HoldTime: {
        const QByteArray data = intToByteArray(1, m_holdTime);
        sendElements(QStringLiteral("SendHoldTime"), m_deviceElements, Retry::PartnerAlways,
                     [data](const DeviceBase& a, const QString& tag) -> PackageBase* {
                         return TGProtocolParser::setHoldTime(a.portName, a.senderIndex, RequestTimeout, tag, data);
                     });
        break;
    }
    case Step::NoSignal: {
        const QByteArray data = noSignalModeToByteArray(1, m_brokenCableMode, m_noDviMode);
        sendElements(QStringLiteral("SendNosignalMode"), m_portElements, Retry::PartnerAlways,
                     [data](const DeviceBase& a, const QString& tag) -> PackageBase* {
                         return TGProtocolParser::setDisplayModeWhenNoSignal(a.portName, a.senderIndex, a.portIndex,
                                                                             AllCards, RequestTimeout, tag, data);
                     });
        break;
    }
    case Step::Save: {
        // Each port gets two requests, one for the sender cards and one for the scan cards. There
        // is no partner retry here, so a single failure fails the save.
        for (const QString& port : qAsConst(m_commPorts)) {
            const QString senderTag = QStringLiteral("SaveSenderParams");
            PackageBase* sender =
                TGProtocolParser::writeSaveSendCardsParameters(port, 0xFF, SaveTimeout, senderTag, false);
            // Carries the same id under which settingSaveToHW opened the special sequence.
            if (sender)
                sender->setReserved2(SpecialId);
            send(sender, senderTag, [this](const RequestReply& reply) {
                if (!reply.succeeded())
                    m_stepFailed = true;
                stepReplyBack();
            });
            const QString cardTag = QStringLiteral("SaveScanbdParams");
            PackageBase* cards = TGProtocolParser::writeSaveScanBoardParameters(port, 0xFF, AllPorts, AllCards,
                                                                                SaveTimeout, cardTag, false);
            if (cards)
                cards->setReserved2(SpecialId);
            send(cards, cardTag, [this](const RequestReply& reply) {
                if (!reply.succeeded())
                    m_stepFailed = true;
                stepReplyBack();
            });
        }
        break;
    }
    }
    // Gives back the extra count taken above. If no request went out, or all replies are already
    // in, the step ends right here.
    stepReplyBack();
}

// Three requests make a count of 4 with the extra one; startStep takes it to 3, and the third
// reply takes it to 0 and ends the step.
void PrestoreDataControl::stepReplyBack()
{
    if (--m_stepOutstanding > 0)
        return;
    stepDone();
}

// Runs next later, unless the task has ended by then. The timer is bound to this object, so it
// does not fire after destruction. Negative times count as 0.
void PrestoreDataControl::afterMs(int ms, const std::function<void()>& next)
{
    const int generation = m_generation;
    QTimer::singleShot(qMax(0, ms), this, [this, generation, next] {
        if (generation == m_generation)
            next();
    });
}

// Every reply of the step is back: the next step, or the task's outcome.
void PrestoreDataControl::stepDone()
{
    // Copied first, since finishTask and startStep reset these members while the cases below still
    // need them.
    const Step step = m_step;
    const bool failed = m_stepFailed;
    switch (step) {
    case Step::None:
        return;
    case Step::View:
        // A view that must not report, either because another task follows or because it is the
        // switch-back, takes the quiet path below even when it failed.
        if (failed && m_viewReports) {
            // Read before finishTask, which may start a queued view that overwrites m_viewShow.
            const bool shown = m_viewShow;
            // A view-off the countdown queued meanwhile would fail again with a
            // second message: the quiet switch-back below takes its place.
            if (shown && m_afterView && m_afterViewTask == Task::View) {
                m_afterView = nullptr;
                m_afterViewTask = Task::None;
            }
            finishTask();
            emit signal_prestorePic(tr("查看预存画面失败！请重试！"), true);
            if (shown) {
                // The view is over with its one message: the cards that took
                // the stored picture go back to normal display, unreported.
                emit signal_viewFailed();
                // finishTask or a slot of the signals above may have started a task already; the
                // switch-back runs only if the road is still free.
                if (m_task == Task::None) {
                    beginTask(Task::View, [this] {
                        m_viewShow = false;
                        m_viewReports = false;
                        startStep(Step::View);
                    }, false);
                }
            }
            return;
        }
        finishTask();
        return;
    case Step::ReadHd:
        if (failed) {
            fail(tr("保存图片失败！请重试！"), true);
            return;
        }
        sendHDMode(m_hdModeTarget, false);
        return;
    case Step::SetHd:
        if (failed) {
            // Cards that took the HD mode get their own back before the failure shows.
            m_storeFailed = true;
            startStep(Step::RestoreHd);
            return;
        }
        // No step runs while the cards settle, but m_task stays Store, so other tasks are still
        // refused during the wait.
        m_step = Step::None;
        afterMs(m_settleMs, [this] { sendSavePicture(); });
        return;
    case Step::Store:
        // The store's result waits for the restore.
        m_storeFailed = failed;
        startStep(Step::RestoreHd);
        return;
    case Step::RestoreHd: {
        // The outcome follows the store alone; a failed restore request is only traced by
        // sendElements.
        const bool storeFailed = m_storeFailed;
        m_step = Step::None;
        const auto report = [this, storeFailed] {
            const bool closes = m_taskClosesDialog;
            finishTask();
            emit signal_hideDataWidget();
            if (storeFailed) {
                emit signal_prestorePic(tr("保存图片失败！请重试！"), true);
            } else {
                emit signal_saveEffectParams();
                emit signal_prestorePic(tr("保存图片成功！"), false);
            }
            if (closes)
                emit signal_closeLoadDialog();
        };
        // Only a successful store waits for the cards to write the picture. A failure is reported
        // at once.
        if (storeFailed)
            report();
        else
            afterMs(waitMs(savePicTimeBase(), m_maxCardArea), report);
        return;
    }
    case Step::HoldTime:
        if (failed) {
            fail(tr("发送开机时间失败！请重试！"), false);
            return;
        }
        sendNosignalMode();
        return;
    case Step::NoSignal:
        if (failed) {
            fail(tr("发送无信号画面模式失败！请重试！"), false);
            return;
        }
        // The wait dialog stays open for the save that the window starts next.
        finishTask();
        // The settings task has ended before these signals, so a slot can call settingSaveToHW
        // directly; during the task beginTask would refuse it.
        emit signal_saveFunParams();
        emit signal_prestorePic(tr("发送成功！"), false);
        emit signal_sendSaveParams();
        return;
    case Step::Save: {
        m_step = Step::None;
        // finishTask also closes the special sequence, so the sequence stays open through the
        // flash wait and ends just before the result shows.
        const auto report = [this, failed] {
            const bool closes = m_taskClosesDialog;
            finishTask();
            if (failed)
                emit signal_prestorePic(tr("保存到硬件失败！请重试！"), true);
            else
                emit signal_prestorePic(tr("保存到硬件成功！"), false);
            if (closes)
                emit signal_closeLoadDialog();
        };
        // The cards write their flash before the result shows.
        if (failed)
            report();
        else
            afterMs(waitMs(solidifyParmTimeBase(), m_maxCardArea), report);
        return;
    }
    }
}

// Leaves the task state alone: the replies that drive the steps come through the handlers given to
// the lane.
void PrestoreDataControl::slot_completedPrestorePicture(void* token, PackageBase* package)
{
    Q_UNUSED(token)
    PackageBase::clear(package);
}
