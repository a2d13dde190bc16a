// The last group of the parameter apply: the custom timing of the device's
// selected input source goes into the EDID the device announces. The EDID is
// read once (from the connector selected first), its first detailed timing
// replaced, and the same image written to every connector of the source, one
// connector after another, each after its selection; the source's data bits
// close the device's apply.

#include "SendCardforKrelayAccessor.h"

#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "inputProperty.h"
#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"
#include "KRelayEdidCodec.h"
#include "KRelayLog.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"
#include "inputParas.h"

namespace krelay {

void SendCardforKrelayAccessor::applyWritesDone()
{
    if (!m_bApplyEdid) {
        finishApply();
        return;
    }
    m_bApplyEdid = false;
    applyInputSource();
}

bool SendCardforKrelayAccessor::sendApplyEdidStep(PackageBase* request, const QString& tag, const Completion& done)
{
    return sendRequest(request, tag, done);
}

void SendCardforKrelayAccessor::applyEdidFailed(const RequestReply& reply, const QString& text)
{
    reportWriteFailure(reply, text);
    endOperation(false);
    // The device stays first in the apply list; the main program hears of the failure.
    tellMainProgram(sendFailText());
}

int SendCardforKrelayAccessor::connectorSelection() const
{
    if (m_iEdidCount <= 1)
        return m_iApplySource;
    const DeviceCapability* cap = m_pDeviceParas ? m_pDeviceParas->getDeviceCapability() : nullptr;
    if (cap && cap->ModelID == 0x1105 && m_iApplySource == 0x10)
        return 0x10;
    return m_iApplySource + m_iEdidIndex + 1;
}

void SendCardforKrelayAccessor::applyInputSource()
{
    const DeviceCapability* cap = m_pDeviceParas ? m_pDeviceParas->getDeviceCapability() : nullptr;
    const inputParas* input = m_pDeviceParas ? m_pDeviceParas->getInputParas() : nullptr;
    const InputSourceParam* source = input ? input->sourceParam(m_iApplySource) : nullptr;
    if (m_iEdidCount > 1) {
        if (!source) {
            // Nothing the user set for this source: the device is done without an EDID.
            qCDebug(lcKRelay) << "apply: no record of source" << m_iApplySource << ", no EDID written";
            finishApply();
            return;
        }
        // Outside the mosaic arrangement one EDID serves every link.
        if (source->getSplices() != 0xA8)
            m_iEdidCount = 1;
    }
    if (!cap || !cap->m_videoSourceInputs.contains(m_iApplySource) || m_iEdidIndex >= m_iEdidCount) {
        qCDebug(lcKRelay) << "apply: source" << m_iApplySource << "has no connector to write";
        finishApply();
        return;
    }
    const QString tag = QStringLiteral("writeSourceType");
    sendApplyEdidStep(TGProtocolParser::writesenderSourceType(m_deviceAddress.portName, m_deviceAddress.deviceIndex,
                                                              RequestTimeoutMs, tag, false,
                                                              QByteArray(1, char(connectorSelection()))),
                      tag, [this](const RequestReply& reply) {
                          if (!reply.succeeded()) {
                              applyEdidFailed(reply, QString());
                              return;
                          }
                          readApplyEDID();
                      });
}

void SendCardforKrelayAccessor::readApplyEDID()
{
    const QString tag = QStringLiteral("readSendCardEDID");
    // The read goes to the device itself.
    sendApplyEdidStep(
        TGProtocolParser::readSenderEDIDSpace(m_deviceAddress.portName, m_deviceAddress.backupDeviceIndex,
                                              LongRequestTimeoutMs, tag),
        tag, [this](const RequestReply& reply) {
            qCDebug(lcKRelay, "slot_completedReadEDIDInfos");
            if (!reply.succeeded()) {
                applyEdidFailed(reply, QString());
                return;
            }
            auto* data = dynamic_cast<PackageRequestReadData*>(reply.package);
            QByteArray edid;
            if (!data || !TGProtocolParser::parseSenderEDIDSpace(data, &edid) || edid.size() < KRelayEdidCodec::EdidSize) {
                // A reply that does not parse leaves nothing to build on: the apply fails here.
                applyEdidFailed(reply, tr("读取EDID错误"));
                return;
            }
            m_baReadEDID = edid.left(KRelayEdidCodec::EdidSize);
            ensureEDIDRecord();
            if (buildEDIDTiming())
                writeConnectorSource();
        });
}

void SendCardforKrelayAccessor::ensureEDIDRecord()
{
    inputParas* input = m_pDeviceParas ? m_pDeviceParas->getInputParas() : nullptr;
    InputSourceParam* source = input ? input->sourceParam(input->getSourceType()) : nullptr;
    if (!source)
        return;
    const DeviceCapability* cap = m_pDeviceParas->getDeviceCapability();
    const int type = input->getSourceType();
    const bool links = cap && cap->m_videoSourceInputs.contains(type) && cap->m_videoSourceInputs.value(type).number > 1;
    source->edidRecord(links ? type + m_iEdidIndex + 1 : type);
}

bool SendCardforKrelayAccessor::buildEDIDTiming()
{
    inputParas* input = m_pDeviceParas ? m_pDeviceParas->getInputParas() : nullptr;
    InputSourceParam* source = input ? input->sourceParam(m_iApplySource) : nullptr;
    InputSourceEDIDParam* timing = source ? source->edidMap().value(m_iApplySource, nullptr) : nullptr;
    if (!timing) {
        // No custom timing kept under the source itself: nothing to announce.
        qCDebug(lcKRelay) << "apply: no timing of source" << m_iApplySource << ", no EDID written";
        finishApply();
        return false;
    }
    QString detail;
    const KRelayEdidCodec::BuildResult built =
        KRelayEdidCodec::buildWriteEDID(m_baReadEDID, timing, &m_baWriteEDID, &detail);
    if (built == KRelayEdidCodec::BuildResult::ZeroClock || built == KRelayEdidCodec::BuildResult::OutOfField) {
        // The timing cannot be announced: the apply of the device fails with the values.
        RequestReply none;
        applyEdidFailed(none, tr("读取EDID错误") + detail);
        return false;
    }
    if (built != KRelayEdidCodec::BuildResult::Built) {
        RequestReply none;
        applyEdidFailed(none, tr("读取EDID错误"));
        return false;
    }
    qCDebug(lcKRelay) << "width=" << timing->getValWidth() << ",height=" << timing->getValHeight();
    return true;
}

void SendCardforKrelayAccessor::writeConnectorSource()
{
    const QString tag = QStringLiteral("writeSendCardSourceType");
    sendApplyEdidStep(TGProtocolParser::writesenderSourceType(m_deviceAddress.portName, m_deviceAddress.deviceIndex,
                                                              RequestTimeoutMs, tag, false,
                                                              QByteArray(1, char(connectorSelection()))),
                      tag, [this](const RequestReply& reply) {
                          qCDebug(lcKRelay, "slot_completedWriteEDIDBegin");
                          if (!reply.succeeded()) {
                              applyEdidFailed(reply, QString());
                              return;
                          }
                          writeApplyEDID();
                      });
}

void SendCardforKrelayAccessor::writeApplyEDID()
{
    const QString tag = QStringLiteral("writeSendCardEDID");
    sendApplyEdidStep(TGProtocolParser::writeSenderEDIDSpace(m_deviceAddress.portName, m_deviceAddress.deviceIndex,
                                                             LongRequestTimeoutMs, tag, false, m_baWriteEDID),
                      tag, [this](const RequestReply& reply) {
                          qCDebug(lcKRelay, "slot_completedWriteEDIDinfos");
                          if (!reply.succeeded()) {
                              applyEdidFailed(reply, QString());
                              return;
                          }
                          ++m_iEdidIndex;
                          if (m_iEdidIndex < m_iEdidCount)
                              writeConnectorSource();
                          else
                              applyDataBits();
                      });
}

void SendCardforKrelayAccessor::applyDataBits()
{
    const inputParas* input = m_pDeviceParas ? m_pDeviceParas->getInputParas() : nullptr;
    const InputSourceParam* source = input ? input->sourceParam(m_iApplySource) : nullptr;
    const int bits = source ? source->getDataBits() : KRelayEdidCodec::BitDepth8;
    const QString tag = QStringLiteral("writeDataBits");
    sendApplyEdidStep(TGProtocolParser::writeHDEnable(m_deviceAddress.portName, m_deviceAddress.deviceIndex,
                                                      RequestTimeoutMs, tag, false, QByteArray(1, char(bits))),
                      tag, [this](const RequestReply& reply) {
                          qCDebug(lcKRelay, "slot_completedWriteDataBits");
                          if (!reply.succeeded()) {
                              applyEdidFailed(reply, QString());
                              return;
                          }
                          finishApply();
                      });
}

} // namespace krelay
