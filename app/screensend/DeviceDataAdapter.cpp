// DeviceDataAdapter: the names the program calls, forwarded to the four
// delegates, and the dispatch of the accessors' results among them.

#include "DeviceDataAdapter.h"

#include "CardSettingsWriter.h"
#include "DeviceBaseInfo.h"
#include "DeviceRefreshRun.h"
#include "EventArgs.h"
#include "MirrorFlipWalk.h"
#include "NotifyRegisterErrorEventArgs.h"
#include "ProcessControl.h"
#include "ScannerAccessor.h"
#include "ScreenSendLog.h"

#include <QPointer>
#include <QScopeGuard>

DeviceDataAdapter* DeviceDataAdapter::s_instance = nullptr;

QString DeviceDataAdapter::serverProgramName()
{
    return DeviceLinkSupervisor::serverProgramName();
}

QString DeviceDataAdapter::toolProgramName()
{
    return DeviceLinkSupervisor::toolProgramName();
}

QString DeviceDataAdapter::monitorProgramName()
{
    return DeviceLinkSupervisor::monitorProgramName();
}

DeviceDataAdapter* DeviceDataAdapter::getInstance()
{
    if (!s_instance) {
        s_instance = new DeviceDataAdapter;
        CardSaveCommands::setInstance(s_instance);
    }
    return s_instance;
}

void DeviceDataAdapter::deleteInstance()
{
    DeviceDataAdapter* instance = s_instance;
    s_instance = nullptr;
    delete instance;
}

DeviceDataAdapter::DeviceDataAdapter()
    : m_link(std::make_unique<DeviceLinkSupervisor>(this))
    , m_refresh(std::make_unique<DeviceRefreshRun>(this, m_link.get()))
    , m_cards(std::make_unique<CardSettingsWriter>(this, m_link.get(), m_refresh.get()))
    , m_mirror(std::make_unique<MirrorFlipWalk>(this, m_link.get()))
{
}

DeviceDataAdapter::~DeviceDataAdapter()
{
    // The link ends first, while every delegate can still hear of it.
    m_link->unRegisterServer();
    m_link->releaseAccessors();
    m_mirror.reset();
    m_cards.reset();
    m_refresh.reset();
    m_link.reset();
}

// ---- link and sibling programs -----------------------------------------------

bool DeviceDataAdapter::initServerLink(QString serverPath)
{
    return m_link->initServerLink(serverPath);
}

bool DeviceDataAdapter::reconnectServer(QString serverPath)
{
    return m_link->reconnectServer(serverPath);
}

bool DeviceDataAdapter::registerServer()
{
    return m_link->registerServer();
}

bool DeviceDataAdapter::startServerLink()
{
    return m_link->startServerLink();
}

void DeviceDataAdapter::unRegisterServer()
{
    m_link->unRegisterServer();
}

bool DeviceDataAdapter::ConnectController()
{
    return m_link->ConnectController();
}

bool DeviceDataAdapter::isServerConnected()
{
    return m_link->isServerConnected();
}

bool DeviceDataAdapter::isServerRunning() const
{
    return m_link->isServerRunning();
}

bool DeviceDataAdapter::restartServerProgram(QString serverPath)
{
    return m_link->restartServerProgram(serverPath);
}

bool DeviceDataAdapter::killProcessByName(QString name, QString* path)
{
    return m_link->killProcessByName(name, path);
}

QString DeviceDataAdapter::getProcessPath(qint64 pid)
{
    return ProcessControl::exePath(pid);
}

void DeviceDataAdapter::startProgramDetached(QString path)
{
    m_link->startProgramDetached(path);
}

void DeviceDataAdapter::waitMs(int ms)
{
    m_link->waitMs(ms);
}

int DeviceDataAdapter::waitPasses(int ms)
{
    return DeviceLinkSupervisor::waitPasses(ms);
}

