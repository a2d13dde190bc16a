// The receiving-card configuration files of the cabinet types: sent at the
// end of a screen send or as a parameter update of selected cabinets, and
// the send targets of a selection of cabinets.

#include "MainWindow.h"

#include "CabinetInfo.h"
#include "CabinetLibraryManager.h"
#include "CommonFunction.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "DeviceDataAdapter.h"
#include "DevicePropertyData.h"
#include "Dialog_Processing.h"
#include "HWBinDataBlockInfo.h"
#include "PortInfo.h"
#include "ScannerCardFileAccessor.h"
#include "ScannerCardFileManager.h"
#include "ScreenData.h"
#include "SendTargetManager.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The folder comes without a trailing slash and callers append a cabinet's configuration path
// straight to it, so that path has to begin with its own separator.
QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Deep copies that the caller owns and has to free. Entries are dereferenced unchecked, so the
// list must hold no null.
QList<CabinetInfo*> copiesOf(const QList<CabinetInfo*>& cabinets)
{
    QList<CabinetInfo*> copies;
    for (const CabinetInfo* cabinet : cabinets)
        copies.append(new CabinetInfo(*cabinet));
    return copies;
}

} // namespace

// Groups copies of the cabinets by configuration path, so that each file goes out once for all
// cabinets that use it: two cabinets with path A and one with B give two entries, A holding two
// copies. False means there is no file to send.
bool MainWindow::collectCabinetConfigFiles()
{
    freeConfigFileCabinets();
    for (const ScreenData* data : qAsConst(m_deviceScreenData)) {
        for (const CabinetInfo* cabinet : data->cabinetList) {
            const QString path = cabinet->getCabinetConfigPath();
            // A cabinet with no path or a missing file is passed over and does not fail the
            // collection.
            if (path.isEmpty() || !QFileInfo::exists(dataFolder() + path))
                continue;
            m_configFileCabinets[path].append(new CabinetInfo(*cabinet));
        }
    }
    return !m_configFileCabinets.isEmpty();
}

// Sends one file per call, in the order of the map's keys. sendCabinetConfigFileComplete calls it
// again after each success, and the call that finds the map empty ends the screen send with its
// success result.
void MainWindow::sendNextCabinetConfigFile()
{
    if (m_sendConfigFiles && !m_configFileCabinets.isEmpty()) {
        enterSendStage(SendStage::ConfigFiles);
        const QString key = m_configFileCabinets.firstKey();
        // Taking the entry out is what moves the chain on to the next file, and it hands ownership
        // of the copies to this method.
        QList<CabinetInfo*> cabinets = m_configFileCabinets.take(key);
        // The accessor addresses these records until its completion.
        CommonFunction::deleteCabinetList(m_updatedCabinets);
        m_updatedCabinets = cabinets;
        if (!sendCabinetConfigFile(m_updatedCabinets, dataFolder() + key)) {
            // Nothing was started, so no completion will come to end the chain; it has to be ended
            // here.
            m_sendConfigFiles = false;
            failScreenSend(tr("更新参数失败"));
        }
        return;
    }
    m_sendConfigFiles = false;
    freeScreenSendData();
    showScreenSendResult(true);
}

void MainWindow::reportUpdateFailure()
{
    setStatusBarMsg(tr("更新参数失败"), true);
    // Within a screen send the chain's one result tells it.
    if (m_sendStage != SendStage::Idle)
        return;
    CustomMegBox::waringMessageBox(this, tr("提示"), tr("更新参数失败！"), tr("确定"));
}

