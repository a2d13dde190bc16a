/*
 * Puts one read and one write in front of two software-space layouts and the hardware screen
 * configuration. A read asks for the hardware configuration first; without a valid one it reads
 * the layout flag and hands over to the new or the old operator. A write goes out in the new
 * layout and then marks the hardware configuration invalid, since a later read would otherwise
 * still prefer it. m_reading and m_writing admit one operation at a time, and a started operation
 * ends in reportRead or reportWrite, which release that state before calling back.
 */
#include "SoftSpaceOper.h"

#include "DeviceBaseInfo.h"
#include "HwBridgeLog.h"
#include "NewSoftSpaceOper.h"
#include "OldSoftspaceOper.h"
#include "ScreenDataInSoftSpace.h"

#include "IPaxServerBaseProxy.h"
#include "PackageRequestReadData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"

#include <QDebug>

SoftSpaceOper::SoftSpaceOper(IPaxServerBaseProxy* proxy)
    : QObject(),
      m_oldOper(new OldSoftspaceOper(proxy)),
      m_newOper(new NewSoftSpaceOper(proxy)),
      m_proxy(proxy),
      m_lane(new RequestLane(proxy, this))
{
    // Queued connections copy their arguments into an event, which needs the type registered under
    // the name used in the signal.
    qRegisterMetaType<HardwareOperResultEventArgs>("HardwareOperResultEventArgs");
    // Queued: the reader's slot has ended before the front goes on, so a
    // receiver that deletes the front inside its report deletes no running slot.
    connect(&m_screenConfig, &HardwareScreenConfigOper::readScreenConfigComplete, this,
            &SoftSpaceOper::onReadScreenConfigComplete, Qt::QueuedConnection);
    connect(&m_screenConfig, &HardwareScreenConfigOper::screenConfigFlagWritten, this,
            &SoftSpaceOper::onScreenConfigFlagWritten, Qt::QueuedConnection);
}

SoftSpaceOper::~SoftSpaceOper()
{
    // Cuts the reader off first, so that none of its signals reaches this object while the
    // operators and the device are being deleted.
    disconnect(&m_screenConfig, nullptr, this, nullptr);
    delete m_oldOper;
    delete m_newOper;
    delete m_device;
}

QString SoftSpaceOper::where() const
{
    return QStringLiteral("(device %1-%2)").arg(m_portName).arg(int(m_deviceIndex));
}

// Refused during an operation, whose later steps still use m_device, m_portName and m_deviceIndex.
// The front keeps its own copy of the device and gives that copy to the configuration reader,
// while the two layout operators receive the caller's object. A null device clears the copy but
// leaves the last port name and index in place.
void SoftSpaceOper::setDeviceInfo(DeviceBaseInfo* device)
{
    if (m_reading || m_writing) {
        qCWarning(lcHwBridge).noquote() << "SoftSpaceOper: device not changed while a read or write runs" << where();
        return;
    }
    delete m_device;
    m_device = nullptr;
    if (device) {
        m_device = new DeviceBaseInfo;
        *m_device = *device;
        m_deviceIndex = device->getDeviceID();
        m_portName = device->getCommPortName();
    }
    m_oldOper->setDeviceInfo(device);
    m_newOper->setDeviceInfo(device);
    m_screenConfig.setDevice(m_proxy, m_device);
}

bool SoftSpaceOper::setScreenDataList(QList<ScreenDataInSoftSpace*>* screens)
{
    return m_newOper->setScreenDataList(screens);
}

// Looks at the sources in the same order as a read: a valid hardware configuration first, then the
// layout found by the last flag read. The hardware screen is appended as a new object to which the
// front keeps no pointer, so it passes to the caller.
bool SoftSpaceOper::getScreenDataList(QList<ScreenDataInSoftSpace*>* screens)
{
    if (!screens)
        return false;
    if (m_screenConfig.isScreenConfigValid()) {
        const ScreenDataInSoftSpace* screen = m_screenConfig.getScreenData();
        if (!screen)
            return false;
        screens->append(new ScreenDataInSoftSpace(*screen));
        return true;
    }
    if (m_newLayout)
        return m_newOper->getScreenDataList(screens);
    return m_oldOper->getScreenDataList(screens);
}

