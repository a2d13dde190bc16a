// The walk of a load: before-start commands, then the files with their
// devices and commands, then the end commands; one command at a time.

#include "LoadProgramAccessor.h"

#include "BeforeStartCmd.h"
#include "CommandConfig.h"
#include "DataPackage.h"
#include "DecryptedProgramFile.h"
#include "EndSendCmd.h"
#include "FileInfo.h"
#include "FwLoaderLog.h"
#include "IupdatCommand.h"
#include "UpdateCommandFactory.h"

#include "EquipmentInfo.h"
#include "IPaxServerBaseProxy.h"

#include <QFileInfo>

#include <algorithm>

namespace Kv {
namespace Load {

using namespace Kv::NCDEFINE;
using namespace Kv::NLoad;

namespace {

const QString SendFileDataCmd = QStringLiteral("SendFileData");

// Commands that address the port rather than a card: the special packet
// requests and the reconnect handshakes.
bool addressesNoCard(const CommandConfig& config)
{
    if (config.IsCommonCmd())
        return false;
    const QString& name = config.CmdName();
    return name == QLatin1String("StartSpecialPack") || name == QLatin1String("EndSpecialPack")
           || name == QLatin1String("SoftWareHandshake") || name == QLatin1String("NoForceSoftWareHandshake");
}

load_DeviceBase allDevicesOf(const load_DeviceBase& device)
{
    load_DeviceBase all = device;
    all.deviceIndex = 0xFF;
    all.portIndex = 0xFF;
    all.scannerIndex = 0xFFFF;
    return all;
}

} // namespace

void LoadProgramAccessor::computePartSize()
{
    m_partSize = MinPartSize;
    if (m_deviceKind != IupdatCommand::FirstLevelDevice || !m_proxy)
        return;
    const EquipmentTableMap table = m_proxy->EquipmentTable();
    const auto it = table.constFind(m_currentAddress.commPortName);
    if (it != table.constEnd() && it.value() && int(it.value()->maxCommuPackageSize()) > MinPartSize)
        m_partSize = int(it.value()->maxCommuPackageSize());
}

bool LoadProgramAccessor::decryptCurrentFile()
{
    // One working copy per file, kept while its devices and commands run.
    if (m_decryptedIndex == m_fileIndex && !m_decrypted->path().isEmpty())
        return true;
    m_decryptedIndex = -1;
    QString why;
    if (!m_decrypted->decrypt(m_packageFolder, m_currentFile->FileName(), &why)) {
        qCWarning(lcFwLoader).noquote() << why;
        return false;
    }
    m_decryptedIndex = m_fileIndex;
    return true;
}

bool LoadProgramAccessor::nextStep()
{
    if (m_beforeStartIndex < m_package->beforeStartCmd()->commands().size())
        return nextBeforeCommand();
    const QList<FileInfo*> files = m_package->files();
    if (m_fileIndex < files.size()) {
        m_currentFile = std::make_unique<FileInfo>(*files.at(m_fileIndex));
        if (!decryptCurrentFile()) {
            // Checked at the start; gone since (the folder changed under the load).
            end(false, Load_FileOpenError);
            return true;
        }
        m_broadcast
            = !cardByCard() && (m_currentFile->IsSupportBroadcast() || m_deviceKind == IupdatCommand::ReceivingCard);
        return nextDevice();
    }
    m_decrypted->release();
    m_decryptedIndex = -1;
    return false;
}

bool LoadProgramAccessor::cardByCard() const
{
    if (!m_cardByCardAsked || m_deviceKind != IupdatCommand::ReceivingCard || m_devices.isEmpty())
        return false;
    return std::all_of(m_devices.cbegin(), m_devices.cend(),
                       [](const load_DeviceBase& d) { return d.portIndex != 0xFF && d.scannerIndex != 0xFFFF; });
}

bool LoadProgramAccessor::nextListCommand(const QList<CommandConfig*>& commands, int& index)
{
    while (index < commands.size()) {
        const CommandConfig config(*commands.at(index));
        if (!cardByCard() || addressesNoCard(config)) {
            ++index;
            m_listCursor = 0;
            m_currentAddress = m_ports.first();
            runCommand(config);
            return true;
        }
        if (m_listCursor < m_devices.size()) {
            m_currentAddress = m_devices.at(m_listCursor++);
            computePartSize();
            runCommand(config);
            return true;
        }
        ++index;
        m_listCursor = 0;
    }
    return false;
}

bool LoadProgramAccessor::nextBeforeCommand()
{
    const QList<CommandConfig*>& commands = m_package->beforeStartCmd()->commands();
    if (m_ports.isEmpty()) {
        m_beforeStartIndex = commands.size();
        return nextStep();
    }
    m_currentAddress = m_ports.first();
    if (nextListCommand(commands, m_beforeStartIndex))
        return true;
    return nextStep();
}

void LoadProgramAccessor::advanceFile()
{
    ++m_fileIndex;
    m_deviceCursor = 0;
    m_fileCommandIndex = 0;
}

bool LoadProgramAccessor::nextDevice()
{
    if (m_broadcast) {
        if (m_devices.isEmpty()) {
            advanceFile();
            return nextStep();
        }
        m_currentAddress = allDevicesOf(m_devices.first());
        m_deviceCursor = m_devices.size();
    } else {
        if (m_deviceCursor >= m_devices.size()) {
            advanceFile();
            return nextStep();
        }
        m_currentAddress = m_devices.at(m_deviceCursor);
    }
    computePartSize();
    return nextFileCommand();
}

bool LoadProgramAccessor::nextFileCommand()
{
    const QList<CommandConfig*>& commands = m_currentFile->commands();
    if (m_fileCommandIndex < commands.size()) {
        const CommandConfig config(*commands.at(m_fileCommandIndex++));
        runCommand(config);
        return true;
    }
    ++m_deviceCursor;
    m_fileCommandIndex = 0;
    if (!m_broadcast)
        return nextDevice();
    ++m_fileIndex;
    m_deviceCursor = 0;
    return nextStep();
}

bool LoadProgramAccessor::nextEndCommand()
{
    const QList<CommandConfig*>& commands = m_package->endSendCmd()->commands();
    if (m_ports.isEmpty()) {
        m_endIndex = commands.size();
        return false;
    }
    m_currentAddress = m_ports.first();
    return nextListCommand(commands, m_endIndex);
}

void LoadProgramAccessor::runCommand(const CommandConfig& config)
{
    UpdateStep step = m_stepTemplate;
    step.currentSendFileLength = 0;
    for (auto it = m_fileLengthTable.cbegin(); it != m_fileLengthTable.cend(); ++it) {
        if (it.key() < m_fileIndex)
            step.currentSendFileLength += it.value();
    }
    if (config.CmdName() == SendFileDataCmd && !m_fileLengthTable.contains(m_fileIndex))
        m_fileLengthTable.insert(m_fileIndex, QFileInfo(m_decrypted->path()).size());
    if (m_deviceKind == IupdatCommand::ReceivingCard && !cardByCard())
        m_currentAddress = allDevicesOf(m_currentAddress);
    step.currentFileIndex = m_fileIndex;
    step.fileCount = m_package->files().size();
    step.updataAllFileLength = m_updataAllFileLength;
    step.programType = UpdateStep::ReportedProgramType;
    step.config = config;
    m_currentConfig = config;
    qCDebug(lcFwLoader).nospace() << "cmdcfg.m_selectFileIndex: " << m_fileIndex;

    discardCommand();
    IupdatCommand* command = UpdateCommandFactory::createCommand(config.CmdName(), config.IsCommonCmd());
    if (!command) {
        qCInfo(lcFwLoader).noquote() << "no command is named" << config.CmdName() << "- the step is skipped";
        advance(true, Load_StepDone);
        return;
    }
    m_command = command;
    connect(command, &IupdatCommand::signal_updateEnd, this, &LoadProgramAccessor::onCommandEnd);
    connect(command, &IupdatCommand::signal_updatePercent, this, &LoadProgramAccessor::onCommandPercent);
    command->setup(m_proxy, m_currentAddress, m_deviceKind, m_currentFile && m_fileIndex < step.fileCount
                                                                   ? m_currentFile->IsFileAddrNoIncrease()
                                                                   : false,
                   m_decrypted->path(), m_deviceCursor, m_broadcast);
    command->setPartSize(m_partSize);
    setHighSpeed(true);
    command->execute(step);
}

} // namespace Load
} // namespace Kv
