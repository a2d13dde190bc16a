// The receiving-card firmware actions of the cabinet pane's information
// frame: program versions (FPGA, then MCU), the program read-back into a
// package, the serial number with the smart modules, and the upgrade from a
// package folder. The monitor server's polling would interleave its reads
// with the transfers, so every action pauses it and resumes it at its one
// end, whatever that end is.

#include "MainWindow.h"

#include "CabinetAdvanceInfoFrame.h"
#include "CabinetInfo.h"
#include "CabinetPropertyFrame.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "DeviceDataAdapter.h"
#include "Dialog_Processing.h"
#include "FirmwareTexts.h"
#include "IPaxServerBaseProxy.h"
#include "LoadProgramAccessor.h"
#include "ModalSeam.h"
#include "NCDefine.h"
#include "NLoadprogram.h"
#include "PortInfo.h"
#include "ProgramFolder.h"
#include "ProgramReadAccessor.h"
#include "ProjectConfig.h"
#include "ScannerBoardFirmwareInfo.h"
#include "ScannerCardFileAccessor.h"
#include "ScreenScene.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>

using Kv::Load::NLoadprogram;
using Kv::NCDEFINE::load_DeviceBase;
using Kv::ProgamRead::ProgramReadAccessor;

namespace {

Q_LOGGING_CATEGORY(lcFirmware, "tessmate.mainwindow.firmware")

constexpr quint8 AllPorts = 0xFF;
constexpr quint16 AllCards = 0xFFFF;


} // namespace

// ---- set-up and state ---------------------------------------------------------

void MainWindow::initFirmwareActions()
{
    Kv::NCDEFINE::registerMetaTypes();
    CabinetAdvanceInfoFrame* frame =
        m_pCabinetPropertyFrame ? m_pCabinetPropertyFrame->getCabinetAdvanceInfoFrame() : nullptr;
    if (!frame)
        return;
    checkConnection(connect(frame, &CabinetAdvanceInfoFrame::signal_readFirmWareInfo, this,
                            &MainWindow::slot_readFirmwareInfo),
                    "advanceInfo.signal_readFirmWareInfo");
    checkConnection(connect(frame, &CabinetAdvanceInfoFrame::signal_readScannerFirmware, this,
                            &MainWindow::slot_readScannerFirmware),
                    "advanceInfo.signal_readScannerFirmware");
    checkConnection(connect(frame, &CabinetAdvanceInfoFrame::signal_readFlashInfo, this,
                            &MainWindow::slot_readFlashInfo),
                    "advanceInfo.signal_readFlashInfo");
    checkConnection(connect(frame, &CabinetAdvanceInfoFrame::signal_writeScannerFirmware, this,
                            &MainWindow::slot_sendScannerFirmware),
                    "advanceInfo.signal_writeScannerFirmware");
}

IPaxServerBaseProxy* MainWindow::firmwareProxy() const
{
    return DeviceDataAdapter::getInstance()->serverProxy();
}

bool MainWindow::isFirmwareAddressable(const CabinetInfo* cabinet)
{
    if (!cabinet || !cabinet->getDeviceInfo())
        return false;
    const DeviceBaseInfo* device = cabinet->getDeviceInfo();
    // An unwired cabinet has no chain position: 0xFFFF would address every
    // card of the port.
    return !device->getCommPortName().isEmpty() && device->getDeviceID() >= 0 && cabinet->getUnPortID() >= 0
           && cabinet->getUnConnectID() != AllCards;
}

QList<load_DeviceBase> MainWindow::firmwareUpgradeTargets(const QList<CabinetInfo*>& cabinets)
{
    QList<load_DeviceBase> targets;
    for (const CabinetInfo* cabinet : cabinets) {
        if (!isFirmwareAddressable(cabinet))
            continue;
        const DeviceBaseInfo* device = cabinet->getDeviceInfo();
        load_DeviceBase target;
        target.deviceIndex = quint8(device->getDeviceID());
        target.portIndex = AllPorts;
        target.scannerIndex = AllCards;
        target.commPortName = device->getCommPortName();
        target.modelId = cabinet->getModelId();
        // Every card of the device is a target: a second cabinet of the same
        // device would flash its cards a second time.
        const bool known = std::any_of(targets.cbegin(), targets.cend(), [&](const load_DeviceBase& t) {
            return t.commPortName == target.commPortName && t.deviceIndex == target.deviceIndex
                   && t.modelId == target.modelId;
        });
        if (!known)
            targets.append(target);
    }
    return targets;
}

