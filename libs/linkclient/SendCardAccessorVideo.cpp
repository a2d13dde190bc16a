// SendCardAccessor: video adjustment, source selection, base information and scaling.

#include "SendCardAccessor.h"

#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "TGProtocolParser.h"
#include "VellCurrencyCommon.h"

#include <QDebug>
#include <QEventLoop>

namespace {

constexpr int kWriteTimeoutMs = 3000;
constexpr int kReadTimeoutMs = 5000;
constexpr int kShortReadTimeoutMs = 3000;

// The video adjustment block is read from its first register, contrast
// (0x13050002); saturation (0x13050004) and hue (0x13050005-06) follow at
// the distances their write registers have from it.
constexpr int kContrastAt = 0;
constexpr int kSaturationAt = 2;
constexpr int kHueAt = 3;

// Controller base information.
constexpr int kAudioControlAt = 0x0B;
constexpr int kDviModeAt = 0x22;
constexpr int kDviSelectAt = 0x23;
constexpr int kDviOffsetXAt = 0x28;
constexpr int kDviOffsetYAt = 0x2A;
constexpr int kActiveWidthAt = 0x46;
constexpr int kActiveHeightAt = 0x48;
constexpr int kByte4CAt = 0x4C;
constexpr int kEdidSourceTypeAt = 0x4F;

int get16(const QByteArray& block, int at)
{
    return int(quint8(block.at(at))) | int(quint8(block.at(at + 1))) << 8;
}

void put16(QByteArray* block, int at, int value)
{
    (*block)[at] = char(value & 0xFF);
    (*block)[at + 1] = char((value >> 8) & 0xFF);
}

// Width, height, x, y; the low 16 bits of each.
QByteArray rectBytes(int x, int y, int width, int height)
{
    QByteArray bytes(8, '\0');
    put16(&bytes, 0, width);
    put16(&bytes, 2, height);
    put16(&bytes, 4, x);
    put16(&bytes, 6, y);
    return bytes;
}

} // namespace

void SendCardAccessor::SetContrast()
{
    sendWrite(TGProtocolParser::Set_VideoContrastData(m_writeDevice.portName, m_writeDevice.senderIndex,
                                                      kWriteTimeoutMs, m_tagVideoContrastData, false,
                                                      QByteArray(1, char(m_dataInfo.contrast & 0xFF))),
              m_tagVideoContrastData, &SendCardAccessor::CompletedParameterInfos);
}

void SendCardAccessor::SetHue()
{
    QByteArray data(2, '\0');
    put16(&data, 0, m_dataInfo.hue);
    sendWrite(TGProtocolParser::Set_VideoHueData(m_writeDevice.portName, m_writeDevice.senderIndex, kWriteTimeoutMs,
                                                 m_tagVideoHueData, false, data),
              m_tagVideoHueData, &SendCardAccessor::CompletedParameterInfos);
}

void SendCardAccessor::SetSaturation()
{
    sendWrite(TGProtocolParser::Set_VideoSaturationData(m_writeDevice.portName, m_writeDevice.senderIndex,
                                                        kWriteTimeoutMs, m_tagVideoSaturationData, false,
                                                        QByteArray(1, char(m_dataInfo.saturation & 0xFF))),
              m_tagVideoSaturationData, &SendCardAccessor::CompletedParameterInfos);
}

void SendCardAccessor::ReadAllParameter()
{
    sendRead(TGProtocolParser::Read_VideoAllData(m_writeDevice.portName, m_writeDevice.senderIndex, kReadTimeoutMs,
                                                 m_tagReadVideoAllData),
             m_tagReadVideoAllData, &SendCardAccessor::CompletedReadDeviceInfos);
}

void SendCardAccessor::SetSourceType()
{
    m_isSourceType = true;
    sendWrite(TGProtocolParser::writeDviMode(m_writeDevice.portName, m_writeDevice.senderIndex, kWriteTimeoutMs,
                                             m_tagWriteDviMode, false, m_dataInfo.dviMode),
              m_tagWriteDviMode, &SendCardAccessor::CompletedDeviceInfos);
}

