// The DVI input's offsets and the video screen offset (written beside the
// setting queue, read by the refresh), and the refresh's read of the
// device's temperature, voltage and their limits.

#include "SendCardforKrelayAccessor.h"

#include "DeviceBase.h"
#include "DeviceSendCardParas.h"
#include "KRelayLog.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"
#include "infoParas.h"
#include "outputParas.h"
#include "thresholdParas.h"

#include <QtEndian>

namespace krelay {

// ---- DVI offsets: reads ------------------------------------------------------------------

void SendCardforKrelayAccessor::readDVIOffsetX(const std::function<void()>& next)
{
    const QString tag = QStringLiteral("readDviOffsetX");
    sendRequest(TGProtocolParser::readDviOffsetX(m_deviceAddress.portName, m_deviceAddress.deviceIndex,
                                                 RequestTimeoutMs, tag),
                tag, [this, next](const RequestReply& reply) {
                    auto* data = dynamic_cast<PackageRequestReadData*>(reply.package);
                    QByteArray bytes;
                    if (!reply.succeeded() || !data || !TGProtocolParser::parseDviOffsetX(data, &bytes)) {
                        // No report of its own; the value stays as it was.
                        m_bSideReadFailed = true;
                        next();
                        return;
                    }
                    // Written as a signed 16-bit offset, so read as one.
                    if (outputParas* output = m_pDeviceParas ? m_pDeviceParas->getOutputParas() : nullptr)
                        output->setHorOffset(bytes.size() >= 2 ? qFromLittleEndian<qint16>(bytes.constData()) : 0);
                    readDVIOffsetY(next);
                });
}

void SendCardforKrelayAccessor::readDVIOffsetY(const std::function<void()>& next)
{
    const QString tag = QStringLiteral("readDviOffsetY");
    sendRequest(TGProtocolParser::readDviOffsetY(m_deviceAddress.portName, m_deviceAddress.deviceIndex,
                                                 RequestTimeoutMs, tag),
                tag, [this, next](const RequestReply& reply) {
                    auto* data = dynamic_cast<PackageRequestReadData*>(reply.package);
                    QByteArray bytes;
                    if (!reply.succeeded() || !data || !TGProtocolParser::parseDviOffsetY(data, &bytes)) {
                        m_bSideReadFailed = true;
                        next();
                        return;
                    }
                    if (outputParas* output = m_pDeviceParas ? m_pDeviceParas->getOutputParas() : nullptr)
                        output->setVerOffset(bytes.size() >= 2 ? qFromLittleEndian<qint16>(bytes.constData()) : 0);
                    next();
                });
}

// ---- DVI and video screen offsets: writes ------------------------------------------------

void SendCardforKrelayAccessor::sendOffsetWrite(PackageRequestWriteData* request, const QString& tag)
{
    // The caller hears nothing of these writes; a failure is logged and counted.
    sendRequest(request, tag, [this, tag](const RequestReply& reply) {
        if (reply.succeeded())
            return;
        ++m_iFailedOffsetWrites;
        qCWarning(lcKRelay) << "offset write" << tag << "failed, ack" << int(reply.ack);
    });
}

void SendCardforKrelayAccessor::writeDVIOffsetX(const ST_DeviceAddress& target, qint16 offset)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian<qint16>(offset, bytes.data());
    const QString tag = QStringLiteral("m_writeDviOffsetX");
    sendOffsetWrite(TGProtocolParser::writeDviOffsetX(target.portName, target.deviceIndex, RequestTimeoutMs, tag,
                                                      false, bytes),
                    tag);
}

void SendCardforKrelayAccessor::writeDVIOffsetY(const ST_DeviceAddress& target, qint16 offset)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian<qint16>(offset, bytes.data());
    const QString tag = QStringLiteral("m_writeDviOffsetY");
    sendOffsetWrite(TGProtocolParser::writeDviOffsetY(target.portName, target.deviceIndex, RequestTimeoutMs, tag,
                                                      false, bytes),
                    tag);
}