CabinetInfo* MainWindow::singleFirmwareCabinet(const QString& noneText, const QString& severalText)
{
    ScreenScene* scene = currentScene();
    const QList<CabinetInfo*> selected = scene ? scene->getSelectedCabinetInfos() : QList<CabinetInfo*>();
    if (selected.isEmpty()) {
        setStatusBarMsg(noneText, true);
        return nullptr;
    }
    if (selected.size() > 1) {
        setStatusBarMsg(severalText, true);
        return nullptr;
    }
    if (isFirmwareBusy()) {
        setStatusBarMsg(tr("固件操作正在进行，请稍候"), true);
        return nullptr;
    }
    return selected.first();
}

void MainWindow::beginFirmwareWork(FirmwareAction action, CabinetInfo* cabinet)
{
    m_firmwareAction = action;
    m_firmwareCabinet = cabinet;
    delete m_pFirmwareCabinetCopy;
    m_pFirmwareCabinetCopy = cabinet ? new CabinetInfo(*cabinet) : nullptr;
    if (holdMonitoringPause(MonitorPause::Firmware))
        qCInfo(lcFirmware) << "monitoring paused for firmware action" << int(action);
}

void MainWindow::endFirmwareWork()
{
    if (m_firmwareAction == FirmwareAction::None)
        return;
    m_firmwareAction = FirmwareAction::None;
    m_firmwareCabinet.clear();
    if (releaseMonitoringPause(MonitorPause::Firmware))
        qCInfo(lcFirmware) << "monitoring resumed";
}

void MainWindow::stopFirmwareWork()
{
    // Signals of what is taken down here must not reach the window.
    if (m_pFirmwareCardAccessor)
        disconnect(m_pFirmwareCardAccessor, nullptr, this, nullptr);
    if (m_pProgramReadAccessor) {
        disconnect(m_pProgramReadAccessor, nullptr, this, nullptr);
        delete m_pProgramReadAccessor;
        m_pProgramReadAccessor = nullptr;
    }
    if (m_pFirmwareLoader) {
        disconnect(m_pFirmwareLoader, nullptr, this, nullptr);
        disconnect(m_firmwareCancelConnection);
        delete m_pFirmwareLoader;
        m_pFirmwareLoader = nullptr;
    }
    delete m_pFirmwareCardAccessor;
    m_pFirmwareCardAccessor = nullptr;
    endFirmwareWork();
    delete m_pFirmwareCabinetCopy;
    m_pFirmwareCabinetCopy = nullptr;
    delete m_pFirmwarePort;
    m_pFirmwarePort = nullptr;
}

void MainWindow::showProgressText(const QString& text)
{
    if (!m_pProcessingDialog) {
        m_pProcessingDialog = new Dialog_Processing(this);
        checkConnection(connect(m_pProcessingDialog, &Dialog_Processing::cancelClicked, this,
                                &MainWindow::on_closedDialogprocess),
                        "processingDialog.cancelClicked");
    }
    // The progress lines are long: the dialog widens to them.
    m_pProcessingDialog->setTextLabelValue(text, false);
    if (!m_pProcessingDialog->isVisible())
        m_pProcessingDialog->show();
}

