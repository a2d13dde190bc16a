/*
 * Runs the firmware work on receiving cards: reading versions, serial numbers and whole programs
 * back, and upgrading cards from a package folder. An action opens with begin(), which pauses
 * monitoring, goes on in the completion slots of the card accessor, program reader or loader, and
 * closes with end(), which resumes monitoring and emits actionFinished. m_action is the shared
 * state: the slots compare it, so an answer that belongs to another action is dropped. An upgrade
 * goes through package check, model reads, one load per communication port and a version read of
 * each loaded card, and finishUpgrade() words the outcome.
 */
#include "FirmwareJob.h"
#include "MainWindowLog.h"

#include "JobHost.h"
#include "MonitorServerPause.h"

#include "CabinetAdvanceInfoFrame.h"
#include "CabinetInfo.h"
#include "CardAnswerCheck.h"
#include "CardName.h"
#include "CommandConfig.h"
#include "CommonFunction.h"
#include "DataPackage.h"
#include "DecryptedProgramFile.h"
#include "DeviceBaseInfo.h"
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
#include "ScreenScene.h"
#include "VellCurrencyCommon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>
#include <utility>

using Kv::Load::NLoadprogram;
using Kv::NCDEFINE::load_DeviceBase;
using Kv::ProgamRead::ProgramReadAccessor;

namespace {

constexpr quint16 AllFirmwareCards = 0xFFFF;
// The card accessor's own bound of a one-register read.
constexpr int ModelReadTimeoutMs = 3000;

} // namespace

