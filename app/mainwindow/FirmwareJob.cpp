#include "FirmwareJob.h"
#include "MainWindowLog.h"

#include "JobHost.h"
#include "MainWindow.h"
#include "MonitorServerPause.h"

#include "CabinetAdvanceInfoFrame.h"
#include "CabinetInfo.h"
#include "CabinetPropertyFrame.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "CommandConfig.h"
#include "DataPackage.h"
#include "DecryptedProgramFile.h"
#include "DeviceDataAdapter.h"
#include "Dialog_Processing.h"
#include "FileInfo.h"
#include "FirmwareTexts.h"
#include "IPaxServerBaseProxy.h"
#include "LoadProgramAccessor.h"
#include "ModalSeam.h"
#include "NCDefine.h"
#include "NLoadprogram.h"
#include "PackageDescription.h"
#include "PortInfo.h"
#include "ProgramFolder.h"
#include "ProgramReadAccessor.h"
#include "ScannerBoardFirmwareInfo.h"
#include "ScannerCardFileAccessor.h"
#include "SceneView.h"
#include "ScreenScene.h"
#include "VellCurrencyCommon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>

#include <algorithm>
#include <utility>

using Kv::Load::NLoadprogram;
using Kv::NCDEFINE::load_DeviceBase;
using Kv::ProgamRead::ProgramReadAccessor;

namespace {

constexpr quint8 AllFirmwarePorts = 0xFF;
constexpr quint16 AllFirmwareCards = 0xFFFF;

} // namespace