void SendCardAccessor::SetDviSelectMode()
{
    sendWrite(TGProtocolParser::writeDviSelect(m_writeDevice.portName, m_writeDevice.senderIndex, kWriteTimeoutMs,
                                               m_tagWriteDviSelect, false, m_dataInfo.dviSelectMode),
              m_tagWriteDviSelect, &SendCardAccessor::CompletedDeviceInfos);
}

void SendCardAccessor::SetAudioControlMode()
{
    sendWrite(TGProtocolParser::Set_AudioControl(m_writeDevice.portName, m_writeDevice.senderIndex, kWriteTimeoutMs,
                                                 m_tagSetAudioControl, false,
                                                 QByteArray(1, char(m_dataInfo.audioControlMode))),
              m_tagSetAudioControl, &SendCardAccessor::CompletedDeviceInfos);
}

void SendCardAccessor::ReadSendBaseInfo()
{
    sendRead(TGProtocolParser::Read_ControllerBaseInfo(m_writeDevice.portName, m_writeDevice.senderIndex,
                                                       kReadTimeoutMs, m_tagControllerBaseInfo),
             m_tagControllerBaseInfo, &SendCardAccessor::CompletedReadDeviceInfos);
}

void SendCardAccessor::ReadSourceInfo()
{
    ReadSendBaseInfo();
}

void SendCardAccessor::ReadMcuEdition()
{
    sendRead(TGProtocolParser::ReadSender_McuProgramInfo(m_writeDevice.portName, m_writeDevice.senderIndex,
                                                         kShortReadTimeoutMs, m_tagMcuProgramInfo),
             m_tagMcuProgramInfo, &SendCardAccessor::CompletedReadDeviceInfos);
}

void SendCardAccessor::ReadHDEnableMode()
{
    sendRead(TGProtocolParser::readHDEnable(m_writeDevice.portName, m_writeDevice.senderIndex, kShortReadTimeoutMs,
                                            m_tagReadHDEnable),
             m_tagReadHDEnable, &SendCardAccessor::CompletedReadDeviceInfos);
}

void SendCardAccessor::Read0220DviOffset()
{
    sendRead(TGProtocolParser::readsenderVideoscreenoffset(m_writeDevice.portName, m_writeDevice.senderIndex,
                                                           kReadTimeoutMs, m_tagRead0220DviOffset),
             m_tagRead0220DviOffset, &SendCardAccessor::CompletedReadDeviceInfos);
}

void SendCardAccessor::SetIntercept()
{
    SetEnableIntercept();
}

void SendCardAccessor::SetEnableIntercept()
{
    m_interceptPending = 0;
    m_interceptFailed = false;
    sendWrite(TGProtocolParser::writesenderVideoscalingmode(m_writeDevice.portName, m_writeDevice.senderIndex,
                                                            kWriteTimeoutMs, m_tagVideoscalingmode, false,
                                                            m_dataInfo.scalingMode),
              m_tagVideoscalingmode, &SendCardAccessor::CompletedDeviceInterceptInfos);
}

void SendCardAccessor::SetInputCut()
{
    sendWrite(TGProtocolParser::writesenderVideoinputcut(
                  m_writeDevice.portName, m_writeDevice.senderIndex, kWriteTimeoutMs, m_tagVideoinputcut, false,
                  rectBytes(m_dataInfo.inputCutX, m_dataInfo.inputCutY, m_dataInfo.inputCutWidth,
                            m_dataInfo.inputCutHeight)),
              m_tagVideoinputcut, &SendCardAccessor::CompletedDeviceInterceptInfos);
}