// Made on first use over the current proxy: the link may come up after the
// window, and a new link brings a new proxy.
ScannerCardFileAccessor* MainWindow::readyFirmwareCardAccessor()
{
    IPaxServerBaseProxy* proxy = firmwareProxy();
    if (m_pFirmwareCardAccessor && m_pFirmwareCardAccessor->serverProxy() == proxy)
        return m_pFirmwareCardAccessor;
    delete m_pFirmwareCardAccessor;
    m_pFirmwareCardAccessor = nullptr;
    if (!proxy)
        return nullptr;
    auto* accessor = new ScannerCardFileAccessor(proxy);
    accessor->setParent(this);
    checkConnection(connect(accessor, &ScannerCardFileAccessor::signal_completeReadProgramInfo, this,
                            &MainWindow::slot_completeReadProgramInfo),
                    "firmwareCardAccessor.signal_completeReadProgramInfo");
    checkConnection(connect(accessor, &ScannerCardFileAccessor::signal_completedReadScannerSerialNumber, this,
                            &MainWindow::slot_completedReadScannerSerialNumber),
                    "firmwareCardAccessor.signal_completedReadScannerSerialNumber");
    checkConnection(connect(accessor, &ScannerCardFileAccessor::signal_completedReadScannerSmartLedNumber, this,
                            &MainWindow::slot_completedReadScannerSmartLedNumber),
                    "firmwareCardAccessor.signal_completedReadScannerSmartLedNumber");
    checkConnection(connect(accessor, &ScannerCardFileAccessor::signal_completedReadScannerSmartLedSerialNumber,
                            this, &MainWindow::slot_completedReadScannerSmartLedSerialNumber),
                    "firmwareCardAccessor.signal_completedReadScannerSmartLedSerialNumber");
    m_pFirmwareCardAccessor = accessor;
    return accessor;
}

// ---- program versions ------------------------------------------------------------

void MainWindow::slot_readFirmwareInfo()
{
    CabinetInfo* cabinet = singleFirmwareCabinet(tr("未选中要回读固件程序版本信息的箱体"),
                                                 tr("固件程序版本信息回读只支持单个箱体操作"));
    if (!cabinet)
        return;
    if (!isFirmwareAddressable(cabinet)) {
        setStatusBarMsg(tr("所选箱体未连线，不能进行固件操作"), true);
        return;
    }
    ScannerCardFileAccessor* accessor = readyFirmwareCardAccessor();
    beginFirmwareWork(FirmwareAction::VersionRead, cabinet);
    m_pFirmwareCabinetCopy->setFirmwareInfo({});
    showProgressText(tr("正在回读接收卡固件版本信息，请稍侯..."));
    if (!accessor || !accessor->readScannerBoardProgramInfo(m_pFirmwareCabinetCopy,
                                                            ScannerCardFileAccessor::ScannerFpgaInfo))
        finishVersionRead(false);
}

void MainWindow::slot_completeReadProgramInfo(bool ok, CabinetInfo* cabinet, QString version, QString remark)
{
    if (m_firmwareAction != FirmwareAction::VersionRead || !m_pFirmwareCardAccessor
        || cabinet != m_pFirmwareCabinetCopy)
        return;
    if (!ok)
        return finishVersionRead(false);
    QList<ScannerBoardFirmwareInfo> programs = m_pFirmwareCabinetCopy->getFirmwareInfo();
    if (m_pFirmwareCardAccessor->getType() == ScannerCardFileAccessor::ScannerFpgaInfo) {
        programs = {ScannerBoardFirmwareInfo(QStringLiteral("FPGA"), version, remark)};
        m_pFirmwareCabinetCopy->setFirmwareInfo(programs);
        if (!m_pFirmwareCardAccessor->readScannerBoardProgramInfo(m_pFirmwareCabinetCopy,
                                                                  ScannerCardFileAccessor::ScannerMcuInfo))
            finishVersionRead(false);
        return;
    }
    programs.append(ScannerBoardFirmwareInfo(QStringLiteral("MCU"), version, remark));
    m_pFirmwareCabinetCopy->setFirmwareInfo(programs);
    finishVersionRead(true);
}

void MainWindow::finishVersionRead(bool ok)
{
    const QList<ScannerBoardFirmwareInfo> programs =
        ok ? m_pFirmwareCabinetCopy->getFirmwareInfo() : QList<ScannerBoardFirmwareInfo>();
    if (m_firmwareCabinet)
        m_firmwareCabinet->setFirmwareInfo(programs);
    if (ok) {
        if (CabinetAdvanceInfoFrame* frame = m_pCabinetPropertyFrame->getCabinetAdvanceInfoFrame())
            frame->setProgramInfo(programs);
    }
    if (m_pProcessingDialog)
        m_pProcessingDialog->hide();
    if (ok)
        setStatusBarMsg(tr("固件程序版本信息回读成功"), false);
    else
        setStatusBarMsg(tr("固件程序版本信息回读失败"), true);
    endFirmwareWork();
}

