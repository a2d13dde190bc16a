#include "PackageBase.h"

#include "LinkClientLog.h"
#include "LinkSettings.h"
#include "QPartInfo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <utility>
#include <climits>

namespace {

// One counter for the process: the plug-in runs a second proxy on a thread
// of its own, and both build packages at the same time.
std::atomic<int> g_serialCounter{0};

const char* const kCommResultTexts[] = {
    "pending", "ok", "crcErr", "lengthErr", "portErr", "timeout", "codeErr", "forcedCancel"};

const char* const kPackageResultLowTexts[] = {
    "ok", "fileErr", "memErr", "fileDeleteErr", "directoryCreateErr", "invalidPort",
    "parseFailure", "messageDisconnect", "forceCancel", "sendError", "parsePackAddrFailure"};

const char* const kPackageResultHighTexts[] = {
    "failure", "disConnect", "fileNoExist", "fileReadFailure", "fileCreatFailure",
    "fileWriteFailure", "deviceSpaceNoEnough", "cancelWait", "cancel", "abort", "timeOut"};

constexpr int kCommResultCount = int(sizeof(kCommResultTexts) / sizeof(kCommResultTexts[0]));
constexpr int kPackageResultLowCount = int(sizeof(kPackageResultLowTexts) / sizeof(kPackageResultLowTexts[0]));
constexpr int kPackageResultHighCount = int(sizeof(kPackageResultHighTexts) / sizeof(kPackageResultHighTexts[0]));
constexpr int kPackageResultHighFirst = PackageResults::failure;

} // namespace

PackageBase::PackageBase() = default;

PackageBase::PackageBase(QString portName, unsigned char ackCode, unsigned char scrAddr, unsigned char desAddr,
                         unsigned char deviceType, unsigned char portAddr, unsigned short scanBoardAddr,
                         unsigned short highAddr, unsigned short lowAddr, PackTypes packageType,
                         unsigned char reserved2, int timeout, QString tag, CommResults commResult)
    : ackCode(ackCode)
    , commResult(commResult)
    , desAddr(desAddr)
    , deviceType(deviceType)
    , highAddr(highAddr)
    , lowAddr(lowAddr)
    , packageType(packageType)
    , portAddr(portAddr)
    , portName(std::move(portName))
    , reserved2(reserved2)
    , scanBoardAddr(scanBoardAddr)
    , scrAddr(scrAddr)
    , serialNum(drawSerialNumber())
    , tag(std::move(tag))
    , timeout(LinkSettings::scaled(timeout))
{
}

PackageBase::PackageBase(const PackageBase& other)
    : QObject(nullptr)
{
    *this = other;
}

PackageBase& PackageBase::operator=(const PackageBase& other)
{
    if (this == &other)
        return *this;
    ackCode = other.ackCode;
    commResult = other.commResult;
    curPartIndex = other.curPartIndex;
    desAddr = other.desAddr;
    deviceType = other.deviceType;
    highAddr = other.highAddr;
    lowAddr = other.lowAddr;
    maxPartSize = other.maxPartSize;
    packResult = other.packResult;
    packageType = other.packageType;
    partCount = other.partCount;
    portAddr = other.portAddr;
    portName = other.portName;
    reserved2 = other.reserved2;
    scanBoardAddr = other.scanBoardAddr;
    scrAddr = other.scrAddr;
    serialNum = other.serialNum;
    tag = other.tag;
    userToken = other.userToken;
    timeout = other.timeout;
    answered = other.answered;
    return *this;
}

PackageBase::~PackageBase() = default;

int PackageBase::drawSerialNumber()
{
    int current = g_serialCounter.load(std::memory_order_relaxed);
    int next = 0;
    do {
        // 0 marks a package without a number, so the numbers run 1..INT_MAX.
        next = (current >= INT_MAX || current < 0) ? 1 : current + 1;
    } while (!g_serialCounter.compare_exchange_weak(current, next, std::memory_order_relaxed));
    return next;
}

void PackageBase::seedSerialCounter(int value)
{
    g_serialCounter.store(value, std::memory_order_relaxed);
}

void PackageBase::setAckCode(unsigned int value)
{
    ackCode = value;
    answered = true;
}

void PackageBase::setCommResult(CommResults value)
{
    commResult = value;
    answered = true;
}

void PackageBase::setPackResult(PackageResults value)
{
    packResult = value;
    answered = true;
}

void PackageBase::setPackageResults(const PackageResults& value)
{
    setPackResult(value);
}

// The char setters take a signed byte; wider fields get it sign-extended.
void PackageBase::setDesAddr(char value)
{
    desAddr = static_cast<unsigned short>(static_cast<short>(static_cast<signed char>(value)));
}

void PackageBase::setPortAddr(char value)
{
    portAddr = static_cast<unsigned char>(value);
}

void PackageBase::SetScanBoardAddr(char value)
{
    scanBoardAddr = static_cast<signed char>(value);
}