void SendCardAccessor::SetWindow()
{
    sendWrite(TGProtocolParser::writesenderVideowindowrect(
                  m_writeDevice.portName, m_writeDevice.senderIndex, kWriteTimeoutMs, m_tagVideowindowrect, false,
                  rectBytes(m_dataInfo.windowX, m_dataInfo.windowY, m_dataInfo.windowWidth,
                            m_dataInfo.windowHeight)),
              m_tagVideowindowrect, &SendCardAccessor::CompletedDeviceInterceptInfos);
}

void SendCardAccessor::ReadEnableIntercept()
{
    sendRead(TGProtocolParser::readsenderVideoscalingmode(m_writeDevice.portName, m_writeDevice.senderIndex,
                                                          kReadTimeoutMs, m_tagReadVideoscalingmode),
             m_tagReadVideoscalingmode, &SendCardAccessor::CompletedDeviceInterceptInfos);
}

void SendCardAccessor::ReadInputCut()
{
    sendRead(TGProtocolParser::readsenderVideoinputcut(m_writeDevice.portName, m_writeDevice.senderIndex,
                                                       kReadTimeoutMs, m_tagReadVideoinputcut),
             m_tagReadVideoinputcut, &SendCardAccessor::CompletedDeviceInterceptInfos);
}

void SendCardAccessor::ReadWindow()
{
    sendRead(TGProtocolParser::readsenderVideowindowrect(m_writeDevice.portName, m_writeDevice.senderIndex,
                                                         kReadTimeoutMs, m_tagReadVideowindowrect),
             m_tagReadVideowindowrect, &SendCardAccessor::CompletedDeviceInterceptInfos);
}

void SendCardAccessor::ReadIntercept()
{
    sendRead(TGProtocolParser::readsenderVideosValue(m_writeDevice.portName, m_writeDevice.senderIndex,
                                                     kReadTimeoutMs, m_tagReadsenderVideosValue),
             m_tagReadsenderVideosValue, &SendCardAccessor::CompletedDeviceInterceptInfos);
}

void SendCardAccessor::CompletedParameterInfos(void*, PackageBase* package)
{
    if (!isOurs(package)) {
        PackageBase::clear(package);
        return;
    }
    const QString tag = package->getTag();
    const bool ok = package->isPackageSuccess();
    const EResultType kind = ok ? ResultSuccess : ResultRequestFailed;
    if (tag == m_tagVideoContrastData) {
        report(package, true, &ResultOperationFlags::contrastSet, kind);
    } else if (tag == m_tagVideoHueData) {
        report(package, true, &ResultOperationFlags::hueSet, kind);
    } else if (tag == m_tagVideoSaturationData) {
        report(package, true, &ResultOperationFlags::saturationSet, kind);
    } else if (tag == m_tagSaveCmd || tag == m_tagWriteSaveParameters) {
        // Only the reply the running save waits for counts; one that comes
        // after its wait gave up was reported already.
        if (!m_saveRunning || m_saveDone || package->getSerialNum() != m_saveSerial) {
            qWarning().noquote() << "SendCardAccessor: late save reply" << tag << "ignored";
        } else {
            m_saveDone = true;
            if (!ok) {
                m_saveFailed = true;
                report(package, true, &ResultOperationFlags::senderParamsSaved, ResultRequestFailed);
            } else if (tag == m_tagWriteSaveParameters) {
                report(package, true, &ResultOperationFlags::senderParamsSaved, ResultSuccess);
            }
            if (m_saveLoop)
                m_saveLoop->quit();
        }
    }
    releaseLater(package);
}

void SendCardAccessor::CompletedDeviceInfos(void*, PackageBase* package)
{
    if (!isOurs(package)) {
        PackageBase::clear(package);
        return;
    }
    const QString tag = package->getTag();
    if (package->isPackageSuccess()) {
        if (tag == m_tagWriteDviMode)
            SetDviSelectMode();
        else if (tag == m_tagWriteDviSelect)
            ReadEDIDOpr();
        else if (tag == m_tagSetAudioControl)
            report(package, true, &ResultOperationFlags::audioControlSet, ResultSuccess);
    } else {
        if (tag == m_tagWriteDviMode || tag == m_tagWriteDviSelect)
            report(package, true, &ResultOperationFlags::sourceTypeSet, ResultRequestFailed);
        else if (tag == m_tagSetAudioControl)
            report(package, true, &ResultOperationFlags::audioControlSet, ResultRequestFailed);
    }
    releaseLater(package);
}

