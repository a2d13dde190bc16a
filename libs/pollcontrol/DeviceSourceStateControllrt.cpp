/*
 * Walks the model's sending devices one at a time and stores each one's input source and signal
 * state in its signal source record. readNextDev() picks a device and sends the first request;
 * replied() handles the answer and either sends the next request of the chain or moves on through
 * nextDevice(). m_deviceIndex, m_capability and m_current describe the device in progress and are
 * shared by all these steps, so only one request is outstanding at a time. The pass ends in
 * readNextDev(), when the list is empty or used up.
 */
#include "DeviceSourceStateControllrt.h"

#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceModelData.h"
#include "PackageRequestReadData.h"
#include "SignalSourceModelData.h"
#include "StatusModelController.h"
#include "TGProtocolParser.h"
#include "inputProperty.h"

#include <QRect>

namespace {

const QString SignalTag = QStringLiteral("readsenderIsHasDVISignal");
const QString SourceTag = QStringLiteral("readsenderSourceInfoAndScreenInfo");
const QString VideoTag = QStringLiteral("readsenderReadAllParas");
const QString Dvi4KTag = QStringLiteral("ReadSourceDvifor4K");
const QString VersionTag = QStringLiteral("readHWVersionFlag");
constexpr unsigned char DualDviInput = 0x61;

// Does nothing for a device without a signal source record, so callers need not check for one
// first.
void setSource(DeviceModelData* device, int type)
{
    if (device && device->getSignalSource())
        device->getSignalSource()->setSignalTypeValue(type);
}

void setSignal(DeviceModelData* device, bool present)
{
    if (device && device->getSignalSource())
        device->getSignalSource()->setStatusType(present ? videoSignalPresent : videoSignalNone);
}

} // namespace

DeviceSourceStateControllrt::DeviceSourceStateControllrt(en_dev_Factory_Type kind) : HWDataControllerBase(kind) {}

DeviceSourceStateControllrt::DeviceSourceStateControllrt(IPaxServerBaseProxy* proxy, en_dev_Factory_Type kind)
    : HWDataControllerBase(proxy, kind)
{
}

// Only the base is copied. The poll position, capability and key start from their defaults, so a
// copy made during a pass does not continue it.
DeviceSourceStateControllrt::DeviceSourceStateControllrt(const DeviceSourceStateControllrt& other)
    : HWDataControllerBase(other)
{
}

// Translates an input code of the device into the source number kept in the model, for example
// 0x05 into 160. A code outside the table gives 16, not NoSource, so an unknown input still counts
// as a source.
int DeviceSourceStateControllrt::GetCurrentSourceType(unsigned char code)
{
    switch (code) {
    case 0x01: return 64;
    case 0x05: return 160;
    case 0x3F: return 192;
    case 0x5A: return 96;
    case 0x5F: return 144;
    case 0x61: return 80;
    default: return 16;
    }
}

int DeviceSourceStateControllrt::sourceOfCandidates(QList<unsigned char> candidates,
                                                    const QMap<unsigned char, bool>& flags)
{
    // Appended at the end, 0x61 wins over the listed inputs when its flag is set. With candidates
    // 0x01 and 0x05 both flagged the result is 160; with 0x61 flagged as well it is 80. If the
    // list already holds 0x61, it keeps its place there.
    if (!candidates.contains(DualDviInput))
        candidates.append(DualDviInput);
    int source = NoSource;
    for (const unsigned char code : candidates) {
        // A candidate missing from the flags counts as unflagged. If none is flagged, NoSource is
        // returned.
        if (flags.value(code, false))
            source = GetCurrentSourceType(code);
    }
    return source;
}

bool DeviceSourceStateControllrt::signalFor4K(int sourceType, unsigned char state)
{
    // Each source has its own bits in the state byte, and for source 80 any one of bits 2 to 5 is
    // enough. State 0x08 therefore means a signal on source 80 but none on source 64. Sources not
    // listed here have no bit and report no signal.
    switch (sourceType) {
    case 64: return (state & 0x01) != 0;
    case 32: return (state & 0x02) != 0;
    case 80: return (state & 0x3C) != 0;
    case 48: return (state & 0x40) != 0;
    default: return false;
    }
}

