// The device refresh: one chain of reads that fills a device's records, each
// completion storing its reply and sending the next read. Every path ends
// with exactly one end signal of the operation.

#include "SendCardforKrelayAccessor.h"

#include "AudioParas.h"
#include "Color.h"
#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "KRelayLog.h"
#include "KRelaySourceCodes.h"
#include "MosaicParas.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "PipParas.h"
#include "ProgramProperty.h"
#include "RequestLane.h"
#include "ScalingParas.h"
#include "SendCardAccessorEDID.h"
#include "FnParas.h"
#include "SystemProperty.h"
#include "UDiskParas.h"
#include "TGProtocolParser.h"
#include "colorParas.h"
#include "commuParas.h"
#include "controlParas.h"
#include "infoParas.h"
#include "inputProperty.h"
#include "loadProgramAcc.h"
#include "outputParas.h"
#include "propertyParas.h"
#include "selfTestParas.h"
#include "sendProperty.h"
#include "sourceParas.h"
#include "systemParas.h"
#include "templateParas.h"
#include "thresholdParas.h"

#include <QRect>
#include <QtEndian>

namespace krelay {

namespace {

PackageRequestReadData* replyData(const RequestReply& reply)
{
    return dynamic_cast<PackageRequestReadData*>(reply.package);
}

quint8 byteAt(const QByteArray& b, int at)
{
    return at >= 0 && at < b.size() ? quint8(b.at(at)) : 0;
}

quint16 wordAt(const QByteArray& b, int at)
{
    return quint16(byteAt(b, at) | (byteAt(b, at + 1) << 8));
}

// A description's version as (major, minor): 1.1 and 1.10 are told apart by
// the register, not by the double the description holds.
QPair<int, int> versionPair(double version)
{
    const QString text = QString::number(version, 'f', 2);
    const int dot = text.indexOf(QLatin1Char('.'));
    QString minor = text.mid(dot + 1);
    while (minor.size() > 1 && minor.endsWith(QLatin1Char('0')))
        minor.chop(1);
    return {text.left(dot).toInt(), minor.toInt()};
}

// A picture's source byte as the records hold it. The catalogue's test ends
// at USB, while the plug-in's numbering goes on with HDBaseT (0xC0-0xC4):
// a processor switched to HDBaseT reads that back, and the panels show it
// as the current source rather than none.
int pictureSourceOf(quint8 code)
{
    if (TGProtocolParser::IsVideoSource(code) || (code >= 0xC0 && code <= 0xC4))
        return code;
    return 0xFF;
}

// The main source a DVI-select mode stands for, with the per-model forms.
int mainSourceOfSelect(unsigned char mode, quint16 model)
{
    int source = sourceTypeFromDviSelectCode(mode);
    if (source == 0xA0 && (model == 0x1107 || model == 0x1108))
        source = 0x60;
    else if (source == 0xA0 && model == 0x1104)
        source = 0x20;
    return source;
}

} // namespace

QString SendCardforKrelayAccessor::protocolVersionText(quint16 value)
{
    return QStringLiteral("%1.%2").arg(value >> 8).arg(value & 0xFF);
}

DeviceCapability* SendCardforKrelayAccessor::matchCapability(const CapabilityMap& map, int modelId, int major,
                                                             int minor, bool* exact)
{
    DeviceCapability* best = nullptr;
    QPair<int, int> bestVersion{-1, -1};
    DeviceCapability* above = nullptr;
    QPair<int, int> aboveVersion{INT_MAX, INT_MAX};
    const QPair<int, int> device{major, minor};
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (!it.value() || quint16(it.key().second) != quint16(modelId))
            continue;
        const QPair<int, int> v = versionPair(it.key().first);
        if (v <= device && v > bestVersion) {
            best = it.value();
            bestVersion = v;
        } else if (v > device && v < aboveVersion) {
            above = it.value();
            aboveVersion = v;
        }
    }
    if (exact)
        *exact = best != nullptr;
    return best ? best : above;
}

// ---- frame of the chain ---------------------------------------------------------------

bool SendCardforKrelayAccessor::sendRead(PackageBase* request, const QString& tag, Step step)
{
    return sendRequest(request, tag, [this, step](const RequestReply& reply) { (this->*step)(reply); });
}

void SendCardforKrelayAccessor::refreshFail(const QString& message)
{
    notifyOperationResult(m_eTagApply, message, false, true);
    if (m_bChainReadBack) {
        m_bChainReadBack = false;
        endReadBack(false);
    } else {
        endOperation(false);
    }
}

void SendCardforKrelayAccessor::refreshSucceeded()
{
    if (m_bSideReadFailed) {
        // A side read failed: everything else was read, the refresh still
        // fails, with one report however many side reads failed.
        m_bSideReadFailed = false;
        notifyOperationResult(m_eTagApply, QString(), false, true);
        if (m_bChainReadBack) {
            m_bChainReadBack = false;
            endReadBack(false);
        } else {
            endOperation(false);
        }
        return;
    }
    if (m_bChainReadBack) {
        m_bChainReadBack = false;
        endReadBack(true);
    } else {
        endOperation(true);
    }
}

int SendCardforKrelayAccessor::netPortCount() const
{
    return m_pDeviceCapability && m_pDeviceCapability->m_sendProperty
               ? qMax(0, m_pDeviceCapability->m_sendProperty->getNetCount())
               : 0;
}