QString DeviceDataAdapter::programFolderOf(const QString& serverPath)
{
    return DeviceLinkSupervisor::programFolderOf(serverPath);
}

QString DeviceDataAdapter::programFolder() const
{
    return m_link->programFolder();
}

void DeviceDataAdapter::setLinkWaits(const LinkWaits& waits)
{
    m_link->setLinkWaits(waits);
}

DeviceDataAdapter::LinkWaits DeviceDataAdapter::linkWaits() const
{
    return m_link->linkWaits();
}

IPaxServerBaseProxy* DeviceDataAdapter::serverProxy() const
{
    return m_link->proxy();
}

ScannerAccessor* DeviceDataAdapter::receivingCardAccessor() const
{
    return m_link->scannerAccessor();
}

SendCardAccessor* DeviceDataAdapter::sendingCardAccessor() const
{
    return m_link->sendCardAccessor();
}

void DeviceDataAdapter::setServerProxyForTest(IPaxServerBaseProxy* testProxy)
{
    m_link->setServerProxyForTest(testProxy);
}

// ---- device list and lookups ---------------------------------------------------

void DeviceDataAdapter::updateDeviceList(QList<DeviceBaseInfo*>* out)
{
    m_link->updateDeviceList(out);
}

DeviceBaseInfo* DeviceDataAdapter::getDevice(int index)
{
    return m_link->getDevice(index);
}

int DeviceDataAdapter::deviceCount() const
{
    return m_link->knownDevices().size();
}

void DeviceDataAdapter::getDevicePropertyData(int index, DevicePropertyData*& out)
{
    out = nullptr;
    const DeviceBaseInfo* device = getDevice(index);
    if (!device)
        return;
    out = findDevicePropertyData(getDeviceKey(device->getCommPortName(), device->getDeviceID()));
}

void DeviceDataAdapter::getDevicePropertyData(DeviceBaseInfo* device, DevicePropertyData*& out)
{
    out = nullptr;
    if (!device)
        return;
    const int index = m_link->indexOfDevice(*device);
    if (index >= 0)
        getDevicePropertyData(index, out);
}

DevicePropertyData* DeviceDataAdapter::findDevicePropertyData(QString deviceKey)
{
    return m_link->findDevicePropertyData(deviceKey);
}

QString DeviceDataAdapter::getDeviceKey(QString commPort, int deviceIndex)
{
    return commPort + QLatin1Char('-') + QString::number(int(static_cast<signed char>(deviceIndex)));
}

QString DeviceDataAdapter::getCabinetKey(int port, int connectIndex)
{
    return QString::number(port) + QLatin1Char('-') + QString::number(connectIndex);
}

void DeviceDataAdapter::setDeviceCapabilityMap(QMap<int, DeviceCapability*> map)
{
    m_link->setDeviceCapabilityMap(map);
}

DeviceCapability* DeviceDataAdapter::getDeviceCapability(DeviceBase address)
{
    return m_link->getDeviceCapability(address);
}

// ---- device refresh --------------------------------------------------------------

void DeviceDataAdapter::updateAllDevice()
{
    m_refresh->updateAllDevice();
}

void DeviceDataAdapter::readCoaxialportState(DeviceBaseInfo* device)
{
    m_refresh->readCoaxialportState(device);
}

bool DeviceDataAdapter::isUpdating() const
{
    return m_refresh->isUpdating();
}

void DeviceDataAdapter::CompleteOneDeviceScannerEventHandler(void* sender)
{
    Q_UNUSED(sender)
    m_refresh->CompleteOneDeviceScannerEventHandler();
}

void DeviceDataAdapter::CompleteReadOneScannerEventHandler(void* sender, ScanBoardMsg* set)
{
    Q_UNUSED(sender)
    m_refresh->CompleteReadOneScannerEventHandler(set);
}

void DeviceDataAdapter::slot_CompletedOperDataForHW(void* token, PackageBase* package)
{
    m_refresh->slot_CompletedOperDataForHW(token, package);
}