void DeviceSourceStateControllrt::readDeviceInfo(en_dev_Factory_Type kind)
{
    // A request for another kind is ignored without a completion signal.
    if (kind != this->kind())
        return;
    m_deviceIndex = 0;
    readNextDev();
}

DeviceModelData* DeviceSourceStateControllrt::getDevModel() const
{
    const QList<DeviceModelData*> devices = devDataList();
    // The index can stand past the end, after the last device or when the list has become shorter,
    // hence the range check.
    return m_deviceIndex >= 0 && m_deviceIndex < devices.size() ? devices.at(m_deviceIndex) : nullptr;
}

void DeviceSourceStateControllrt::readNextDev()
{
    const QList<DeviceModelData*> devices = devDataList();
    // With no device at all the pass fails. This is also the result when the model controller is
    // not set.
    if (devices.isEmpty()) {
        finishPass(false);
        return;
    }
    const DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance();
    // Without a collection the map is empty, so every device is skipped and the pass still ends
    // with success.
    const QMap<int, DeviceCapability*> caps = collection ? collection->getDeviceCapMap() : QMap<int, DeviceCapability*>();
    for (; m_deviceIndex < devices.size(); ++m_deviceIndex) {
        // QMap gives a null pointer for a model it does not hold, which is the sign to skip the
        // device.
        m_capability = caps.value(devices.at(m_deviceIndex)->getModelID());
        if (!m_capability)
            continue;
        // Must be set before sendRequest() and sendProcessResult(), which both find the device
        // through this key.
        m_current = keyOf(devices.at(m_deviceIndex));
        sendRequest(m_capability->IsSupportHWVersionFlag ? Request::VersionFlag : Request::Signal);
        sendProcessResult();
        return;
    }
    // Success means that the walk reached the end of the list, not that each device answered.
    finishPass(true);
}

void DeviceSourceStateControllrt::nextDevice()
{
    ++m_deviceIndex;
    readNextDev();
}

void DeviceSourceStateControllrt::sendRequest(Request request)
{
    // Looked up for each request, since the device may have left the model since the last reply.
    // In that case the walk goes on with the next one.
    const DeviceModelData* device = findDevice(m_current);
    if (!device) {
        nextDevice();
        return;
    }
    const QString port = device->getStrCommPortName();
    const unsigned char index = static_cast<unsigned char>(device->getDeviceId());
    PackageRequestReadData* package = nullptr;
    switch (request) {
    case Request::VersionFlag: package = TGProtocolParser::readHWVersionFlag(port, index, Timeout, VersionTag); break;
    case Request::Signal: package = TGProtocolParser::readsenderIsHasDVISignal(port, index, Timeout, SignalTag); break;
    case Request::SourceInfo:
        package = TGProtocolParser::readsenderSourceInfoAndScreenInfo(port, index, Timeout, SourceTag);
        break;
    case Request::VideoBlock:
        // The length is kept because the reply must be parsed with the same length that was
        // requested.
        m_videoBlockLength = m_capability->IsSupportUSBAddress ? 498 : 249;
        package = TGProtocolParser::readsenderReadAllParas(port, index, Timeout, VideoTag, m_videoBlockLength);
        break;
    case Request::Dvi4K: package = TGProtocolParser::readSourceSingalState(port, index, Timeout, Dvi4KTag); break;
    }
    // The request is captured with the handler so that replied() knows which step of the chain was
    // answered.
    send(package, [this, request](const RequestReply& reply) { replied(request, reply); });
}

