/*
 * Encodes and decodes a register write that names a local file instead of carrying its bytes. Both
 * encoders gather the fields of PackageRequestWrite first and then append the path and the offset;
 * both decoders split the line, let PackageRequestWrite read its part and then take those two
 * fields from fixed positions. A refusal at either level travels up as false and leaves the
 * encoder with an empty string. The file is never opened here, only its size is asked for.
 */
#include "PackageRequestWriteFile.h"

#include "LinkClientLog.h"

#include <QDebug>
#include <QFileInfo>

#include <utility>

namespace {
// Whole-line field counts: base 15/16, write level 2/2, this level 2/2.
constexpr int kRequestTotal = 15 + 2 + 2;
// A reply has one base field more than a request, so both indexes of this level move up by one:
// the path is field 17 of a request and field 18 of a reply.
constexpr int kReplyTotal = 16 + 2 + 2;
} // namespace

PackageRequestWriteFile::PackageRequestWriteFile() = default;

PackageRequestWriteFile::PackageRequestWriteFile(QString portName, unsigned char scrAddr, unsigned char desAddr,
                                                 unsigned char deviceType, unsigned char portAddr,
                                                 unsigned short scanBoardAddr, unsigned short highAddr,
                                                 unsigned short lowAddr, unsigned char reserved2, int timeout,
                                                 QString tag, CommResults commResult, bool broadcast,
                                                 QString fileNameWithPath, int offset)
    : PackageRequestWrite(std::move(portName), scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr,
                          lowAddr, reserved2, timeout, std::move(tag), commResult, broadcast, WriteTypes::file)
    , m_fileNameWithPath(std::move(fileNameWithPath))
    , m_offset(offset)
{
}

PackageRequestWriteFile::PackageRequestWriteFile(QString portName, unsigned char scrAddr, unsigned char desAddr,
                                                 unsigned char deviceType, unsigned char portAddr,
                                                 unsigned short scanBoardAddr, unsigned short highAddr,
                                                 unsigned short lowAddr, unsigned char reserved2, int timeout,
                                                 QString tag, bool broadcast, QString fileNameWithPath, int offset)
    : PackageRequestWriteFile(std::move(portName), scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr,
                              lowAddr, reserved2, timeout, std::move(tag), CommResults::ok, broadcast,
                              std::move(fileNameWithPath), offset)
{
}

PackageRequestWriteFile::~PackageRequestWriteFile() = default;

// Asks the file system anew on each call, so the result follows a file that changes between two
// calls. An empty mapped path, a missing file and a directory all give 0.
qint64 PackageRequestWriteFile::fileSize() const
{
    const QString path = localFilePath(m_fileNameWithPath);
    if (path.isEmpty())
        return 0;
    const QFileInfo info(path);
    return info.isFile() ? info.size() : 0;
}

int PackageRequestWriteFile::getPackageDataLength() const
{
    return static_cast<int>(fileSize());
}

QString PackageRequestWriteFile::makePackageRequest() const
{
    QStringList fields;
    return writeRequestFields(fields) ? joinFields(fields) : QString();
}

QString PackageRequestWriteFile::makePackageReply() const
{
    QStringList fields;
    return writeReplyFields(fields) ? joinFields(fields) : QString();
}

bool PackageRequestWriteFile::unPackageRequest(const QString& line)
{
    return readRequestFields(splitLine(line));
}

bool PackageRequestWriteFile::unPackageReply(const QString& line)
{
    return readReplyFields(splitLine(line));
}

bool PackageRequestWriteFile::pathIsSafe() const
{
    if (isTextSafe(m_fileNameWithPath))
        return true;
    qCWarning(lcLinkClient).noquote() << "PackageRequestWriteFile: refusing to encode package" << uint(getSerialNum())
                                      << "- its path" << m_fileNameWithPath << "holds \",\" or an escape sequence";
    return false;
}

bool PackageRequestWriteFile::writeRequestFields(QStringList& fields) const
{
    // The path is tested before the base level runs, so a refused path leaves fields untouched.
    if (!pathIsSafe() || !PackageRequestWrite::writeRequestFields(fields))
        return false;
    fields << m_fileNameWithPath << QString::number(m_offset);
    return true;
}

bool PackageRequestWriteFile::writeReplyFields(QStringList& fields) const
{
    if (!pathIsSafe() || !PackageRequestWrite::writeReplyFields(fields))
        return false;
    fields << m_fileNameWithPath << QString::number(m_offset);
    return true;
}

bool PackageRequestWriteFile::readRequestFields(const QStringList& fields)
{
    // The count is tested before at(17) and at(18), which need a valid index: 19 fields give 0 to
    // 18. A longer line passes and its surplus is ignored at this level. When the base level
    // refuses, path and offset keep their old values.
    if (fields.size() < kRequestTotal || !PackageRequestWrite::readRequestFields(fields))
        return false;
    m_fileNameWithPath = fields.at(17);
    m_offset = fieldToInt(fields.at(18));
    // Needs the new path and offset, so it comes last: a file of 1000 bytes with offset 200 gives
    // partsFor(800). The file is looked up on the machine that decodes the request.
    setPartCount(partsFor(fileSize() - m_offset));
    return true;
}

bool PackageRequestWriteFile::readReplyFields(const QStringList& fields)
{
    // A reply needs 20 fields. The part count is not recomputed here, unlike in
    // readRequestFields().
    if (fields.size() < kReplyTotal || !PackageRequestWrite::readReplyFields(fields))
        return false;
    m_fileNameWithPath = fields.at(18);
    m_offset = fieldToInt(fields.at(19));
    return true;
}