// ---- Read -------------------------------------------------------------------------

bool SoftSpaceOper::readScreenData(SoftSpaceResultCallback callback, void* context)
{
    if (m_reading || m_writing) {
        qCWarning(lcHwBridge).noquote() << "SoftSpaceOper: read refused, a read or write is running" << where();
        return false;
    }
    m_readCallback = callback;
    m_readContext = context;
    m_reading = true;
    // A start that fails takes the callback back out, so a false return is never followed by a
    // report.
    if (!m_screenConfig.readHardwareScreenConfig()) {
        m_reading = false;
        m_readCallback = nullptr;
        m_readContext = nullptr;
        return false;
    }
    return true;
}

// Succeeds at once on a valid hardware configuration. A failed configuration read is not yet a
// failed operation: it leads to the layout flag, just like an invalid configuration.
void SoftSpaceOper::onReadScreenConfigComplete(void*, HardwareOperResultEventArgs result)
{
    if (!m_reading)
        return;
    if (result.isSuccess && m_screenConfig.isScreenConfigValid())
        return reportRead(HardwareOperResultEventArgs::withoutPackage(true));
    // No hardware configuration (or none could be read): the software space says.
    if (!m_device)
        return reportRead(HardwareOperResultEventArgs::withoutPackage(false));
    PackageRequestReadData* package = TGProtocolParser::readSoftwareSpace(
        m_portName, static_cast<unsigned char>(m_deviceIndex), FlagReadTimeout, m_flagTag, 0, FlagLength);
    if (!package)
        return reportRead(HardwareOperResultEventArgs::withoutPackage(false));
    m_lane->send(package, [this](const RequestReply& reply) { onCompleteReadRequest(reply); });
}

// Requests that never went out are sorted out first. In the next test completed() comes before the
// access to reply.package, and an answer shorter than FlagLength counts as a failure, because the
// layout cannot be told from it.
void SoftSpaceOper::onCompleteReadRequest(const RequestReply& reply)
{
    if (reply.kind == RequestReply::Kind::Refused || reply.kind == RequestReply::Kind::Unbuilt) {
        qCWarning(lcHwBridge).noquote() << "SoftSpaceOper: the layout flag read was not sent" << where();
        // The lane's codes for a request that did not go out, as every other step reports them.
        return reportRead(HardwareOperResultEventArgs::fromReply(reply, false));
    }
    auto* read = dynamic_cast<PackageRequestReadData*>(reply.package);
    const QByteArray data = read ? read->data() : QByteArray();
    if (!reply.completed() || !reply.package->isPackageSuccess() || data.size() < FlagLength) {
        qCWarning(lcHwBridge).noquote() << "SoftSpaceOper: the layout flag read failed with" << data.size() << "bytes"
                                        << where();
        return reportRead(HardwareOperResultEventArgs::fromReply(reply, false));
    }

    // Remembered beyond this call: getScreenDataList uses it to choose the operator that holds the
    // screens.
    m_newLayout = NewSoftSpaceOper::isNewLayoutFlag(data);
    bool started = false;
    if (m_newLayout) {
        // The new layout is read for any device index. Without its flag, index 0 goes to the old
        // operator, while index 2, for example, reports success without a further read.
        started = m_newOper->readScreenData(&SoftSpaceOper::onInnerReadComplete, this);
    } else if (m_device && m_device->getDeviceID() > 0) {
        // Only the first card of a port kept screens in the old layout.
        return reportRead(HardwareOperResultEventArgs::withoutPackage(true));
    } else {
        started = m_oldOper->readScreenData(&SoftSpaceOper::onInnerReadComplete, this);
    }
    if (!started)
        reportRead(HardwareOperResultEventArgs::withoutPackage(false));
}

// Shared by both layout operators; context is the front that started them. A missing result counts
// as a failure, and a completion that arrives when no read is running is dropped.
void SoftSpaceOper::onInnerReadComplete(void*, HardwareOperResultEventArgs* result, void* context)
{
    auto* front = static_cast<SoftSpaceOper*>(context);
    if (!front->m_reading)
        return;
    front->reportRead(result ? *result : HardwareOperResultEventArgs::withoutPackage(false));
}