void SendCardAccessor::CompletedReadDeviceInfos(void*, PackageBase* package)
{
    if (!isOurs(package)) {
        PackageBase::clear(package);
        return;
    }
    const QString tag = package->getTag();
    const Flag flag = &ResultOperationFlags::deviceInfoRead;
    if (!package->isPackageSuccess()) {
        report(package, false, flag, ResultRequestFailed);
        releaseLater(package);
        return;
    }
    auto* reply = dynamic_cast<PackageRequestReadData*>(package);
    QByteArray data;
    if (tag == m_tagReadVideoAllData) {
        if (!reply || !TGProtocolParser::Parse_VideoAllData(reply, &data) || data.size() < kHueAt + 2) {
            report(package, false, flag, ResultParseFailed);
        } else {
            m_dataInfo.contrast = qint8(data.at(kContrastAt));
            m_dataInfo.saturation = qint8(data.at(kSaturationAt));
            m_dataInfo.hue = get16(data, kHueAt);
            report(package, false, flag, ResultSuccess);
        }
    } else if (tag == m_tagControllerBaseInfo) {
        if (!reply || !TGProtocolParser::Parse_ControllerBaseInfo(reply, &data) || data.size() <= kEdidSourceTypeAt) {
            report(package, false, flag, ResultParseFailed);
        } else {
            m_dataInfo.audioControlMode = quint8(data.at(kAudioControlAt));
            m_dataInfo.dviMode = quint8(data.at(kDviModeAt));
            m_dataInfo.dviSelectMode = quint8(data.at(kDviSelectAt));
            m_dataInfo.dviOffsetX = get16(data, kDviOffsetXAt);
            m_dataInfo.dviOffsetY = get16(data, kDviOffsetYAt);
            m_dataInfo.activeWidth = get16(data, kActiveWidthAt);
            m_dataInfo.activeHeight = get16(data, kActiveHeightAt);
            m_dataInfo.baseInfoByte4C = quint8(data.at(kByte4CAt));
            m_dataInfo.edidSourceType = quint8(data.at(kEdidSourceTypeAt));
            ReadHDEnableMode();
        }
    } else if (tag == m_tagMcuProgramInfo) {
        int unused = 0;
        if (!reply || !TGProtocolParser::ParseSender_McuProgramInfo(reply, &data, &unused) || data.size() < 8) {
            report(package, false, flag, ResultParseFailed);
        } else {
            m_dataInfo.mcuVersion = VellCurrencyCommon::GetVerInfo(data.left(8).right(4));
            ReadHDEnableMode();
        }
    } else if (tag == m_tagReadHDEnable) {
        if (!reply || !TGProtocolParser::parseHDEnable(reply, &data) || data.isEmpty()) {
            report(package, false, flag, ResultParseFailed);
        } else {
            m_dataInfo.hdEnableMode = quint8(data.at(0));
            if (m_dataInfo.readVideoOffset)
                Read0220DviOffset();
            else
                report(package, false, flag, ResultSuccess);
        }
    } else if (tag == m_tagRead0220DviOffset) {
        if (!reply || !TGProtocolParser::parsereadsenderVideoscreenoffset(reply, &data) || data.size() < 4) {
            report(package, false, flag, ResultParseFailed);
        } else {
            m_dataInfo.dviOffsetX = get16(data, 0);
            m_dataInfo.dviOffsetY = get16(data, 2);
            qDebug() << "~~~~~~~~~~~~~~~DviOffsetX  " << m_dataInfo.dviOffsetX;
            qDebug() << "~~~~~~~~~~~~~~~DviOffsetY  " << m_dataInfo.dviOffsetY;
            report(package, false, flag, ResultSuccess);
        }
    }
    releaseLater(package);
}