// ---- program read-back -------------------------------------------------------------

void MainWindow::slot_readScannerFirmware()
{
    CabinetInfo* cabinet =
        singleFirmwareCabinet(tr("未选中要回读固件程序的箱体"), tr("固件程序回读只支持单个箱体操作"));
    if (!cabinet)
        return;
    if (!CommonFunction::isScannerSurpportFirmwareRead(cabinet->getModelId())) {
        setStatusBarMsg(tr("当前接收卡不支持固件程序回读"), true);
        return;
    }
    if (!isFirmwareAddressable(cabinet)) {
        setStatusBarMsg(tr("所选箱体未连线，不能进行固件操作"), true);
        return;
    }
    readScannerFirmware(cabinet);
}

void MainWindow::readScannerFirmware(CabinetInfo* cabinet)
{
    if (!cabinet || isFirmwareBusy() || !isFirmwareAddressable(cabinet))
        return;
    const QString path = ModalSeam::getSaveFileName(this, tr("保存固件程序"), getProjectPath(), QString());
    if (path.isEmpty())
        return;
    beginFirmwareWork(FirmwareAction::ProgramRead, cabinet);
    IPaxServerBaseProxy* proxy = firmwareProxy();
    if (!proxy) {
        slot_readScannerFirmwareComplete(false, Kv::NCDEFINE::Read_Dev_All);
        return;
    }
    auto* reader = new ProgramReadAccessor(proxy);
    reader->setParent(this);
    // The package template is delivered in the program folder.
    reader->setTemplatePath(ProgramFolder::filePath(QStringLiteral("CfgTemplate/Config.xml")));
    m_pProgramReadAccessor = reader;
    connect(reader, &ProgramReadAccessor::signal_notifyResult, this, &MainWindow::slot_readScannerFirmwareComplete);
    connect(reader, &ProgramReadAccessor::signal_notifyProcess, this, &MainWindow::slot_readScannerFirmwareProcess);

    const DeviceBaseInfo* device = cabinet->getDeviceInfo();
    load_DeviceBase target;
    target.deviceIndex = quint8(device->getDeviceID());
    target.portIndex = quint8(cabinet->getUnPortID());
    target.scannerIndex = cabinet->getUnConnectID();
    target.commPortName = device->getCommPortName();
    target.modelId = cabinet->getModelId();
    reader->startReadProgram(path, cabinet->getModelId(), target, QFileInfo(path).baseName());
}

void MainWindow::slot_readScannerFirmwareProcess(Kv::NCDEFINE::st_updataProcess process)
{
    if (m_firmwareAction != FirmwareAction::ProgramRead)
        return;
    showProgressText(FirmwareTexts::readBackProgressText(process));
}

void MainWindow::slot_readScannerFirmwareComplete(bool ok, Kv::NCDEFINE::en_Read_Dev_Type type)
{
    auto* reader = qobject_cast<ProgramReadAccessor*>(sender());
    if (m_firmwareAction != FirmwareAction::ProgramRead || (reader && reader != m_pProgramReadAccessor))
        return;
    if (ok) {
        setStatusBarMsg(tr("接收卡固件程序回读成功"), false);
    } else {
        switch (type) {
        case Kv::NCDEFINE::Read_Dev_MCU:
            qCWarning(lcFirmware) << "接收卡MCU程序回读失败";
            break;
        case Kv::NCDEFINE::Read_Dev_FPGA:
            qCWarning(lcFirmware) << "接收卡FPGA程序回读失败";
            break;
        default:
            qCWarning(lcFirmware) << "接收卡固件程序回读失败";
            break;
        }
        setStatusBarMsg(tr("接收卡固件程序回读失败"), true);
    }
    if (m_pProcessingDialog)
        m_pProcessingDialog->hide();
    if (m_pProgramReadAccessor) {
        disconnect(m_pProgramReadAccessor, nullptr, this, nullptr);
        // It may still be inside the emit that brought us here.
        m_pProgramReadAccessor->deleteLater();
        m_pProgramReadAccessor = nullptr;
    }
    endFirmwareWork();
}