void SendCardforKrelayAccessor::refreshDevice(DeviceSendCardParas* paras)
{
    if (!hasEquipment()) {
        // Nothing to read from: the operation still ends once.
        failLater(tr("设备未连接"));
        return;
    }
    qCDebug(lcKRelay, "update device begin.");
    m_lane->newRun();
    if (paras) {
        m_bRefreshing = true;
        m_eTagApply = Tag_RefreshDevice;
        m_iReadBackMode = Rollback_None;
        setCurrentDevice(paras);
        m_pDeviceCapability = paras->getDeviceCapability();
        paras->setProtocolVersionOK(true);
        if (m_pLoadProgramAcc)
            m_pLoadProgramAcc->setUpdataDevList(m_listDeviceBaseInfo);
        if (m_pEDIDAccessor)
            m_pEDIDAccessor->setTagApply(m_eTagApply);
    }
    m_bChainReadBack = false;
    m_bSideReadFailed = false;
    if (!m_pDeviceParas) {
        failLater(tr("程序版本不匹配"));
        return;
    }
    if (m_pDeviceCapability && m_pDeviceCapability->IsSupportHWVersionFlag)
        readHWVersionFlagStep();
    else if (m_pDeviceCapability && m_pDeviceCapability->IsSupportNameSetting)
        readDeviceNameStep();
    else
        readCommunicationProtocol();
}

void SendCardforKrelayAccessor::readBackAll()
{
    beginReadBack();
    m_bChainReadBack = true;
    m_bSideReadFailed = false;
    m_lane->newRun();
    readProgramList();
}

// ---- identity ----------------------------------------------------------------------------

void SendCardforKrelayAccessor::readHWVersionFlagStep()
{
    sendRead(TGProtocolParser::readHWVersionFlag(m_deviceAddress.portName, m_deviceAddress.deviceIndex,
                                                 RequestTimeoutMs, QStringLiteral("readHWVersionFlag")),
             QStringLiteral("readHWVersionFlag"), &SendCardforKrelayAccessor::completedHWVersionFlag);
}

void SendCardforKrelayAccessor::completedHWVersionFlag(const RequestReply& reply)
{
    PackageRequestReadData* data = replyData(reply);
    if (!reply.succeeded() || !data || data->data().isEmpty()) {
        refreshFail(tr("读取硬件版本标志失败"));
        return;
    }
    m_iHWVersionFlag = byteAt(data->data(), 0);
    if (m_pDeviceCapability && m_pDeviceCapability->IsSupportNameSetting)
        readDeviceNameStep();
    else
        readCommunicationProtocol();
}

void SendCardforKrelayAccessor::readDeviceNameStep()
{
    sendRead(TGProtocolParser::ReadDeviceRenameData(m_deviceAddress.portName, m_deviceAddress.deviceIndex,
                                                    RequestTimeoutMs, QStringLiteral("IsSupportDeviceRename")),
             QStringLiteral("IsSupportDeviceRename"), &SendCardforKrelayAccessor::completedDeviceName);
}

void SendCardforKrelayAccessor::completedDeviceName(const RequestReply& reply)
{
    PackageRequestReadData* data = replyData(reply);
    if (reply.succeeded() && data && m_pDeviceParas->getPropertyParas())
        m_pDeviceParas->getPropertyParas()->setNewName(decodeDeviceName(data->data()));
    // The name is shown only: the refresh goes on without it.
    readCommunicationProtocol();
}

QString SendCardforKrelayAccessor::decodeDeviceName(const QByteArray& bytes)
{
    QString name;
    bool allUnset = true;
    for (int i = 0; i + 1 < bytes.size() && i < 64; i += 2) {
        const quint16 unit = wordAt(bytes, i);
        if (unit != 0xFFFF)
            allUnset = false;
        if (unit == 0 || unit == 0xFFFF)
            break;
        name.append(QChar(unit));
    }
    if (name.isEmpty() || allUnset)
        return QStringLiteral("Vellumar");
    return name;
}

void SendCardforKrelayAccessor::readCommunicationProtocol()
{
    sendRead(TGProtocolParser::readsenderCommunicationProtocol(m_deviceAddress.portName, m_deviceAddress.deviceIndex,
                                                               RequestTimeoutMs, QStringLiteral("CommunicationProtocol")),
             QStringLiteral("CommunicationProtocol"), &SendCardforKrelayAccessor::completedProtocol);
}

void SendCardforKrelayAccessor::completedProtocol(const RequestReply& reply)
{
    PackageRequestReadData* data = replyData(reply);
    if (!reply.succeeded() || !data) {
        refreshFail(tr("协议版本解析失败"));
        return;
    }
    unsigned short v = 0;
    if (!TGProtocolParser::parsereadsenderCommunicationProtocol(data, v)) {
        refreshFail(tr("协议版本读取错误"));
        return;
    }
    propertyParas* property = m_pDeviceParas->getPropertyParas();
    if (!property) {
        m_pDeviceParas->setProtocolVersionOK(false);
        refreshFail(tr("程序版本不匹配"));
        return;
    }
    m_iProtocolMajor = v >> 8;
    m_iProtocolMinor = v & 0xFF;
    m_strProtocolVersion = protocolVersionText(v);
    property->setVersion(m_strProtocolVersion.toDouble());
    bool exact = false;
    DeviceCapability* cap = matchCapability(m_mapDeviceCapability, m_pDeviceParas->getDeviceBaseInfo().getDevModelID(),
                                            m_iProtocolMajor, m_iProtocolMinor, &exact);
    if (cap || m_mapDeviceCapability.isEmpty() == false) {
        m_pDeviceParas->setDeviceCapability(cap);
        m_pDeviceCapability = cap;
    }
    if (!exact) {
        m_pDeviceParas->setProtocolVersionOK(false);
        refreshFail(tr("程序版本不匹配"));
        return;
    }
    if (m_pDeviceCapability->DeviceType == 1 && (v == 0xFFFF || v == 1)) {
        refreshSucceeded();
        return;
    }
    const QList<signed char> associated = m_pDeviceParas->getDeviceBaseInfo().getDeviceIDAssociate();
    if (m_bRefreshing && associated.size() > 1) {
        m_listOtherDevices = associated;
        m_iOtherDeviceIndex = 0;
        readOtherCommunicationProtocol(static_cast<unsigned char>(associated.first()));
        return;
    }
    readProgramList();
}

