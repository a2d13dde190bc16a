// The refresh's reads beside its main chain: the optical ports with the
// mirror and flip of the outputs, the zero frame delay, and the audio of a
// device without the video block.

#include "SendCardforKrelayAccessor.h"

#include "AudioParas.h"
#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "MirrorFlipParas.h"
#include "PackageRequestReadData.h"
#include "RequestLane.h"
#include "SystemProperty.h"
#include "TGProtocolParser.h"
#include "infoParas.h"
#include "sendProperty.h"
#include "systemParas.h"

namespace krelay {

namespace {

// Gives null both for a missing package and for a package of another type, so the callers test one
// pointer before they parse.
PackageRequestReadData* readReply(const RequestReply& reply)
{
    return dynamic_cast<PackageRequestReadData*>(reply.package);
}

} // namespace

// Starts the side chain that ends in next(). Each path through the reply, and through
// readMirrorFlip() after it, calls next() once; a path without it would leave the refresh waiting.
void SendCardforKrelayAccessor::readOPTPortState(const std::function<void()>& next)
{
    const QString tag = QStringLiteral("ReadOPTPortState");
    sendRequest(TGProtocolParser::readOPTPortStatus(m_deviceAddress.portName, m_deviceAddress.deviceIndex,
                                                    RequestTimeoutMs, tag),
                tag, [this, next](const RequestReply& reply) {
                    PackageRequestReadData* data = readReply(reply);
                    QByteArray bytes;
                    // The null test stands before the parse, which needs a real package. A failure
                    // here is only noted in m_bSideReadFailed and the refresh goes on, unlike in
                    // readAudioOther().
                    if (!reply.succeeded() || !data || !TGProtocolParser::parseOPTPortStatus(data, &bytes)) {
                        m_bSideReadFailed = true;
                        next();
                        return;
                    }
                    const int bits = bytes.isEmpty() ? 0 : quint8(bytes.at(0));
                    const sendProperty* send = m_pDeviceCapability ? m_pDeviceCapability->m_sendProperty : nullptr;
                    // The states come as bits of one byte, so the count is held to 0..8 whatever
                    // the capability says; without a send property no port is touched.
                    const int fibres = send ? qBound(0, send->getFibreCount(), 8) : 0;
                    if (infoParas* info = m_pDeviceParas ? m_pDeviceParas->getInfoParas() : nullptr) {
                        // The map is fetched, changed and set back, so entries at or above the
                        // fibre count keep their old state. With bits 0x05 and four fibres, ports
                        // 0 to 3 become 1, 0, 1, 0.
                        QMap<int, int> ports = info->getFibrePortStateMap();
                        for (int i = 0; i < fibres; ++i)
                            ports.insert(i, (bits >> i) & 1);
                        info->setFibrePortStateMap(ports);
                    }
                    const SystemProperty* system = m_pDeviceCapability ? m_pDeviceCapability->m_systemProperty : nullptr;
                    if (system && system->MirrorMode)
                        readMirrorFlip(0, next);
                    else
                        next();
                });
}

// Reads one byte per group and calls itself once: group 0 covers outputs 1 to 3 and leads to group
// 1 for outputs 4 to 6, which then calls next().
void SendCardforKrelayAccessor::readMirrorFlip(int group, const std::function<void()>& next)
{
    const QString tag = group == 0 ? QStringLiteral("ReadMirrorFlip1_3") : QStringLiteral("ReadMirrorFlip4_6");
    PackageRequestReadData* request =
        group == 0 ? TGProtocolParser::readMirrorFlip1_3(m_deviceAddress.portName, m_deviceAddress.deviceIndex, RequestTimeoutMs, tag)
                   : TGProtocolParser::readMirrorFlip4_6(m_deviceAddress.portName, m_deviceAddress.deviceIndex, RequestTimeoutMs, tag);
    sendRequest(request, tag, [this, group, next](const RequestReply& reply) {
        PackageRequestReadData* data = readReply(reply);
        QByteArray bytes;
        const bool parsed = data
                            && (group == 0 ? TGProtocolParser::parseMirrorFlip1_3(data, &bytes)
                                           : TGProtocolParser::parseMirrorFlip4_6(data, &bytes));
        // A failure in group 0 skips group 1 as well. The value of the failed group stays as it
        // was in the record, and next() still runs.
        if (!reply.succeeded() || !parsed) {
            m_bSideReadFailed = true;
            next();
            return;
        }
        const unsigned char value = bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes.at(0));
        if (MirrorFlipParas* mirror = m_pDeviceParas ? m_pDeviceParas->getMirrorFlipParas() : nullptr) {
            if (group == 0)
                mirror->setMirroVal1_3(value);
            else
                mirror->setMirroVal4_6(value);
        }
        if (group == 0)
            readMirrorFlip(1, next);
        else
            next();
    });
}

// Same contract as the other side reads: a failure sets m_bSideReadFailed, leaves the stored delay
// alone, and next() runs once either way.
void SendCardforKrelayAccessor::readZeroFrameDelay(const std::function<void()>& next)
{
    const QString tag = QStringLiteral("ReadZeroFrameDelay");
    sendRequest(TGProtocolParser::readZeroFrameDelay(m_deviceAddress.portName, m_deviceAddress.deviceIndex,
                                                     RequestTimeoutMs, tag),
                tag, [this, next](const RequestReply& reply) {
                    PackageRequestReadData* data = readReply(reply);
                    TGProtocolParser::ZeroFrameDelay delay{};
                    if (!reply.succeeded() || !data || !TGProtocolParser::parseZeroFrameDelay(data, delay)) {
                        m_bSideReadFailed = true;
                        next();
                        return;
                    }
                    if (systemParas* system = m_pDeviceParas ? m_pDeviceParas->getSystemParas() : nullptr)
                        system->setZeroDelay(int(delay));
                    next();
                });
}

// Takes no next(): it is a link of the main chain, so success leads on to readHotBackup() and a
// failure ends the refresh through refreshFail().
void SendCardforKrelayAccessor::readAudioOther()
{
    const QString tag = QStringLiteral("m_Read_AudioPrylOther");
    sendRequest(TGProtocolParser::Read_AudioControl(m_deviceAddress.portName, m_deviceAddress.deviceIndex,
                                                    RequestTimeoutMs, tag),
                tag, [this](const RequestReply& reply) {
                    PackageRequestReadData* data = readReply(reply);
                    if (!reply.succeeded() || !data) {
                        refreshFail(tr("音频模式解析错误！"));
                        return;
                    }
                    TGProtocolParser::AudioControl mode = TGProtocolParser::AudioControl_Unknown;
                    if (!TGProtocolParser::Parse_AudioControlOther(data, mode)) {
                        refreshFail(tr("音频模式获取错误！"));
                        return;
                    }
                    // A reply that parses marks the audio as open. The voice mode is stored for
                    // AudioControl_0 and AudioControl_1 only; with another value the record keeps
                    // its earlier mode and the chain still goes on.
                    if (AudioParas* audio = m_pDeviceParas->getAudioParas()) {
                        audio->setAudioOpen(true);
                        if (mode == TGProtocolParser::AudioControl_0 || mode == TGProtocolParser::AudioControl_1)
                            audio->setVoiceMode(int(mode));
                    }
                    readHotBackup();
                });
}

} // namespace krelay