FirmwareJob::FirmwareJob(JobHost& host, Panes panes, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_panes(std::move(panes))
{
}

// The upgrade copies, the cabinet copy and the port record are plain objects owned by the job, so
// they are deleted by hand. Accessor, reader and loader are children of the job and go with the
// QObject base.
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

// Null when no provider was given or when the provider returns none, so the callers test the
// result at each use; the reads themselves run without a frame.
CabinetAdvanceInfoFrame* FirmwareJob::infoFrame() const
{
    return m_panes.infoFrame ? m_panes.infoFrame() : nullptr;
}

void FirmwareJob::showOutcome(bool ok, const QString& success, const QString& failure)
{
    // The second argument of showStatus marks an error, hence the negated flag.
    m_host.showStatus(ok ? success : failure, !ok);
}

void FirmwareJob::hideWait()
{
    if (Dialog_Processing* dialog = m_host.waitDialog())
        dialog->hide();
}

// Gate for every cabinet that is to be addressed. upgradeCardTarget() uses the device without
// testing it, so it may be called only after this returned true.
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

namespace {

load_DeviceBase upgradeCardTarget(const CabinetInfo* cabinet)
{
    const DeviceBaseInfo* device = cabinet->getDeviceInfo();
    load_DeviceBase target;
    target.deviceIndex = quint8(device->getDeviceID());
    target.portIndex = quint8(cabinet->getUnPortID());
    target.scannerIndex = cabinet->getUnConnectID();
    target.commPortName = device->getCommPortName();
    // May still be the cabinet's unread model. In an upgrade, completedReadModel() replaces it
    // with the answer of the card before modelsRead() compares it with the package.
    target.modelId = cabinet->getModelId();
    return target;
}

// The model is left out on purpose of the address: it changes when the card answers, while port
// name, device, output port and chain position stay what identifies the card.
bool isSameUpgradeCard(const load_DeviceBase& a, const load_DeviceBase& b)
{
    return a.commPortName == b.commPortName && a.deviceIndex == b.deviceIndex && a.portIndex == b.portIndex
           && a.scannerIndex == b.scannerIndex;
}

} // namespace

// Addressable cards of the cabinets in their order, without duplicates. Empty when no cabinet is
// wired, which is how upgradeScannerFirmware() decides to refuse before it asks for a folder.
QList<load_DeviceBase> FirmwareJob::upgradeTargets(const QList<CabinetInfo*>& cabinets)
{
    QList<load_DeviceBase> targets;
    for (const CabinetInfo* cabinet : cabinets) {
        if (!isAddressable(cabinet))
            continue;
        const load_DeviceBase target = upgradeCardTarget(cabinet);
        // Two cabinets of one card flash it once.
        const bool known = std::any_of(targets.cbegin(), targets.cend(),
                                       [&](const load_DeviceBase& t) { return isSameUpgradeCard(t, target); });
        if (!known)
            targets.append(target);
    }
    return targets;
}

namespace {

// Wording of the list is left to CardAnswerCheck::namesText; allCardNames() below joins every name
// itself and is used for the list of written cards.
QString cardNames(const QList<const CabinetInfo*>& cards)
{
    QStringList names;
    for (const CabinetInfo* card : cards)
        names << cardName(card);
    return CardAnswerCheck::namesText(names);
}

// Where a receiving card keeps the information of its FPGA program (the
// program information read of the version read-back).
constexpr int CardFpgaInfoAddress = 0x08000000;

} // namespace

QString FirmwareJob::unansweredCardsText(const QList<const CabinetInfo*>& cards)
{
    return QCoreApplication::translate("MainWindow", "接收卡固件程序更新失败：%1张接收卡未应答（%2）")
        .arg(cards.size())
        .arg(cardNames(cards));
}

QString FirmwareJob::staleCardsText(const QList<const CabinetInfo*>& cards, const QString& expected)
{
    // The count fills %1 first; the two-string arg() then fills %2 and %3 in one pass, so a
    // percent sign inside the version text cannot be taken for the place of the card names.
    return QCoreApplication::translate("MainWindow", "接收卡固件程序更新失败：%1张接收卡的版本不是%2（%3）")
        .arg(cards.size())
        .arg(expected, cardNames(cards));
}

QString FirmwareJob::unknownModelText(const QList<const CabinetInfo*>& cards)
{
    return QCoreApplication::translate("MainWindow",
                                       "接收卡固件程序更新失败：%1张接收卡的型号尚未读到，未写入任何接收卡（%2）")
        .arg(cards.size())
        .arg(cardNames(cards));
}

// Turns the fault of a package check into the status text, with the file name where the fault
// concerns one file. None gives an empty text, and finishUpgrade() replaces an empty failure text
// with the general one.
QString FirmwareJob::packageFaultText(const Kv::Load::LoadProgramAccessor::PackageCheck& check)
{
    using Fault = Kv::Load::LoadProgramAccessor::PackageCheck::Fault;
    switch (check.fault) {
    case Fault::None:
        return QString();
    case Fault::FolderUnreadable:
    case Fault::NoDescription:
        return QCoreApplication::translate("MainWindow", "当前选择路径文件为空或者路径有误");
    case Fault::UnsafeFileName:
    case Fault::MissingFile:
        return QCoreApplication::translate("MainWindow",
                                           "接收卡固件程序更新失败：程序包缺少程序文件%1，未写入任何接收卡")
            .arg(check.fileName);
    case Fault::UndecryptableFile:
        return QCoreApplication::translate("MainWindow", "接收卡固件程序更新失败：程序文件%1无法解密，未写入任何接收卡")
            .arg(check.fileName);
    case Fault::NotAnImage:
    case Fault::CheckMismatch:
        return QCoreApplication::translate("MainWindow", "接收卡固件程序更新失败：程序文件%1校验出错，未写入任何接收卡")
            .arg(check.fileName);
    }
    return QString();
}

QString FirmwareJob::allCardNames(const QList<const CabinetInfo*>& cards)
{
    QStringList names;
    for (const CabinetInfo* card : cards)
        names << cardName(card);
    return names.join(QStringLiteral(", "));
}

// Finds the version the cards should report after the upgrade: the first file of the description
// that is not for the MCU and is sent to CardFpgaInfoAddress is decrypted and its header read. An
// empty result means the version is not known, and completeReadProgramInfo() then accepts whatever
// version a card answers.
QString FirmwareJob::packageFpgaVersion(const QString& folder)
{
    // Sorted by name and only the first is used: with a.xml and b.xml in the folder, a.xml is
    // read.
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
        // The target address identifies the image, not its file name: one SendFileData command to
        // that address is enough, whatever other commands the file has.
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
        // Bytes 0 to 3 are the length and bytes 4 to 7 the version, so mid(4, 4) takes the second
        // half. The V in front is needed because the result is compared as text with the version
        // the accessor delivers. A file shorter than 8 bytes gives no version.
        return head.size() == 8 ? QStringLiteral("V") + VellCurrencyCommon::GetVerInfo(head.mid(4, 4)) : QString();
    }
    return QString();
}