// Unpacks the archive, loads its .bin file into blocks, works out the targets and starts the send.
// True means only that the send has started; its outcome arrives in sendCabinetConfigFileComplete.
// After false the caller has to clean up.
bool MainWindow::sendCabinetConfigFile(const QList<CabinetInfo*>& cabinets, const QString& path)
{
    initSendChain();
    if (cabinets.isEmpty() || !m_pSendFileAccessor)
        return false;
    CabinetLibraryManager* library = CabinetLibraryManager::getInstance();
    // Entries that would land outside the folder make the whole archive
    // refused: nothing of it is unpacked.
    const QStringList files = library ? library->extractToTempFolder(path) : QStringList();
    if (files.isEmpty()) {
        // An idle stage means a parameter update, which is answered with a box; within a screen
        // send the status bar is enough, as the chain reports its own failure.
        if (m_sendStage == SendStage::Idle)
            CustomMegBox::criticalMessageBox(this, tr("提示"), tr("文件不合法，请选择rcfgx文件！"), tr("确定"));
        else
            setStatusBarMsg(tr("文件不合法，请选择rcfgx文件！"), true);
        return false;
    }
    const QString binary = CabinetLibraryManager::findFileBySuffix(files, QStringLiteral(".bin"));
    // The blocks are a member because they have to outlive this call: the send goes on after it
    // returns, and the completion frees them.
    qDeleteAll(m_cabinetConfigBlocks);
    m_cabinetConfigBlocks.clear();
    const bool loaded = !binary.isEmpty() && ScannerCardFileManager::loadScannerCardFile(binary, m_cabinetConfigBlocks);
    // The .bin file lies among the extracted files, so they can be removed only after the load,
    // whether or not it succeeded.
    QDir(QFileInfo(files.first()).absolutePath()).removeRecursively();
    if (!loaded) {
        // A load that failed part way may have left blocks in the list.
        qDeleteAll(m_cabinetConfigBlocks);
        m_cabinetConfigBlocks.clear();
        reportUpdateFailure();
        return false;
    }
    QList<DeviceBaseInfo*> devices;
    QList<PortInfo*> ports;
    QList<CabinetInfo*> targets;
    getCabinetSendTargets(cabinets, DeviceDataAdapter::getInstance(), devices, ports, targets);
    // The port records belong to the window. They are freed by the completion, or here by the next
    // send if the last one did not start.
    qDeleteAll(m_configFilePorts);
    m_configFilePorts = ports;
    const bool started = m_pSendFileAccessor->sendAllScannerDataPackage(m_cabinetConfigBlocks, devices, ports, targets);
    if (!started) {
        qDeleteAll(m_cabinetConfigBlocks);
        m_cabinetConfigBlocks.clear();
        reportUpdateFailure();
        return false;
    }
    m_configFileSendRunning = true;
    if (m_pProcessingDialog) {
        m_pProcessingDialog->setTextLabelValue(tr("正在更新接收卡参数，请稍候。"), false);
        m_pProcessingDialog->showNormal();
    }
    return true;
}

void MainWindow::sendCabinetConfigFileComplete(bool success)
{
    // A completion with no configuration file send under way is ignored, as is a second one for
    // the same send.
    if (!m_configFileSendRunning)
        return;
    // Cleared before going on, because sendNextCabinetConfigFile can start another send that sets
    // it again; clearing it afterwards would make that send's completion be ignored. The blocks
    // and ports are freed first for the same reason.
    m_configFileSendRunning = false;
    qDeleteAll(m_cabinetConfigBlocks);
    m_cabinetConfigBlocks.clear();
    qDeleteAll(m_configFilePorts);
    m_configFilePorts.clear();
    if (m_sendStage == SendStage::ConfigFiles) {
        if (!success) {
            m_sendConfigFiles = false;
            failScreenSend(tr("更新参数失败"));
            return;
        }
        // The save command goes to the cards just written, once, after the
        // last file; its completion re-reads the devices.
        sendNextCabinetConfigFile();
        return;
    }
    // A parameter update of selected cabinets.
    if (!success) {
        reportUpdateFailure();
        if (m_pProcessingDialog && m_pProcessingDialog->isVisible())
            m_pProcessingDialog->hide();
        CommonFunction::deleteCabinetList(m_updatedCabinets);
        resumeMonitoring();
        return;
    }
    saveUpdatedCabinetParameters();
}

void MainWindow::saveUpdatedCabinetParameters()
{
    // With no cabinets no save command goes out and no completion follows, so the pause and the
    // dialog have to end here.
    if (m_updatedCabinets.isEmpty()) {
        resumeMonitoring();
        if (m_pProcessingDialog && m_pProcessingDialog->isVisible())
            m_pProcessingDialog->hide();
        return;
    }
    initSendChain();
    DeviceDataAdapter::getInstance()->sendScannerSaveCmd(m_updatedCabinets);
}