// Callback and state are cleared before the call, so the receiver can start the next operation
// from inside it. Nothing of this object is touched afterwards, because the receiver may delete it
// there; callers must likewise return right after reporting.
void SoftSpaceOper::reportRead(const HardwareOperResultEventArgs& result)
{
    SoftSpaceResultCallback callback = m_readCallback;
    void* context = m_readContext;
    m_readCallback = nullptr;
    m_readContext = nullptr;
    m_reading = false;
    HardwareOperResultEventArgs copy = result;
    if (callback)
        callback(this, &copy, context);
}

// ---- Write ------------------------------------------------------------------------

bool SoftSpaceOper::writeScreenData(SoftSpaceResultCallback callback, void* context)
{
    if (m_reading || m_writing) {
        qCWarning(lcHwBridge).noquote() << "SoftSpaceOper: write refused, a read or write is running" << where();
        return false;
    }
    m_writeCallback = callback;
    m_writeContext = context;
    m_writing = true;
    if (!m_newOper->writeScreenData(&SoftSpaceOper::onInnerWriteComplete, this)) {
        m_writing = false;
        m_writeCallback = nullptr;
        m_writeContext = nullptr;
        return false;
    }
    return true;
}

// First half of the end of a write: the screens have arrived or failed. On success the operation
// stays open until the configuration flag is written too; a further completion during that wait is
// ignored.
void SoftSpaceOper::onInnerWriteComplete(void*, HardwareOperResultEventArgs* result, void* context)
{
    auto* front = static_cast<SoftSpaceOper*>(context);
    if (!front->m_writing || front->m_awaitingFlagWrite)
        return;
    const HardwareOperResultEventArgs written = result ? *result : HardwareOperResultEventArgs::withoutPackage(false);
    // A card whose new screens did not arrive keeps its hardware
    // configuration: it is the only valid one left.
    if (!written.isSuccess)
        return front->reportWrite(written);
    front->m_screenConfig.setDevice(front->m_proxy, front->m_device);
    // If the flag write cannot start, the whole write is reported as failed although the screens
    // are on the card, since the next read could still take the hardware configuration.
    if (!front->m_screenConfig.setHardwareScreenConfigFlag()) {
        qCWarning(lcHwBridge).noquote()
            << "SoftSpaceOper: the screens are written, but the hardware configuration could"
            << "not be marked invalid" << front->where();
        return front->reportWrite(HardwareOperResultEventArgs::withoutPackage(false));
    }
    front->m_writeResult = written;
    // Can be set after the flag write has started because the connection is queued:
    // onScreenConfigFlagWritten cannot run before this function has returned.
    front->m_awaitingFlagWrite = true;
}

// Second half of the end of a write. A failed flag write reports its own result; otherwise the
// stored result of the screen write is passed on, so the receiver sees the codes of the data
// transfer.
void SoftSpaceOper::onScreenConfigFlagWritten(void*, HardwareOperResultEventArgs result)
{
    if (!m_writing || !m_awaitingFlagWrite)
        return;
    m_awaitingFlagWrite = false;
    if (!result.isSuccess) {
        qCWarning(lcHwBridge).noquote()
            << "SoftSpaceOper: the screens are written, but the hardware configuration was not"
            << "marked invalid" << where();
        return reportWrite(result);
    }
    reportWrite(m_writeResult);
}

void SoftSpaceOper::reportWrite(const HardwareOperResultEventArgs& result)
{
    SoftSpaceResultCallback callback = m_writeCallback;
    void* context = m_writeContext;
    m_writeCallback = nullptr;
    m_writeContext = nullptr;
    m_writing = false;
    m_awaitingFlagWrite = false;
    // result can refer to m_writeResult, a member; the local copy stays valid for the receiver
    // even if it deletes this object in the callback.
    HardwareOperResultEventArgs copy = result;
    if (callback)
        callback(this, &copy, context);
}