void PackageBase::setScrAddr(char value)
{
    scrAddr = static_cast<unsigned char>(value);
}

int PackageBase::getPackageDataLength() const
{
    return 0;
}

bool PackageBase::isPackageSuccess() const
{
    return answered && commResult == CommResults::ok && packResult == PackageResults::ok && ackCode == 0;
}

void PackageBase::clear(PackageBase* package)
{
    if (!package)
        return;
    QObject::disconnect(package, &PackageBase::CompleteRequestEvent, nullptr, nullptr);
    QObject::disconnect(package, &PackageBase::BeginRequestEvent, nullptr, nullptr);
    delete package;
}

QString PackageBase::GetCommResultsToStr(CommResults value)
{
    const int v = value;
    if (v < 0 || v >= kCommResultCount)
        return QString();
    return QString::fromLatin1(kCommResultTexts[v]);
}

QString PackageBase::GetPackageResultsToStr(PackageResults value)
{
    const int v = value;
    if (v >= 0 && v < kPackageResultLowCount)
        return QString::fromLatin1(kPackageResultLowTexts[v]);
    if (v >= kPackageResultHighFirst && v < kPackageResultHighFirst + kPackageResultHighCount)
        return QString::fromLatin1(kPackageResultHighTexts[v - kPackageResultHighFirst]);
    return QString();
}

// A text outside the table is a reply we cannot read, not a success: it maps
// to the enumeration's own "cannot interpret" member (codeErr) rather than ok.
CommResults PackageBase::GetCommResults(const QString& text)
{
    for (int i = 0; i < kCommResultCount; ++i) {
        if (text == QLatin1String(kCommResultTexts[i]))
            return static_cast<CommResults>(i);
    }
    return CommResults::codeErr;
}

// Likewise an unknown package result reads as parseFailure, never as ok.
PackageResults PackageBase::GetPackageResultsStr(const QString& text)
{
    for (int i = 0; i < kPackageResultLowCount; ++i) {
        if (text == QLatin1String(kPackageResultLowTexts[i]))
            return static_cast<PackageResults>(i);
    }
    for (int i = 0; i < kPackageResultHighCount; ++i) {
        if (text == QLatin1String(kPackageResultHighTexts[i]))
            return static_cast<PackageResults>(kPackageResultHighFirst + i);
    }
    return PackageResults::parseFailure;
}

bool PackageBase::getPartInfo(QPartInfo* info)
{
    if (!info)
        return false;
    const qint64 index = info->partIndex();
    // 32-bit register address arithmetic: a carry out of the low half goes
    // into the high half, anything above 32 bits is dropped.
    const quint64 address = ((quint64(highAddr) << 16) + lowAddr + quint64(index * maxPartSize)) & 0xFFFFFFFFu;
    info->setPartHighAddr(int(address >> 16));
    info->setPartLowAddr(int(address & 0xFFFFu));
    if (index == qint64(partCount) - 1)
        info->setPartLength(int(qint64(getPackageDataLength()) - index * maxPartSize));
    else
        info->setPartLength(maxPartSize);
    return true;
}

int PackageBase::getPartInfo()
{
    return PackageBase::getPackageDataLength();
}

bool PackageBase::partSendComplete(int partIndex) const
{
    return partIndex >= partCount;
}

bool PackageBase::isTextSafe(const QString& text)
{
    return !text.contains(QLatin1Char(',')) && !text.contains(QLatin1String("*#*"))
        && !text.contains(QLatin1String("#*#"));
}

QString PackageBase::makePackage() const
{
    QStringList fields;
    if (!writeRequestFields(fields))
        return QString();
    return joinFields(fields);
}

QString PackageBase::makePackageRequest() const
{
    return makePackage();
}

QString PackageBase::makePackageReply() const
{
    QStringList fields;
    if (!writeReplyFields(fields))
        return QString();
    return joinFields(fields);
}

bool PackageBase::unPackage(const QString& line)
{
    return readRequestFields(splitLine(line));
}

bool PackageBase::unPackageRequest(const QString& line)
{
    return unPackage(line);
}

bool PackageBase::unPackageReply(const QString& line)
{
    return readReplyFields(splitLine(line));
}

bool PackageBase::writeRequestFields(QStringList& fields) const
{
    if (!isTextSafe(tag)) {
        qCWarning(lcLinkClient).noquote() << "PackageBase: refusing to encode package" << uint(serialNum) << "- its tag"
                                          << tag << "holds \",\" or an escape sequence";
        return false;
    }
    fields.reserve(fields.size() + kReplyFields + 6);
    fields << QString::number(uint(serialNum)) << escapePortName(portName) << QString::number(deviceType)
           << QString::number(scrAddr) << QString::number(desAddr) << QString::number(portAddr)
           << QString::number(scanBoardAddr) << QString::number(highAddr) << QString::number(lowAddr)
           << QString::number(reserved2)
           << QString::fromLatin1(packageType == PackTypes::write ? "write" : "read")
           << QString::number(timeout) << tag << GetCommResultsToStr(commResult)
           << GetPackageResultsToStr(packResult);
    return true;
}