void DeviceSourceStateControllrt::replied(Request request, const RequestReply& reply)
{
    DeviceModelData* device = findDevice(m_current);
    if (!device || !m_capability) {
        nextDevice();
        return;
    }
    PackageRequestReadData* read = readReply(reply);
    // A failed request at any step clears both signal and source, including values that earlier
    // steps of this pass stored, and drops the rest of the chain. A reply that arrives but cannot
    // be parsed is treated differently below: the stored values stay.
    if (!read || !reply.succeeded()) {
        setSignal(device, false);
        setSource(device, NoSource);
        nextDevice();
        return;
    }
    switch (request) {
    case Request::VersionFlag: {
        const QByteArray data = read->data();
        // An empty answer or a flag other than these three leaves the stored version mark as it
        // is. The chain goes on to the signal request in each case.
        if (!data.isEmpty()) {
            const unsigned char flag = static_cast<unsigned char>(data.at(0));
            if (flag == 0x98 || flag == 0xFF)
                device->setIsHighVersion(true);
            else if (flag == 0x89)
                device->setIsHighVersion(false);
        }
        sendRequest(Request::Signal);
        return;
    }
    case Request::Signal: {
        bool present = false;
        if (!TGProtocolParser::parsereadsenderIsHasDVISignal(read, present)) {
            nextDevice();
            return;
        }
        setSignal(device, present);
        sendRequest(Request::SourceInfo);
        return;
    }
    case Request::SourceInfo: {
        bool genlock = false;
        bool selected = false;
        TGProtocolParser::DviSelectMode mode{};
        QList<unsigned char> candidates;
        QMap<unsigned char, bool> flags;
        QRect screen;
        if (!TGProtocolParser::parsesenderSourceInfoAndScreenInfo(read, genlock, selected, mode, candidates, flags,
                                                                  screen)) {
            nextDevice();
            return;
        }
        const int model = m_capability->modelID();
        if (selected) {
            const unsigned char m = static_cast<unsigned char>(mode);
            // Input 5 depends on the model: 96 on 0x1107, 32 on 0x1104, and 160 from the common
            // table on the others.
            int source = model == 0x1107 && m == 5 ? 96 : GetCurrentSourceType(m);
            if (model == 0x1104 && m == 5)
                source = 32;
            setSource(device, source);
        } else if (m_capability->m_inputProperty && m_capability->m_inputProperty->SupportInputSwitch) {
            // Without a selected input the source is worked out from the flags, but only for
            // models that can switch inputs.
            setSource(device, sourceOfCandidates(candidates, flags));
        } else {
            setSource(device, NoSource);
        }
        if (m_capability->IsSupport0220Address)
            sendRequest(Request::VideoBlock);
        else
            nextDevice();
        return;
    }
    case Request::VideoBlock: {
        QByteArray data;
        if (!TGProtocolParser::parsereadsenderReadAllParas(read, &data, m_videoBlockLength)) {
            nextDevice();
            return;
        }
        // The block's own source byte replaces the source found in the previous step. The offsets
        // used here, up to 237, lie inside even the shorter block of 249 bytes.
        const unsigned char source = static_cast<unsigned char>(data.at(45));
        setSource(device, TGProtocolParser::IsVideoSource(source) ? source : NoSource);
        setSignal(device, data.at(236) == 1);
        if (device->getSignalSource())
            device->getSignalSource()->setIStatusBackup(data.at(237) == 1 ? 1 : 0);
        const int model = m_capability->modelID();
        // Only these two models are asked for the 4K state; for the others the device is finished
        // here.
        if (model == 0x1103 || model == 0x1105)
            sendRequest(Request::Dvi4K);
        else
            nextDevice();
        return;
    }
    case Request::Dvi4K: {
        QByteArray data;
        if (TGProtocolParser::parseSourceState(read, &data) && data.size() == 1 && device->getSignalSource()) {
            const unsigned char state = static_cast<unsigned char>(data.at(0));
            device->getSignalSource()->setIDviFlagFor4K(state);
            // The state byte is judged against the source the record holds by now, so this step
            // has to follow those that set the source. With source 80 and state 0x04 the signal is
            // present.
            setSignal(device, signalFor4K(device->getSignalSource()->getSignalType(), state));
        }
        // An unusable 4K answer leaves the signal from the video block in place.
        nextDevice();
        return;
    }
    }
}

void DeviceSourceStateControllrt::sendProcessResult()
{
    if (const DeviceModelData* device = findDevice(m_current))
        publishProgress(enum_socket_cmd_Type(8), deviceTypeScanner, device->getStrCommPortName(), device->getDeviceId(),
                        0, 0, false);
}