void SendCardforKrelayAccessor::readOtherCommunicationProtocol(unsigned char device)
{
    sendRead(TGProtocolParser::readsenderCommunicationProtocol(m_deviceAddress.portName, device, RequestTimeoutMs,
                                                               QStringLiteral("CommunicationProtocol")),
             QStringLiteral("CommunicationProtocol"), &SendCardforKrelayAccessor::completedProtocolOthers);
}

void SendCardforKrelayAccessor::completedProtocolOthers(const RequestReply& reply)
{
    PackageRequestReadData* data = replyData(reply);
    if (!reply.succeeded() || !data) {
        refreshFail(tr("协议版本解析失败"));
        return;
    }
    unsigned short v = 0;
    if (!TGProtocolParser::parsereadsenderCommunicationProtocol(data, v)) {
        refreshFail(tr("协议版本读取错误"));
        return;
    }
    qCDebug(lcKRelay) << "protol Version" << v;
    if (protocolVersionText(v) != m_strProtocolVersion) {
        m_pDeviceParas->setProtocolVersionOK(false);
        refreshFail(tr("程序版本不匹配") + QStringLiteral(": %1-%2")
                                              .arg(m_pDeviceCapability ? m_pDeviceCapability->Name : QString())
                                              .arg(m_iOtherDeviceIndex + 1));
        return;
    }
    ++m_iOtherDeviceIndex;
    if (m_iOtherDeviceIndex < m_listOtherDevices.size())
        readOtherCommunicationProtocol(static_cast<unsigned char>(m_listOtherDevices.at(m_iOtherDeviceIndex)));
    else
        readProgramList();
}

// ---- programs ----------------------------------------------------------------------------

void SendCardforKrelayAccessor::readProgramList()
{
    m_listProgram.clear();
    if (m_pDeviceCapability && m_pDeviceCapability->m_programProperty)
        m_listProgram = m_pDeviceCapability->m_programProperty->ContentPairs;
    if (m_listProgram.isEmpty()) {
        refreshFail(tr("程序列表为空"));
        return;
    }
    m_iProgramIndex = 0;
    if (propertyParas* property = m_pDeviceParas ? m_pDeviceParas->getPropertyParas() : nullptr)
        property->clearProgramInfos();
    readProgramInfo(0);
}

void SendCardforKrelayAccessor::readProgramInfo(int index)
{
    const QPair<QString, QString>& entry = m_listProgram.at(index);
    bool ok = false;
    const uint address = entry.second.toUInt(&ok, 16);
    if (!ok) {
        refreshFail(tr("读取程序版本和备注失败"));
        return;
    }
    sendRead(TGProtocolParser::ReadSender_ProgramInfo(address, m_deviceAddress.portName, m_deviceAddress.deviceIndex,
                                                      RequestTimeoutMs, entry.first),
             entry.first, &SendCardforKrelayAccessor::completedProgramInfo);
}

void SendCardforKrelayAccessor::completedProgramInfo(const RequestReply& reply)
{
    PackageRequestReadData* data = replyData(reply);
    if (!reply.succeeded() || !data) {
        refreshFail(tr("解析程序版本和备注失败"));
        return;
    }
    QByteArray edition;
    QString remark;
    if (!TGProtocolParser::ParseSender_ProgramInfo(data, edition, remark)) {
        refreshFail(tr("读取程序版本和备注失败"));
        return;
    }
    propertyParas* property = m_pDeviceParas->getPropertyParas();
    if (m_iProgramIndex >= m_listProgram.size() || !property) {
        refreshFail(tr("读取程序版本和备注失败"));
        return;
    }
    QStringList parts;
    for (char c : edition)
        parts.append(QString::number(quint8(c)));
    property->appendProgramInfo({m_listProgram.at(m_iProgramIndex).first, parts.join(QLatin1Char('.')), remark});
    ++m_iProgramIndex;
    if (m_iProgramIndex < m_listProgram.size())
        readProgramInfo(m_iProgramIndex);
    else
        readAcutanceAndSaturation();
}

// ---- picture and inputs ------------------------------------------------------------------

void SendCardforKrelayAccessor::readAcutanceAndSaturation()
{
    const Color* colour = m_pDeviceCapability ? m_pDeviceCapability->m_color : nullptr;
    if (!colour || !(colour->Brightness || colour->Hue || colour->Saturation || colour->Contrast || colour->Sharpness)) {
        readHasDVISignal();
        return;
    }
    sendRead(TGProtocolParser::readsenderVideoAllParas(m_deviceAddress.portName, m_deviceAddress.deviceIndex,
                                                       RequestTimeoutMs, QStringLiteral("readInputSourceData")),
             QStringLiteral("readInputSourceData"), &SendCardforKrelayAccessor::completedColour);
}

void SendCardforKrelayAccessor::completedColour(const RequestReply& reply)
{
    PackageRequestReadData* data = replyData(reply);
    if (!reply.succeeded() || !data || data->data().size() < 6) {
        refreshFail(tr("读取颜色参数失败"));
        return;
    }
    const QByteArray b = data->data();
    if (colorParas* colour = m_pDeviceParas->getColorParas()) {
        colour->setBrightness(byteAt(b, 0));
        colour->setContrast(byteAt(b, 1));
        colour->setAcutance(byteAt(b, 2));
        colour->setSaturation(byteAt(b, 3));
        colour->setHue(qint16(wordAt(b, 4)));
    }
    if (infoParas* info = m_pDeviceParas->getInfoParas())
        info->setBrightness(byteAt(b, 0));
    readHasDVISignal();
}

