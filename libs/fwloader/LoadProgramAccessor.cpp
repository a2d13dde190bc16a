/*
 * Checks a firmware package folder and runs its commands against the listed devices, one command
 * at a time. An update stops what ran before, reads the description, compares the models and lets
 * startLoad reset the cursors and test the program files before anything is sent. From there
 * advance is the hub: the end of each command comes in through onCommandEnd, and advance looks for
 * the next step, then for an end command, and otherwise closes the load. The running flag decides
 * whether a command's end still counts. Receivers of the signals may delete the accessor, so code
 * that goes on after an emit guards itself.
 */
#include "LoadProgramAccessor.h"

#include "BeforeStartCmd.h"
#include "CommandConfig.h"
#include "DataPackage.h"
#include "DecryptedProgramFile.h"
#include "EndSendCmd.h"
#include "FileInfo.h"
#include "FwLoaderLog.h"
#include "IupdatCommand.h"
#include "PackageDescription.h"

#include "IPaxServerBaseProxy.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace Kv {
namespace Load {

using namespace Kv::NCDEFINE;
using namespace Kv::NLoad;

namespace {

const QString DescriptionSuffix = QStringLiteral("Config.xml");
const QString SenderForeResetCmd = QStringLiteral("SenderForeReset");
const QString SendFileDataCmd = QStringLiteral("SendFileData");

// Every entry, "." and ".." included, by name without regard to case.
QStringList listFolder(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
}

// Takes hexadecimal with or without the prefix, so " 0x1A " and "1A" both give 26. On empty or
// malformed text it returns false and leaves value alone.
bool parseHex(const QString& text, quint32* value)
{
    QString t = text.trimmed();
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        t = t.mid(2);
    bool ok = false;
    const uint v = t.toUInt(&ok, 16);
    if (ok && !t.isEmpty())
        *value = v;
    return ok && !t.isEmpty();
}

} // namespace

LoadProgramAccessor::LoadProgramAccessor(IPaxServerBaseProxy* proxy, QObject* parent)
    : QObject(parent)
    , m_proxy(proxy)
    , m_package(std::make_unique<DataPackage>())
    , m_decrypted(std::make_unique<DecryptedProgramFile>())
{
    registerMetaTypes();
}

LoadProgramAccessor::~LoadProgramAccessor()
{
    // Replies still out are dropped by the command's lane; nothing is
    // reported from an accessor that is going.
    if (m_command) {
        // The exit flag is set before the command is discarded, since discardCommand clears the
        // pointer.
        m_command->setExit(true);
        discardCommand();
    }
    // A load cut off by the destructor must not leave the proxy in high speed.
    if (m_running)
        setHighSpeed(false);
    // Deleted by a receiver of one of our signals, a command is still on the
    // stack: the event loop deletes them. Otherwise they go now.
    if (m_fromCommand == 0) {
        for (const QPointer<IupdatCommand>& command : qAsConst(m_discarded))
            delete command.data();
    }
}

// The text may be meant as hexadecimal or as decimal, and either reading is enough: "10" matches
// model 16 and model 10. The comparison is made in 64 bits, so "FFFFFFFF" does not match -1.
bool LoadProgramAccessor::moduleIdMatches(const QString& moduleId, int modelId)
{
    quint32 hex = 0;
    if (parseHex(moduleId, &hex) && qint64(hex) == qint64(modelId))
        return true;
    bool ok = false;
    const qint64 decimal = moduleId.trimmed().toLongLong(&ok, 10);
    return ok && decimal == modelId;
}

// Reads hexadecimal only, so "10" gives 16; text that cannot be read gives 0.
int LoadProgramAccessor::moduleIdHex(const QString& moduleId)
{
    quint32 hex = 0;
    return parseHex(moduleId, &hex) ? int(hex) : 0;
}

void LoadProgramAccessor::setUpdataDevList(const QList<load_DeviceBase>& list)
{
    // The cursors and ports of a running load come from this list, so a new one is ignored until
    // the load is over.
    if (m_running)
        return;
    m_devices = list;
}

namespace {

using PackageCheck = LoadProgramAccessor::PackageCheck;

// The folder's first "...Config.xml" read into package; its fault otherwise.
PackageCheck readDescription(const QString& dir, DataPackage* package)
{
    PackageCheck check;
    const QStringList entries = listFolder(dir);
    // The listing includes "." and "..", so an empty result is taken as a folder that cannot be
    // read, not as an empty one.
    if (entries.isEmpty()) {
        check.fault = PackageCheck::Fault::FolderUnreadable;
        check.detail = QStringLiteral("the folder %1 cannot be listed").arg(dir);
        return check;
    }
    // The suffix is compared with regard to case; among several matches the first by name is
    // taken.
    const auto found = std::find_if(entries.cbegin(), entries.cend(),
                                    [](const QString& e) { return e.endsWith(DescriptionSuffix); });
    if (found == entries.cend()) {
        check.fault = PackageCheck::Fault::NoDescription;
        check.detail = QStringLiteral("the folder %1 holds no description").arg(dir);
        return check;
    }
    QString why;
    if (!PackageDescription::loadConfig(dir + QLatin1Char('/') + *found, package, &why)) {
        // A description that does not read is no package, not an empty one.
        check.fault = PackageCheck::Fault::NoDescription;
        check.fileName = *found;
        check.detail = why;
    }
    return check;
}

} // namespace

// The decrypted copy belongs to the caller, who decides how long it is kept. The result carries
// the file's name even when there is no fault.
LoadProgramAccessor::PackageCheck LoadProgramAccessor::checkFile(const FileInfo& file, const QString& dir,
                                                                 DecryptedProgramFile& copy, bool checkImage)
{
    PackageCheck check;
    check.fileName = file.FileName();
    if (!copy.decrypt(dir, file.FileName(), &check.detail)) {
        switch (copy.fault()) {
        case DecryptedProgramFile::Fault::UnsafeName:
            check.fault = PackageCheck::Fault::UnsafeFileName;
            break;
        case DecryptedProgramFile::Fault::Missing:
            check.fault = PackageCheck::Fault::MissingFile;
            break;
        default:
            check.fault = PackageCheck::Fault::UndecryptableFile;
            break;
        }
        return check;
    }
    if (!checkImage)
        return check;
    switch (copy.checkImage(&check.detail)) {
    case DecryptedProgramFile::ImageFault::None:
        // An intact image leaves no text behind in detail.
        check.detail.clear();
        break;
    case DecryptedProgramFile::ImageFault::CheckMismatch:
        check.fault = PackageCheck::Fault::CheckMismatch;
        break;
    default:
        check.fault = PackageCheck::Fault::NotAnImage;
        break;
    }
    return check;
}

// Works on a package of its own, so a running load is not disturbed. It stops at the first faulty
// file and reports that one.
LoadProgramAccessor::PackageCheck LoadProgramAccessor::checkPackage(const QString& dir)
{
    DataPackage package;
    PackageCheck check = readDescription(dir, &package);
    if (!check.ok())
        return check;
    for (const FileInfo* file : package.files()) {
        DecryptedProgramFile copy;
        check = checkFile(*file, dir, copy, true);
        if (!check.ok())
            break;
    }
    // Filled in even when a program file is faulty, because the description itself was readable.
    check.moduleId = package.ModuleID();
    return check;
}

// Replaces the current package, so a running load has to be stopped first. Every listed device
// must match the module id; an empty list passes.
int LoadProgramAccessor::readPackage(const QString& dir)
{
    m_lastProblem = readDescription(dir, m_package.get());
    if (!m_lastProblem.ok()) {
        qCWarning(lcFwLoader).noquote() << "no load:" << m_lastProblem.detail;
        return m_lastProblem.fault == PackageCheck::Fault::FolderUnreadable ? FolderUnreadable : NoDescription;
    }
    for (const load_DeviceBase& device : qAsConst(m_devices)) {
        if (!moduleIdMatches(m_package->ModuleID(), device.modelId)) {
            qCWarning(lcFwLoader).noquote() << "no load: the package is for model" << m_package->ModuleID()
                                            << "and a device is of model" << device.modelId;
            // The return value and the log tell of a mismatch; m_lastProblem describes only the
            // package itself.
            return ModelMismatch;
        }
    }
    m_deviceKind = m_package->isForReceivingCards() ? IupdatCommand::ReceivingCard : IupdatCommand::FirstLevelDevice;
    return Started;
}

int LoadProgramAccessor::update(const QString& dir)
{
    // Ends a running load without a result signal, before its package is overwritten.
    exitLoad(false);
    const int read = readPackage(dir);
    if (read != Started)
        return read;
    if (m_deviceKind == IupdatCommand::FirstLevelDevice)
        m_package->adjustCommandOrder();
    // Higher device indexes come first: 0, 2, 1 becomes 2, 1, 0. Devices with the same index, such
    // as those on different ports, keep their order.
    std::stable_sort(m_devices.begin(), m_devices.end(),
                     [](const load_DeviceBase& a, const load_DeviceBase& b) { return a.deviceIndex > b.deviceIndex; });
    // Started only means that the package was accepted. A faulty program file is reported by the
    // result signal, which can arrive before this function returns.
    startLoad(dir);
    return Started;
}

// Builds a reduced package with the wanted program types and loads that. The commands before the
// start are kept, whatever the types are.
int LoadProgramAccessor::update(const QString& dir, const QList<enum_ProgramType>& types)
{
    exitLoad(false);
    if (readPackage(dir) != Started)
        return FilteredRefused;
    const QList<FileInfo*> files = m_package->files();
    DataPackage kept;
    kept.copyPropertiesFrom(*m_package);
    kept.beforeStartCmd()->copyCommandsFrom(*m_package->beforeStartCmd());
    for (const FileInfo* file : files) {
        // The files are copied because the list points into m_package, which is overwritten below.
        if (types.contains(programTypeOfLabel(file->FileLabel())))
            kept.appendFile(new FileInfo(*file));
    }
    // When only the MCU program is loaded, the end commands go without SenderForeReset: A,
    // SenderForeReset, B becomes A, B.
    if (types.size() == 1 && types.first() == Program_MCU) {
        for (const CommandConfig* command : m_package->endSendCmd()->commands()) {
            if (command->CmdName() != SenderForeResetCmd)
                kept.endSendCmd()->appendCommandCopy(*command);
        }
    } else {
        kept.endSendCmd()->copyCommandsFrom(*m_package->endSendCmd());
    }
    *m_package = kept;
    startLoad(dir);
    return FilteredStarted;
}

// Decrypts every file once to find faults and lengths. Only the first file's copy stays, in
// m_decrypted.
bool LoadProgramAccessor::checkProgramFiles()
{
    m_updataAllFileLength = 0;
    m_plainLengths.clear();
    const QList<FileInfo*> files = m_package->files();
    for (int i = 0; i < files.size(); ++i) {
        // The first file's copy is the one its commands start with.
        DecryptedProgramFile other;
        DecryptedProgramFile& copy = i == 0 ? *m_decrypted : other;
        m_lastProblem = checkFile(*files.at(i), m_packageFolder, copy, m_checkImages);
        if (!m_lastProblem.ok()) {
            // No decrypted copy is left behind by a load that will not run.
            copy.release();
            return false;
        }
        if (i == 0)
            m_decryptedIndex = 0;
        const qint64 length = QFileInfo(copy.path()).size();
        m_plainLengths.insert(i, length);
        // A file counts once for each command that sends it. With 1000 bytes sent twice and 500
        // bytes sent once, the total is 2500.
        for (const CommandConfig* command : files.at(i)->commands()) {
            if (command->CmdName() == SendFileDataCmd)
                m_updataAllFileLength += length;
        }
    }
    return true;
}

void LoadProgramAccessor::startLoad(const QString& dir)
{
    m_packageFolder = dir;
    discardCommand();
    m_decrypted->release();
    m_decryptedIndex = -1;
    m_ports.clear();
    // Collects each port once: devices on COM3, COM3 and COM4 give two entries. An entry keeps the
    // other values of the port's first device, and its three indexes are overwritten.
    for (const load_DeviceBase& device : qAsConst(m_devices)) {
        const bool known = std::any_of(m_ports.cbegin(), m_ports.cend(), [&](const load_DeviceBase& p) {
            return p.commPortName == device.commPortName;
        });
        if (known)
            continue;
        load_DeviceBase port = device;
        port.deviceIndex = 0xFF;
        port.portIndex = 0xFF;
        port.scannerIndex = 0xFFFF;
        m_ports.append(port);
    }
    m_fileIndex = 0;
    m_deviceCursor = 0;
    m_fileCommandIndex = 0;
    m_beforeStartIndex = 0;
    m_endIndex = 0;
    m_listCursor = 0;
    m_fileLengthTable.clear();
    m_currentAddress = m_ports.isEmpty() ? load_DeviceBase() : m_ports.first();
    computePartSize();
    // Set before the files are checked, because advance does nothing unless a load is running.
    m_running = true;

    // Nothing goes out before every program file is known to be usable.
    if (!checkProgramFiles()) {
        qCWarning(lcFwLoader).noquote() << "the load ends before anything is sent:" << m_lastProblem.detail;
        end(false, Load_FileOpenError);
        return;
    }
    // Starts the chain as if a step had just ended well, so the first command is found in the same
    // way as the later ones.
    advance(true, Load_StepDone);
}

// Accepts any name ending in ".xml", not just the suffix a load needs. When it returns false,
// moduleId and version are unchanged.
bool LoadProgramAccessor::getFileInfo(const QString& dir, int& moduleId, QString& version)
{
    const QStringList entries = listFolder(dir);
    if (entries.isEmpty())
        return false;
    const auto found = std::find_if(entries.cbegin(), entries.cend(),
                                    [](const QString& e) { return e.endsWith(QLatin1String(".xml")); });
    if (found == entries.cend())
        return false;
    DataPackage package;
    PackageDescription::loadConfig(dir + QLatin1Char('/') + *found, &package);
    moduleId = moduleIdHex(package.ModuleID());
    version = package.Version();
    return true;
}

// With true it cancels and reports a failed result, even when nothing was running; with false it
// only stops. The command is not discarded, so with the exit flag set its next reply or timer can
// still send the end request.
void LoadProgramAccessor::exitLoad(bool exit)
{
    const bool wasRunning = m_running;
    m_running = false;
    if (m_command)
        m_command->setExit(exit);
    if (wasRunning) {
        setHighSpeed(false);
        m_decrypted->release();
        m_decryptedIndex = -1;
    }
    if (exit) {
        m_lastCode = Load_Cancelled;
        // Last, because a receiver may delete the accessor.
        emit signal_upDataResult(false);
    }
}

void LoadProgramAccessor::discardCommand()
{
    if (!m_command)
        return;
    // Signals are cut first, so nothing the command does while being discarded gets back here.
    disconnect(m_command, nullptr, this, nullptr);
    m_command->discard();
    // The command may be the caller somewhere down the stack.
    m_command->deleteLater();
    // Entries that the event loop has deleted by now are null and are removed; the destructor
    // deals with the others.
    m_discarded.removeAll(nullptr);
    m_discarded.append(m_command);
    m_command = nullptr;
}

// The state is fully closed before the signal goes out, so a receiver may start a new load from
// its slot.
void LoadProgramAccessor::end(bool ok, en_load_Error_type code)
{
    m_running = false;
    m_lastCode = code;
    setHighSpeed(false);
    m_decrypted->release();
    m_decryptedIndex = -1;
    emit signal_upDataResult(ok);
}

void LoadProgramAccessor::setHighSpeed(bool on)
{
    // Only switching on depends on the setting. Switching off is always passed on, so high speed
    // cannot stay on if the setting changes during a load.
    if (!m_fastPolling && on)
        return;
    if (m_proxy)
        m_proxy->IsHighSpeed(on);
}

void LoadProgramAccessor::onCommandPercent(ST_DATAPROCESS process)
{
    QPointer<LoadProgramAccessor> self(this);
    // A counter and not a flag, since these calls can nest. While it is above 0, the destructor
    // leaves the discarded commands to the event loop.
    ++m_fromCommand;
    emit signal_upDatePercent(process);
    if (self)
        --m_fromCommand;
}

void LoadProgramAccessor::onCommandEnd(bool ok, en_load_Error_type code)
{
    QPointer<LoadProgramAccessor> self(this);
    ++m_fromCommand;
    advance(ok, code);
    // The counter is touched only if the accessor outlived the call.
    if (self)
        --m_fromCommand;
}

void LoadProgramAccessor::advance(bool ok, en_load_Error_type code)
{
    setHighSpeed(false);
    // The end of a command that belongs to a stopped load is dropped here.
    if (!m_running)
        return;
    if (!ok) {
        qCWarning(lcFwLoader).noquote() << "the load ends at" << m_currentConfig.CmdName() << "with code" << int(code);
        end(false, code);
        return;
    }
    m_lastCode = code;
    // True means that another step is under way. The second test is for a load that was ended or
    // cancelled inside the call: its result is already out, and going on would report another one.
    if (nextStep() || !m_running)
        return;
    if (nextEndCommand() || !m_running)
        return;
    end(true, m_lastCode);
}

} // namespace Load
} // namespace Kv