// ---- card operations -------------------------------------------------------------

void DeviceDataAdapter::setListDeviceBase(QList<DeviceBaseInfo*> devices, QList<PortInfo*> ports,
                                          QList<CabinetInfo*> cabinets)
{
    m_cards->setListDeviceBase(devices, ports, cabinets);
}

void DeviceDataAdapter::setSysBackInfoList(QList<BackInfo*> records)
{
    m_cards->setSysBackInfoList(records);
}

QList<DeviceBase> DeviceDataAdapter::buildWriteDeviceList()
{
    return m_cards->buildWriteDeviceList();
}

QList<BackInfo> DeviceDataAdapter::getSysBackInfoList()
{
    return m_cards->getSysBackInfoList();
}

DeviceBase DeviceDataAdapter::currentWriteDevice()
{
    return m_cards->currentWriteDevice();
}

bool DeviceDataAdapter::setSourceType(bool fixedSource, int videoSource)
{
    return m_cards->setSourceType(fixedSource, videoSource);
}

bool DeviceDataAdapter::setAudioControlMode(int audioMode)
{
    return m_cards->setAudioControlMode(audioMode);
}

bool DeviceDataAdapter::setEDID(int videoSource, SourceFormatParam format)
{
    return m_cards->setEDID(videoSource, format);
}

bool DeviceDataAdapter::setIntercept(int videoSource, bool scalingOn, bool autoFullScreen, QRect inputCrop,
                                     QRect outputWindow)
{
    return m_cards->setIntercept(videoSource, scalingOn, autoFullScreen, inputCrop, outputWindow);
}

// Each of the three writes one value of the picture; the others are not sent.
bool DeviceDataAdapter::setHue(int videoSource, int contrast, int hue, int saturation)
{
    Q_UNUSED(contrast)
    Q_UNUSED(saturation)
    return m_cards->setHue(videoSource, hue);
}

bool DeviceDataAdapter::setContrast(int videoSource, int contrast, int hue, int saturation)
{
    Q_UNUSED(hue)
    Q_UNUSED(saturation)
    return m_cards->setContrast(videoSource, contrast);
}

bool DeviceDataAdapter::setSaturation(int videoSource, int contrast, int hue, int saturation)
{
    Q_UNUSED(contrast)
    Q_UNUSED(hue)
    return m_cards->setSaturation(videoSource, saturation);
}

bool DeviceDataAdapter::SetDviOffsetX(int offset)
{
    return m_cards->SetDviOffsetX(offset);
}

bool DeviceDataAdapter::SetDviOffsetY(int offset)
{
    return m_cards->SetDviOffsetY(offset);
}

bool DeviceDataAdapter::setVideoScreenOffset(DeviceBaseInfo* device, short x, short y)
{
    return m_cards->setVideoScreenOffset(device, x, y);
}

bool DeviceDataAdapter::SendGlobalBrightness(int brightness)
{
    return m_cards->SendGlobalBrightness(brightness);
}

bool DeviceDataAdapter::SendRBrightness(int value)
{
    return m_cards->SendRBrightness(value);
}

bool DeviceDataAdapter::SendGBrightness(int value)
{
    return m_cards->SendGBrightness(value);
}

bool DeviceDataAdapter::SendBBrightness(int value)
{
    return m_cards->SendBBrightness(value);
}

bool DeviceDataAdapter::SendALLBrightness(uchar value)
{
    return m_cards->SendALLBrightness(value);
}

bool DeviceDataAdapter::SendenableBitCmd(int value)
{
    return m_cards->SendenableBitCmd(value);
}

bool DeviceDataAdapter::SendBitCrispViewCmd(int mode, int value)
{
    return m_cards->SendBitCrispViewCmd(mode, value);
}

bool DeviceDataAdapter::SendGammaValue(int gamma)
{
    return m_cards->SendGammaValue(gamma);
}

