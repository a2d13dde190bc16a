/*
 * Carries the design's screens to the sending and receiving cards, and separately updates card
 * parameters and saves the cards' settings. on_sendToHW checks and copies the design and starts a
 * chain in which each completion handler starts the next stage: screen data, backup tables, colour
 * values, cabinet base information, configuration files. m_sendStage names the result being
 * awaited, so handlers can drop late signals, and a single timer watches both the stages and the
 * saving. A chain that has started ends in showScreenSendResult, directly or through
 * failScreenSend, unless release tears the job down. The data handed to accessors belongs to the
 * job and has to outlive the stage that uses it.
 */
#include "ScreenSendJob.h"
#include "KRelaySendExchange.h"
#include "DeviceInfoConfig.h"
#include "KRelaySharedFiles.h"
#include "StartPlugApp.h"

#include "DeviceMatching.h"
#include "ExportModels.h"
#include "JobHost.h"
#include "MonitorServerPause.h"

#include "BackInfo.h"
#include "BackupRecords.h"
#include "CabinetInDevice.h"
#include "CabinetInfo.h"
#include "CabinetLibraryManager.h"
#include "CardAnswerCheck.h"
#include "ColorParamConfig.h"
#include "CommonFunction.h"
#include "CustomMegBox.h"
#include "DataSendRes.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceControl.h"
#include "DeviceDataAdapter.h"
#include "DeviceOperationTable.h"
#include "DevicePropertyData.h"
#include "Dialog_Processing.h"
#include "EditorCommonFunction.h"
#include "HWAccessorSender.h"
#include "HWBinDataBlockInfo.h"
#include "HWDeviceBkDataAccessor.h"
#include "HWScreenDataAccessor.h"
#include "ModalSeam.h"
#include "PacedWait.h"
#include "ParametricUpdate.h"
#include "PortInfo.h"
#include "ScannerCardFileAccessor.h"
#include "ScannerCardFileManager.h"
#include "SceneView.h"
#include "ScreenColorParamConfig.h"
#include "ScreenData.h"
#include "ScreenDataConvertor.h"
#include "ScreenDataInEditZone.h"
#include "ScreenDataInSoftSpace.h"
#include "ScreenScene.h"
#include "SignalWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// A parameter update writes one file to the whole selection, so the cabinets must share one uuid.
// An empty list and a null entry anywhere both count as not the same.
bool isSameCabinetType(const QList<CabinetInfo*>& cabinets)
{
    if (cabinets.isEmpty() || !cabinets.first())
        return false;
    const QString uuid = cabinets.first()->getStrUuid();
    for (const CabinetInfo* cabinet : cabinets) {
        if (!cabinet || cabinet->getStrUuid() != uuid)
            return false;
    }
    return true;
}

// A configuration path names a file under the application data folder; a
// path that climbs out of it counts as missing.
bool allCabinetConfigFilesExist(const QList<CabinetInfo*>& cabinets)
{
    if (cabinets.isEmpty())
        return false;
    // The configuration path is appended without a separator, so it has to bring its own leading
    // slash.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString root = QDir::cleanPath(base);
    for (const CabinetInfo* cabinet : cabinets) {
        if (!cabinet)
            return false;
        const QString path = cabinet->getCabinetConfigPath();
        if (path.isEmpty())
            return false;
        const QString full = QDir::cleanPath(base + path);
        // The slash after the root matters: with root "/data/app" a path "2/f" yields
        // "/data/app2/f", which starts with the root's text but not with "/data/app/". A path
        // "/../other/f" is cleaned to "/data/other/f" and drops out by the same test.
        if (!full.startsWith(root + QLatin1Char('/')) || !QFileInfo::exists(full))
            return false;
    }
    return true;
}

// Each stage ends with one signal of its accessor, which has time-outs of
// its own; the watchdog only catches a stage that never reports.
int s_stageTimeoutMs = 120000;

// The first time is spent after the last reply of a save, before the cards are asked whether they
// are there; the second limits how long the replies themselves may take.
constexpr int SolidifyWaitMs = 4000;
constexpr int SolidifyTimeoutMs = 120000;

// Port "COM3" with device id 0 gives "COM3-0". The id is used as stored; the messages shown to the
// user add 1. on_sendToHW splits such a key again for its overload question.
QString sendDeviceKey(const DeviceBaseInfo* device)
{
    return device->getCommPortName() + QLatin1Char('-') + QString::number(device->getDeviceID());
}

// Port name and device id make the identity, not the address, so separate records of one device
// count as equal. Null is equal to nothing, not even to another null.
bool isSameDevice(const DeviceBaseInfo* a, const DeviceBaseInfo* b)
{
    return a && b && a->getCommPortName() == b->getCommPortName() && a->getDeviceID() == b->getDeviceID();
}

bool isDeviceIn(const QList<DeviceBaseInfo*>& devices, const DeviceBaseInfo* device)
{
    return std::any_of(devices.cbegin(), devices.cend(),
                       [device](const DeviceBaseInfo* online) { return isSameDevice(online, device); });
}

// Pass true for lists made by deepCopy, whose cabinets are copies belonging to the list.
// on_sendToHW passes false for the zones it collects, because their cabinets are not the list's to
// delete.
void freeEditZones(QList<ScreenDataInEditZone*>& zones, bool withCabinets)
{
    // A zone does not free its cabinets itself: its holder owns them.
    for (ScreenDataInEditZone* zone : qAsConst(zones)) {
        if (withCabinets)
            qDeleteAll(zone->cabinets);
        delete zone;
    }
    zones.clear();
}

QList<ScreenDataInEditZone*> deepCopy(const QList<ScreenDataInEditZone*>& screens)
{
    QList<ScreenDataInEditZone*> copies;
    for (const ScreenDataInEditZone* screen : screens) {
        auto* copy = new ScreenDataInEditZone;
        copy->uuid = screen->uuid;
        for (const CabinetInfo* cabinet : screen->cabinets)
            copy->cabinets.append(new CabinetInfo(*cabinet));
        // Keyed with the device records of the copy's own cabinets: the
        // source's keys belong to whoever made it and may go before the
        // copy. A device that drives none of the screen's cabinets has no
        // record to stand for it and is left out.
        for (auto it = screen->devicePoints.cbegin(); it != screen->devicePoints.cend(); ++it) {
            if (!it.key())
                continue;
            for (CabinetInfo* cabinet : qAsConst(copy->cabinets)) {
                // Compared by value, since the copy's record is a different object from the
                // source's key. The first cabinet that matches lends its record as the key, and
                // the search stops there so that a source device gets one entry.
                if (cabinet->getDeviceInfo() && *cabinet->getDeviceInfo() == *it.key()) {
                    copy->devicePoints.insert(cabinet->getDeviceInfo(), it.value());
                    break;
                }
            }
        }
        copies.append(copy);
    }
    return copies;
}

// Copies of the device's wired cabinets on every screen (the caller's),
// positions as on the screen or from the device frame's top-left corner.
QList<CabinetInfo*> copyDeviceCabinets(const QList<SceneView*>& views, DeviceBaseInfo* device, bool relative)
{
    // The list comes back on the heap and the unique_ptr frees only that list; the cabinets in it
    // pass to the caller, who has to delete them. A null result becomes an empty list.
    std::unique_ptr<QList<CabinetInfo*>> copies(EditorCommonFunction::getDeviceCabinets(views, device, true, relative));
    return copies ? *copies : QList<CabinetInfo*>();
}

// Without a collection the map is empty, so lookups by model id yield null and the callers treat
// the device as having none of the special capabilities.
QMap<int, DeviceCapability*> capabilityMap()
{
    return DeviceCapabilityCollection::getInstance() ? DeviceCapabilityCollection::getInstance()->getDeviceCapMap()
                                                     : QMap<int, DeviceCapability*>();
}

QString appDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// The copies belong to the caller.
QList<CabinetInfo*> copiesOf(const QList<CabinetInfo*>& cabinets)
{
    QList<CabinetInfo*> copies;
    for (const CabinetInfo* cabinet : cabinets)
        copies.append(new CabinetInfo(*cabinet));
    return copies;
}

} // namespace

// Returns the previous limit so that a caller can put it back. The value is shared by all jobs and
// is read when a stage is entered; a timer already running keeps its old limit.
int ScreenSendJob::setSendStageTimeoutMs(int ms)
{
    const int previous = s_stageTimeoutMs;
    s_stageTimeoutMs = ms;
    return previous;
}

