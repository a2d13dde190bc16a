/*
 * Turns a register write that names only an offset and a valid length into a package line and
 * back. The public methods are thin steps around the field methods: encoders join what was
 * gathered, decoders split the line and pass the list on. The field methods run the
 * PackageRequestWrite level first, because its fields stand before these two in the line.
 */
#include "PackageRequestWriteMemData.h"

#include <utility>

namespace {
// Whole-line field counts: base 15/16, write level 2/2, this level 2/2.
constexpr int kRequestTotal = 15 + 2 + 2;
// 20 against 19 for a request: the extra base field shifts offset and length from 17 and 18 to 18
// and 19.
constexpr int kReplyTotal = 16 + 2 + 2;
} // namespace

PackageRequestWriteMemData::PackageRequestWriteMemData() = default;

// The offset is cut to 32 bits, the width in which it is held; where long has 64 bits, 4294967301
// is stored as 5.
PackageRequestWriteMemData::PackageRequestWriteMemData(QString portName, unsigned char scrAddr,
                                                       unsigned char desAddr, unsigned char deviceType,
                                                       unsigned char portAddr, unsigned short scanBoardAddr,
                                                       unsigned short highAddr, unsigned short lowAddr,
                                                       unsigned char reserved2, int timeout, QString tag,
                                                       CommResults commResult, bool broadcast, long offset,
                                                       int validDataLength)
    : PackageRequestWrite(std::move(portName), scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr,
                          lowAddr, reserved2, timeout, std::move(tag), commResult, broadcast, WriteTypes::memData)
    , m_offset(static_cast<qint32>(offset))
    , m_validDataLength(validDataLength)
{
}

PackageRequestWriteMemData::PackageRequestWriteMemData(QString portName, unsigned char scrAddr,
                                                       unsigned char desAddr, unsigned char deviceType,
                                                       unsigned char portAddr, unsigned short scanBoardAddr,
                                                       unsigned short highAddr, unsigned short lowAddr,
                                                       unsigned char reserved2, int timeout, QString tag,
                                                       bool broadcast, long offset, int validDataLength)
    : PackageRequestWriteMemData(std::move(portName), scrAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                                 highAddr, lowAddr, reserved2, timeout, std::move(tag), CommResults::ok, broadcast,
                                 offset, validDataLength)
{
}

PackageRequestWriteMemData::~PackageRequestWriteMemData() = default;

int PackageRequestWriteMemData::getPackageDataLength() const
{
    // No memory is looked at: the value is the one given by the caller or read from the line. The
    // proxy refuses the package when it is negative and lets 0 pass.
    return m_validDataLength;
}

QString PackageRequestWriteMemData::makePackageRequest() const
{
    QStringList fields;
    return writeRequestFields(fields) ? joinFields(fields) : QString();
}

QString PackageRequestWriteMemData::makePackageReply() const
{
    QStringList fields;
    return writeReplyFields(fields) ? joinFields(fields) : QString();
}

bool PackageRequestWriteMemData::unPackageRequest(const QString& line)
{
    return readRequestFields(splitLine(line));
}

bool PackageRequestWriteMemData::unPackageReply(const QString& line)
{
    return readReplyFields(splitLine(line));
}

bool PackageRequestWriteMemData::writeRequestFields(QStringList& fields) const
{
    // On false the encoder drops fields, so a list the base level filled only in part never
    // reaches joinFields().
    if (!PackageRequestWrite::writeRequestFields(fields))
        return false;
    fields << QString::number(m_offset) << QString::number(m_validDataLength);
    return true;
}

bool PackageRequestWriteMemData::writeReplyFields(QStringList& fields) const
{
    if (!PackageRequestWrite::writeReplyFields(fields))
        return false;
    fields << QString::number(m_offset) << QString::number(m_validDataLength);
    return true;
}

bool PackageRequestWriteMemData::readRequestFields(const QStringList& fields)
{
    // Short lines end here, before the base level or this one has read a field; past the test, the
    // indexes up to 18 exist.
    if (fields.size() < kRequestTotal || !PackageRequestWrite::readRequestFields(fields))
        return false;
    m_offset = fieldToInt(fields.at(17));
    m_validDataLength = fieldToInt(fields.at(18));
    // Widening to qint64 before the subtraction keeps it from overflowing int, for instance with
    // length 2147483647 and offset -1. Length 5000 and offset 1000 give partsFor(4000).
    setPartCount(partsFor(qint64(m_validDataLength) - m_offset));
    return true;
}

bool PackageRequestWriteMemData::readReplyFields(const QStringList& fields)
{
    if (fields.size() < kReplyTotal || !PackageRequestWrite::readReplyFields(fields))
        return false;
    m_offset = fieldToInt(fields.at(18));
    m_validDataLength = fieldToInt(fields.at(19));
    return true;
}