bool DeviceDataAdapter::SendGainValue(int redGain, int greenGain, int blueGain)
{
    return m_cards->SendGainValue(redGain, greenGain, blueGain);
}

bool DeviceDataAdapter::sendColorTempValue(int temperature, int red, int green, int blue)
{
    return m_cards->sendColorTempValue(temperature, red, green, blue);
}

bool DeviceDataAdapter::SendSelfTestCmd(int pattern, int second, int third)
{
    return m_cards->SendSelfTestCmd(pattern, second, third);
}

bool DeviceDataAdapter::SendMappingCmd(bool on)
{
    return m_cards->SendMappingCmd(on);
}

bool DeviceDataAdapter::updateCorrectionState(int state)
{
    return m_cards->updateCorrectionState(state);
}

bool DeviceDataAdapter::updateColorSwitchState(int state)
{
    return m_cards->updateColorSwitchState(state);
}

void DeviceDataAdapter::saveParametersToHW(QList<DeviceBaseInfo*> devices, QList<CabinetInfo*> cabinets)
{
    m_cards->saveParametersToHW(devices, cabinets);
}

void DeviceDataAdapter::saveParametersToHW(const QList<DeviceBaseInfo*>& senders,
                                           const QList<DeviceBaseInfo*>& wholeDevices, const QList<PortInfo*>& ports,
                                           const QList<CabinetInfo*>& cabinets)
{
    m_cards->saveParametersToHW(senders, wholeDevices, ports, cabinets);
}

void DeviceDataAdapter::sendScannerSaveCmd(QList<CabinetInfo*> cabinets)
{
    m_cards->sendScannerSaveCmd(cabinets);
}

void DeviceDataAdapter::sendScannerSaveCmd(const QList<DeviceBaseInfo*>& devices, const QList<PortInfo*>& ports,
                                           const QList<CabinetInfo*>& cabinets)
{
    m_cards->sendScannerSaveCmd(devices, ports, cabinets);
}

bool DeviceDataAdapter::sendSaveFlashCommand(DeviceBaseInfo* device)
{
    return m_cards->sendSaveFlashCommand(device);
}

bool DeviceDataAdapter::sendSyncControlInfo(DeviceBaseInfo* device, bool enable, int first, int second)
{
    return m_cards->sendSyncControlInfo(device, enable, first, second);
}

void DeviceDataAdapter::CompletedSaveFlash(void* token, PackageBase* package)
{
    Q_UNUSED(token)
    CardSettingsWriter::logSaveOutcome(package);
}

// ---- mirror and flip walks -------------------------------------------------------

void DeviceDataAdapter::readMirrorData(QMap<QString, QList<DeviceBaseInfo*>> devices)
{
    m_mirror->readMirrorData(devices);
}

void DeviceDataAdapter::writeMirrorData(QMap<QString, QMap<quint8, QList<quint8>>> values)
{
    m_mirror->writeMirrorData(values);
}

void DeviceDataAdapter::slot_completedMirrorData(quint8 ports1to3, quint8 ports4to6)
{
    m_mirror->mirrorDataRead(ports1to3, ports4to6);
}

void DeviceDataAdapter::slot_completedCurPortEnd(bool ok)
{
    m_mirror->portWritten(ok);
}

// ---- gain conversions ------------------------------------------------------------

bool DeviceDataAdapter::isChipSupportGain(int chipType)
{
    return ChipGainMath::isChipSupportGain(chipType);
}

void DeviceDataAdapter::calcCurrentByGain(ChipGainRecord& record)
{
    ChipGainMath::calcCurrentByGain(record);
}

bool DeviceDataAdapter::calcGainByCurrent(ChipGainRecord& record)
{
    return ChipGainMath::calcGainByCurrent(record);
}

bool DeviceDataAdapter::calcAllGainByCurrent(ChipGainRecord& record)
{
    return ChipGainMath::calcAllGainByCurrent(record);
}