// Returns the one selected cabinet, or null after having shown the reason, so callers simply
// return on null. No current scene counts as an empty selection.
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
        m_host.showStatus(QCoreApplication::translate("MainWindow", "固件操作正在进行，请稍候"), true);
        return nullptr;
    }
    return selected.first();
}

// Opens an action; the caller has made sure that none is running. The single-card reads pass their
// cabinet; an upgrade passes null, as it keeps its own copies in m_upgradeCards.
void FirmwareJob::begin(Action action, CabinetInfo* cabinet)
{
    m_action = action;
    m_cabinet = cabinet;
    delete m_pCabinetCopy;
    // The copy is what the reads are given and what their answers are matched against, so it stays
    // valid when the scene's cabinet goes. It outlives end() and is replaced at the next begin().
    m_pCabinetCopy = cabinet ? new CabinetInfo(*cabinet) : nullptr;
    if (m_host.monitorPause().hold(MonitorServerPause::Holder::Firmware))
        qCInfo(lcMainWindow) << "monitoring paused for firmware action" << int(action);
}

// Closes the action once: a second call finds Action::None and neither releases the pause nor
// emits again. It frees the upgrade's copies, so texts that name cards have to be built before it.
void FirmwareJob::end()
{
    if (m_action == Action::None)
        return;
    m_action = Action::None;
    m_readBackModelPending = false;
    m_cabinet.clear();
    clearUpgradeCards();
    if (m_host.monitorPause().release(MonitorServerPause::Holder::Firmware))
        qCInfo(lcMainWindow) << "monitoring resumed";
    // Last, when the state is already reset, so that a directly connected receiver finds the job
    // free and may start the next action.
    emit actionFinished();
}

// Aborts whatever is running without a status message. Reader, loader and accessor are deleted at
// once here, not with deleteLater(), so this must not be called from inside one of their signals.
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
    m_pendingPorts.clear();
    // Deleted before end() and the lines after it free the cabinet copies and the port record,
    // since pointers to these were handed to the accessor's reads.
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
    // An accessor is kept only while its proxy is still the current one; otherwise it is replaced,
    // or dropped when there is no proxy. Null therefore means no link, and the connections below
    // are made anew for each accessor.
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
    m_host.checkConnection(connect(accessor, &ScannerCardFileAccessor::signal_completedReadScannerModeID, this,
                                   &FirmwareJob::completedReadModel),
                           "firmwareCardAccessor.signal_completedReadScannerModeID");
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
        m_host.showStatus(QCoreApplication::translate("MainWindow", "所选箱体未连线，不能进行固件操作"), true);
        return false;
    }
    // The result is not tested here. The action is begun even without a link, and the callers find
    // m_pCardAccessor null and close through their own finish method, which gives the right
    // failure text and releases the pause.
    readyCardAccessor();
    begin(action, cabinet);
    return true;
}

void FirmwareJob::readVersions()
{
    if (!beginCardRead(Action::VersionRead,
                       QCoreApplication::translate("MainWindow", "未选中要回读固件程序版本信息的箱体"),
                       QCoreApplication::translate("MainWindow", "固件程序版本信息回读只支持单个箱体操作")))
        return;
    // Starts the copy with an empty list, so versions of an earlier read are not carried into this
    // one.
    m_pCabinetCopy->setFirmwareInfo({});
    m_host.showProgress(QCoreApplication::translate("MainWindow", "正在回读接收卡固件版本信息，请稍侯..."));
    // A read that does not start is closed here, as otherwise the action would stay open and block
    // the following ones. The MCU part is started from completeReadProgramInfo().
    if (!m_pCardAccessor
        || !m_pCardAccessor->readScannerBoardProgramInfo(m_pCabinetCopy, ScannerCardFileAccessor::ScannerFpgaInfo))
        finishVersionRead(false);
}

