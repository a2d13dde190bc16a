#include "ProgramReadAccessor.h"

#include "ScreenSendLog.h"

#include "CryptRc2.h"
#include "DataPackage.h"
#include "FileInfo.h"
#include "PackageDescription.h"

#include "IPaxServerBaseProxy.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"

#include "SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Kv {
namespace ProgamRead {

namespace {

const QString McuLabel = QStringLiteral("MCU");
const QString FpgaLabel = QStringLiteral("FPGA");
const QString PlainImageName = QStringLiteral("old.dat");
const QString PackageConfigName = QStringLiteral("Config.xml");

// What one package write has left on disk, to be taken back on failure.
class WrittenOutput
{
public:
    bool makeFolder(const QString& path)
    {
        if (QFileInfo(path).isDir())
            return true;
        // Every missing level is ours to remove again.
        QStringList missing;
        for (QString level = QDir::cleanPath(path); !level.isEmpty() && !QFileInfo::exists(level);
             level = QFileInfo(level).path()) {
            missing.prepend(level);
            if (level == QFileInfo(level).path())
                break;
        }
        if (!QDir().mkpath(path))
            return false;
        m_folders.append(missing);
        return true;
    }
    void wrote(const QString& file)
    {
        if (!m_files.contains(file))
            m_files.append(file);
    }
    void removeAll()
    {
        for (const QString& file : qAsConst(m_files))
            QFile::remove(file);
        for (int i = m_folders.size() - 1; i >= 0; --i)
            QDir().rmdir(m_folders.at(i));
    }

private:
    QStringList m_files;
    QStringList m_folders;
};

const QString StagedSuffix = QStringLiteral(".new");
// An earlier package's file while the new one takes its place.
const QString SetAsideSuffix = QStringLiteral(".before");

bool writeWholeFile(const QString& path, const QByteArray& bytes)
{
    return SafeFile::write(path, bytes);
}

} // namespace

ProgramReadAccessor::ProgramReadAccessor(IPaxServerBaseProxy* proxy)
    : QObject(), m_proxy(proxy), m_lane(new RequestLane(proxy, this)),
      m_templatePath(QCoreApplication::applicationDirPath() + QStringLiteral("/CfgTemplate/Config.xml"))
{
    Kv::NCDEFINE::registerMetaTypes();
}

ProgramReadAccessor::~ProgramReadAccessor()
{
    if (m_running)
        setHighSpeed(false);
}

QString ProgramReadAccessor::where() const
{
    return QStringLiteral("(card %1-%2 port %3 card %4)")
        .arg(m_commPortName)
        .arg(int(m_deviceIndex))
        .arg(int(m_portIndex))
        .arg(int(m_scannerIndex));
}

QString ProgramReadAccessor::fileLabel(int programType)
{
    switch (programType) {
    case ProgramMCU:
        return McuLabel;
    case ProgramFPGA:
        return FpgaLabel;
    default:
        return QString();
    }
}

quint32 ProgramReadAccessor::startAddress(int programType)
{
    switch (programType) {
    case ProgramMCU:
        return McuStartAddress;
    case ProgramFPGA:
        return FpgaStartAddress;
    default:
        return 0;
    }
}

int ProgramReadAccessor::programCode(int programType)
{
    switch (programType) {
    case ProgramMCU:
        return CodeMCU;
    case ProgramFPGA:
        return CodeFPGA;
    default:
        return CodeOther;
    }
}

bool ProgramReadAccessor::parseProgramHeader(const QByteArray& bytes, quint64* total, QString* version,
                                             QString* remark)
{
    if (bytes.size() < HeaderLength)
        return false;
    const auto byteAt = [&bytes](int i) { return quint32(quint8(bytes.at(i))); };
    const quint32 length = byteAt(0) | (byteAt(1) << 8) | (byteAt(2) << 16) | (byteAt(3) << 24);
    if (total)
        *total = quint64(length) + HeaderLength;
    if (version) {
        *version = QStringLiteral("%1.%2.%3.%4").arg(byteAt(4)).arg(byteAt(5)).arg(byteAt(6)).arg(byteAt(7));
    }
    if (remark) {
        const QByteArray field = bytes.mid(RemarkOffset, HeaderLength - RemarkOffset);
        const int end = field.indexOf('\0');
        *remark = QString::fromUtf8(end < 0 ? field : field.left(end));
    }
    return true;
}

QByteArray ProgramReadAccessor::checkBytes(const QByteArray& image)
{
    quint32 sum = CheckSeed;
    for (char byte : image)
        sum += quint8(byte);
    QByteArray check;
    check.append(char(sum & 0xFF));
    check.append(char((sum >> 8) & 0xFF));
    return check;
}

void ProgramReadAccessor::setHighSpeed(bool on)
{
    if (m_proxy)
        m_proxy->IsHighSpeed(on);
}

void ProgramReadAccessor::startReadProgram(QString path, int moduleId, Kv::NCDEFINE::load_DeviceBase device,
                                           QString fileName)
{
    if (m_running) {
        qCWarning(lcScreenSend).noquote() << "ProgramReadAccessor: a read-back is running, the start is ignored"
                                          << where();
        return;
    }
    m_deviceIndex = device.deviceIndex;
    m_portIndex = device.portIndex;
    m_scannerIndex = device.scannerIndex;
    m_commPortName = device.commPortName;
    m_devModelId = device.modelId;
    m_moduleId = moduleId;
    // The base names files inside the package folder only.
    m_fileName = QFileInfo(fileName.replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    m_targetPath = path;
    m_programs.clear();
    m_readBuffer.clear();
    m_mcuVersion.clear();
    m_package.reset();
    m_state.reset();
    m_currentIndex = 0;
    m_programTypes = {ProgramMCU, ProgramFPGA};
    m_lane->newRun();
    m_running = true;
    // The template decides which programs the package carries: one that
    // takes none of them would make a package without a program.
    QString why;
    if (!loadTemplate(&why)) {
        qCWarning(lcScreenSend).noquote() << "ProgramReadAccessor:" << why << where();
        // Reported from the event loop, as every other end.
        QTimer::singleShot(0, this, [this]() { finish(false, Kv::NCDEFINE::Read_Dev_All); });
        return;
    }
    readNextProgram();
}

bool ProgramReadAccessor::loadTemplate(QString* why)
{
    m_package = std::make_unique<Kv::NLoad::DataPackage>();
    if (!loadPackageTemplate(m_package.get(), m_templatePath))
        qCWarning(lcScreenSend).noquote() << "ProgramReadAccessor: no package template at" << m_templatePath
                                          << "; the package holds the defaults";
    for (const Kv::NLoad::FileInfo* file : m_package->files()) {
        for (int type : qAsConst(m_programTypes)) {
            if (file->FileLabel() == fileLabel(type))
                return true;
        }
    }
    *why = QStringLiteral("the package template %1 lists no file for the programs read (labels %2, %3); "
                          "nothing is read")
               .arg(m_templatePath, McuLabel, FpgaLabel);
    return false;
}

void ProgramReadAccessor::readNextProgram()
{
    setHighSpeed(false);
    if (m_currentIndex >= m_programTypes.size()) {
        QString why;
        if (!writeProgramPackage(&why)) {
            qCWarning(lcScreenSend).noquote() << "ProgramReadAccessor:" << why << where();
            return finish(false, Kv::NCDEFINE::Read_Dev_All);
        }
        return finish(true, Kv::NCDEFINE::Read_Dev_All);
    }
    setHighSpeed(true);
    m_currentType = m_programTypes.at(m_currentIndex);
    m_state = std::make_unique<commReadSt>(m_currentType);
    m_readBuffer.clear();
    sendReadRequest(m_state.get(), m_readStartTag, m_partSize);
}

void ProgramReadAccessor::sendReadRequest(commReadSt* state, const QString& tag, int length)
{
    const quint32 address = startAddress(m_currentType) + state->currentLength;
    PackageRequestReadData* package = TGProtocolParser::readspecialpack(
        m_commPortName, m_deviceIndex, m_portIndex, m_scannerIndex, TGProtocolParser::DeviceType_ScanBoard,
        RequestTimeout, tag, address, length);
    // The lane keeps the request's token; the read state is the one of the
    // program in flight (one request at a time).
    m_askedLength = length;
    // A refusal comes to the completion like any failure.
    m_lane->send(package, [this](const RequestReply& reply) { completedReadCmdNotifyEvent(reply); }, tag);
}

void ProgramReadAccessor::completedReadCmdNotifyEvent(const RequestReply& reply)
{
    qCDebug(lcScreenSend).noquote() << "completedReadCmdNotifyEvent:  " << reply.tag;
    commReadSt* state = m_state.get();
    if (!state || !m_running)
        return;
    const bool isStart = reply.tag == m_readStartTag;
    const bool isData = reply.tag == m_readDataTag;
    const bool isEnd = reply.tag == m_readEndTag;
    if (!isStart && !isData && !isEnd)
        return;

    const auto trace = [state](const char* text) {
        qCDebug(lcScreenSend).noquote() << text << "packLength:" << state->totalLength
                                        << "temp->currentength:" << state->currentLength;
    };
    const char* failText = isStart ? "m_readStart_Tag_error:  " : isData ? "m_readData_Tag_err:  "
                                                                          : "m_readEnd_Tag_err:  ";
    if (!reply.succeeded()) {
        trace(failText);
        const char* how = reply.kind == RequestReply::Kind::Refused   ? "was refused"
                          : reply.kind == RequestReply::Kind::TimedOut ? "was not answered"
                          : reply.kind == RequestReply::Kind::Unbuilt  ? "could not be built"
                                                                       : "failed";
        return failProgram(QStringLiteral("the read %1 of the %2 program %3")
                               .arg(reply.tag, fileLabel(m_currentType), QLatin1String(how)));
    }
    const auto* read = dynamic_cast<PackageRequestReadData*>(reply.package);
    const QByteArray bytes = read ? read->data() : QByteArray();
    if (bytes.size() != m_askedLength) {
        trace(failText);
        return failProgram(QStringLiteral("the read %1 of the %2 program brought %3 of %4 bytes")
                               .arg(reply.tag, fileLabel(m_currentType))
                               .arg(bytes.size())
                               .arg(m_askedLength));
    }

    if (isStart) {
        quint64 total = 0;
        QString version;
        if (!parseProgramHeader(bytes, &total, &version, nullptr)) {
            trace(failText);
            return failProgram(QStringLiteral("the %1 program header is incomplete").arg(fileLabel(m_currentType)));
        }
        if (total - HeaderLength > MaxProgramLength) {
            trace(failText);
            return failProgram(QStringLiteral("the %1 program header announces %2 bytes, more than a program area holds")
                                   .arg(fileLabel(m_currentType))
                                   .arg(total - HeaderLength));
        }
        state->totalLength = quint32(total);
        state->currentLength = quint32(bytes.size());
        if (m_currentType == ProgramMCU)
            m_mcuVersion = version;
        m_readBuffer.append(bytes);
        trace("m_readStart_Tag:  ");
    } else {
        m_readBuffer.append(bytes);
        state->currentLength += quint32(bytes.size());
        trace(isData ? "m_readData_Tag:  " : "m_readEnd_Tag:  ");
    }

    // A program ends once every byte is in; a read of nothing would never
    // come back.
    const quint32 missing = state->totalLength - qMin(state->currentLength, state->totalLength);
    if (isEnd || missing == 0) {
        reportProgress();
        return finishProgram();
    }
    const int next = int(qMin<quint32>(missing, quint32(m_partSize)));
    // The first read after the start always carries the data tag.
    const QString& tag = isStart || next < int(missing) ? m_readDataTag : m_readEndTag;
    sendReadRequest(state, tag, next);
    reportProgress();
}

void ProgramReadAccessor::reportProgress()
{
    Kv::NCDEFINE::st_updataProcess process;
    process.fileCount = m_programTypes.size();
    process.currentFileIndex = m_currentIndex;
    const commReadSt* state = m_state.get();
    if (state && state->totalLength > 0)
        process.percent = double(qint64(state->currentLength) * 100 / qint64(state->totalLength));
    process.programType = programCode(m_currentType);
    emit signal_notifyProcess(process);
}

void ProgramReadAccessor::finishProgram()
{
    QByteArray image = m_readBuffer;
    image.append(checkBytes(m_readBuffer));
    m_programs.insert(m_currentType, image);
    m_readBuffer.clear();
    m_state.reset();
    ++m_currentIndex;
    readNextProgram();
}

void ProgramReadAccessor::failProgram(const QString& why)
{
    qCWarning(lcScreenSend).noquote() << "ProgramReadAccessor:" << why << where();
    const auto type = static_cast<Kv::NCDEFINE::en_Read_Dev_Type>(m_state ? m_state->programType : m_currentType);
    m_state.reset();
    finish(false, type);
}

void ProgramReadAccessor::finish(bool success, Kv::NCDEFINE::en_Read_Dev_Type type)
{
    setHighSpeed(false);
    m_running = false;
    emit signal_notifyResult(success, type);
}

bool ProgramReadAccessor::loadPackageTemplate(Kv::NLoad::DataPackage* package, const QString& path)
{
    return Kv::NLoad::PackageDescription::loadConfig(path, package);
}

bool ProgramReadAccessor::savePackage(Kv::NLoad::DataPackage* package, const QString& path)
{
    return Kv::NLoad::PackageDescription::saveConfig(package, path);
}

bool ProgramReadAccessor::writeProgramPackage(QString* why)
{
    // The template was loaded at the start.
    WrittenOutput output;
    const auto fail = [&output, why](const QString& text) {
        output.removeAll();
        *why = text;
        return false;
    };
    if (!output.makeFolder(m_targetPath))
        return fail(QStringLiteral("the folder %1 cannot be made").arg(m_targetPath));
    const QString folder = m_targetPath + QStringLiteral("/V") + m_mcuVersion;
    if (!output.makeFolder(folder))
        return fail(QStringLiteral("the package folder %1 cannot be made").arg(folder));
    // A read-back killed midway left its staged files here; they would take
    // room on every read-back after it.
    const QFileInfoList leftovers
        = QDir(folder).entryInfoList({QLatin1Char('*') + StagedSuffix}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& leftover : leftovers)
        QFile::remove(leftover.filePath());

    const QString plainPath = folder + QLatin1Char('/') + PlainImageName;
    QStringList staging;
    for (int type : qAsConst(m_programTypes)) {
        const QString label = fileLabel(type);
        const QByteArray image = m_programs.value(type);
        for (Kv::NLoad::FileInfo* file : m_package->files()) {
            if (label.isEmpty() || file->FileLabel() != label)
                continue;
            file->setFileName(m_fileName + QLatin1Char('_') + label + QStringLiteral(".dat"));
            QString version;
            QString remark;
            parseProgramHeader(image, nullptr, &version, &remark);
            file->setVersion(version);
            file->setRemark(remark);

            output.wrote(plainPath);
            if (!writeWholeFile(plainPath, image))
                return fail(QStringLiteral("the image %1 cannot be written").arg(plainPath));
            const QString target = folder + QLatin1Char('/') + file->FileName();
            // Every file of the package is made beside its place first: a
            // package read back over an earlier one replaces none of its
            // files unless all of them could be written.
            const QString staged = target + StagedSuffix;
            output.wrote(staged);
            CryptRc2 rc2;
            const bool encrypted = rc2.ReadFileToEncryptOrDecrypt(plainPath, staged, CRYPT_ENCRYPT, CRYPT_CBC_CHUNKED);
            QFile::remove(plainPath);
            if (!encrypted)
                return fail(QStringLiteral("the image %1 cannot be encrypted").arg(target));
            if (!staging.contains(target))
                staging.append(target);
        }
    }
    m_package->setModuleID(QString::number(quint32(m_moduleId), 16));
    const QString config = folder + QLatin1Char('/') + PackageConfigName;
    output.wrote(config + StagedSuffix);
    if (!savePackage(m_package.get(), config + StagedSuffix))
        return fail(QStringLiteral("the package description %1 cannot be written").arg(config));
    staging.append(config);
    for (const QString& target : qAsConst(staging)) {
        if (QFileInfo(target).isDir())
            return fail(QStringLiteral("a folder stands where %1 goes").arg(target));
    }
    // The package before is set aside file by file and put back when one of
    // the new files cannot take its place: the folder ends with the whole
    // old package or the whole new one, never a mix of the two.
    const auto move = [](const QString& from, const QString& to) {
        return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    };
    QStringList setAside;
    QStringList placed;
    const auto undo = [&]() {
        for (const QString& target : qAsConst(placed))
            QFile::remove(target);
        for (const QString& target : qAsConst(setAside))
            move(target + SetAsideSuffix, target);
    };
    for (const QString& target : qAsConst(staging)) {
        if (!QFileInfo::exists(target))
            continue;
        if (!move(target, target + SetAsideSuffix)) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            undo();
            return fail(QStringLiteral("%1 cannot be set aside: %2").arg(target, reason));
        }
        setAside.append(target);
    }
    for (const QString& target : qAsConst(staging)) {
        if (!move(target + StagedSuffix, target)) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            undo();
            return fail(QStringLiteral("%1 cannot be put in place: %2").arg(target, reason));
        }
        placed.append(target);
    }
    for (const QString& target : qAsConst(setAside))
        QFile::remove(target + SetAsideSuffix);
    return true;
}

} // namespace ProgamRead
} // namespace Kv