void SendCardforKrelayAccessor::readHasDVISignal()
{
    sendRead(TGProtocolParser::readsenderIsHasDVISignal(m_deviceAddress.portName, m_deviceAddress.deviceIndex,
                                                        RequestTimeoutMs, QStringLiteral("HasDVISignal")),
             QStringLiteral("HasDVISignal"), &SendCardforKrelayAccessor::completedHasDVISignal);
}

void SendCardforKrelayAccessor::completedHasDVISignal(const RequestReply& reply)
{
    PackageRequestReadData* data = replyData(reply);
    bool present = false;
    if (!reply.succeeded() || !data || !TGProtocolParser::parsereadsenderIsHasDVISignal(data, present)) {
        refreshFail(tr("读取DVI信号失败"));
        return;
    }
    if (controlParas* control = m_pDeviceParas->getControlParas())
        control->setMainSourceSignal(present);
    readDVIModelAndSelect();
}

void SendCardforKrelayAccessor::readDVIModelAndSelect()
{
    qCDebug(lcKRelay, "update device begin for ReadDVISource.");
    sendRead(TGProtocolParser::readsenderSourceInfoAndScreenInfo(m_deviceAddress.portName, m_deviceAddress.deviceIndex,
                                                                 RequestTimeoutMs, QStringLiteral("readDviModel")),
             QStringLiteral("readDviModel"), &SendCardforKrelayAccessor::completedDVIModelAndSelect);
}

void SendCardforKrelayAccessor::completedDVIModelAndSelect(const RequestReply& reply)
{
    qCDebug(lcKRelay, "update device begin for ReadDVISource reply.");
    PackageRequestReadData* data = replyData(reply);
    if (!reply.succeeded() || !data) {
        refreshFail(tr("当前DVI解析错误！"));
        return;
    }
    bool genlock = false;
    bool selectOn = false;
    TGProtocolParser::DviSelectMode mode{};
    QList<unsigned char> inputs;
    QMap<unsigned char, bool> selected;
    QRect screen;
    if (!TGProtocolParser::parsesenderSourceInfoAndScreenInfo(data, genlock, selectOn, mode, inputs, selected, screen)) {
        refreshFail(tr("当前DVI获取失败！"));
        return;
    }
    if (systemParas* system = m_pDeviceParas->getSystemParas())
        system->setGenLock(genlock);
    if (infoParas* info = m_pDeviceParas->getInfoParas()) {
        info->setResolutionWidth(screen.width());
        info->setResolutionHeight(screen.height());
        info->setFrameRate(60.0);
    }
    const quint16 model = m_pDeviceCapability ? m_pDeviceCapability->ModelID : 0;
    if (controlParas* control = m_pDeviceParas->getControlParas()) {
        int source = 0xFF;
        if (selectOn) {
            source = mainSourceOfSelect(static_cast<unsigned char>(mode), model);
        } else if (m_pDeviceCapability && m_pDeviceCapability->m_inputProperty
                   && m_pDeviceCapability->m_inputProperty->SupportInputSwitch) {
            for (unsigned char code : qAsConst(inputs)) {
                const auto it = selected.constFind(code);
                if (it != selected.constEnd() && it.value())
                    source = mainSourceOfSelect(code, model == 0x1104 ? 0 : model);
            }
        }
        control->setMainScreenSource(source);
    }
    const bool processor = m_pDeviceCapability && m_pDeviceCapability->IsSupport0220Address;
    const std::function<void()> main = [this, processor] {
        if (processor) {
            readAllParasPryl();
        } else {
            m_iPortGroup = 0;
            readNetworkStatusStep(0);
        }
    };
    // The side reads go first, one after the other: the optical ports (with
    // the outputs' mirror and flip), the zero frame delay, and on a device
    // without the video block the DVI offsets.
    const std::function<void()> offsets = [this, processor, main] {
        readOPTPortState([this, processor, main] {
            readZeroFrameDelay([this, processor, main] {
                if (processor)
                    main();
                else
                    readDVIOffsetX(main);
            });
        });
    };
    if (model == 0x1107 || model == 0x1108)
        readDeviceTemperature(offsets);
    else
        offsets();
}

void SendCardforKrelayAccessor::readAllParasPryl()
{
    const int length = m_pDeviceCapability && m_pDeviceCapability->IsSupportUSBAddress ? 498 : 249;
    sendRead(TGProtocolParser::readsenderReadAllParas(m_deviceAddress.portName, m_deviceAddress.deviceIndex,
                                                      RequestTimeoutMs, QStringLiteral("readVideoAllData"), length),
             QStringLiteral("readVideoAllData"), &SendCardforKrelayAccessor::completedAllParas);
}

void SendCardforKrelayAccessor::completedAllParas(const RequestReply& reply)
{
    PackageRequestReadData* data = replyData(reply);
    if (!reply.succeeded() || !data) {
        refreshFail(tr("解析Pryl设备参数失败"));
        return;
    }
    const int length = m_pDeviceCapability && m_pDeviceCapability->IsSupportUSBAddress ? 498 : 249;
    QByteArray block;
    if (!TGProtocolParser::parsereadsenderReadAllParas(data, &block, length)) {
        refreshFail(tr("读取Pryl设备参数失败"));
        return;
    }
    if (!decodeAllParameters(block)) {
        refreshFail(tr("读取Pryl设备参数失败"));
        return;
    }
    readHotBackup();
}