// Serves two actions: the check of a loaded card during an upgrade and the version read. Action
// and cabinet pointer together decide which one an answer belongs to; an answer that fits neither
// is ignored.
void FirmwareJob::completeReadProgramInfo(bool ok, CabinetInfo* cabinet, const QString& version,
                                          const QString& remark)
{
    if (m_action == Action::Upgrade && m_pVerifyingCard && cabinet == m_pVerifyingCard) {
        // Cleared before verifyNextCard(), which sets it again for the card it asks next.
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
    // getType() tells which of the two reads has finished. The FPGA answer starts the list anew
    // and asks for the MCU part; the MCU answer is appended, so a complete read gives two entries,
    // FPGA first.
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

// A failure of either part gives an empty list: with the FPGA version read and the MCU read
// failed, the cabinet loses both. The frame is updated only on success and keeps what it showed
// otherwise.
void FirmwareJob::finishVersionRead(bool ok)
{
    const QList<ScannerBoardFirmwareInfo> programs =
        ok ? m_pCabinetCopy->getFirmwareInfo() : QList<ScannerBoardFirmwareInfo>();
    // The scene's cabinet may have been deleted during the read; only the copy is certain to
    // exist.
    if (m_cabinet)
        m_cabinet->setFirmwareInfo(programs);
    if (ok) {
        if (CabinetAdvanceInfoFrame* frame = infoFrame())
            frame->setProgramInfo(programs);
    }
    hideWait();
    showOutcome(ok, QCoreApplication::translate("MainWindow", "固件程序版本信息回读成功"),
                QCoreApplication::translate("MainWindow", "固件程序版本信息回读失败"));
    end();
}

// ---- program read-back -------------------------------------------------------------

void FirmwareJob::readProgram()
{
    CabinetInfo* cabinet = singleCabinet(QCoreApplication::translate("MainWindow", "未选中要回读固件程序的箱体"),
                                         QCoreApplication::translate("MainWindow", "固件程序回读只支持单个箱体操作"));
    if (!cabinet)
        return;
    if (!isAddressable(cabinet)) {
        m_host.showStatus(QCoreApplication::translate("MainWindow", "所选箱体未连线，不能进行固件操作"), true);
        return;
    }
    // A card whose model no read-back of the hardware gave yet (its cabinet
    // does not match what the card holds) is asked for it, as an upgrade does.
    const int model = cabinet->getModelId();
    // Negative, or the low 16 bits all ones, counts as not read. 0x1FFFF & 0xFFFF is 0xFFFF, so
    // unknown; 0x10005 & 0xFFFF is 5, so known.
    if (model < 0 || (model & 0xFFFF) == 0xFFFF) {
        begin(Action::ProgramRead, cabinet);
        // Set before the read starts, because it is what sends completedReadModel() into its
        // read-back branch. That branch ends this short action and then opens the real read-back.
        m_readBackModelPending = true;
        const DeviceBaseInfo* device = cabinet->getDeviceInfo();
        ScannerCardFileAccessor* accessor = readyCardAccessor();
        if (!accessor
            || !accessor->readScannerBoardModelIDData(
                device->getCommPortName(), quint8(device->getDeviceID()), quint8(cabinet->getUnPortID()),
                cabinet->getUnConnectID(), ModelReadTimeoutMs, ScannerCardFileAccessor::TagScannerBoardModelID))
            completedReadModel(false, -1);
        return;
    }
    readProgramOf(cabinet);
}

// Reached with a known model, either at once from readProgram() or after the card answered.
// Whether the card can be read back is decided before the user is asked for a file.
void FirmwareJob::readProgramOf(CabinetInfo* cabinet)
{
    if (!CommonFunction::isScannerSurpportFirmwareRead(cabinet->getModelId())) {
        m_host.showStatus(QCoreApplication::translate("MainWindow", "当前接收卡不支持固件程序回读"), true);
        return;
    }
    readScannerFirmware(cabinet);
}

void FirmwareJob::readScannerFirmware(CabinetInfo* cabinet)
{
    // Checked again because this can be reached after a wait for the model, when the state may
    // have changed. It returns without a message.
    if (!cabinet || isBusy() || !isAddressable(cabinet))
        return;
    const QString path
        = ModalSeam::getSaveFileName(m_host.dialogParent(), QCoreApplication::translate("MainWindow", "保存固件程序"),
                                     m_panes.projectFolder ? m_panes.projectFolder() : QString(), QString());
    if (path.isEmpty())
        return;
    // Only after a path was chosen: a cancelled dialog leaves no action to end and monitoring is
    // not paused while the dialog is open.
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

    // baseName() ends at the first dot: a path ending in card.v2.bin passes "card" as the name.
    reader->startReadProgram(path, cabinet->getModelId(), upgradeCardTarget(cabinet), QFileInfo(path).baseName());
}

void FirmwareJob::readScannerFirmwareProcess(const Kv::NCDEFINE::st_updataProcess& process)
{
    if (m_action != Action::ProgramRead)
        return;
    m_host.showProgress(FirmwareTexts::readBackProgressText(process));
}

// Closes the read-back, both as the reader's slot and as a direct call when there is no proxy. In
// the direct call the cast gives null, which is accepted; a reader other than the current one is
// ignored.
void FirmwareJob::readScannerFirmwareComplete(bool ok, Kv::NCDEFINE::en_Read_Dev_Type type)
{
    auto* reader = qobject_cast<ProgramReadAccessor*>(sender());
    if (m_action != Action::ProgramRead || (reader && reader != m_pProgramReadAccessor))
        return;
    if (ok) {
        m_host.showStatus(QCoreApplication::translate("MainWindow", "接收卡固件程序回读成功"), false);
    } else {
        // The type only selects the log line; the user sees one text for each failure.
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
        m_host.showStatus(QCoreApplication::translate("MainWindow", "接收卡固件程序回读失败"), true);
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
    if (!beginCardRead(Action::SerialRead, QCoreApplication::translate("MainWindow", "未选中箱体"),
                       QCoreApplication::translate("MainWindow", "当前操作只支持单个箱体")))
        return;
    // Reset for each read, since finishSerialRead() reports this flag and a read that does not
    // start must not show the result of the previous one.
    m_serialOk = false;
    if (!m_pCardAccessor || !m_pCardAccessor->readScannerBoardSerialNumber(m_pCabinetCopy)) {
        if (CabinetAdvanceInfoFrame* frame = infoFrame())
            frame->setSerialNumber(FirmwareTexts::serialNumberText(false, 0));
        finishSerialRead();
    }
}

// Second step of the serial read: shows the number, then asks for the smart modules of the same
// card, even when the number itself failed. finishSerialRead() comes after the module part.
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
    // Kept as a member because the module read goes on after this method has returned; the record
    // of the previous read is deleted just before.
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

// Only prepares the table size or hides the table. The action stays open, and
// completedReadSmartLedSerialNumber() closes it.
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

// Ends the serial read whether the modules answered or not; ok affects only the module display,
// while the outcome shown comes from m_serialOk.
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
    showOutcome(m_serialOk, QCoreApplication::translate("MainWindow", "接收卡序列号回读成功"),
                QCoreApplication::translate("MainWindow", "接收卡序列号回读失败"));
    end();
}

// ---- upgrade ------------------------------------------------------------------------

void FirmwareJob::upgradeSelection()
{
    ScreenScene* scene = m_host.currentScene();
    const QList<CabinetInfo*> selected = scene ? scene->getSelectedCabinetInfos() : QList<CabinetInfo*>();
    if (selected.isEmpty()) {
        m_host.showStatus(QCoreApplication::translate("MainWindow", "未选中要升级固件程序的箱体"), true);
        return;
    }
    upgradeScannerFirmware(selected);
}

// Collects the cards, checks the package and starts the model reads. Nothing is written here: the
// loads begin in modelsRead(), after each card has given its model.
void FirmwareJob::upgradeScannerFirmware(const QList<CabinetInfo*>& cabinets)
{
    if (cabinets.isEmpty())
        return;
    if (isBusy()) {
        m_host.showStatus(QCoreApplication::translate("MainWindow", "固件操作正在进行，请稍候"), true);
        return;
    }
    // Asked before the folder dialog, so the user does not choose a package for cabinets that
    // cannot be reached.
    if (upgradeTargets(cabinets).isEmpty()) {
        m_host.showStatus(QCoreApplication::translate("MainWindow", "所选箱体未连线，不能进行固件操作"), true);
        return;
    }
    const QString folder
        = ModalSeam::getExistingDirectory(m_host.dialogParent(), QString(), QString(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;

    begin(Action::Upgrade, nullptr);
    // Copies address the cards: a cabinet may go while the upgrade runs.
    for (CabinetInfo* cabinet : cabinets) {
        if (!isAddressable(cabinet))
            continue;
        const load_DeviceBase target = upgradeCardTarget(cabinet);
        // The first cabinet of a card stands for it; further cabinets with the same address are
        // skipped, as in upgradeTargets().
        if (upgradeCardAt(target) >= 0)
            continue;
        UpgradeCard card;
        // Owned by m_upgradeCards and freed in clearUpgradeCards(). The lists of unknown,
        // unanswered and stale cards only borrow this pointer.
        card.copy = new CabinetInfo(*cabinet);
        card.cabinet = cabinet;
        card.target = target;
        m_upgradeCards.append(card);
    }
    m_packageFolder = folder;

    // Every image of the package checks before a card is asked anything.
    const Kv::Load::LoadProgramAccessor::PackageCheck check = Kv::Load::LoadProgramAccessor::checkPackage(folder);
    if (!check.ok()) {
        qCWarning(lcMainWindow).noquote() << "firmware package refused:" << check.detail;
        m_host.showStatus(packageFaultText(check), true);
        hideWait();
        end();
        return;
    }
    m_packageModuleId = check.moduleId;
    m_expectedFpgaVersion = packageFpgaVersion(folder);
    if (!proxy()) {
        // Called directly without a loader: it passes the sender test, finds no package problem to
        // report and ends in finishUpgrade(false) with the general text.
        upgradeScannerFirmwareComplete(false);
        return;
    }
    readyCardAccessor();
    m_modelCursor = 0;
    readNextModel();
}

// Index of the card with this address, or -1. Used to drop duplicates and to map a loader's device
// back to its upgrade card.
int FirmwareJob::upgradeCardAt(const load_DeviceBase& address) const
{
    for (int i = 0; i < m_upgradeCards.size(); ++i) {
        if (isSameUpgradeCard(m_upgradeCards.at(i).target, address))
            return i;
    }
    return -1;
}

// Asks the cards one after the other. A started read leaves the loop, and completedReadModel()
// moves the cursor and comes back; a read that does not start is noted and the loop goes on. With
// three cards of which the second cannot be asked, cards 0 and 2 are read, card 1 lands in
// m_unknownModels, and modelsRead() then refuses the upgrade.
void FirmwareJob::readNextModel()
{
    while (m_modelCursor >= 0 && m_modelCursor < m_upgradeCards.size()) {
        const load_DeviceBase& t = m_upgradeCards.at(m_modelCursor).target;
        // A link gone meanwhile leaves the model unknown, not waited for.
        if (m_pCardAccessor && m_pCardAccessor->serverProxy() == proxy()
            && m_pCardAccessor->readScannerBoardModelIDData(t.commPortName, t.deviceIndex, t.portIndex, t.scannerIndex,
                                                            ModelReadTimeoutMs,
                                                            ScannerCardFileAccessor::TagScannerBoardModelID))
            return;
        m_unknownModels.append(m_upgradeCards.at(m_modelCursor).copy);
        ++m_modelCursor;
    }
    // Marks the model phase as over, so that a late model answer is rejected by the range test in
    // completedReadModel().
    m_modelCursor = -1;
    modelsRead();
}

void FirmwareJob::completedReadModel(bool ok, int modelId)
{
    if (m_action == Action::ProgramRead && m_readBackModelPending) {
        m_readBackModelPending = false;
        // Taken before end(), which clears m_cabinet. The action has to be ended first because
        // readScannerFirmware() does nothing while the job is busy.
        const QPointer<CabinetInfo> cabinet = m_cabinet;
        end();
        if (!ok || !cabinet) {
            m_host.showStatus(QCoreApplication::translate("MainWindow", "接收卡固件程序回读失败"), true);
            return;
        }
        cabinet->setModelId(modelId);
        readProgramOf(cabinet);
        return;
    }
    if (m_action != Action::Upgrade || m_modelCursor < 0 || m_modelCursor >= m_upgradeCards.size())
        return;
    UpgradeCard& card = m_upgradeCards[m_modelCursor];
    if (ok) {
        // The target's model is what modelsRead() compares and what the loader gets; the copy and,
        // if it still exists, the scene's cabinet are kept in step.
        card.target.modelId = modelId;
        card.copy->setModelId(modelId);
        if (card.cabinet)
            card.cabinet->setModelId(modelId);
    } else {
        m_unknownModels.append(card.copy);
    }
    ++m_modelCursor;
    readNextModel();
}

void FirmwareJob::modelsRead()
{
    if (!m_unknownModels.isEmpty()) {
        m_host.showStatus(unknownModelText(m_unknownModels), true);
        hideWait();
        end();
        return;
    }
    // Every card of the package's model, or none is written.
    const bool match = std::all_of(m_upgradeCards.cbegin(), m_upgradeCards.cend(), [this](const UpgradeCard& c) {
        return Kv::Load::LoadProgramAccessor::moduleIdMatches(m_packageModuleId, c.target.modelId);
    });
    if (!match) {
        m_host.showStatus(QCoreApplication::translate("MainWindow", "当前选择程序包不匹配"), true);
        hideWait();
        end();
        return;
    }
    // One load per communication port: its before-start and end commands
    // belong to that port.
    QStringList ports;
    // ports and m_pendingPorts run in parallel, so m_pendingPorts must be empty on entry, which
    // the previous end() ensures. Cards 0, 1 and 2 on COM3, COM4 and COM3 give the groups {0, 2}
    // and {1}, loaded in that order.
    for (int i = 0; i < m_upgradeCards.size(); ++i) {
        const QString& port = m_upgradeCards.at(i).target.commPortName;
        const int at = ports.indexOf(port);
        if (at >= 0) {
            m_pendingPorts[at].append(i);
        } else {
            ports.append(port);
            m_pendingPorts.append({i});
        }
    }
    startNextPortLoad();
}

// Takes the next group and loads it with a loader of its own. m_pendingPorts must not be empty, as
// takeFirst() requires. The group stays in m_loadingCards for the progress marks and the check
// afterwards.
void FirmwareJob::startNextPortLoad()
{
    m_loadingCards = m_pendingPorts.takeFirst();
    QList<load_DeviceBase> targets;
    for (int i : qAsConst(m_loadingCards))
        targets.append(m_upgradeCards.at(i).target);
    auto* loader = new NLoadprogram(proxy());
    loader->setParent(this);
    m_pLoader = loader;
    connect(loader, &NLoadprogram::signal_upDatePercent, this, &FirmwareJob::upgradeScannerFirmwareProcess);
    connect(loader, &NLoadprogram::signal_upDataResult, this, &FirmwareJob::upgradeScannerFirmwareComplete);
    if (Dialog_Processing* dialog = m_host.waitDialog())
        m_cancelConnection =
            connect(dialog, &Dialog_Processing::cancelClicked, loader, [loader] { loader->slot_exitLoad(); });
    // Only the chosen cards, each addressed on its own.
    loader->accessor()->setCardByCard(true);
    loader->setUpdataDevList(targets);
    const int started = loader->update(m_packageFolder);
    // A package that fails before anything is sent has already reported.
    if (m_pLoader != loader || started == Kv::Load::LoadProgramAccessor::Started)
        return;
    // Checked before; changed since.
    const Kv::Load::LoadProgramAccessor::PackageCheck problem = loader->accessor()->lastProblem();
    if (!problem.ok())
        m_failureText = packageFaultText(problem);
    else if (started == Kv::Load::LoadProgramAccessor::ModelMismatch)
        m_failureText = QCoreApplication::translate("MainWindow", "当前选择程序包不匹配");
    releaseLoader();
    finishUpgrade(false);
}

// Called before the next port's loader is made and before the upgrade ends. After it, m_pLoader is
// null and signals of the old loader no longer arrive; without a loader it does nothing.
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
    // A data part went out: to the card at the load's cursor, or to all of
    // the port's cards at once.
    if (auto* loader = qobject_cast<NLoadprogram*>(sender())) {
        // deviceIndex counts in the loader's list, which holds one port's cards, not in
        // m_upgradeCards. With groups {0, 2} and {1}, index 0 of the second load is upgrade card
        // 1, so the card is looked up by its address.
        const QList<load_DeviceBase>& order = loader->accessor()->deviceList();
        if (!process.broadcast && process.deviceIndex >= 0 && process.deviceIndex < order.size()) {
            const int at = upgradeCardAt(order.at(process.deviceIndex));
            if (at >= 0)
                m_upgradeCards[at].written = true;
        } else if (process.broadcast) {
            for (int i : qAsConst(m_loadingCards))
                m_upgradeCards[i].written = true;
        }
    }
    m_host.showProgress(FirmwareTexts::upgradeProgressText(process));
}

void FirmwareJob::upgradeScannerFirmwareComplete(bool ok)
{
    auto* loader = qobject_cast<NLoadprogram*>(sender());
    if (m_action != Action::Upgrade || (loader && loader != m_pLoader))
        return;
    // Read before releaseLoader(), which gives up the loader that knows the problem.
    if (!ok && m_pLoader) {
        const Kv::Load::LoadProgramAccessor::PackageCheck problem = m_pLoader->accessor()->lastProblem();
        if (!problem.ok())
            m_failureText = packageFaultText(problem);
    }
    releaseLoader();
    // A failed load ends the whole upgrade: finishUpgrade() drops the ports still waiting, and the
    // cards of this port are not asked for their version.
    if (!ok)
        return finishUpgrade(false);
    // Each card of the port is asked for its program information before the
    // port counts. The wait keeps the load's last progress line meanwhile.
    m_cardsToVerify.clear();
    for (int i : qAsConst(m_loadingCards))
        m_cardsToVerify.append(m_upgradeCards.at(i).copy);
    if (!m_cardsToVerify.isEmpty())
        readyCardAccessor();
    verifyNextCard();
}

// Asks the loaded cards of one port one by one, then starts the next port or finishes. A card that
// does not answer is only noted and does not hold up the remaining cards or ports.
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
    if (!m_pendingPorts.isEmpty()) {
        startNextPortLoad();
        return;
    }
    // true says that the loads ran through. Cards noted as unanswered or stale still turn the
    // outcome into a failure there.
    finishUpgrade(true);
}

// Builds the one closing message. Missing answers come before wrong versions, so when both
// occurred only the unanswered cards are reported; a failed load uses m_failureText or, if that is
// empty, the general text.
void FirmwareJob::finishUpgrade(bool ok)
{
    m_pendingPorts.clear();
    QList<const CabinetInfo*> written;
    for (const UpgradeCard& card : qAsConst(m_upgradeCards)) {
        if (card.written)
            written.append(card.copy);
    }
    QString text;
    bool failed = true;
    if (ok && !m_unansweredCards.isEmpty()) {
        text = unansweredCardsText(m_unansweredCards);
    } else if (ok && !m_staleCards.isEmpty()) {
        text = staleCardsText(m_staleCards, m_expectedFpgaVersion);
    } else if (ok) {
        failed = false;
        text = written.isEmpty()
                   ? QCoreApplication::translate("MainWindow", "接收卡固件程序更新成功")
                   : QCoreApplication::translate("MainWindow", "接收卡固件程序更新成功：已写入%1张接收卡（%2）")
                         .arg(written.size())
                         .arg(allCardNames(written));
    } else {
        text = m_failureText.isEmpty() ? QCoreApplication::translate("MainWindow", "接收卡固件程序更新失败")
                                       : m_failureText;
    }
    // A failure names every card written on the way as well.
    if (failed && !written.isEmpty())
        text = QCoreApplication::translate("MainWindow", "%1；已写入%2张接收卡（%3）")
                   .arg(text)
                   .arg(written.size())
                   .arg(allCardNames(written));
    m_host.showStatus(text, failed);
    hideWait();
    // After the text is complete, since end() deletes the copies that written points to.
    end();
}

// Resets what one upgrade gathered. The lists with borrowed pointers are emptied before the copies
// are deleted, so none keeps a pointer to a freed cabinet; the index lists go as well, because
// they refer to positions in m_upgradeCards.
void FirmwareJob::clearUpgradeCards()
{
    m_cardsToVerify.clear();
    m_unansweredCards.clear();
    m_staleCards.clear();
    m_unknownModels.clear();
    m_expectedFpgaVersion.clear();
    m_packageModuleId.clear();
    m_failureText.clear();
    m_pVerifyingCard = nullptr;
    m_modelCursor = -1;
    m_loadingCards.clear();
    m_pendingPorts.clear();
    for (const UpgradeCard& card : qAsConst(m_upgradeCards))
        delete card.copy;
    m_upgradeCards.clear();
}