void SendCardAccessor::interceptWriteDone(PackageBase* package)
{
    const bool ok = package->isPackageSuccess();
    if (m_interceptPending <= 0) {
        // A cut or window write of its own: only its failure is reported.
        if (!ok)
            report(package, true, &ResultOperationFlags::scalingWritten, ResultRequestFailed);
        return;
    }
    if (!ok && !m_interceptFailed) {
        m_interceptFailed = true;
        m_interceptAck = package->getAckCode();
        m_interceptComm = package->getCommResult();
        m_interceptResult = package->getPackResult();
    }
    if (--m_interceptPending > 0)
        return;
    if (m_interceptFailed)
        reportCodes(true, &ResultOperationFlags::scalingWritten, ResultRequestFailed, m_interceptAck, m_interceptComm,
                    m_interceptResult);
    else
        reportCodes(true, &ResultOperationFlags::scalingWritten, ResultSuccess, 0, CommResults::ok,
                    PackageResults::ok);
}

void SendCardAccessor::CompletedDeviceInterceptInfos(void*, PackageBase* package)
{
    if (!isOurs(package)) {
        PackageBase::clear(package);
        return;
    }
    const QString tag = package->getTag();
    const bool ok = package->isPackageSuccess();
    const bool readTag =
        tag == m_tagReadVideoscalingmode || tag == m_tagReadVideoinputcut || tag == m_tagReadVideowindowrect;
    const Flag readFlag = &ResultOperationFlags::deviceInfoRead;
    auto* reply = dynamic_cast<PackageRequestReadData*>(package);
    QByteArray data;

    if (tag == m_tagVideoinputcut || tag == m_tagVideowindowrect) {
        interceptWriteDone(package);
    } else if (!ok) {
        if (readTag)
            report(package, false, readFlag, ResultRequestFailed);
        else
            report(package, true, &ResultOperationFlags::scalingWritten, ResultRequestFailed);
    } else if (tag == m_tagVideoscalingmode) {
        // Both rectangles go out together; the report waits for the second.
        m_interceptPending = 2;
        m_interceptFailed = false;
        SetInputCut();
        SetWindow();
    } else if (tag == m_tagReadVideoscalingmode) {
        if (!reply || !TGProtocolParser::parsereadsenderVideoscalingmode(reply, &data) || data.isEmpty()) {
            report(package, false, readFlag, ResultParseFailed);
        } else {
            m_dataInfo.scalingMode = quint8(data.at(0));
            ReadInputCut();
        }
    } else if (tag == m_tagReadVideoinputcut) {
        if (!reply || !TGProtocolParser::parsereadsenderVideoinputcut(reply, &data) || data.size() < 8) {
            report(package, false, readFlag, ResultParseFailed);
        } else {
            m_dataInfo.inputCutWidth = get16(data, 0);
            m_dataInfo.inputCutHeight = get16(data, 2);
            m_dataInfo.inputCutX = get16(data, 4);
            m_dataInfo.inputCutY = get16(data, 6);
            ReadWindow();
        }
    } else if (tag == m_tagReadVideowindowrect) {
        if (!reply || !TGProtocolParser::parsereadsenderVideowindowrect(reply, &data) || data.size() < 8) {
            report(package, false, readFlag, ResultParseFailed);
        } else {
            m_dataInfo.windowWidth = get16(data, 0);
            m_dataInfo.windowHeight = get16(data, 2);
            m_dataInfo.windowX = get16(data, 4);
            m_dataInfo.windowY = get16(data, 6);
            if (m_dataInfo.adjustColorParam)
                ReadAllParameter();
            else
                report(package, false, readFlag, ResultSuccess);
        }
    }
    releaseLater(package);
}