bool SendCardforKrelayAccessor::decodeAllParameters(const QByteArray& b)
{
    DeviceSendCardParas* p = m_pDeviceParas;
    outputParas* output = p ? p->getOutputParas() : nullptr;
    if (b.size() < 249 || !p || !output || !output->getScalingParas() || !output->getMosaicParas()
        || !output->getPipParas() || !p->getControlParas() || !p->getSystemParas() || !p->getInfoParas()
        || !p->getTemplateParas() || !p->getAudioParas() || !p->getThresholdParas() || !p->getSelfTestParas()
        || !p->getCommuParas())
        return false;
    const auto u8 = [&b](int at) { return int(byteAt(b, at)); };
    const auto u16 = [&b](int at) { return int(wordAt(b, at)); };
    const auto s16 = [&b](int at) { return int(qint16(wordAt(b, at))); };
    // Stored as the device has them: the records' change signals are for edits.
    const auto put = [](QObject* record, const char* name, const QVariant& value) { record->setProperty(name, value); };

    ScalingParas* scaling = output->getScalingParas();
    put(scaling, "ScalingMode", u8(0) < 4 ? u8(0) : 0xFF);
    put(scaling, "m_iScreenOffsetX", s16(1));
    put(scaling, "m_iScreenOffsetY", s16(3));
    put(scaling, "m_iInputCutWidth", u16(5));
    put(scaling, "m_iInputCutHeight", u16(7));
    put(scaling, "m_iInputCutOffsetX", u16(9));
    put(scaling, "m_iInputCutOffsetY", u16(11));
    put(scaling, "m_iWindowWidth", u16(13));
    put(scaling, "m_iWindowHeight", u16(15));
    put(scaling, "m_iWindowOffsetX", s16(17));
    put(scaling, "m_iWindowOffsetY", s16(19));
    put(scaling, "IsApplyOtherOpen", u8(42) != 0);

    MosaicParas* mosaic = output->getMosaicParas();
    put(mosaic, "MosaicMode", u8(21) < 4 ? u8(21) : 3);
    put(mosaic, "MosaicTotalWidth", u16(22));
    put(mosaic, "MosaicTotalHeight", u16(24));
    put(mosaic, "MosaicAreaWidth", u16(26));
    put(mosaic, "MosaicAreaHeight", u16(28));
    put(mosaic, "MosaicAreaOffsetX", u16(30));
    put(mosaic, "MosaicAreaOffsetY", u16(32));

    PipParas* pip = output->getPipParas();
    put(pip, "ShowPipParas", u8(48) != 0);
    put(output, "Sync", u8(244) == 1);
    put(pip, "ipTransparency", u8(50));
    put(pip, "IPWindowWidth", u16(51));
    put(pip, "IPWindowHeight", u16(53));
    put(pip, "IPWindowOffsetX", u16(55));
    put(pip, "IPWindowOffsetY", u16(57));
    put(pip, "PIPCropDisabl", u8(59) == 1);
    put(pip, "PIPCropWidth", u16(60));
    put(pip, "PIPCropHeight", u16(62));
    put(pip, "PIPCropOffsetX", u16(64));
    put(pip, "PIPCropOffsetY", u16(66));

    systemParas* system = p->getSystemParas();
    system->setChannelEffect(u8(41) < 8 ? u8(41) : 0xFF);
    system->setDenoise(u8(241) < 6 ? u8(241) : 0xFF);
    system->setSmartGrey(u8(242) == 1);
    system->setDeInterlace(u8(243) == 1);
    system->setHardwareLCDLock(u8(247) == 1);

    controlParas* control = p->getControlParas();
    control->setMainScreenSource(pictureSourceOf(quint8(u8(45))));
    control->setBackScreenSource(pictureSourceOf(quint8(u8(49))));
    control->setDisplayMode(u8(80) < 4 ? u8(80) : 0xFF);
    control->setMainSourceSignal(u8(236) == 1);
    control->setBackSourceSignal(u8(237) == 1);

    selfTestParas* test = p->getSelfTestParas();
    const int kind = u8(81) < 4 ? u8(81) : 0;
    test->setTestType(kind);
    test->setTestPicture(100 * kind + u8(82));
    test->setBrightness(u8(83));
    test->setSpacing(u8(84));
    test->setSpeed(u8(85));

    infoParas* info = p->getInfoParas();
    if (!m_bReadingBack || (m_iReadBackMode != Rollback_ReadMainPicture && m_iReadBackMode != Rollback_ReadSecondPicture)) {
        QMap<int, QPair<int, bool>> ports;
        for (int i = 0; i < netPortCount(); ++i) {
            const quint8 state = u8(96 + i);
            ports.insert(i, {(state & 0xEF) <= 1 ? state : 0xFF, false});
        }
        info->setOutputPortStateMap(ports);
    }
    info->setTemperature(s16(224));
    info->setVoltage(double(float(u16(226)) / 10.0f));

    templateParas* presets = p->getTemplateParas();
    for (int k = 0; k < 8; ++k) {
        presets->setTemplateValue(k, (u8(120) >> k) & 1);
        presets->setTemplateValue(k + 8, (u8(121) >> k) & 1);
    }

    // The Fn key's function lives in the block too (register 0x02200080, where its setting writes it).
    if (FnParas* fn = p->getFnParas())
        fn->setFnFunction(u8(128));

    AudioParas* audio = p->getAudioParas();
    audio->setAudioOpen(u8(160) == 1);
    audio->setVolume(u8(161));
    audio->setVoiceMode(u8(162) < 2 ? u8(162) : 0xFF);
    p->getCommuParas()->setValue1(u8(172) < 2 ? u8(172) : 0xFF);

    if (m_pDeviceCapability && m_pDeviceCapability->IsSupportUSBAddress) {
        control->setMainUsbSignal(u8(258) == 0);
        control->setBackUsbSignal(u8(258) == 0);
        if (UDiskParas* disk = p->getUDiskParas()) {
            disk->setPlayStatus(u8(257));
            disk->setPlayOperation(u8(258));
            disk->setSoundSwitch(u8(272) == 1);
            disk->setUDiskVolume(static_cast<unsigned char>(u8(273)));
            disk->setLoopMode(u8(276));
            // The port as it was written (1 front, 2 rear), not a flag.
            disk->setUDiskPort(static_cast<unsigned char>(u8(277)));
            disk->setUDiskState(u8(278));
        }
    }

    thresholdParas* limits = p->getThresholdParas();
    limits->setTemperatureUpperLimit(s16(228));
    limits->setTemperatureLowerLimit(s16(230));
    limits->setVoltageUpperLimit(double(float(u16(232)) / 10.0f));
    limits->setVoltageLowerLimit(double(float(u16(234)) / 10.0f));
    return true;
}