ScreenSendJob::ScreenSendJob(JobHost& host, Window& window, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_window(window)
    , m_pKRelayExchange(new KRelaySendExchange(this))
{
    // The main program's command file is watched from the start; only an
    // answer to a request of this job counts.
    m_pKRelayExchange->start();
    connect(m_pKRelayExchange, &KRelaySendExchange::answered, this, &ScreenSendJob::slot_krelaySendResults);
}

// A send concerns the plug-in when its parameter file is there, the plug-in
// runs, and an online device is a video processor it supports.
bool ScreenSendJob::shouldAskKRelay() const
{
    if (!StartPlugApp::getInstance()->isLoaded() || !QFileInfo(KRelaySharedFiles::parameterFilePath()).isFile())
        return false;
    return !krelayDeviceInfo().isEmpty();
}

// Returns the first online video processor the plug-in supports as "[model,port]", for example
// "[17,COM3]", and an empty text when there is none. Callers use the empty text as their test for
// whether the plug-in is concerned at all.
QString ScreenSendJob::krelayDeviceInfo() const
{
    const QMap<int, DeviceCapability*> capabilities = capabilityMap();
    for (const DeviceBaseInfo* device : qAsConst(m_window.onlineDevices())) {
        const DeviceCapability* capability = device ? capabilities.value(device->getDevModelID(), nullptr) : nullptr;
        if (capability && capability->DeviceType != 0 && capability->IsSupportKrelay)
            return QStringLiteral("[%1,%2]").arg(device->getDevModelID()).arg(device->getCommPortName());
    }
    return QString();
}

ScreenSendJob::~ScreenSendJob()
{
    // The window releases the job before it takes itself apart; what is
    // left here is only the job's own data.
    freeAllData();
}

void ScreenSendJob::waitWithEvents(int ms)
{
    PacedWait::block(ms);
}

// Runs before each send, parameter update and save, so it must bear repetition: the save signal is
// connected as unique, the timer is created once, and the file accessor is replaced only when the
// server proxy has changed.
void ScreenSendJob::connectAdapter()
{
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    // Remembered so that release can disconnect from the very adapter that was connected here, or
    // do nothing if that one is gone.
    m_pSendAdapter = adapter;
    // The results are the window's to report; it hands the job its part.
    m_window.connectResults(adapter);
    connect(adapter, &DeviceDataAdapter::signal_scannerSaveParamCompleted, this,
            &ScreenSendJob::slot_refreshDeviceInfo, Qt::UniqueConnection);
    if (!m_pSendStageTimer) {
        m_pSendStageTimer = new QTimer(this);
        m_pSendStageTimer->setSingleShot(true);
        m_host.checkConnection(connect(m_pSendStageTimer, &QTimer::timeout, this, &ScreenSendJob::sendStageTimedOut),
                               "sendStageTimer.timeout");
    }
    if (!m_window.colourParams())
        m_window.makeColourParams();
    IPaxServerBaseProxy* proxy = adapter->serverProxy();
    // The accessor works with the proxy it was constructed with. The proxy's address is kept on it
    // as a dynamic property, and a different address now means that the accessor belongs to an
    // earlier connection and has to be replaced.
    if (m_pSendFileAccessor && proxy && m_pSendFileAccessor->property("proxy").value<void*>() != proxy) {
        m_pSendFileAccessor->deleteLater();
        m_pSendFileAccessor = nullptr;
    }
    if (!m_pSendFileAccessor && proxy) {
        m_pSendFileAccessor = new ScannerCardFileAccessor(proxy);
        m_pSendFileAccessor->setParent(this);
        m_pSendFileAccessor->setProperty("proxy", QVariant::fromValue<void*>(proxy));
        // The one queued connection: the completion is handled after the
        // event that started the send has returned.
        connect(m_pSendFileAccessor, &ScannerCardFileAccessor::sendScannerBinDataToRegisterAddrComplete, this,
                &ScreenSendJob::sendCabinetConfigFileComplete, Qt::QueuedConnection);
        connect(m_pSendFileAccessor, &ScannerCardFileAccessor::signal_completeWriteCainetBaseInfo, this,
                &ScreenSendJob::slot_setCabinetBaseInfo);
    }
}

// Tears the job down without a result: no message is shown and sendFinished is not emitted.
void ScreenSendJob::release()
{
    if (m_pSendStageTimer)
        m_pSendStageTimer->stop();
    // Deleted at once instead of through deleteLater, because the accessor was given the address
    // of m_softSpaceData, which freeAllData empties a few lines below.
    if (m_pScreenDataAccessor)
        delete m_pScreenDataAccessor.data();
    if (m_pBkDataAccessor)
        delete m_pBkDataAccessor.data();
    delete m_pSendFileAccessor;
    m_pSendFileAccessor = nullptr;
    if (DeviceDataAdapter* adapter = m_pSendAdapter.data()) {
        m_window.disconnectResults(adapter);
        disconnect(adapter, nullptr, this, nullptr);
        // The adapter still refers to port records held in m_colourTargets. Its lists have to be
        // emptied before freeAllData lets those records go.
        if (!m_colourTargets.portRecords.empty())
            adapter->setListDeviceBase({}, {}, {});
    }
    m_sendStage = SendStage::Idle;
    m_solidifyRunning = false;
    m_colorStageRunning = false;
    freeAllData();
    resumeMonitoring();
}

void ScreenSendJob::freeAllData()
{
    // The destructor runs this again after release, so the lists are emptied as well as their
    // contents deleted, and m_pSentScreenData is set to null after its deletion.
    freeScreenSendData();
    freeConfigFileCabinets();
    freeEditZones(m_pendingSentScreens, true);
    if (m_pSentScreenData) {
        freeEditZones(*m_pSentScreenData, true);
        delete m_pSentScreenData;
        m_pSentScreenData = nullptr;
    }
    qDeleteAll(m_cabinetConfigBlocks);
    m_cabinetConfigBlocks.clear();
    releaseConfigFileTargets();
    m_colourTargets = CabinetSendTargets();
    qDeleteAll(m_updatedCabinets);
    m_updatedCabinets.clear();
}

void ScreenSendJob::pauseMonitoring()
{
    m_host.monitorPause().hold(MonitorServerPause::Holder::Send);
}

void ScreenSendJob::resumeMonitoring()
{
    m_host.monitorPause().release(MonitorServerPause::Holder::Send);
}

void ScreenSendJob::showWait(const QString& text)
{
    if (Dialog_Processing* dialog = m_host.waitDialog()) {
        dialog->setTextLabelValue(text, false);
        dialog->showNormal();
    }
}

void ScreenSendJob::hideWait()
{
    if (Dialog_Processing* dialog = m_host.waitDialog(); dialog && dialog->isVisible())
        dialog->hide();
}

// ---- stages -------------------------------------------------------------------------

void ScreenSendJob::enterSendStage(SendStage stage)
{
    // Entering the stage that is already current starts the timer anew. The colour stage does so
    // for each value and the configuration stage for each file, so the limit applies to a single
    // step and not to the whole stage.
    m_sendStage = stage;
    if (!m_pSendStageTimer)
        return;
    if (stage == SendStage::Idle)
        m_pSendStageTimer->stop();
    else
        m_pSendStageTimer->start(s_stageTimeoutMs);
}

void ScreenSendJob::sendStageTimedOut()
{
    // A solidify uses the same timer but leaves the stage at Idle, which is how its time-out is
    // told from that of a send.
    if (m_solidifyRunning && m_sendStage == SendStage::Idle) {
        finishSolidify(false);
        return;
    }
    // A time-out event that was already on its way when the send ended finds the stage Idle and is
    // dropped.
    if (m_sendStage == SendStage::Idle)
        return;
    qWarning("MainWindow: a send stage stayed silent; the send ends as failed");
    failScreenSend(QCoreApplication::translate("MainWindow", "设备无响应"));
}

void ScreenSendJob::freeScreenSendData()
{
    // Frees the copies made by buildScreenDataMap together with the converted data. The devices
    // that serve as the map's keys are the window's and are left alone.
    ScreenDataConvertor::deleteObject(&m_softSpaceData);
    for (ScreenData* data : qAsConst(m_deviceScreenData)) {
        CommonFunction::deleteCabinetList(data->cabinetList);
        delete data;
    }
    m_deviceScreenData.clear();
}

void ScreenSendJob::freeConfigFileCabinets()
{
    for (QList<CabinetInfo*>& cabinets : m_configFileCabinets)
        CommonFunction::deleteCabinetList(cabinets);
    m_configFileCabinets.clear();
}

void ScreenSendJob::failScreenSend(const QString& why)
{
    // Only the first failure of a send is reported; once the stage is Idle, a later call must not
    // show a second result.
    if (m_sendStage == SendStage::Idle)
        return;
    if (!why.isEmpty())
        m_host.showStatus(QCoreApplication::translate("MainWindow", "屏体信息发送失败!") + QStringLiteral(" ") + why,
                          true);
    // What is still in flight is dropped with its accessor.
    if (m_pScreenDataAccessor) {
        // Disconnected before the delayed deletion, so that a completion arriving in between
        // cannot enter the chain again.
        disconnect(m_pScreenDataAccessor, nullptr, this, nullptr);
        m_pScreenDataAccessor->deleteLater();
    }
    if (m_pBkDataAccessor) {
        disconnect(m_pBkDataAccessor, nullptr, this, nullptr);
        m_pBkDataAccessor->deleteLater();
    }
    // The state of the colour and file stages is cleared before the result is shown, so that
    // signals handled while the message is open find nothing to continue.
    m_colorStageRunning = false;
    m_colorStepAwaited = -1;
    m_sendConfigFiles = false;
    qDeleteAll(m_cabinetConfigBlocks);
    m_cabinetConfigBlocks.clear();
    freeScreenSendData();
    showScreenSendResult(false);
}

// ---- the send ---------------------------------------------------------------------

void ScreenSendJob::on_sendToHW()
{
    // A send may pass here twice: first from the user, then from slot_krelaySendResults with
    // m_krelayAnswered set, which skips the device matching and the question to the plug-in. A
    // running send or solidify makes the call do nothing.
    if (isSendRunning() || m_solidifyRunning)
        return;
    if (m_window.onlineDevices().isEmpty()) {
        CustomMegBox::informationMessageBox(m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
                                            QCoreApplication::translate("MainWindow", "无在线设备，不允许发送!"),
                                            QCoreApplication::translate("MainWindow", "确定"));
        return;
    }
    // While the plug-in still owes its answer, a repeated request is ignored; the answer itself
    // will start the send.
    if (m_pKRelayExchange->isWaiting())
        return;
    connectAdapter();
    freeScreenSendData();
    // Devices are matched only outside online mode, and not again after the plug-in's answer,
    // since the first pass has done it. A false return ends the send with nothing written.
    if (!m_window.isOnlineMode() && !m_krelayAnswered && !m_window.matchDevicesBeforeSend())
        return;
    // The plug-in's offline parameters go first; its answer starts the send again.
    if (!m_krelayAnswered && shouldAskKRelay()) {
        QString failedFile;
        // A successful request ends this pass. The wait text stays up and no stage has been
        // entered, so the send goes on only when the answer reaches slot_krelaySendResults.
        if (m_pKRelayExchange->ask(krelayDeviceInfo(), &failedFile)) {
            showWait(QCoreApplication::translate("MainWindow", "正在发送屏体信息，请稍候。"));
            return;
        }
        // Unasked, the plug-in sends nothing: the send stops as when it fails.
        CustomMegBox::criticalMessageBox(m_host.dialogParent(), QCoreApplication::translate("MainWindow", "错误"),
                                         QCoreApplication::translate("MainWindow", "离线参数发送失败！")
                                             + QLatin1Char('\n')
                                             + QCoreApplication::translate("MainWindow", "命令文件无法写入：%1")
                                                   .arg(QDir::toNativeSeparators(failedFile)),
                                         QCoreApplication::translate("MainWindow", "确定"));
        return;
    }
    // The plug-in has sent the processor's parameters: that is this send's
    // data even where the design has no cabinets of its own to send.
    const bool krelaySent = m_krelayAnswered;
    // Used up here: the answer covers one send, and the next one asks the plug-in again.
    m_krelayAnswered = false;

    bool conflict = false;
    QList<ScreenDataInEditZone*> items
        = ExportModels::collectScreenCabinets(m_host.sceneViews(), m_window.projectDevices(), conflict);
    // The cards get each screen's cabinets in wiring order: the scene's
    // stacking follows the design's history (a reopened project stacks its
    // cabinets in the order they were saved), and the same screen must reach
    // the card as the same bytes.
    for (ScreenDataInEditZone* screen : qAsConst(items)) {
        // The order is port name, device id, network port, then position in the chain: COM3, 0,
        // port 0, position 2 comes before COM3, 0, port 1, position 0. Cabinets without a device
        // get an empty name and -1 and so come first. The stable sort keeps the given order among
        // equal keys.
        std::stable_sort(
            screen->cabinets.begin(), screen->cabinets.end(), [](const CabinetInfo* a, const CabinetInfo* b) {
                const DeviceBaseInfo* da = a->getDeviceInfo();
                const DeviceBaseInfo* db = b->getDeviceInfo();
                const auto key = [](const DeviceBaseInfo* d, const CabinetInfo* c) {
                    return std::make_tuple(d ? d->getCommPortName() : QString(), d ? int(d->getDeviceID()) : -1,
                                           int(c->getUnPortID()), int(c->getUnConnectID()));
                };
                return key(da, a) < key(db, b);
            });
    }
    if (conflict) {
        CustomMegBox::informationMessageBox(
            m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
            QCoreApplication::translate("MainWindow", "设备同一网口下的接收卡，不能设置在不同的显示屏中!"),
            QCoreApplication::translate("MainWindow", "确定"));
        return;
    }
    if (items.isEmpty()) {
        // After the plug-in's part an empty design still counts as a finished send, so success is
        // reported and sendFinished emitted; without it the same emptiness is only a notice and no
        // signal follows.
        if (krelaySent) {
            CustomMegBox::informationMessageBox(m_host.dialogParent(),
                                                QCoreApplication::translate("MainWindow", "提示"),
                                                QCoreApplication::translate("MainWindow", "屏体信息发送成功!"),
                                                QCoreApplication::translate("MainWindow", "确定"));
            emit sendFinished(true);
            return;
        }
        CustomMegBox::informationMessageBox(m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
                                            QCoreApplication::translate("MainWindow", "无数据发送!"),
                                            QCoreApplication::translate("MainWindow", "确定"));
        return;
    }
    if (!checkBackupPorts(items)) {
        freeEditZones(items, false);
        return;
    }
    // Cabinets of a device that is not online would be left out silently
    // and the send reported as done: refuse before anything is written.
    for (const ScreenDataInEditZone* item : qAsConst(items)) {
        for (const CabinetInfo* cabinet : item->cabinets) {
            DeviceBaseInfo* device = cabinet->getDeviceInfo();
            if (!isDeviceIn(m_window.onlineDevices(), device)) {
                CustomMegBox::informationMessageBox(
                    m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
                    QCoreApplication::translate("MainWindow", "发送卡:") + device->getCommPortName()
                        + QStringLiteral("-") + QString::number(device->getDeviceID() + 1)
                        + QCoreApplication::translate("MainWindow", "离线，不允许发送!"),
                    QCoreApplication::translate("MainWindow", "确定"));
                freeEditZones(items, false);
                return;
            }
        }
    }
    if (checkPortOverload()) {
        // The key has the form "COM3-0": the part before the dash names the port and the part
        // after it the device id, which is shown as 1 in the question.
        const QStringList parts = m_overloadedDeviceKey.split(QLatin1Char('-'));
        const QString portName = parts.value(0);
        const int index = parts.value(1).toInt();
        QString caption = QCoreApplication::translate("MainWindow", "网口:");
        // Looks the device up again only for its model, because cards with coaxial outputs are
        // described by another word than network port.
        for (const DeviceBaseInfo* device : qAsConst(m_window.projectDevices())) {
            if (device->getCommPortName() == portName && device->getDeviceID() == static_cast<signed char>(index)) {
                if (CommonFunction::isSendcardSurpportCoaxial(device->getDevModelID()))
                    caption = QCoreApplication::translate("MainWindow", "同轴口:");
                break;
            }
        }
        const QString text = QCoreApplication::translate("MainWindow", "发送卡:") + portName + QStringLiteral("-")
                             + QString::number(index + 1) + QStringLiteral(",") + caption
                             + QString::number(m_overloadedPortIndex + 1)
                             + QCoreApplication::translate("MainWindow", "超出带载能力，是否继续？");
        // Only "是" goes on; "否" and closing the box stop the send.
        if (CustomMegBox::questionMessageBox(m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
                                             text, QCoreApplication::translate("MainWindow", "是"),
                                             QCoreApplication::translate("MainWindow", "否"))
            != 1) {
            freeEditZones(items, false);
            return;
        }
    }

    if (!ScreenDataConvertor::getScreenDataInSoftSpace(&items, &m_softSpaceData)) {
        freeEditZones(items, false);
        CustomMegBox::criticalMessageBox(m_host.dialogParent(), QCoreApplication::translate("MainWindow", "错误"),
                                         QCoreApplication::translate("MainWindow", "屏体信息发送失败!"),
                                         QCoreApplication::translate("MainWindow", "确定"));
        return;
    }
    // Kept as the hardware's screens only once the send has succeeded.
    freeEditZones(m_pendingSentScreens, true);
    // The stages run after this method has returned, while the design may change and the collected
    // zones are freed on the next line, so the job needs copies of its own.
    m_pendingSentScreens = deepCopy(items);
    freeEditZones(items, false);
    // The conversion can succeed and still yield nothing; the pending copies are dropped, since no
    // stage will follow that would free them.
    if (m_softSpaceData.isEmpty()) {
        freeEditZones(m_pendingSentScreens, true);
        CustomMegBox::informationMessageBox(m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
                                            QCoreApplication::translate("MainWindow", "无数据发送!"),
                                            QCoreApplication::translate("MainWindow", "确定"));
        return;
    }
    buildScreenDataMap(m_deviceScreenData);
    if (m_window.devicesMatched())
        askForConfigFiles();
    else
        m_sendConfigFiles = false;

    IPaxServerBaseProxy* proxy = DeviceDataAdapter::getInstance()->serverProxy();
    if (!proxy) {
        freeScreenSendData();
        freeEditZones(m_pendingSentScreens, true);
        CustomMegBox::criticalMessageBox(m_host.dialogParent(), QCoreApplication::translate("MainWindow", "错误"),
                                         QCoreApplication::translate("MainWindow", "屏体信息发送失败!"),
                                         QCoreApplication::translate("MainWindow", "确定"));
        return;
    }
    // Monitoring is paused only after the last early return. From here on showScreenSendResult or
    // release resumes it, so a new return added below this line would leave it paused.
    pauseMonitoring();
    showWait(QCoreApplication::translate("MainWindow", "正在发送屏体信息，请稍候。"));
    auto* accessor = new HWScreenDataAccessor(proxy, &m_softSpaceData, m_deviceScreenData);
    accessor->setParent(this);
    m_pScreenDataAccessor = accessor;
    connect(accessor, &HWAccessorResData::notifySendBkResult, this, &ScreenSendJob::completeScreenDataAccessor);
    // The stage is entered and the signal connected before the write starts:
    // completeScreenDataAccessor drops a result that arrives while the stage is not SoftSpace, and
    // that includes one reported from inside the call.
    enterSendStage(SendStage::SoftSpace);
    accessor->writeScreenDataToSoftwareSpace();
}

// After a device matching: whether the cabinets' configuration files go
// out at the end of the send; asked only when one of them exists.
void ScreenSendJob::askForConfigFiles()
{
    // The files are collected first, and the question is put only if there are any. Copies
    // collected for a question answered with no remain until showScreenSendResult frees them.
    m_sendConfigFiles
        = collectCabinetConfigFiles()
          && CustomMegBox::questionMessageBox(m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
                                              QCoreApplication::translate("MainWindow", "是否发送接收卡配置文件？"),
                                              QCoreApplication::translate("MainWindow", "是"),
                                              QCoreApplication::translate("MainWindow", "否"))
                 == 1;
    // The question belongs to one matching of devices; the next send does not put it again unless
    // devices have been matched anew.
    m_window.forgetDeviceMatch();
}

void ScreenSendJob::completeScreenDataAccessor(QList<DataSendRes*> results, bool success)
{
    Q_UNUSED(results)
    auto* accessor = qobject_cast<HWScreenDataAccessor*>(sender());
    // The reporting accessor is disposed of in either case, also when its result turns out to be
    // too late to count.
    if (accessor) {
        disconnect(accessor, nullptr, this, nullptr);
        accessor->deleteLater();
    }
    // A result counts only while its stage is awaited and only from the accessor of the current
    // send; one left over from an earlier send must not push the chain on.
    if (m_sendStage != SendStage::SoftSpace || (accessor && accessor != m_pScreenDataAccessor))
        return;
    m_pScreenDataAccessor = nullptr;
    if (!success) {
        failScreenSend(QString());
        return;
    }
    IPaxServerBaseProxy* proxy = DeviceDataAdapter::getInstance()->serverProxy();
    const QList<DeviceBaseInfo*> sync = CommonFunction::getSupportSyncDevice(m_softSpaceData.keys());
    if (!sync.isEmpty() && proxy)
        HWAccessorSender::getInstance(proxy)->screenMontageCtrlForAllDevInf(sync);

    // Only the ports whose pairs the design sets: a port the design has no
    // pairs for, or whose cards hold the design's pairs already, keeps its
    // tables as the cards have them.
    m_commPortDevices.clear();
    // Each port gets one entry, the first online device found on it: two devices on COM3 lead to a
    // single table write through the first. The same map later tells which ports were really
    // written.
    for (DeviceBaseInfo* device : qAsConst(m_window.onlineDevices())) {
        const QString port = device->getCommPortName();
        if (!m_commPortDevices.contains(port) && m_window.backupRecords().differsFromHardware(port))
            m_commPortDevices.insert(port, device);
    }
    auto* backup = new HWDeviceBkDataAccessor(proxy, m_commPortDevices, &m_window.backupRecords().records());
    backup->setParent(this);
    m_pBkDataAccessor = backup;
    // Connected and the stage entered before the sending starts, as for the screen data, so that
    // an early result finds the stage it belongs to.
    connect(backup, &HWAccessorResData::notifySendBkResult, this, &ScreenSendJob::completeBkDataAccessor);
    enterSendStage(SendStage::Backup);
    backup->sendDeviceBkDataToHW();
}

void ScreenSendJob::completeBkDataAccessor(QList<DataSendRes*> results, bool success)
{
    auto* accessor = qobject_cast<HWDeviceBkDataAccessor*>(sender());
    if (accessor) {
        disconnect(accessor, nullptr, this, nullptr);
        accessor->deleteLater();
    }
    if (m_sendStage != SendStage::Backup || (accessor && accessor != m_pBkDataAccessor))
        return;
    m_pBkDataAccessor = nullptr;
    const QMap<QString, QList<BackInfo*>*>& backupRecords = m_window.backupRecords().records();
    // A port without backup pairs has no table to write, which the accessor
    // reports as a failed table write; any other failure leaves the screen
    // without its backup: that is a failed send, not a silent one.
    bool failed = false;
    // A failure is forgiven only if all its results are failed table writes on named ports without
    // pairs. With no pairs for COM3 such an error passes; with one pair there, with an empty port
    // name or with another error type it fails the send. A failure that brings no results at all
    // counts as real.
    if (!success) {
        for (const DataSendRes* result : qAsConst(results)) {
            const QList<BackInfo*>* pairs = backupRecords.value(result->portName, nullptr);
            const bool noTable = result->errorType == DataSendRes::BackupTableWriteFailed && !result->portName.isEmpty()
                                 && (!pairs || pairs->isEmpty());
            if (!noTable)
                failed = true;
        }
        if (results.isEmpty())
            failed = true;
    }
    if (failed) {
        failScreenSend(QCoreApplication::translate("MainWindow", "热备份设置失败"));
        return;
    }
    // Only ports in the map were written, so only their records are remembered as the hardware's,
    // and only now that the stage has succeeded.
    for (auto it = m_commPortDevices.constBegin(); it != m_commPortDevices.constEnd(); ++it)
        m_window.backupRecords().rememberHardwareRecords(it.key());
    if (IPaxServerBaseProxy* proxy = DeviceDataAdapter::getInstance()->serverProxy()) {
        QList<DeviceBaseInfo*> slaves;
        // Backup devices on ports whose tables were left alone are passed over, so the command
        // goes only to ports written in this stage.
        for (DeviceBaseInfo* slave : CommonFunction::getSlvDeviceList(backupRecords, m_window.onlineDevices())) {
            if (m_commPortDevices.contains(slave->getCommPortName()))
                slaves.append(slave);
        }
        if (!slaves.isEmpty())
            HWAccessorSender::getInstance(proxy)->screenMontageCtrlForAllDevInf(slaves);
    }
    // Colour records are sent from the first one on. When no colour values are pending, the chain
    // goes straight to the cabinet base information.
    m_colorParamIndex = 0;
    if (m_colorParamsPending) {
        m_colorStageRunning = true;
        enterSendStage(SendStage::Colour);
        sendColorParam(0);
    } else {
        sendCabinetBaseInfoToCards();
    }
}

void ScreenSendJob::showScreenSendResult(bool success)
{
    // The stage goes to Idle before anything else, which stops the timer and makes late
    // completions count for nothing while the rest of this method runs.
    enterSendStage(SendStage::Idle);
    m_colorStageRunning = false;
    m_colorStepAwaited = -1;
    // Collected files that were not sent are not carried into a later
    // parameter update.
    freeConfigFileCabinets();
    hideWait();
    if (success) {
        // Only now are the screens the hardware's, and the offsets the devices'.
        keepHardwareScreenData(m_pendingSentScreens);
        const QMap<int, DeviceCapability*> capabilities = capabilityMap();
        for (SceneView* view : m_host.sceneViews()) {
            ScreenScene* scene = view->getScreenScene();
            if (!scene)
                continue;
            for (DeviceControl* frame : scene->getDeviceControls()) {
                DeviceBaseInfo* device = frame->getDeviceInfo();
                // Offsets go only to devices that report themselves online and are in the window's
                // online list as well; the other frames keep their offset as it was.
                if (!device || device->getDevOnlineState() == 0 || !isDeviceIn(m_window.onlineDevices(), device))
                    continue;
                const QPoint offset = m_window.updateDeviceScreenOffset(frame);
                m_window.sendDviOffset(offset.x(), offset.y(), device);
                const DeviceCapability* capability = capabilities.value(device->getDevModelID(), nullptr);
                // Devices with this capability get the offset a second time, by a command of its
                // own that takes both coordinates as short.
                if (capability && capability->IsSupport0220Address)
                    DeviceDataAdapter::getInstance()->setVideoScreenOffset(device, short(offset.x()), short(offset.y()));
            }
        }
    }
    // Freed on both outcomes; after a success keepHardwareScreenData has already made its own
    // copies of them.
    freeEditZones(m_pendingSentScreens, true);
    resumeMonitoring();
    if (success)
        CustomMegBox::informationMessageBox(m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
                                            QCoreApplication::translate("MainWindow", "屏体信息发送成功!"),
                                            QCoreApplication::translate("MainWindow", "确定"));
    else
        CustomMegBox::criticalMessageBox(m_host.dialogParent(), QCoreApplication::translate("MainWindow", "错误"),
                                         QCoreApplication::translate("MainWindow", "屏体信息发送失败!"),
                                         QCoreApplication::translate("MainWindow", "确定"));
    if (m_window.takeRefreshAfterSend()) {
        m_window.refreshAllDevices();
    }
    emit sendFinished(success);
}

// The plug-in's answer to the request of on_sendToHW: sent, the screen send
// goes on from its start; not sent, it is not started. Neither answer is
// written back to the plug-in.
void ScreenSendJob::slot_krelaySendResults(uchar result)
{
    switch (result) {
    case 0:
        hideWait();
        if (isSendRunning())
            return;
        // The flag lets on_sendToHW pass over matching and question. It is cleared afterwards as
        // well, because a return before the flag is used up, for instance with no device online,
        // would otherwise exempt the next send from asking.
        m_krelayAnswered = true;
        on_sendToHW();
        m_krelayAnswered = false;
        break;
    case 1:
        // This result leaves the request open: the device information is written and the wait text
        // stays. Without a supported processor a lone opening bracket is written in its place.
        DeviceInfoConfig::writeMonitorConfig(DeviceInfoConfig::getDeviceInfoFilePath(),
                                             krelayDeviceInfo().isEmpty() ? QStringLiteral("[") : krelayDeviceInfo());
        break;
    case 2:
        hideWait();
        // Ends the waiting state, which would otherwise make on_sendToHW ignore the next attempt.
        m_pKRelayExchange->cancel();
        CustomMegBox::criticalMessageBox(m_host.dialogParent(), QCoreApplication::translate("MainWindow", "错误"),
                                         QCoreApplication::translate("MainWindow", "离线参数发送失败！"),
                                         QCoreApplication::translate("MainWindow", "确定"));
        break;
    default:
        break;
    }
}

// ---- checks -----------------------------------------------------------------------

bool ScreenSendJob::checkBackupPorts(const QList<ScreenDataInEditZone*>& items)
{
    const QMap<QString, QList<BackInfo*>*>& backupRecords = m_window.backupRecords().records();
    // Without any backup pairs no port can be taken, so the cabinets need not be looked at.
    if (backupRecords.isEmpty())
        return true;
    for (const ScreenDataInEditZone* item : items) {
        for (const CabinetInfo* cabinet : item->cabinets) {
            const DeviceBaseInfo* device = cabinet->getDeviceInfo();
            const QList<BackInfo*>* pairs = backupRecords.value(device->getCommPortName(), nullptr);
            if (!pairs)
                continue;
            for (const BackInfo* pair : *pairs) {
                // A port that stands by as the backup of another must not drive cabinets of its
                // own. With a pair whose backup side is device 1, port 0, a cabinet wired to
                // device 1, port 0 stops the send, and the message names card 2, port 1.
                if (pair->SLVDevice == device->getDeviceID() && pair->SLVPort == cabinet->getUnPortID()) {
                    CustomMegBox::informationMessageBox(
                        m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
                        QCoreApplication::translate("MainWindow", "发送卡") + QString::number(pair->SLVDevice + 1)
                            + QCoreApplication::translate("MainWindow", ",网口") + QString::number(pair->SLVPort + 1)
                            + QStringLiteral(" ") + QCoreApplication::translate("MainWindow", "已被配置为备份网口"),
                        QCoreApplication::translate("MainWindow", "确定"));
                    return false;
                }
            }
        }
    }
    return true;
}

bool ScreenSendJob::checkPortOverload()
{
    bool overloaded = false;
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    for (DeviceBaseInfo* device : qAsConst(m_window.projectDevices())) {
        QList<CabinetInfo*> cabinets = copyDeviceCabinets(m_host.sceneViews(), device, false);
        CommonFunction::PortGroups groups = CommonFunction::getCabinetGroupByPort(cabinets);
        QMap<unsigned char, QSize*> loads = CommonFunction::getAllPortLoadSizeByCabinet(groups);
        // The property record of this very device: the adapter's list is in
        // the server's order, not the project's.
        DevicePropertyData* property = nullptr;
        // If no record is found, the pointer stays null and the device passes without a check.
        adapter->getDevicePropertyData(device, property);
        if (property) {
            // The limit is compared with width times height of a port's load and is halved without
            // 8-bit load. A load of 1024 x 700 is 716800: over 659722.1875, but within 2070000 for
            // port type 1 and within its half, 1035000. A load equal to the limit passes.
            double capacity = property->getPortType() == 1 ? 2070000.0 : 659722.1875;
            if (!device->getIsEnabled8BitLoad())
                capacity /= 2;
            for (int port = 0; port < device->getPortCount(); ++port) {
                QSize load(0, 0);
                CommonFunction::getPortLoading(loads, port, load);
                // Multiplied as doubles, so that a large load cannot overflow an int.
                if (double(load.width()) * double(load.height()) > capacity) {
                    // Only the inner loop stops here, so a later device that is overloaded too
                    // replaces these values: the question names the last such device with its
                    // first overloaded port.
                    m_overloadedDeviceKey = property->getDeviceKey().isEmpty() ? sendDeviceKey(device)
                                                                               : property->getDeviceKey();
                    m_overloadedPortIndex = port;
                    overloaded = true;
                    break;
                }
            }
        }
        // The loads, the groups and the cabinets were made for this device alone and are freed in
        // each round, with the groups going before the cabinets they were formed from.
        qDeleteAll(loads);
        CommonFunction::deleteCabinetGroupByPort(groups);
        qDeleteAll(cabinets);
    }
    return overloaded;
}

void ScreenSendJob::keepHardwareScreenData(const QList<ScreenDataInEditZone*>& screens)
{
    // The list object is kept and only its contents are replaced. They are copied because the
    // caller frees the pending screens right after.
    if (!m_pSentScreenData)
        m_pSentScreenData = new QList<ScreenDataInEditZone*>;
    else
        freeEditZones(*m_pSentScreenData, true);
    *m_pSentScreenData = deepCopy(screens);
}

bool ScreenSendJob::buildScreenDataMap(QMap<DeviceBaseInfo*, ScreenData*>& map)
{
    for (DeviceBaseInfo* device : qAsConst(m_window.projectDevices())) {
        if (!device->getDevOnlineState())
            continue;
        // Here the positions count from the top-left corner of the device's frame, unlike in
        // checkPortOverload, which asks for screen positions. Devices that are offline or have no
        // cabinets get no entry.
        QList<CabinetInfo*> cabinets = copyDeviceCabinets(m_host.sceneViews(), device, true);
        if (!cabinets.isEmpty()) {
            // A record already stored for the device is freed with its cabinets first, since
            // insert would only overwrite the pointer.
            if (ScreenData* old = map.value(device, nullptr)) {
                CommonFunction::deleteCabinetList(old->cabinetList);
                delete old;
            }
            auto* data = new ScreenData;
            // The record takes over the copies, and freeScreenSendData deletes them together with
            // it.
            data->cabinetList = cabinets;
            data->isSupportRotation = CommonFunction::isDeviceSurpportRotation(device->getDevModelID());
            map.insert(device, data);
        }
    }
    return true;
}

// ---- receiving-card configuration files ----------------------------------------------

bool ScreenSendJob::collectCabinetConfigFiles()
{
    freeConfigFileCabinets();
    for (const ScreenData* data : qAsConst(m_deviceScreenData)) {
        for (const CabinetInfo* cabinet : data->cabinetList) {
            const QString path = cabinet->getCabinetConfigPath();
            if (path.isEmpty() || !QFileInfo::exists(appDataFolder() + path))
                continue;
            // Grouping by path sends each file once for all its cabinets: three cabinets on one
            // path and one on another make two transfers. They are copied again because the
            // records in m_deviceScreenData are freed on their own schedule.
            m_configFileCabinets[path].append(new CabinetInfo(*cabinet));
        }
    }
    return !m_configFileCabinets.isEmpty();
}

void ScreenSendJob::sendNextCabinetConfigFile()
{
    // Entered after the base information and again after each file that succeeded. Each pass
    // handles one file, and when none is left, or none is wanted, the whole send ends as
    // successful.
    if (m_sendConfigFiles && !m_configFileCabinets.isEmpty()) {
        // The stage is entered before the file is opened, because sendCabinetConfigFile and
        // reportUpdateFailure go by it to choose between the status line and a message box.
        enterSendStage(SendStage::ConfigFiles);
        const QString key = m_configFileCabinets.firstKey();
        // Taking the entry out of the map makes the next pass find the next file, and the cabinets
        // now belong to this method.
        QList<CabinetInfo*> cabinets = m_configFileCabinets.take(key);
        // The accessor addresses these records until its completion.
        CommonFunction::deleteCabinetList(m_updatedCabinets);
        m_updatedCabinets = cabinets;
        if (!sendCabinetConfigFile(m_updatedCabinets, appDataFolder() + key)) {
            m_sendConfigFiles = false;
            failScreenSend(QCoreApplication::translate("MainWindow", "更新参数失败"));
        }
        return;
    }
    m_sendConfigFiles = false;
    freeScreenSendData();
    showScreenSendResult(true);
}

void ScreenSendJob::reportUpdateFailure()
{
    m_host.showStatus(QCoreApplication::translate("MainWindow", "更新参数失败"), true);
    hideParametricUpdate();
    // Within a screen send the chain's one result tells it.
    if (m_sendStage != SendStage::Idle)
        return;
    CustomMegBox::waringMessageBox(m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
                                   QCoreApplication::translate("MainWindow", "更新参数失败！"),
                                   QCoreApplication::translate("MainWindow", "确定"));
}

// True means only that the transfer has started; its outcome arrives in
// sendCabinetConfigFileComplete. On false nothing is running and the caller has to undo what it
// prepared, such as paused monitoring.
bool ScreenSendJob::sendCabinetConfigFile(const QList<CabinetInfo*>& cabinets, const QString& path)
{
    connectAdapter();
    if (cabinets.isEmpty() || !m_pSendFileAccessor)
        return false;
    CabinetLibraryManager* library = CabinetLibraryManager::getInstance();
    // Entries that would land outside the folder make the whole archive
    // refused: nothing of it is unpacked.
    const QStringList files = library ? library->extractToTempFolder(path) : QStringList();
    if (files.isEmpty()) {
        // A parameter update on its own tells the user in a box, while within a send the status
        // line is enough, since the chain shows a result of its own.
        if (m_sendStage == SendStage::Idle)
            CustomMegBox::criticalMessageBox(m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
                                             QCoreApplication::translate("MainWindow", "文件不合法，请选择rcfgx文件！"),
                                             QCoreApplication::translate("MainWindow", "确定"));
        else
            m_host.showStatus(QCoreApplication::translate("MainWindow", "文件不合法，请选择rcfgx文件！"), true);
        return false;
    }
    const QString binary = CabinetLibraryManager::findFileBySuffix(files, QStringLiteral(".bin"));
    qDeleteAll(m_cabinetConfigBlocks);
    m_cabinetConfigBlocks.clear();
    const bool loaded = !binary.isEmpty() && ScannerCardFileManager::loadScannerCardFile(binary, m_cabinetConfigBlocks);
    // The unpacked files serve only for loading the blocks, so their folder is removed before the
    // outcome is looked at, on success and on failure alike.
    QDir(QFileInfo(files.first()).absolutePath()).removeRecursively();
    if (!loaded) {
        qDeleteAll(m_cabinetConfigBlocks);
        m_cabinetConfigBlocks.clear();
        reportUpdateFailure();
        return false;
    }
    releaseConfigFileTargets();
    m_configFileTargets = m_window.getCabinetSendTargets(cabinets, DeviceDataAdapter::getInstance());
    // Kept a second time as guarded pointers: the save command follows only after the transfer,
    // and a device record may be deleted in between.
    for (DeviceBaseInfo* device : qAsConst(m_configFileTargets.devices))
        m_configFileDevices.append(device);
    const bool started = m_pSendFileAccessor->sendAllScannerDataPackage(
        m_cabinetConfigBlocks, m_configFileTargets.devices, m_configFileTargets.ports(), m_configFileTargets.cabinets);
    if (!started) {
        // The blocks are freed here only because nothing was started; a running transfer uses them
        // until its completion frees them.
        qDeleteAll(m_cabinetConfigBlocks);
        m_cabinetConfigBlocks.clear();
        reportUpdateFailure();
        return false;
    }
    // Setting the flag after the start is in time because the completion comes through a queued
    // connection and cannot be handled before this method has returned.
    m_configFileSendRunning = true;
    showWait(QCoreApplication::translate("MainWindow", "正在更新接收卡参数，请稍候。"));
    return true;
}

void ScreenSendJob::sendCabinetConfigFileComplete(bool success)
{
    // A completion for which no transfer is marked as running, a second one for instance, is
    // ignored.
    if (!m_configFileSendRunning)
        return;
    m_configFileSendRunning = false;
    qDeleteAll(m_cabinetConfigBlocks);
    m_cabinetConfigBlocks.clear();
    if (m_sendStage == SendStage::ConfigFiles) {
        // Within a send the targets are needed for this one file only; the next file works out its
        // own.
        releaseConfigFileTargets();
        if (!success) {
            m_sendConfigFiles = false;
            failScreenSend(QCoreApplication::translate("MainWindow", "更新参数失败"));
            return;
        }
        // The save command goes to the cards just written, once, after the
        // last file; its completion re-reads the devices.
        sendNextCabinetConfigFile();
        return;
    }
    // A parameter update of selected cabinets.
    if (!success) {
        // A failed update is wound up completely here, since neither the save nor
        // slot_refreshDeviceInfo will follow to do it.
        releaseConfigFileTargets();
        reportUpdateFailure();
        hideWait();
        CommonFunction::deleteCabinetList(m_updatedCabinets);
        resumeMonitoring();
        return;
    }
    // Monitoring and the wait text are left as they are; slot_refreshDeviceInfo ends both when the
    // cards' save is reported.
    saveUpdatedCabinetParameters();
}

void ScreenSendJob::saveUpdatedCabinetParameters()
{
    // With no cabinets left there is nothing to save and no completion would come, so the update
    // ends here without a message.
    if (m_updatedCabinets.isEmpty()) {
        releaseConfigFileTargets();
        resumeMonitoring();
        hideWait();
        return;
    }
    connectAdapter();
    // The save goes where the file went, not to every card of the port: a
    // card outside the update keeps unsaved what other roads left in it.
    QList<DeviceBaseInfo*> devices;
    for (const QPointer<DeviceBaseInfo>& device : qAsConst(m_configFileDevices)) {
        // Records deleted since the transfer have turned null and are left out of the command.
        if (device)
            devices.append(device.data());
    }
    // When no target of any kind is left, the save is addressed by the updated cabinets instead;
    // otherwise an empty set of targets would go to the adapter.
    if (devices.isEmpty() && m_configFileTargets.portRecords.empty() && m_configFileTargets.cabinets.isEmpty())
        DeviceDataAdapter::getInstance()->sendScannerSaveCmd(m_updatedCabinets);
    else
        DeviceDataAdapter::getInstance()->sendScannerSaveCmd(devices, m_configFileTargets.ports(),
                                                             m_configFileTargets.cabinets);
    releaseConfigFileTargets();
}

void ScreenSendJob::releaseConfigFileTargets()
{
    m_configFileDevices.clear();
    m_configFileTargets = CabinetSendTargets();
}

void ScreenSendJob::slot_refreshDeviceInfo(void* sender)
{
    Q_UNUSED(sender)
    // The receiving cards' save of a solidify is reported by its own result.
    if (!m_sendConfigFiles && !m_solidifyRunning) {
        // The file and the save were taken for the cards of the update by
        // whichever of them is there: each is asked whether it is.
        int asked = 0;
        // The check has to come before m_updatedCabinets is deleted below. If 10 cards were asked
        // and 2 stayed silent, the message speaks of 8 written and 2 without an answer.
        const QStringList unanswered = cardsNotAnswering(m_updatedCabinets, &asked);
        if (unanswered.isEmpty()) {
            m_host.showStatus(QCoreApplication::translate("MainWindow", "更新参数成功"), false);
            CustomMegBox::informationMessageBox(m_host.dialogParent(),
                                                QCoreApplication::translate("MainWindow", "提示"),
                                                QCoreApplication::translate("MainWindow", "更新参数成功。"),
                                                QCoreApplication::translate("MainWindow", "确定"));
        } else {
            const QString text
                = QCoreApplication::translate("MainWindow", "更新参数未完成：已写入%1张接收卡，%2张接收卡未应答（%3）")
                      .arg(asked - unanswered.size())
                      .arg(unanswered.size())
                      .arg(CardAnswerCheck::namesText(unanswered));
            m_host.showStatus(text, true);
            CustomMegBox::waringMessageBox(m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
                                           text, QCoreApplication::translate("MainWindow", "确定"));
        }
        hideWait();
    }
    CommonFunction::deleteCabinetList(m_updatedCabinets);
    hideParametricUpdate();
    // A send or a solidify still under way keeps monitoring paused; whichever of them is running
    // resumes it at its own end.
    if (!isSendRunning() && !m_solidifyRunning)
        resumeMonitoring();
    m_window.refreshAllDevices();
}

void ScreenSendJob::on_setCabinetsPara(const QList<CabinetInfo*>& cabinets)
{
    if (cabinets.isEmpty() || isSendRunning())
        return;
    // The update uses the first cabinet's file for the whole selection, which fits only cabinets
    // of one type.
    if (!isSameCabinetType(cabinets)) {
        CustomMegBox::informationMessageBox(m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
                                            QCoreApplication::translate("MainWindow", "规格不同不支持参数更新"),
                                            QCoreApplication::translate("MainWindow", "确定"));
        return;
    }
    // The dialog is skipped only if every selected cabinet has its file; a single missing one
    // leads to the choice by hand.
    if (allCabinetConfigFilesExist(cabinets)) {
        on_sendUpdateParam(cabinets, appDataFolder() + cabinets.first()->getCabinetConfigPath());
        return;
    }
    // The file is the user's to choose; the dialog hands it back and stays
    // open until the update it started has ended.
    if (!m_pParametricUpdate)
        m_pParametricUpdate = new ParametricUpdate(m_host.dialogParent());
    ParametricUpdate* dialog = m_pParametricUpdate;
    dialog->setCabinets(cabinets);
    // The dialog may still exist from an earlier call, and the unique connection keeps one request
    // from starting the update twice.
    connect(dialog, &ParametricUpdate::sendUpdateParam, this, &ScreenSendJob::on_sendUpdateParam, Qt::UniqueConnection);
    ModalSeam::exec(dialog);
    // m_pParametricUpdate becomes null with the deletion, so hideParametricUpdate does nothing
    // afterwards and the next call builds a new dialog.
    delete dialog;
}

ParametricUpdate* ScreenSendJob::parametricUpdate() const
{
    return m_pParametricUpdate.data();
}

void ScreenSendJob::hideParametricUpdate()
{
    if (m_pParametricUpdate)
        m_pParametricUpdate->hide();
}

void ScreenSendJob::on_sendUpdateParam(const QList<CabinetInfo*>& cabinets, const QString& path)
{
    if (cabinets.isEmpty() || isSendRunning())
        return;
    // Copies: the screen may lose these cabinets before the save command.
    CommonFunction::deleteCabinetList(m_updatedCabinets);
    // The previous copies are deleted just before, so the list passed in must not be
    // m_updatedCabinets itself.
    m_updatedCabinets = copiesOf(cabinets);
    pauseMonitoring();
    // If the transfer does not start, no completion will come, so the copies and the pause are
    // undone here; after a start the completion handlers see to both.
    if (!sendCabinetConfigFile(m_updatedCabinets, path)) {
        CommonFunction::deleteCabinetList(m_updatedCabinets);
        resumeMonitoring();
    }
}

// ---- the adapter's results --------------------------------------------------------------

void ScreenSendJob::operationCompleted(int row, bool ok, bool bothSaves)
{
    // Only the colour value the stage waits for moves it on: the colour
    // panels send the same operations.
    const int step = DeviceOperationTable::colourStepOf(row);
    if (step >= 0 && m_colorStageRunning && m_sendStage == SendStage::Colour && step == m_colorStepAwaited) {
        // Cleared before the next value is sent, because sendColorParam sets the step it awaits
        // anew; a repeated result for the old step then moves nothing.
        m_colorStepAwaited = -1;
        // Blue is the last value of a record, so the chain goes on with the first value of the
        // next one.
        if (row == DeviceOperationTable::BlueBrightness) {
            ++m_colorParamIndex;
            sendColorParam(0);
        } else {
            sendNextColorParam(step);
        }
    }

    if (!m_solidifyRunning)
        return;
    // The two saves may finish in either order, so each sets its flag and looks at the other. A
    // sending card's result with bothSaves set stands for both and ends the solidify by itself.
    // Another operation's success ends it only if both flags are already set.
    if (ok) {
        bool done = false;
        if (row == DeviceOperationTable::SendCardSave) {
            m_sendCardSaveDone = true;
            done = bothSaves || m_receivingCardSaveDone;
        } else if (row == DeviceOperationTable::ReceivingCardSave) {
            m_receivingCardSaveDone = true;
            done = m_sendCardSaveDone;
        } else {
            done = m_sendCardSaveDone && m_receivingCardSaveDone;
        }
        if (done)
            finishSolidify(true);
    } else if (row == DeviceOperationTable::SendCardSave || row == DeviceOperationTable::ReceivingCardSave) {
        // Either half failing ends the solidify: the other half cannot make it whole.
        finishSolidify(false);
    }
}

// ---- solidify ---------------------------------------------------------------------

void ScreenSendJob::on_saveToHW()
{
    // Saving is possible only in online mode, and not during a send, with which it shares the
    // timer and the adapter.
    if (!m_window.isOnlineMode() || m_solidifyRunning || isSendRunning())
        return;
    if (m_window.onlineDevices().isEmpty()) {
        CustomMegBox::informationMessageBox(m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
                                            QCoreApplication::translate("MainWindow", "无在线设备，不允许固化!"),
                                            QCoreApplication::translate("MainWindow", "确定"));
        return;
    }
    // Only what the design changes is kept: the devices its screens' cabinets
    // are wired to, and the processor its Send hands the plug-in's parameters
    // to. A device the design leaves alone keeps its flash as it is. A design
    // that uses no device has nothing of its own: every online device keeps
    // what it holds, as the operator asked.
    QList<DeviceBaseInfo*> targets = designDevices();
    // The receiving cards saved are the screens' own: a card of the same
    // chains that no screen holds keeps its flash (what another session left
    // unsaved there stays unsaved). A device or a port is saved whole only
    // when every card of it is on a screen.
    CabinetSendTargets saved;
    // With no device used by the design, both the sending cards and the targets of the receiving
    // cards' save are the online devices as a whole.
    if (targets.isEmpty()) {
        targets = m_window.onlineDevices();
        saved.devices = targets;
    } else {
        QList<CabinetInfo*> cabinets;
        for (CabinetInfo* cabinet : EditorCommonFunction::screensCabinets(m_host.sceneViews())) {
            // Cabinets not wired to any device have no card that could be saved.
            if (cabinet->isBelongDevice())
                cabinets.append(cabinet);
        }
        saved = m_window.getCabinetSendTargets(cabinets, DeviceDataAdapter::getInstance());
    }
    connectAdapter();
    // Set before the command goes out, since operationCompleted ignores save results as long as
    // this flag is false.
    m_solidifyRunning = true;
    m_window.setReconnecting(true);
    // Left over from an earlier save, either flag would let a single result pass as both halves.
    m_sendCardSaveDone = false;
    m_receivingCardSaveDone = false;
    m_host.monitorPause().hold(MonitorServerPause::Holder::Solidify);
    showWait(QCoreApplication::translate("MainWindow", "正在保存硬件信息，请稍后..."));
    // The stage stays at Idle, and sendStageTimedOut recognises the solidify by that.
    if (m_pSendStageTimer)
        m_pSendStageTimer->start(SolidifyTimeoutMs);
    DeviceDataAdapter::getInstance()->saveParametersToHW(targets, saved.devices, saved.ports(), saved.cabinets);
}

QList<DeviceBaseInfo*> ScreenSendJob::designDevices() const
{
    QList<DeviceBaseInfo*> used;
    // Left empty when the parameter file is missing, so that no device matches it. Otherwise it
    // has the form "[17,COM3]", and the same text is built for each online device to find the
    // processor.
    const QString krelay = QFileInfo(KRelaySharedFiles::parameterFilePath()).isFile() ? krelayDeviceInfo() : QString();
    const QList<CabinetInfo*> cabinets = EditorCommonFunction::screensCabinets(m_host.sceneViews());
    for (DeviceBaseInfo* device : qAsConst(m_window.onlineDevices())) {
        if (!device)
            continue;
        const bool wired
            = krelay == QStringLiteral("[%1,%2]").arg(device->getDevModelID()).arg(device->getCommPortName())
              || std::any_of(cabinets.cbegin(), cabinets.cend(), [device](const CabinetInfo* cabinet) {
                     return cabinet->isBelongDevice() && isSameDevice(cabinet->getDeviceInfo(), device);
                 });
        if (wired)
            used.append(device);
    }
    return used;
}

void ScreenSendJob::finishSolidify(bool success)
{
    // The first outcome counts: after one half has failed or the time has run out, the result of
    // the other half arriving later is ignored.
    if (!m_solidifyRunning)
        return;
    m_solidifyRunning = false;
    m_sendCardSaveDone = false;
    m_receivingCardSaveDone = false;
    m_window.setReconnecting(false);
    // The timer is stopped only if no send stage is using it.
    if (m_pSendStageTimer && m_sendStage == SendStage::Idle)
        m_pSendStageTimer->stop();
    // The cards finish writing their flash after the last reply.
    QStringList unanswered;
    if (success) {
        // The cards are asked only after this pause, as one still busy writing might not answer; a
        // failed save needs neither the pause nor the question.
        waitWithEvents(SolidifyWaitMs);
        unanswered = cardsNotAnsweringAfterSave();
    }
    if (m_host.waitDialog())
        m_host.waitDialog()->hide();
    // Released only after the pause and the check, so that monitoring does not talk to the cards
    // in the meantime.
    m_host.monitorPause().release(MonitorServerPause::Holder::Solidify);
    // Replies alone do not make a success: a single card that stays silent afterwards turns the
    // result into a failure that names it.
    if (success && !unanswered.isEmpty())
        CustomMegBox::criticalMessageBox(m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
                                         QCoreApplication::translate("MainWindow", "固化失败：%1张接收卡未应答（%2）")
                                             .arg(unanswered.size())
                                             .arg(CardAnswerCheck::namesText(unanswered)),
                                         QCoreApplication::translate("MainWindow", "确定"));
    else if (success)
        CustomMegBox::informationMessageBox(m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
                                            QCoreApplication::translate("MainWindow", "固化成功！"),
                                            QCoreApplication::translate("MainWindow", "确定"));
    else
        CustomMegBox::criticalMessageBox(m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
                                         QCoreApplication::translate("MainWindow", "固化失败！"),
                                         QCoreApplication::translate("MainWindow", "确定"));
}

QStringList ScreenSendJob::cardsNotAnsweringAfterSave()
{
    // The receiving cards' save goes to all of them at once and is answered
    // by whichever card is there: each card of the screens behind an online
    // device is asked on its own.
    QList<CabinetInfo*> cards;
    for (CabinetInfo* cabinet : EditorCommonFunction::screensCabinets(m_host.sceneViews())) {
        const DeviceBaseInfo* device = cabinet->getDeviceInfo();
        // Cards behind a device that is not online are not asked; they would be reported as silent
        // although the save never concerned them.
        const bool online = device
                            && std::any_of(m_window.onlineDevices().cbegin(), m_window.onlineDevices().cend(),
                                           [&](const DeviceBaseInfo* d) {
                                               return d && d->getCommPortName() == device->getCommPortName()
                                                      && d->getDeviceID() == device->getDeviceID();
                                           });
        if (online)
            cards.append(cabinet);
    }
    return cardsNotAnswering(cards, nullptr);
}

QStringList ScreenSendJob::cardsNotAnswering(const QList<CabinetInfo*>& cards, int* asked)
{
    // The check lives on the stack, so this call returns only after the waiting is over. Its start
    // is passed in as a function, which lets the wait listen for the finished signal before the
    // first card is asked.
    CardAnswerCheck check(DeviceDataAdapter::getInstance()->serverProxy());
    QStringList unanswered;
    // The check ends on its own: every read has its time-out.
    SignalWait::waitFor(
        &check, &CardAnswerCheck::finished, SignalWait::NoBound, [&] { return check.start(cards); },
        [&unanswered](const QStringList& names) { unanswered = names; });
    // The count is the check's own, not the length of the list passed in. Callers that do not need
    // it pass null.
    if (asked)
        *asked = check.cardCount();
    return unanswered;
}

// ---- colour stage -------------------------------------------------------------------

void ScreenSendJob::sendColorParam(int step)
{
    if (!m_colorStageRunning)
        return;
    const ScreenColorParamConfig* config = m_window.colourParams();
    const QList<ColorParamConfig*> records = config ? config->getColorParams() : QList<ColorParamConfig*>();
    // Passes over records until one has something to address. A record is skipped if its screen is
    // not in the design, has no cabinets or leads to no targets; when the records run out, the
    // chain goes on to the base information.
    while (m_colorParamIndex < records.size()) {
        const ColorParamConfig* record = records.at(m_colorParamIndex);
        QList<CabinetInfo*> cabinets;
        for (SceneView* view : m_host.sceneViews()) {
            ScreenScene* scene = view->getScreenScene();
            if (scene && scene->getUuid().toString() == record->screenUuid()) {
                cabinets = scene->getAllCabinetInfos();
                break;
            }
        }
        CabinetSendTargets covered;
        if (!cabinets.isEmpty())
            covered = m_window.getCabinetSendTargets(cabinets, DeviceDataAdapter::getInstance());
        if (covered.isEmpty()) {
            ++m_colorParamIndex;
            // The step belonged to the record being skipped, so the next one starts with its
            // global brightness.
            step = 0;
            continue;
        }
        DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
        // The send commands below carry only a value; where it goes is decided by the lists set
        // here.
        adapter->setListDeviceBase(covered.devices, covered.ports(), covered.cabinets);
        // The result may come back inside the call.
        m_colorStepAwaited = step;
        enterSendStage(SendStage::Colour);
        bool sent = false;
        switch (step) {
        case 0:
            sent = adapter->SendGlobalBrightness(record->getGlobalBrightness());
            break;
        case 1:
            sent = adapter->SendRBrightness(record->getRBrightness());
            break;
        case 2:
            sent = adapter->SendGBrightness(record->getGBrightness());
            break;
        case 3:
            sent = adapter->SendBBrightness(record->getBBrightness());
            break;
        case 4:
            sent = adapter->SendGammaValue(record->getGamma());
            break;
        default:
            break;
        }
        // The adapter addresses the port records while the command runs.
        m_colourTargets = std::move(covered);
        // A refused command ends the send only if its step is still awaited. If a result was
        // already handled inside the call, the awaited step has moved on, and the return value no
        // longer describes the current state.
        if (!sent && m_colorStepAwaited == step)
            failScreenSend(QString());
        return;
    }
    sendCabinetBaseInfoToCards();
}

void ScreenSendJob::sendNextColorParam(int completedStep)
{
    if (!m_colorStageRunning)
        return;
    // A record's values go out as global brightness, red, green, blue, that is steps 0, 1, 2, 3;
    // step 4 also leads on to red. After blue the next record starts at step 0.
    switch (completedStep) {
    case 0:
    case 4:
        sendColorParam(1);
        break;
    case 1:
        sendColorParam(2);
        break;
    case 2:
        sendColorParam(3);
        break;
    default:
        ++m_colorParamIndex;
        sendColorParam(0);
        break;
    }
}

// ---- cabinet base information -----------------------------------------------------

void ScreenSendJob::sendCabinetBaseInfoToCards()
{
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    // The adapter's lists are emptied first, because the next line frees the port records they
    // refer to.
    adapter->setListDeviceBase({}, {}, {});
    m_colourTargets = CabinetSendTargets();
    // The pending values are settled, so the next send passes the colour stage by unless the mark
    // has been set again.
    m_colorParamsPending = false;
    m_colorStageRunning = false;
    m_colorStepAwaited = -1;
    QList<CabinetInDevice*> entries;
    for (auto it = m_softSpaceData.cbegin(); it != m_softSpaceData.cend(); ++it) {
        DevicePropertyData* property = adapter->findDevicePropertyData(
            adapter->getDeviceKey(it.key()->getCommPortName(), it.key()->getDeviceID()));
        if (!property || !it.value())
            continue;
        for (ScreenDataInSoftSpace* screen : qAsConst(*it.value())) {
            for (CabinetInDevice* cabinet : qAsConst(screen->cabinetInDeviceList)) {
                const QList<ReadBackCabinetInfo> read = property->getPortCabinetList(int(cabinet->getNetPort()));
                const int position = int(cabinet->getConnectID());
                // The position in the chain serves as the index into what was read back from the
                // port. A cabinet beyond the end of that list, for example position 5 with only 4
                // cards read, is left out, as is a card of another model.
                if (position < read.size() && read.at(position).getModelId() == 0x4509) {
                    cabinet->setCommPortName(it.key()->getCommPortName());
                    // The entries still belong to m_softSpaceData, which therefore stays allocated
                    // until this stage has reported.
                    entries.append(cabinet);
                }
            }
        }
    }
    // With no such card the stage is skipped and the configuration files are next.
    if (entries.isEmpty()) {
        sendNextCabinetConfigFile();
        return;
    }
    enterSendStage(SendStage::BaseInfo);
    // A missing accessor is treated like a refused start: no completion would come, so the send is
    // ended here and not left to the timer.
    if (!m_pSendFileAccessor || !m_pSendFileAccessor->sendCabinetBaseInfo(entries))
        failScreenSend(QString());
}

void ScreenSendJob::slot_setCabinetBaseInfo(void* sender, bool success)
{
    Q_UNUSED(sender)
    if (m_sendStage != SendStage::BaseInfo)
        return;
    // Success leads to the configuration files, which also end the send if there are none; a
    // failure ends it with no reason added to the status line.
    if (success)
        sendNextCabinetConfigFile();
    else
        failScreenSend(QString());
}