int DeviceDataAdapter::lookupGainStep(int step, const CurrentGainStepInfo& table, float& current)
{
    return ChipGainMath::lookupGainStep(step, table, current);
}

// ---- relays and the result dispatch --------------------------------------------

void DeviceDataAdapter::on_completeConnectAllController(void* sender, EventArgs* args)
{
    emit signals_completeConnectAllController(sender, args);
}

void DeviceDataAdapter::slot_notifyRegisterErrEvent(void* sender, NotifyRegisterErrorEventArgs* args)
{
    emit signals_notifyRegisterErrEvent(sender, args);
}

void DeviceDataAdapter::releaseResult(ResultDataOfDevice* result)
{
    m_link->releaseResult(result);
}

void DeviceDataAdapter::NotifyCompletedEvent(ResultDataBase* result)
{
    if (!result)
        return;
    auto* deviceResult = qobject_cast<ResultDataOfDevice*>(result);
    if (!deviceResult) {
        qCWarning(lcScreenSend, "DeviceDataAdapter: a result without operation kinds is dropped");
        result->deleteLater();
        return;
    }
    // Copied first: a receiver of the signal may free the result.
    const ResultOperationFlags kinds = deviceResult->operationFlags;
    const bool isWrite = deviceResult->isWrite();
    const bool fromScanner = sender() && sender() == m_link->scannerAccessor();
    // Once the result is out, a finished chain lets the setters that waited
    // for it go (a receiver may have ended the adapter by then).
    const QPointer<CardSettingsWriter> cards(fromScanner ? nullptr : m_cards.get());
    const auto chainEnd = qScopeGuard([cards, kinds]() {
        if (cards)
            cards->sendCardResultArrived(kinds);
    });
    // The run's steps are told apart from other operations by the step awaited.
    const bool baseInfoStep = m_refresh->awaitsBaseInfo() && !isWrite && kinds.deviceInfoRead && !fromScanner;
    const bool edidStep = m_refresh->awaitsEdid() && !isWrite && kinds.edidRead && !fromScanner;

    if (deviceResult->resultType() != ResultSuccess) {
        if (fromScanner)
            m_refresh->noteScannerFailure();
        if (baseInfoStep) {
            m_link->emitCompletion(deviceResult);
            m_refresh->baseInfoReadFailed();
            return;
        }
        if (edidStep) {
            m_link->emitCompletion(deviceResult);
            if (deviceResult->resultType() == ResultParseFailed)
                m_refresh->edidUnreadable();
            else
                m_refresh->edidReadFailed();
            return;
        }
        m_mirror->cardOperationFailed(*deviceResult);
        m_link->emitCompletion(deviceResult);
        return;
    }

    if (isWrite) {
        const bool sendCardWrite = kinds.edidWritten || kinds.sourceTypeSet || kinds.audioControlSet || kinds.hueSet
                                   || kinds.saturationSet || kinds.contrastSet || kinds.scalingWritten
                                   || kinds.dviOffsetXWritten || kinds.dviOffsetYWritten;
        const bool receivingCardWrite =
            kinds.globalBrightnessWritten || kinds.redBrightnessWritten || kinds.greenBrightnessWritten
            || kinds.blueBrightnessWritten || kinds.gainWritten || kinds.gammaWritten
            || (kinds.colorTempRedWritten && kinds.colorTempVRedWritten && kinds.colorTempGreenWritten
                && kinds.colorTempBlueWritten);
        if (sendCardWrite && !fromScanner)
            m_cards->updateSendCardWriteResult(kinds);
        else if (receivingCardWrite)
            m_cards->updateScanBoardParamCacheOfTargets(&kinds);
        m_link->emitCompletion(deviceResult);
        return;
    }

    // The result goes out before the run moves on, so that it precedes the run's end signal.
    m_link->emitCompletion(deviceResult);
    if (baseInfoStep)
        m_refresh->baseInfoReadSucceeded();
    else if (edidStep)
        m_refresh->edidReadSucceeded();
}