bool PackageBase::writeReplyFields(QStringList& fields) const
{
    if (!writeRequestFields(fields))
        return false;
    fields << QString::number(ackCode);
    return true;
}

void PackageBase::readBaseFields(const QStringList& fields)
{
    serialNum = int(fieldToUInt(fields.at(0)));
    portName = unescapePortName(fields.at(1));
    deviceType = fieldToInt(fields.at(2));
    scrAddr = static_cast<unsigned char>(fieldToInt64(fields.at(3)));
    desAddr = static_cast<unsigned short>(fieldToInt64(fields.at(4)));
    portAddr = static_cast<unsigned char>(fieldToInt64(fields.at(5)));
    scanBoardAddr = static_cast<unsigned short>(fieldToInt64(fields.at(6)));
    highAddr = static_cast<unsigned short>(fieldToInt64(fields.at(7)));
    lowAddr = static_cast<unsigned short>(fieldToInt64(fields.at(8)));
    reserved2 = fieldToInt(fields.at(9));
    packageType = fields.at(10) == QLatin1String("read") ? PackTypes::read : PackTypes::write;
    timeout = fieldToInt(fields.at(11));
    tag = fields.at(12);
    commResult = GetCommResults(fields.at(13));
    packResult = GetPackageResultsStr(fields.at(14));
}

bool PackageBase::readRequestFields(const QStringList& fields)
{
    if (fields.size() < kRequestFields)
        return false;
    readBaseFields(fields);
    return true;
}

bool PackageBase::readReplyFields(const QStringList& fields)
{
    if (fields.size() < kRequestFields)
        return false;
    readBaseFields(fields);
    if (fields.size() < kReplyFields)
        return false;
    ackCode = fieldToUInt(fields.at(15));
    answered = true;
    return true;
}

QString PackageBase::escapePortName(const QString& name)
{
    QString text = name;
    text.replace(QLatin1String("/"), QLatin1String("#*#"));
    text.replace(QLatin1String(","), QLatin1String("*#*"));
    return text;
}

QString PackageBase::unescapePortName(const QString& text)
{
    QString name = text;
    name.replace(QLatin1String("*#*"), QLatin1String(","));
    name.replace(QLatin1String("#*#"), QLatin1String("/"));
    return name;
}

int PackageBase::fieldToInt(const QString& field)
{
    bool ok = false;
    const int value = field.toInt(&ok, 10);
    return ok ? value : 0;
}

unsigned int PackageBase::fieldToUInt(const QString& field)
{
    bool ok = false;
    const unsigned int value = field.toUInt(&ok, 10);
    return ok ? value : 0;
}

qint64 PackageBase::fieldToInt64(const QString& field)
{
    bool ok = false;
    const qint64 value = field.toLongLong(&ok, 10);
    return ok ? value : 0;
}

QString PackageBase::bytesToField(const QByteArray& bytes, qint64 count)
{
    QString text;
    const int n = int(qMin<qint64>(count, bytes.size()));
    if (n <= 0)
        return text;
    text.reserve(n * 4);
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            text += QLatin1Char('/');
        text += QString::number(static_cast<unsigned char>(bytes.at(i)));
    }
    return text;
}

QByteArray PackageBase::fieldToBytes(const QString& field)
{
    QByteArray bytes;
    if (field.isEmpty())
        return bytes;
    const QVector<QStringRef> parts = field.splitRef(QLatin1Char('/'), Qt::KeepEmptyParts);
    bytes.resize(parts.size());
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const qint64 value = parts.at(i).toLongLong(&ok, 10);
        bytes[i] = static_cast<char>(ok ? (value & 0xFF) : 0);
    }
    return bytes;
}

QString PackageBase::kindText(int value)
{
    if (value == 1)
        return QStringLiteral("file");
    if (value == 2)
        return QStringLiteral("memData");
    return QStringLiteral("data");
}

QString PackageBase::joinFields(const QStringList& fields)
{
    return fields.join(QLatin1Char(','));
}

QStringList PackageBase::splitLine(const QString& line)
{
    return line.split(QLatin1Char(','), Qt::KeepEmptyParts);
}

int PackageBase::partsFor(qint64 length) const
{
    if (length <= 0 || maxPartSize <= 0)
        return 0;
    const qint64 parts = length / maxPartSize + ((length % maxPartSize) != 0 ? 1 : 0);
    return int(qMin<qint64>(parts, INT_MAX));
}

QString PackageBase::localFilePath(const QString& path)
{
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    // Relative paths name files beside the programs, never the current folder.
    if (!QCoreApplication::instance())
        return QString();
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(path);
}