FirmwareJob::FirmwareJob(JobHost& host, Panes panes, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_panes(std::move(panes))
{
}

FirmwareJob::~FirmwareJob()
{
    clearUpgradeCards();
    delete m_pCabinetCopy;
    delete m_pPort;
}

IPaxServerBaseProxy* FirmwareJob::proxy() const
{
    return DeviceDataAdapter::getInstance()->serverProxy();
}

CabinetAdvanceInfoFrame* FirmwareJob::infoFrame() const
{
    return m_panes.infoFrame ? m_panes.infoFrame() : nullptr;
}

void FirmwareJob::showOutcome(bool ok, const QString& success, const QString& failure)
{
    m_host.showStatus(ok ? success : failure, !ok);
}

void FirmwareJob::hideWait()
{
    if (Dialog_Processing* dialog = m_host.waitDialog())
        dialog->hide();
}

bool FirmwareJob::isAddressable(const CabinetInfo* cabinet)
{
    if (!cabinet || !cabinet->getDeviceInfo())
        return false;
    const DeviceBaseInfo* device = cabinet->getDeviceInfo();
    // An unwired cabinet has no chain position: 0xFFFF would address every
    // card of the port.
    return !device->getCommPortName().isEmpty() && device->getDeviceID() >= 0 && cabinet->getUnPortID() >= 0
           && cabinet->getUnConnectID() != AllFirmwareCards;
}

QList<load_DeviceBase> FirmwareJob::upgradeTargets(const QList<CabinetInfo*>& cabinets)
{
    QList<load_DeviceBase> targets;
    for (const CabinetInfo* cabinet : cabinets) {
        if (!isAddressable(cabinet))
            continue;
        const DeviceBaseInfo* device = cabinet->getDeviceInfo();
        load_DeviceBase target;
        target.deviceIndex = quint8(device->getDeviceID());
        target.portIndex = AllFirmwarePorts;
        target.scannerIndex = AllFirmwareCards;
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

QMap<QString, QList<CabinetInfo*>> FirmwareJob::targetCards(const QList<load_DeviceBase>& targets,
                                                            const QList<CabinetInfo*>& cabinets)
{
    QMap<QString, QList<CabinetInfo*>> cards;
    QSet<QString> seen;
    for (CabinetInfo* cabinet : cabinets) {
        if (!isAddressable(cabinet))
            continue;
        const DeviceBaseInfo* device = cabinet->getDeviceInfo();
        const bool target = std::any_of(targets.cbegin(), targets.cend(), [&](const load_DeviceBase& t) {
            return t.commPortName == device->getCommPortName() && t.deviceIndex == quint8(device->getDeviceID())
                   && t.modelId == cabinet->getModelId();
        });
        // Joined, not chained arg(): a port name holding "%1" would be rewritten.
        const QString key = device->getCommPortName() + QLatin1Char('|') + QString::number(int(device->getDeviceID()))
                            + QLatin1Char('|') + QString::number(int(cabinet->getUnPortID())) + QLatin1Char('|')
                            + QString::number(cabinet->getUnConnectID());
        if (target && !seen.contains(key)) {
            seen.insert(key);
            cards[device->getCommPortName()].append(cabinet);
        }
    }
    return cards;
}

namespace {

// Named as the cabinet pane shows a connection; a screen of dead cards
// must not make the status line endless.
QString cardNames(const QList<const CabinetInfo*>& cards)
{
    constexpr int Named = 4;
    QStringList names;
    for (int i = 0; i < cards.size() && i < Named; ++i) {
        const CabinetInfo* card = cards.at(i);
        const DeviceBaseInfo* device = card->getDeviceInfo();
        names << QStringLiteral("%1 %2").arg(
            device ? device->getCommPortName() : QString(),
            CabinetPropertyFrame::connectionText(device ? device->getDeviceID() : -1, card->getUnPortID(),
                                                 card->getUnConnectID()));
    }
    if (cards.size() > Named)
        names << QStringLiteral("...");
    return names.join(QStringLiteral(", "));
}

// Where a receiving card keeps the information of its FPGA program (the
// program information read of the version read-back).
constexpr int CardFpgaInfoAddress = 0x08000000;

} // namespace

QString FirmwareJob::unansweredCardsText(const QList<const CabinetInfo*>& cards)
{
    return MainWindow::tr("接收卡固件程序更新失败：%1张接收卡未应答（%2）").arg(cards.size()).arg(cardNames(cards));
}

QString FirmwareJob::staleCardsText(const QList<const CabinetInfo*>& cards, const QString& expected)
{
    return MainWindow::tr("接收卡固件程序更新失败：%1张接收卡的版本不是%2（%3）")
        .arg(cards.size())
        .arg(expected, cardNames(cards));
}

QString FirmwareJob::packageFpgaVersion(const QString& folder)
{
    const QStringList descriptions = QDir(folder).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    if (descriptions.isEmpty())
        return QString();
    Kv::NLoad::DataPackage package;
    if (!Kv::NLoad::PackageDescription::loadConfig(folder + QLatin1Char('/') + descriptions.first(), &package))
        return QString();
    for (const Kv::NLoad::FileInfo* file : package.files()) {
        if (!file || file->IsMCUFile())
            continue;
        const auto& commands = file->commands();
        const bool atInfo = std::any_of(commands.cbegin(), commands.cend(), [](const Kv::NLoad::CommandConfig* c) {
            return c && c->CmdName() == QLatin1String("SendFileData") && c->Address() == CardFpgaInfoAddress;
        });
        if (!atInfo)
            continue;
        Kv::NLoad::DecryptedProgramFile plain;
        if (!plain.decrypt(folder, file->FileName()))
            return QString();
        QFile image(plain.path());
        if (!image.open(QIODevice::ReadOnly))
            return QString();
        // The program's header: its length, then the version the card reports.
        const QByteArray head = image.read(8);
        return head.size() == 8 ? QStringLiteral("V") + VellCurrencyCommon::GetVerInfo(head.mid(4, 4)) : QString();
    }
    return QString();
}

QList<QList<load_DeviceBase>> FirmwareJob::targetsByPort(const QList<load_DeviceBase>& targets)
{
    QList<QList<load_DeviceBase>> groups;
    QStringList ports;
    for (const load_DeviceBase& target : targets) {
        const int at = ports.indexOf(target.commPortName);
        if (at >= 0) {
            groups[at].append(target);
        } else {
            ports.append(target.commPortName);
            groups.append({target});
        }
    }
    return groups;
}

CabinetInfo* FirmwareJob::singleCabinet(const QString& noneText, const QString& severalText)
{
    ScreenScene* scene = m_host.currentScene();
    const QList<CabinetInfo*> selected = scene ? scene->getSelectedCabinetInfos() : QList<CabinetInfo*>();
    if (selected.isEmpty()) {
        m_host.showStatus(noneText, true);
        return nullptr;
    }
    if (selected.size() > 1) {
        m_host.showStatus(severalText, true);
        return nullptr;
    }
    if (isBusy()) {
        m_host.showStatus(MainWindow::tr("固件操作正在进行，请稍候"), true);
        return nullptr;
    }
    return selected.first();
}

void FirmwareJob::begin(Action action, CabinetInfo* cabinet)
{
    m_action = action;
    m_cabinet = cabinet;
    delete m_pCabinetCopy;
    m_pCabinetCopy = cabinet ? new CabinetInfo(*cabinet) : nullptr;
    if (m_host.monitorPause().hold(MonitorServerPause::Holder::Firmware))
        qCInfo(lcMainWindow) << "monitoring paused for firmware action" << int(action);
}

void FirmwareJob::end()
{
    if (m_action == Action::None)
        return;
    m_action = Action::None;
    m_cabinet.clear();
    clearUpgradeCards();
    if (m_host.monitorPause().release(MonitorServerPause::Holder::Firmware))
        qCInfo(lcMainWindow) << "monitoring resumed";
    emit actionFinished();
}

void FirmwareJob::stop()
{
    // Signals of what is taken down here must not reach the job.
    if (m_pCardAccessor)
        disconnect(m_pCardAccessor, nullptr, this, nullptr);
    if (m_pProgramReadAccessor) {
        disconnect(m_pProgramReadAccessor, nullptr, this, nullptr);
        delete m_pProgramReadAccessor;
        m_pProgramReadAccessor = nullptr;
    }
    if (m_pLoader) {
        disconnect(m_pLoader, nullptr, this, nullptr);
        disconnect(m_cancelConnection);
        delete m_pLoader;
        m_pLoader = nullptr;
    }
    m_pendingPortTargets.clear();
    delete m_pCardAccessor;
    m_pCardAccessor = nullptr;
    end();
    delete m_pCabinetCopy;
    m_pCabinetCopy = nullptr;
    delete m_pPort;
    m_pPort = nullptr;
}

// Made on first use over the current proxy: the link may come up after the
// window, and a new link brings a new proxy.
ScannerCardFileAccessor* FirmwareJob::readyCardAccessor()
{
    IPaxServerBaseProxy* current = proxy();
    if (m_pCardAccessor && m_pCardAccessor->serverProxy() == current)
        return m_pCardAccessor;
    delete m_pCardAccessor;
    m_pCardAccessor = nullptr;
    if (!current)
        return nullptr;
    auto* accessor = new ScannerCardFileAccessor(current);
    accessor->setParent(this);
    m_host.checkConnection(connect(accessor, &ScannerCardFileAccessor::signal_completeReadProgramInfo, this,
                                   &FirmwareJob::completeReadProgramInfo),
                           "firmwareCardAccessor.signal_completeReadProgramInfo");
    m_host.checkConnection(connect(accessor, &ScannerCardFileAccessor::signal_completedReadScannerSerialNumber, this,
                                   &FirmwareJob::completedReadSerialNumber),
                           "firmwareCardAccessor.signal_completedReadScannerSerialNumber");
    m_host.checkConnection(connect(accessor, &ScannerCardFileAccessor::signal_completedReadScannerSmartLedNumber, this,
                                   &FirmwareJob::completedReadSmartLedNumber),
                           "firmwareCardAccessor.signal_completedReadScannerSmartLedNumber");
    m_host.checkConnection(connect(accessor, &ScannerCardFileAccessor::signal_completedReadScannerSmartLedSerialNumber,
                                   this, &FirmwareJob::completedReadSmartLedSerialNumber),
                           "firmwareCardAccessor.signal_completedReadScannerSmartLedSerialNumber");
    m_pCardAccessor = accessor;
    return accessor;
}

// ---- program versions ------------------------------------------------------------

bool FirmwareJob::beginCardRead(Action action, const QString& noneText, const QString& severalText)
{
    CabinetInfo* cabinet = singleCabinet(noneText, severalText);
    if (!cabinet)
        return false;
    if (!isAddressable(cabinet)) {
        m_host.showStatus(MainWindow::tr("所选箱体未连线，不能进行固件操作"), true);
        return false;
    }
    readyCardAccessor();
    begin(action, cabinet);
    return true;
}

void FirmwareJob::readVersions()
{
    if (!beginCardRead(Action::VersionRead, MainWindow::tr("未选中要回读固件程序版本信息的箱体"),
                       MainWindow::tr("固件程序版本信息回读只支持单个箱体操作")))
        return;
    m_pCabinetCopy->setFirmwareInfo({});
    m_host.showProgress(MainWindow::tr("正在回读接收卡固件版本信息，请稍侯..."));
    if (!m_pCardAccessor
        || !m_pCardAccessor->readScannerBoardProgramInfo(m_pCabinetCopy, ScannerCardFileAccessor::ScannerFpgaInfo))
        finishVersionRead(false);
}

void FirmwareJob::completeReadProgramInfo(bool ok, CabinetInfo* cabinet, const QString& version,
                                          const QString& remark)
{
    if (m_action == Action::Upgrade && m_pVerifyingCard && cabinet == m_pVerifyingCard) {
        m_pVerifyingCard = nullptr;
        if (!ok)
            m_unansweredCards.append(cabinet);
        else if (!m_expectedFpgaVersion.isEmpty() && version != m_expectedFpgaVersion)
            m_staleCards.append(cabinet);
        verifyNextCard();
        return;
    }
    if (m_action != Action::VersionRead || !m_pCardAccessor || cabinet != m_pCabinetCopy)
        return;
    if (!ok)
        return finishVersionRead(false);
    QList<ScannerBoardFirmwareInfo> programs = m_pCabinetCopy->getFirmwareInfo();
    if (m_pCardAccessor->getType() == ScannerCardFileAccessor::ScannerFpgaInfo) {
        programs = {ScannerBoardFirmwareInfo(QStringLiteral("FPGA"), version, remark)};
        m_pCabinetCopy->setFirmwareInfo(programs);
        if (!m_pCardAccessor->readScannerBoardProgramInfo(m_pCabinetCopy, ScannerCardFileAccessor::ScannerMcuInfo))
            finishVersionRead(false);
        return;
    }
    programs.append(ScannerBoardFirmwareInfo(QStringLiteral("MCU"), version, remark));
    m_pCabinetCopy->setFirmwareInfo(programs);
    finishVersionRead(true);
}

void FirmwareJob::finishVersionRead(bool ok)
{
    const QList<ScannerBoardFirmwareInfo> programs =
        ok ? m_pCabinetCopy->getFirmwareInfo() : QList<ScannerBoardFirmwareInfo>();
    if (m_cabinet)
        m_cabinet->setFirmwareInfo(programs);
    if (ok) {
        if (CabinetAdvanceInfoFrame* frame = infoFrame())
            frame->setProgramInfo(programs);
    }
    hideWait();
    showOutcome(ok, MainWindow::tr("固件程序版本信息回读成功"), MainWindow::tr("固件程序版本信息回读失败"));
    end();
}

// ---- program read-back -------------------------------------------------------------

void FirmwareJob::readProgram()
{
    CabinetInfo* cabinet = singleCabinet(MainWindow::tr("未选中要回读固件程序的箱体"),
                                         MainWindow::tr("固件程序回读只支持单个箱体操作"));
    if (!cabinet)
        return;
    if (!CommonFunction::isScannerSurpportFirmwareRead(cabinet->getModelId())) {
        m_host.showStatus(MainWindow::tr("当前接收卡不支持固件程序回读"), true);
        return;
    }
    if (!isAddressable(cabinet)) {
        m_host.showStatus(MainWindow::tr("所选箱体未连线，不能进行固件操作"), true);
        return;
    }
    readScannerFirmware(cabinet);
}

void FirmwareJob::readScannerFirmware(CabinetInfo* cabinet)
{
    if (!cabinet || isBusy() || !isAddressable(cabinet))
        return;
    const QString path
        = ModalSeam::getSaveFileName(m_host.dialogParent(), MainWindow::tr("保存固件程序"),
                                     m_panes.projectFolder ? m_panes.projectFolder() : QString(), QString());
    if (path.isEmpty())
        return;
    begin(Action::ProgramRead, cabinet);
    IPaxServerBaseProxy* current = proxy();
    if (!current) {
        readScannerFirmwareComplete(false, Kv::NCDEFINE::Read_Dev_All);
        return;
    }
    auto* reader = new ProgramReadAccessor(current);
    reader->setParent(this);
    // The package template is delivered in the program folder.
    reader->setTemplatePath(ProgramFolder::filePath(QStringLiteral("CfgTemplate/Config.xml")));
    m_pProgramReadAccessor = reader;
    connect(reader, &ProgramReadAccessor::signal_notifyResult, this, &FirmwareJob::readScannerFirmwareComplete);
    connect(reader, &ProgramReadAccessor::signal_notifyProcess, this, &FirmwareJob::readScannerFirmwareProcess);

    const DeviceBaseInfo* device = cabinet->getDeviceInfo();
    load_DeviceBase target;
    target.deviceIndex = quint8(device->getDeviceID());
    target.portIndex = quint8(cabinet->getUnPortID());
    target.scannerIndex = cabinet->getUnConnectID();
    target.commPortName = device->getCommPortName();
    target.modelId = cabinet->getModelId();
    reader->startReadProgram(path, cabinet->getModelId(), target, QFileInfo(path).baseName());
}

void FirmwareJob::readScannerFirmwareProcess(const Kv::NCDEFINE::st_updataProcess& process)
{
    if (m_action != Action::ProgramRead)
        return;
    m_host.showProgress(FirmwareTexts::readBackProgressText(process));
}

void FirmwareJob::readScannerFirmwareComplete(bool ok, Kv::NCDEFINE::en_Read_Dev_Type type)
{
    auto* reader = qobject_cast<ProgramReadAccessor*>(sender());
    if (m_action != Action::ProgramRead || (reader && reader != m_pProgramReadAccessor))
        return;
    if (ok) {
        m_host.showStatus(MainWindow::tr("接收卡固件程序回读成功"), false);
    } else {
        switch (type) {
        case Kv::NCDEFINE::Read_Dev_MCU:
            qCWarning(lcMainWindow) << "接收卡MCU程序回读失败";
            break;
        case Kv::NCDEFINE::Read_Dev_FPGA:
            qCWarning(lcMainWindow) << "接收卡FPGA程序回读失败";
            break;
        default:
            qCWarning(lcMainWindow) << "接收卡固件程序回读失败";
            break;
        }
        m_host.showStatus(MainWindow::tr("接收卡固件程序回读失败"), true);
    }
    hideWait();
    if (m_pProgramReadAccessor) {
        disconnect(m_pProgramReadAccessor, nullptr, this, nullptr);
        // It may still be inside the emit that brought us here.
        m_pProgramReadAccessor->deleteLater();
        m_pProgramReadAccessor = nullptr;
    }
    end();
}

// ---- serial number and smart modules -------------------------------------------------

void FirmwareJob::readSerial()
{
    if (!beginCardRead(Action::SerialRead, MainWindow::tr("未选中箱体"), MainWindow::tr("当前操作只支持单个箱体")))
        return;
    m_serialOk = false;
    if (!m_pCardAccessor || !m_pCardAccessor->readScannerBoardSerialNumber(m_pCabinetCopy)) {
        if (CabinetAdvanceInfoFrame* frame = infoFrame())
            frame->setSerialNumber(FirmwareTexts::serialNumberText(false, 0));
        finishSerialRead();
    }
}

void FirmwareJob::completedReadSerialNumber(bool ok, int serial, CabinetInfo* cabinet)
{
    if (m_action != Action::SerialRead || cabinet != m_pCabinetCopy)
        return;
    m_serialOk = ok;
    if (CabinetAdvanceInfoFrame* frame = infoFrame())
        frame->setSerialNumber(FirmwareTexts::serialNumberText(ok, serial));
    DeviceBaseInfo* device = m_pCabinetCopy->getDeviceInfo();
    if (!device)
        return finishSerialRead();
    delete m_pPort;
    m_pPort = new PortInfo(device->getDevModelID(), device->getCommPortName(), device->getDeviceID(),
                           device->isHasChildPort(), device->getPortCount(), quint8(m_pCabinetCopy->getUnPortID()));
    if (!m_pCardAccessor->readModuleSerialNumber(device, m_pPort, m_pCabinetCopy)) {
        if (CabinetAdvanceInfoFrame* frame = infoFrame()) {
            frame->hideModuleInfoTable();
            frame->setModuleInfoVisible(false);
        }
        finishSerialRead();
    }
}

void FirmwareJob::completedReadSmartLedNumber(bool ok, int rows, int columns)
{
    if (m_action != Action::SerialRead)
        return;
    CabinetAdvanceInfoFrame* frame = infoFrame();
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

void FirmwareJob::completedReadSmartLedSerialNumber(bool ok, const QMap<int, QString>& serials)
{
    if (m_action != Action::SerialRead)
        return;
    CabinetAdvanceInfoFrame* frame = infoFrame();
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
void FirmwareJob::finishSerialRead()
{
    showOutcome(m_serialOk, MainWindow::tr("接收卡序列号回读成功"), MainWindow::tr("接收卡序列号回读失败"));
    end();
}

// ---- upgrade ------------------------------------------------------------------------

void FirmwareJob::upgradeSelection()
{
    ScreenScene* scene = m_host.currentScene();
    const QList<CabinetInfo*> selected = scene ? scene->getSelectedCabinetInfos() : QList<CabinetInfo*>();
    if (selected.isEmpty()) {
        m_host.showStatus(MainWindow::tr("未选中要升级固件程序的箱体"), true);
        return;
    }
    upgradeScannerFirmware(selected);
}

void FirmwareJob::upgradeScannerFirmware(const QList<CabinetInfo*>& cabinets)
{
    if (cabinets.isEmpty())
        return;
    if (isBusy()) {
        m_host.showStatus(MainWindow::tr("固件操作正在进行，请稍候"), true);
        return;
    }
    const QList<load_DeviceBase> targets = upgradeTargets(cabinets);
    if (targets.isEmpty()) {
        m_host.showStatus(MainWindow::tr("所选箱体未连线，不能进行固件操作"), true);
        return;
    }
    const QString folder
        = ModalSeam::getExistingDirectory(m_host.dialogParent(), QString(), QString(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;

    // The screens' cards behind the targets, read once each after their
    // port's load; copies, as a cabinet may go while the upgrade runs.
    QList<CabinetInfo*> known = cabinets;
    for (SceneView* view : m_host.sceneViews()) {
        if (ScreenScene* scene = view ? view->getScreenScene() : nullptr)
            known += scene->getAllCabinetInfos();
    }
    const QMap<QString, QList<CabinetInfo*>> cards = targetCards(targets, known);

    begin(Action::Upgrade, nullptr);
    for (auto it = cards.cbegin(); it != cards.cend(); ++it) {
        for (const CabinetInfo* card : it.value())
            m_upgradeCards[it.key()].append(new CabinetInfo(*card));
    }
    m_packageFolder = folder;
    m_expectedFpgaVersion = packageFpgaVersion(folder);
    m_pendingPortTargets = targetsByPort(targets);
    if (!proxy()) {
        upgradeScannerFirmwareComplete(false);
        return;
    }
    if (!startNextPortLoad())
        end();
}

bool FirmwareJob::startNextPortLoad()
{
    const QList<load_DeviceBase> targets = m_pendingPortTargets.takeFirst();
    m_loadingPort = targets.isEmpty() ? QString() : targets.first().commPortName;
    auto* loader = new NLoadprogram(proxy());
    loader->setParent(this);
    m_pLoader = loader;
    connect(loader, &NLoadprogram::signal_upDatePercent, this, &FirmwareJob::upgradeScannerFirmwareProcess);
    connect(loader, &NLoadprogram::signal_upDataResult, this, &FirmwareJob::upgradeScannerFirmwareComplete);
    if (Dialog_Processing* dialog = m_host.waitDialog())
        m_cancelConnection =
            connect(dialog, &Dialog_Processing::cancelClicked, loader, [loader] { loader->slot_exitLoad(); });
    loader->setUpdataDevList(targets);
    const int started = loader->update(m_packageFolder);
    // A package that fails before anything is sent has already reported.
    if (m_pLoader != loader || started == Kv::Load::LoadProgramAccessor::Started)
        return true;
    switch (started) {
    case Kv::Load::LoadProgramAccessor::FolderUnreadable:
    case Kv::Load::LoadProgramAccessor::NoDescription:
        m_host.showStatus(MainWindow::tr("当前选择路径文件为空或者路径有误"), true);
        break;
    case Kv::Load::LoadProgramAccessor::ModelMismatch:
        m_host.showStatus(MainWindow::tr("当前选择程序包不匹配"), true);
        break;
    default:
        m_host.showStatus(MainWindow::tr("接收卡固件程序更新失败"), true);
        break;
    }
    hideWait();
    releaseLoader();
    m_pendingPortTargets.clear();
    return false;
}

void FirmwareJob::releaseLoader()
{
    if (!m_pLoader)
        return;
    disconnect(m_cancelConnection);
    disconnect(m_pLoader, nullptr, this, nullptr);
    // The loader may still be inside the emit that brought us here.
    m_pLoader->deleteLater();
    m_pLoader = nullptr;
}

void FirmwareJob::upgradeScannerFirmwareProcess(const Kv::NCDEFINE::st_updataProcess& process)
{
    if (m_action != Action::Upgrade)
        return;
    m_host.showProgress(FirmwareTexts::upgradeProgressText(process));
}

void FirmwareJob::upgradeScannerFirmwareComplete(bool ok)
{
    auto* loader = qobject_cast<NLoadprogram*>(sender());
    if (m_action != Action::Upgrade || (loader && loader != m_pLoader))
        return;
    releaseLoader();
    if (!ok)
        return finishUpgrade(false);
    // A broadcast load ends well when any card answers: each card of the
    // port is asked for its program information before the port counts.
    // The wait keeps the load's last progress line meanwhile.
    m_cardsToVerify = m_upgradeCards.value(m_loadingPort);
    if (!m_cardsToVerify.isEmpty())
        readyCardAccessor();
    verifyNextCard();
}

void FirmwareJob::verifyNextCard()
{
    while (!m_cardsToVerify.isEmpty()) {
        CabinetInfo* card = m_cardsToVerify.takeFirst();
        // Set before the start: its completion may come at once. A link
        // gone meanwhile leaves the remaining cards unread, not waited for.
        m_pVerifyingCard = card;
        if (m_pCardAccessor && m_pCardAccessor->serverProxy() == proxy()
            && m_pCardAccessor->readScannerBoardProgramInfo(card, ScannerCardFileAccessor::ScannerFpgaInfo))
            return;
        m_pVerifyingCard = nullptr;
        m_unansweredCards.append(card);
    }
    // The cards behind the next port, until every port has its package.
    if (!m_pendingPortTargets.isEmpty()) {
        if (!startNextPortLoad())
            end();
        return;
    }
    finishUpgrade(true);
}

void FirmwareJob::finishUpgrade(bool ok)
{
    m_pendingPortTargets.clear();
    if (ok && !m_unansweredCards.isEmpty())
        m_host.showStatus(unansweredCardsText(m_unansweredCards), true);
    else if (ok && !m_staleCards.isEmpty())
        m_host.showStatus(staleCardsText(m_staleCards, m_expectedFpgaVersion), true);
    else
        showOutcome(ok, MainWindow::tr("接收卡固件程序更新成功"), MainWindow::tr("接收卡固件程序更新失败"));
    hideWait();
    end();
}

void FirmwareJob::clearUpgradeCards()
{
    m_cardsToVerify.clear();
    m_unansweredCards.clear();
    m_staleCards.clear();
    m_expectedFpgaVersion.clear();
    m_pVerifyingCard = nullptr;
    m_loadingPort.clear();
    for (const QList<CabinetInfo*>& cards : qAsConst(m_upgradeCards))
        qDeleteAll(cards);
    m_upgradeCards.clear();
}