// ---- port groups (devices without the video block) ---------------------------------------

namespace {

struct PortGroup
{
    int firstPort;
    const char* masterTag;
    const char* linkTag;
    const char* masterParseText;
    const char* masterReadText;
    const char* linkParseText;
    const char* linkReadText;
};

const PortGroup PortGroups[] = {{0, "NetworkMasterAndSlavePrylOther", "NetworkLinkPrylOther",
                                 QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "1-4网口主从状态解析错误！"),
                                 QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "1-4网口主从状态获取错误！"),
                                 QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "1-4网口连接状态解析错误！"),
                                 QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "1-4网口连接状态获取错误！")},
                                {4, "NetworkMasterAndSlaveNextPrylOther", "NetworkLinkNextPrylOther",
                                 QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "5-8网口主从状态解析错误！"),
                                 QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "5-8网口主从状态获取错误！"),
                                 QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "5-8网口连接状态解析错误！"),
                                 QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "5-8网口连接状态获取错误！")},
                                {8, "NetworkMasterAndSlaveLastPrylOther", "NetworkLinkLastPrylOther",
                                 QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "9-16网口主从状态解析错误！"),
                                 QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "9-16网口主从状态获取错误！"),
                                 QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "9-16网口连接状态解析错误！"),
                                 QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "9-16网口状态获取错误！")}};

struct RedundancyGroup
{
    int firstPort;
    const char* tag;
    const char* parseText;
    const char* readText;
};

const RedundancyGroup RedundancyGroups[]
    = {{0, "RedundantStatus1_4", QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "1-4网口冗余解析错误！"),
        QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "1-4网口冗余获取错误！")},
       {4, "RedundantStatus5_8", QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "5-8网口冗余解析错误！"),
        QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "5-8网口冗余获取错误！")},
       {8, "RedundantStatus9_16", QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "9-16网口冗余解析错误！"),
        QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "9-16网口冗余获取错误！")}};

// Whether the group exists on a device with that many network ports.
bool groupExists(int group, int ports)
{
    return group == 0 ? ports > 0 : group == 1 ? ports > 7 : ports == 16;
}

} // namespace

void SendCardforKrelayAccessor::readNetworkStatusStep(int group)
{
    const int ports = netPortCount();
    if (group == 0 && ports <= 0) {
        refreshFail(tr("网口个数错误"));
        return;
    }
    if (group > 2 || !groupExists(group, ports)) {
        // The groups that exist are read: the audio and the hot backup follow.
        readAudioOther();
        return;
    }
    m_iPortGroup = group;
    const PortGroup& g = PortGroups[group];
    const QString tag = QString::fromLatin1(g.masterTag);
    PackageRequestReadData* request =
        group == 0   ? TGProtocolParser::readsenderMasterOrSlavePort0_3(m_deviceAddress.portName, m_deviceAddress.deviceIndex, RequestTimeoutMs, tag)
        : group == 1 ? TGProtocolParser::readsenderMasterOrSlavePort4_7(m_deviceAddress.portName, m_deviceAddress.deviceIndex, RequestTimeoutMs, tag)
                     : TGProtocolParser::readsenderMasterOrSlavePort8_15(m_deviceAddress.portName, m_deviceAddress.deviceIndex, RequestTimeoutMs, tag);
    if (group == 0)
        qCDebug(lcKRelay, "update device begin for ReadNetworkMasterAndSlavePrylOther reply.");
    sendRead(request, tag, &SendCardforKrelayAccessor::completedMasterSlave);
}

void SendCardforKrelayAccessor::completedMasterSlave(const RequestReply& reply)
{
    const PortGroup& g = PortGroups[m_iPortGroup];
    PackageRequestReadData* data = replyData(reply);
    if (!reply.succeeded() || !data) {
        refreshFail(tr(g.masterParseText));
        return;
    }
    m_listMasterSlave.clear();
    if (m_iPortGroup == 0)
        m_pDeviceParas->getInfoParas()->setOutputPortStateMap({});
    const bool ok = m_iPortGroup == 0   ? TGProtocolParser::parsereadsenderMasterOrSlavePort0_3(data, m_listMasterSlave)
                    : m_iPortGroup == 1 ? TGProtocolParser::parsereadsenderMasterOrSlavePort4_7(data, m_listMasterSlave)
                                        : TGProtocolParser::parsereadsenderMasterOrSlavePort8_15(data, m_listMasterSlave);
    if (!ok) {
        refreshFail(tr(g.masterReadText));
        return;
    }
    const QString tag = QString::fromLatin1(g.linkTag);
    PackageRequestReadData* request =
        m_iPortGroup == 0   ? TGProtocolParser::readsenderPortLinkStatus1_4(m_deviceAddress.portName, m_deviceAddress.deviceIndex, RequestTimeoutMs, tag)
        : m_iPortGroup == 1 ? TGProtocolParser::readsenderPortLinkStatus5_8(m_deviceAddress.portName, m_deviceAddress.deviceIndex, RequestTimeoutMs, tag)
                            : TGProtocolParser::readsenderPortLinkStatus9_16(m_deviceAddress.portName, m_deviceAddress.deviceIndex, RequestTimeoutMs, tag);
    sendRead(request, tag, &SendCardforKrelayAccessor::completedLink);
}

