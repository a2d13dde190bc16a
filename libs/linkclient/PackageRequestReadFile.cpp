#include "PackageRequestReadFile.h"

#include "LinkClientLog.h"

#include <QDebug>

#include <utility>

namespace {
// Whole-line field counts: base 15/16, read level 2/2, this level 1/1.
constexpr int kRequestTotal = 15 + 2 + 1;
constexpr int kReplyTotal = 16 + 2 + 1;
} // namespace

PackageRequestReadFile::PackageRequestReadFile() = default;

PackageRequestReadFile::PackageRequestReadFile(QString portName, unsigned char scrAddr, unsigned char desAddr,
                                               unsigned char deviceType, unsigned char portAddr,
                                               unsigned short scanBoardAddr, unsigned short highAddr,
                                               unsigned short lowAddr, unsigned char reserved2, int timeout,
                                               QString tag, CommResults commResult, int length,
                                               QString fileNameWithPath)
    : PackageRequestRead(std::move(portName), scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr,
                         lowAddr, reserved2, timeout, std::move(tag), commResult, length, ReadTypes::file)
    , m_fileNameWithPath(std::move(fileNameWithPath))
{
}

PackageRequestReadFile::PackageRequestReadFile(QString portName, unsigned char scrAddr, unsigned char desAddr,
                                               unsigned char deviceType, unsigned char portAddr,
                                               unsigned short scanBoardAddr, unsigned short highAddr,
                                               unsigned short lowAddr, unsigned char reserved2, int timeout,
                                               QString tag, int length, QString fileNameWithPath)
    : PackageRequestReadFile(std::move(portName), scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr,
                             lowAddr, reserved2, timeout, std::move(tag), CommResults::ok, length,
                             std::move(fileNameWithPath))
{
}

PackageRequestReadFile::~PackageRequestReadFile() = default;

QString PackageRequestReadFile::makePackageRequest() const
{
    QStringList fields;
    return writeRequestFields(fields) ? joinFields(fields) : QString();
}

QString PackageRequestReadFile::makePackageReply() const
{
    QStringList fields;
    return writeReplyFields(fields) ? joinFields(fields) : QString();
}

bool PackageRequestReadFile::unPackageRequest(const QString& line)
{
    return readRequestFields(splitLine(line));
}

bool PackageRequestReadFile::unPackageReply(const QString& line)
{
    return readReplyFields(splitLine(line));
}

bool PackageRequestReadFile::pathIsSafe() const
{
    if (isTextSafe(m_fileNameWithPath))
        return true;
    qCWarning(lcLinkClient).noquote() << "PackageRequestReadFile: refusing to encode package" << uint(getSerialNum())
                                      << "- its path" << m_fileNameWithPath << "holds \",\" or an escape sequence";
    return false;
}

bool PackageRequestReadFile::writeRequestFields(QStringList& fields) const
{
    if (!pathIsSafe() || !PackageRequestRead::writeRequestFields(fields))
        return false;
    fields << m_fileNameWithPath;
    return true;
}

bool PackageRequestReadFile::writeReplyFields(QStringList& fields) const
{
    if (!pathIsSafe() || !PackageRequestRead::writeReplyFields(fields))
        return false;
    fields << m_fileNameWithPath;
    return true;
}

bool PackageRequestReadFile::readRequestFields(const QStringList& fields)
{
    if (fields.size() < kRequestTotal || !PackageRequestRead::readRequestFields(fields))
        return false;
    m_fileNameWithPath = fields.at(17);
    return true;
}

bool PackageRequestReadFile::readReplyFields(const QStringList& fields)
{
    if (fields.size() < kReplyTotal || !PackageRequestRead::readReplyFields(fields))
        return false;
    m_fileNameWithPath = fields.at(18);
    return true;
}