void MainWindow::slot_refreshDeviceInfo(void* sender)
{
    Q_UNUSED(sender)
    // The receiving cards' save of a solidify is reported by its own result.
    if (!m_sendConfigFiles && !m_solidifyRunning) {
        setStatusBarMsg(tr("更新参数成功"), false);
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("更新参数成功。"), tr("确定"));
        if (m_pProcessingDialog && m_pProcessingDialog->isVisible())
            m_pProcessingDialog->hide();
    }
    CommonFunction::deleteCabinetList(m_updatedCabinets);
    // While a screen send or a solidify is running, monitoring stays paused.
    if (!isSendRunning() && !m_solidifyRunning)
        resumeMonitoring();
    refreshAllDevices();
}

void MainWindow::on_setCabinetsPara(QList<CabinetInfo*> cabinets)
{
    if (cabinets.isEmpty() || isSendRunning())
        return;
    if (!isSameCabinetType(cabinets)) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("规格不同不支持参数更新"), tr("确定"));
        return;
    }
    if (allCabinetConfigFilesExist(cabinets)) {
        // One file goes to the whole selection, taken from the first cabinet; hence the check for
        // a single type above.
        on_sendUpdateParam(cabinets, dataFolder() + cabinets.first()->getCabinetConfigPath());
        return;
    }
    // There is no parameter update dialog yet (it would offer a file or a
    // source): without the cabinets' own files the update is refused.
    CustomMegBox::criticalMessageBox(this, tr("提示"), tr("文件不合法，请选择rcfgx文件！"), tr("确定"));
}

// The cabinets passed in must not be the records in m_updatedCabinets, since those are freed
// before the copies are made. Once the send has started, the copies and the pause outlast this
// method: a failed completion or slot_refreshDeviceInfo ends them.
void MainWindow::on_sendUpdateParam(QList<CabinetInfo*> cabinets, QString path)
{
    if (cabinets.isEmpty() || isSendRunning())
        return;
    // Copies: the screen may lose these cabinets before the save command.
    CommonFunction::deleteCabinetList(m_updatedCabinets);
    m_updatedCabinets = copiesOf(cabinets);
    pauseMonitoring();
    if (!sendCabinetConfigFile(m_updatedCabinets, path)) {
        CommonFunction::deleteCabinetList(m_updatedCabinets);
        resumeMonitoring();
    }
}

// Fills the three lists with what the selection is to be sent to. The caller takes over the port
// records and has to free them.
void MainWindow::getCabinetSendTargets(const QList<CabinetInfo*>& cabinets, DeviceDataAdapter* adapter,
                                       QList<DeviceBaseInfo*>& devices, QList<PortInfo*>& ports,
                                       QList<CabinetInfo*>& targets)
{
    QList<DeviceBaseInfo*> known = m_deviceList;
    SendTargetManager manager(&known);
    QList<QMap<int, int>*> counts;
    for (DeviceBaseInfo* device : qAsConst(known)) {
        // By the device itself: the adapter's list is in the server's order.
        DevicePropertyData* property = nullptr;
        if (adapter)
            adapter->getDevicePropertyData(device, property);
        // Cards read back per port: four on port 0 and two on port 1 give {0: 4, 1: 2}. A device
        // without property data is still added, with an empty map.
        auto* portCounts = new QMap<int, int>;
        if (property) {
            const QMap<int, QList<ReadBackCabinetInfo>>& read = property->getPortCabinets();
            for (auto it = read.cbegin(); it != read.cend(); ++it)
                portCounts->insert(it.key(), it.value().size());
        }
        counts.append(portCounts);
        manager.addDevicePortCabinets(device, portCounts);
    }
    QList<CabinetInfo*> selection = cabinets;
    manager.setCabinetList(&selection);
    manager.getSendTargets(&devices, &ports, &targets);
    // The manager was given the addresses of these maps, so they are kept until the targets have
    // been worked out.
    qDeleteAll(counts);
}