void SendCardforKrelayAccessor::completedLink(const RequestReply& reply)
{
    const PortGroup& g = PortGroups[m_iPortGroup];
    PackageRequestReadData* data = replyData(reply);
    if (!reply.succeeded() || !data) {
        refreshFail(tr(g.linkParseText));
        return;
    }
    QList<bool> links;
    const bool ok = m_iPortGroup == 0   ? TGProtocolParser::parsereadsenderPortLinkStatus1_4(data, links)
                    : m_iPortGroup == 1 ? TGProtocolParser::parsereadsenderPortLinkStatus5_8(data, links)
                                        : TGProtocolParser::parsereadsenderPortLinkStatus9_16(data, links);
    if (!ok) {
        refreshFail(tr(g.linkReadText));
        return;
    }
    storePortStates(m_listMasterSlave, links, g.firstPort);
    readNetworkStatusStep(m_iPortGroup + 1);
}

void SendCardforKrelayAccessor::storePortStates(const QList<bool>& masters, const QList<bool>& links, int firstPort)
{
    infoParas* info = m_pDeviceParas ? m_pDeviceParas->getInfoParas() : nullptr;
    if (!info)
        return;
    QMap<int, QPair<int, bool>> ports = info->getOutputPortStateMap();
    for (int i = 0; i < masters.size(); ++i) {
        const int state = (masters.at(i) ? 0x10 : 0) + (i < links.size() && links.at(i) ? 1 : 0);
        const auto it = ports.constFind(firstPort + i);
        ports.insert(firstPort + i, {state, it != ports.constEnd() && it.value().second});
    }
    info->setOutputPortStateMap(ports);
}

void SendCardforKrelayAccessor::storeRedundancy(const QList<bool>& redundant, int firstPort)
{
    infoParas* info = m_pDeviceParas ? m_pDeviceParas->getInfoParas() : nullptr;
    if (!info)
        return;
    QMap<int, QPair<int, bool>> ports = info->getOutputPortStateMap();
    for (int i = 0; i < redundant.size(); ++i) {
        const auto it = ports.constFind(firstPort + i);
        ports.insert(firstPort + i, {it != ports.constEnd() ? it.value().first : 0, redundant.at(i)});
    }
    info->setOutputPortStateMap(ports);
}

// ---- hot backup, EDID, 3D ----------------------------------------------------------------

void SendCardforKrelayAccessor::readHotBackup()
{
    if (m_pDeviceCapability && m_pDeviceCapability->m_inputProperty
        && m_pDeviceCapability->m_inputProperty->IsSupportHotBack) {
        sendRead(TGProtocolParser::readInputSourceSave(m_deviceAddress.portName, m_deviceAddress.deviceIndex,
                                                       RequestTimeoutMs, QStringLiteral("HotBackdata")),
                 QStringLiteral("HotBackdata"), &SendCardforKrelayAccessor::completedHotBackup);
        return;
    }
    readSourceEDIDStep();
}

void SendCardforKrelayAccessor::completedHotBackup(const RequestReply& reply)
{
    PackageRequestReadData* data = replyData(reply);
    if (!reply.succeeded() || !data) {
        refreshFail(tr("获取热备解析错误！"));
        return;
    }
    bool on = false;
    unsigned char count = 0;
    QList<unsigned char> inputs;
    QList<unsigned char> backups;
    if (!TGProtocolParser::parseInputSourceSave(data, on, count, inputs, backups)) {
        refreshFail(tr("获取热备获取错误！"));
        return;
    }
    if (sourceParas* sources = m_pDeviceParas->getSourceParas()) {
        QList<SourceBackup> list;
        for (int i = 0; i < count && i < inputs.size() && i < backups.size(); ++i)
            list.append(SourceBackup(sourceTypeFromDeviceCode(inputs.at(i)), sourceTypeFromDeviceCode(backups.at(i))));
        sources->setBackupSources(list);
        sources->setBackupState(on ? 0x5B : 0xFF);
    }
    readSourceEDIDStep();
}

void SendCardforKrelayAccessor::readSourceEDIDStep()
{
    controlParas* control = m_pDeviceParas->getControlParas();
    if (!m_pEDIDAccessor || !control) {
        read3DParas();
        return;
    }
    const int run = m_lane->run();
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(m_pEDIDAccessor, &SendCardAccessorEDID::sigCompletedReadSourceEDID, this, [this, once, run](bool) {
        disconnect(*once);
        if (run == m_lane->run())
            read3DParas();
    });
    m_pEDIDAccessor->setDeviceParas(m_pDeviceParas);
    m_pEDIDAccessor->updateSourceEDID(control->getMainScreenSource());
}