// ---- serial number and smart modules -------------------------------------------------

void MainWindow::slot_readFlashInfo()
{
    CabinetInfo* cabinet = singleFirmwareCabinet(tr("未选中箱体"), tr("当前操作只支持单个箱体"));
    if (!cabinet)
        return;
    if (!isFirmwareAddressable(cabinet)) {
        setStatusBarMsg(tr("所选箱体未连线，不能进行固件操作"), true);
        return;
    }
    ScannerCardFileAccessor* accessor = readyFirmwareCardAccessor();
    beginFirmwareWork(FirmwareAction::SerialRead, cabinet);
    m_firmwareSerialOk = false;
    if (!accessor || !accessor->readScannerBoardSerialNumber(m_pFirmwareCabinetCopy)) {
        if (CabinetAdvanceInfoFrame* frame = m_pCabinetPropertyFrame->getCabinetAdvanceInfoFrame())
            frame->setSerialNumber(FirmwareTexts::serialNumberText(false, 0));
        finishSerialRead();
    }
}

void MainWindow::slot_completedReadScannerSerialNumber(bool ok, int serial, CabinetInfo* cabinet)
{
    if (m_firmwareAction != FirmwareAction::SerialRead || cabinet != m_pFirmwareCabinetCopy)
        return;
    m_firmwareSerialOk = ok;
    if (CabinetAdvanceInfoFrame* frame = m_pCabinetPropertyFrame->getCabinetAdvanceInfoFrame())
        frame->setSerialNumber(FirmwareTexts::serialNumberText(ok, serial));
    DeviceBaseInfo* device = m_pFirmwareCabinetCopy->getDeviceInfo();
    if (!device)
        return finishSerialRead();
    delete m_pFirmwarePort;
    m_pFirmwarePort = new PortInfo(device->getDevModelID(), device->getCommPortName(), device->getDeviceID(),
                                   device->isHasChildPort(), device->getPortCount(),
                                   quint8(m_pFirmwareCabinetCopy->getUnPortID()));
    if (!m_pFirmwareCardAccessor->readModuleSerialNumber(device, m_pFirmwarePort, m_pFirmwareCabinetCopy)) {
        if (CabinetAdvanceInfoFrame* frame = m_pCabinetPropertyFrame->getCabinetAdvanceInfoFrame()) {
            frame->hideModuleInfoTable();
            frame->setModuleInfoVisible(false);
        }
        finishSerialRead();
    }
}

void MainWindow::slot_completedReadScannerSmartLedNumber(bool ok, int rows, int columns)
{
    if (m_firmwareAction != FirmwareAction::SerialRead)
        return;
    CabinetAdvanceInfoFrame* frame = m_pCabinetPropertyFrame->getCabinetAdvanceInfoFrame();
    if (!frame)
        return;
    if (ok) {
        frame->setModuleRowCount(rows);
        frame->setModuleColumnCount(columns);
    } else {
        frame->hideModuleInfoTable();
        frame->setModuleInfoVisible(false);
    }
}

void MainWindow::slot_completedReadScannerSmartLedSerialNumber(bool ok, QMap<int, QString> serials)
{
    if (m_firmwareAction != FirmwareAction::SerialRead)
        return;
    CabinetAdvanceInfoFrame* frame = m_pCabinetPropertyFrame->getCabinetAdvanceInfoFrame();
    if (ok && frame) {
        frame->setModuleInfoVisible(true);
        frame->setSmartModuleSerialNumbers(serials);
        if (frame->isMoreContentShown())
            frame->showModuleInfoTable();
    }
    finishSerialRead();
}

// The serial number is what was asked for; cards without smart modules
// fail the module read on the way and still read well.
void MainWindow::finishSerialRead()
{
    if (m_firmwareSerialOk)
        setStatusBarMsg(tr("接收卡序列号回读成功"), false);
    else
        setStatusBarMsg(tr("接收卡序列号回读失败"), true);
    endFirmwareWork();
}