void SendCardforKrelayAccessor::SetDviOffsetX(const DeviceBase& target, int offset, bool)
{
    ST_DeviceAddress address;
    address.portName = target.portName;
    address.deviceIndex = target.senderIndex;
    address.backupDeviceIndex = target.senderIndex;
    writeDVIOffsetX(address, qint16(offset));
}

void SendCardforKrelayAccessor::SetDviOffsetY(const DeviceBase& target, int offset, bool)
{
    ST_DeviceAddress address;
    address.portName = target.portName;
    address.deviceIndex = target.senderIndex;
    address.backupDeviceIndex = target.senderIndex;
    writeDVIOffsetY(address, qint16(offset));
}

void SendCardforKrelayAccessor::writeVideoScreenOffset(const QString& portName, quint8 deviceIndex, qint16 x, qint16 y)
{
    sendOffsetWrite(TGProtocolParser::pryl_writesenderVideoscreenoffsetX_Y(portName, deviceIndex, RequestTimeoutMs,
                                                                           QString(), x, y),
                    QStringLiteral("ScreenOffsetX_Y"));
}

// ---- temperature, voltage and their limits ------------------------------------------------

namespace {

struct ThresholdRead
{
    const char* tag;
    quint32 address;
    int length;
};

const ThresholdRead ThresholdReads[] = {{"ReadDeviceTemperature", 0x022000E0, 2},
                                        {"ReadDeviceVoltage", 0x022000E2, 2},
                                        {"ReadLimitTemperature", 0x022000E4, 4},
                                        {"ReadLimitVoltage", 0x022000E8, 4}};

} // namespace

void SendCardforKrelayAccessor::readDeviceTemperature(const std::function<void()>& next)
{
    readThresholdStep(0, next);
}

void SendCardforKrelayAccessor::readThresholdStep(int step, const std::function<void()>& next)
{
    const ThresholdRead& r = ThresholdReads[step];
    const QString tag = QString::fromLatin1(r.tag);
    sendRequest(TGProtocolParser::readThresholdValueCorvaPX(m_deviceAddress.portName, m_deviceAddress.deviceIndex,
                                                            RequestTimeoutMs, tag, r.address, r.length),
                tag, [this, step, next](const RequestReply& reply) { completedThreshold(step, reply, next); });
}

void SendCardforKrelayAccessor::completedThreshold(int step, const RequestReply& reply,
                                                   const std::function<void()>& next)
{
    const ThresholdRead& r = ThresholdReads[step];
    auto* data = dynamic_cast<PackageRequestReadData*>(reply.package);
    QByteArray b;
    if (!reply.succeeded() || !data || !TGProtocolParser::parseThresholdValueCorvaPX(data, &b, r.length)
        || b.size() < r.length) {
        // The refresh still ends once, as failed, when its chain is through.
        m_bSideReadFailed = true;
        next();
        return;
    }
    const auto s16 = [&b](int at) { return double(qFromLittleEndian<qint16>(b.constData() + at)); };
    const auto tenths = [&b](int at) { return double(qFromLittleEndian<quint16>(b.constData() + at)) / 10.0; };
    infoParas* info = m_pDeviceParas ? m_pDeviceParas->getInfoParas() : nullptr;
    thresholdParas* limits = m_pDeviceParas ? m_pDeviceParas->getThresholdParas() : nullptr;
    switch (step) {
    case 0:
        if (info)
            info->setTemperature(s16(0));
        break;
    case 1:
        if (info)
            info->setVoltage(tenths(0));
        break;
    case 2:
        if (limits) {
            limits->setTemperatureUpperLimit(s16(0));
            limits->setTemperatureLowerLimit(s16(2));
        }
        break;
    default:
        if (limits) {
            limits->setVoltageUpperLimit(tenths(0));
            limits->setVoltageLowerLimit(tenths(2));
        }
        break;
    }
    if (step + 1 < int(sizeof(ThresholdReads) / sizeof(ThresholdReads[0])))
        readThresholdStep(step + 1, next);
    else
        next();
}

} // namespace krelay