void SendCardforKrelayAccessor::read3DParas()
{
    if (!(m_pDeviceCapability && m_pDeviceCapability->m_systemProperty && m_pDeviceCapability->m_systemProperty->Display3D)) {
        readNetworkRedundanceStep(0);
        return;
    }
    sendRead(TGProtocolParser::readSenderThreeDPerSpace(m_deviceAddress.portName, m_deviceAddress.deviceIndex,
                                                        RequestTimeoutMs, QStringLiteral("m_Read_3DParasPrylOther")),
             QStringLiteral("m_Read_3DParasPrylOther"), &SendCardforKrelayAccessor::completed3DParas);
}

void SendCardforKrelayAccessor::completed3DParas(const RequestReply& reply)
{
    PackageRequestReadData* data = replyData(reply);
    if (!reply.succeeded() || !data || data->data().size() < 2) {
        refreshFail(tr("读取3D参数失败"));
        return;
    }
    const QByteArray b = data->data();
    if (systemParas* system = m_pDeviceParas->getSystemParas()) {
        system->setLeftFirstThenRightType((byteAt(b, 0) & 0x10) ? 0x32 : 0x20);
        system->setThe3DMode(byteAt(b, 1));
    }
    sendRead(TGProtocolParser::readSenderEnable3DStateSpace(m_deviceAddress.portName, m_deviceAddress.deviceIndex,
                                                            RequestTimeoutMs, QStringLiteral("m_Read_3DOpenFlg")),
             QStringLiteral("m_Read_3DOpenFlg"), &SendCardforKrelayAccessor::completed3DOpen);
}

void SendCardforKrelayAccessor::completed3DOpen(const RequestReply& reply)
{
    PackageRequestReadData* data = replyData(reply);
    if (!reply.succeeded() || !data || data->data().isEmpty()) {
        refreshFail(tr("读取3D参数失败"));
        return;
    }
    if (systemParas* system = m_pDeviceParas->getSystemParas())
        system->setIs3DOpen(byteAt(data->data(), 0) == 0xA8);
    readNetworkRedundanceStep(0);
}

// ---- redundancy and the end --------------------------------------------------------------

void SendCardforKrelayAccessor::readNetworkRedundanceStep(int group)
{
    const int ports = netPortCount();
    if (group == 0 && ports <= 0) {
        refreshFail(tr("网口个数错误"));
        return;
    }
    if (group > 2 || !groupExists(group, ports)) {
        refreshSucceeded();
        return;
    }
    m_iPortGroup = group;
    const QString tag = QString::fromLatin1(RedundancyGroups[group].tag);
    PackageRequestReadData* request =
        group == 0   ? TGProtocolParser::readsenderRedundantStatus1_4(m_deviceAddress.portName, m_deviceAddress.deviceIndex, RequestTimeoutMs, tag)
        : group == 1 ? TGProtocolParser::readsenderRedundantStatus5_8(m_deviceAddress.portName, m_deviceAddress.deviceIndex, RequestTimeoutMs, tag)
                     : TGProtocolParser::readsenderRedundantStatus9_16(m_deviceAddress.portName, m_deviceAddress.deviceIndex, RequestTimeoutMs, tag);
    sendRead(request, tag, &SendCardforKrelayAccessor::completedRedundancy);
}

void SendCardforKrelayAccessor::completedRedundancy(const RequestReply& reply)
{
    const RedundancyGroup& g = RedundancyGroups[m_iPortGroup];
    PackageRequestReadData* data = replyData(reply);
    if (!reply.succeeded() || !data) {
        refreshFail(tr(g.parseText));
        return;
    }
    QList<bool> redundant;
    const bool ok = m_iPortGroup == 0   ? TGProtocolParser::parsereadsenderRedundantStatus1_4(data, redundant)
                    : m_iPortGroup == 1 ? TGProtocolParser::parsereadsenderRedundantStatus5_8(data, redundant)
                                        : TGProtocolParser::parsereadsenderRedundantStatus9_16(data, redundant);
    if (!ok) {
        refreshFail(tr(g.readText));
        return;
    }
    storeRedundancy(redundant, g.firstPort);
    readNetworkRedundanceStep(m_iPortGroup + 1);
}

// ---- hot-backup table write -----------------------------------------------------------------

void SendCardforKrelayAccessor::writeSourceBackup(QList<SourceBackup> list)
{
    writeHotBackup(list);
}

void SendCardforKrelayAccessor::writeHotBackup(const QList<SourceBackup>& entries)
{
    m_lane->newRun();
    const sourceParas* sources = m_pDeviceParas ? m_pDeviceParas->getSourceParas() : nullptr;
    const bool on = sources && sources->getBackupState() == 0x5B;
    QList<unsigned char> inputs;
    QList<unsigned char> backups;
    for (const SourceBackup& e : entries) {
        const unsigned char in = deviceCodeFromSourceType(static_cast<unsigned char>(e.getFirstSource()));
        const unsigned char back = deviceCodeFromSourceType(static_cast<unsigned char>(e.getSecondSource()));
        inputs.append(TGProtocolParser::GetIsInputsource(in) ? in : 0xFF);
        backups.append(TGProtocolParser::GetIsInputsource(back) ? back : 0xFF);
    }
    sendRequest(TGProtocolParser::writeInputSourceSave(m_deviceAddress.portName, m_deviceAddress.deviceIndex,
                                                       RequestTimeoutMs, QStringLiteral("HotBack"), on,
                                                       static_cast<unsigned char>(entries.size()), inputs, backups),
                QStringLiteral("HotBack"), [this](const RequestReply& reply) { completedHotBackupWrite(reply); });
}

void SendCardforKrelayAccessor::completedHotBackupWrite(const RequestReply& reply)
{
    if (!reply.succeeded()) {
        notifyOperationResult(m_eTagApply, reply.ack == 4 ? tr("不支持") : tr("热备设置失败"), false, true);
        endOperation(false);
        return;
    }
    endOperation(true);
}

} // namespace krelay