// ---- upgrade ------------------------------------------------------------------------

void MainWindow::slot_sendScannerFirmware()
{
    ScreenScene* scene = currentScene();
    const QList<CabinetInfo*> selected = scene ? scene->getSelectedCabinetInfos() : QList<CabinetInfo*>();
    if (selected.isEmpty()) {
        setStatusBarMsg(tr("未选中要升级固件程序的箱体"), true);
        return;
    }
    upgradeScannerFirmware(selected);
}

void MainWindow::upgradeScannerFirmware(QList<CabinetInfo*> cabinets)
{
    if (cabinets.isEmpty())
        return;
    if (isFirmwareBusy()) {
        setStatusBarMsg(tr("固件操作正在进行，请稍候"), true);
        return;
    }
    const QList<load_DeviceBase> targets = firmwareUpgradeTargets(cabinets);
    if (targets.isEmpty()) {
        setStatusBarMsg(tr("所选箱体未连线，不能进行固件操作"), true);
        return;
    }
    const QString folder = ModalSeam::getExistingDirectory(nullptr, QString(), QString(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;

    beginFirmwareWork(FirmwareAction::Upgrade, nullptr);
    IPaxServerBaseProxy* proxy = firmwareProxy();
    if (!proxy) {
        slot_upgradeScannerFirmwareComplete(false);
        return;
    }
    auto* loader = new NLoadprogram(proxy);
    loader->setParent(this);
    m_pFirmwareLoader = loader;
    connect(loader, &NLoadprogram::signal_upDatePercent, this, &MainWindow::slot_upgradeScannerFirmwareProcess);
    connect(loader, &NLoadprogram::signal_upDataResult, this, &MainWindow::slot_upgradeScannerFirmwareComplete);
    if (m_pProcessingDialog)
        m_firmwareCancelConnection =
            connect(m_pProcessingDialog, &Dialog_Processing::cancelClicked, loader, [loader] { loader->slot_exitLoad(); });
    loader->setUpdataDevList(targets);
    const int started = loader->update(folder);
    // A package that fails before anything is sent has already reported.
    if (m_pFirmwareLoader != loader || started == Kv::Load::LoadProgramAccessor::Started)
        return;
    switch (started) {
    case Kv::Load::LoadProgramAccessor::FolderUnreadable:
    case Kv::Load::LoadProgramAccessor::NoDescription:
        setStatusBarMsg(tr("当前选择路径文件为空或者路径有误"), true);
        break;
    case Kv::Load::LoadProgramAccessor::ModelMismatch:
        setStatusBarMsg(tr("当前选择程序包不匹配"), true);
        break;
    default:
        setStatusBarMsg(tr("接收卡固件程序更新失败"), true);
        break;
    }
    disconnect(m_firmwareCancelConnection);
    disconnect(loader, nullptr, this, nullptr);
    loader->deleteLater();
    m_pFirmwareLoader = nullptr;
    endFirmwareWork();
}

void MainWindow::slot_upgradeScannerFirmwareProcess(Kv::NCDEFINE::st_updataProcess process)
{
    if (m_firmwareAction != FirmwareAction::Upgrade)
        return;
    showProgressText(FirmwareTexts::upgradeProgressText(process));
}

void MainWindow::slot_upgradeScannerFirmwareComplete(bool ok)
{
    auto* loader = qobject_cast<NLoadprogram*>(sender());
    if (m_firmwareAction != FirmwareAction::Upgrade || (loader && loader != m_pFirmwareLoader))
        return;
    if (ok)
        setStatusBarMsg(tr("接收卡固件程序更新成功"), false);
    else
        setStatusBarMsg(tr("接收卡固件程序更新失败"), true);
    if (m_pProcessingDialog)
        m_pProcessingDialog->hide();
    if (m_pFirmwareLoader) {
        disconnect(m_firmwareCancelConnection);
        disconnect(m_pFirmwareLoader, nullptr, this, nullptr);
        // The loader is still inside the emit that brought us here.
        m_pFirmwareLoader->deleteLater();
        m_pFirmwareLoader = nullptr;
    }
    endFirmwareWork();
}
