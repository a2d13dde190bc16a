#include "PackageRequestReadMemData.h"

#include <utility>

namespace {
// Whole-line field counts: base 15/16, read level 2/2, this level 1/1.
constexpr int kRequestTotal = 15 + 2 + 1;
constexpr int kReplyTotal = 16 + 2 + 1;
} // namespace

PackageRequestReadMemData::PackageRequestReadMemData() = default;

PackageRequestReadMemData::PackageRequestReadMemData(QString portName, unsigned char scrAddr, unsigned char desAddr,
                                                     unsigned char deviceType, unsigned char portAddr,
                                                     unsigned short scanBoardAddr, unsigned short highAddr,
                                                     unsigned short lowAddr, unsigned char reserved2, int timeout,
                                                     QString tag, CommResults commResult, int length, long offset)
    : PackageRequestRead(std::move(portName), scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr,
                         lowAddr, reserved2, timeout, std::move(tag), commResult, length, ReadTypes::memData)
    , m_offset(static_cast<qint32>(offset))
{
}

PackageRequestReadMemData::PackageRequestReadMemData(QString portName, unsigned char scrAddr, unsigned char desAddr,
                                                     unsigned char deviceType, unsigned char portAddr,
                                                     unsigned short scanBoardAddr, unsigned short highAddr,
                                                     unsigned short lowAddr, unsigned char reserved2, int timeout,
                                                     QString tag, int length, long offset)
    : PackageRequestReadMemData(std::move(portName), scrAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                                highAddr, lowAddr, reserved2, timeout, std::move(tag), CommResults::ok, length,
                                offset)
{
}

PackageRequestReadMemData::~PackageRequestReadMemData() = default;

QString PackageRequestReadMemData::makePackageRequest() const
{
    QStringList fields;
    return writeRequestFields(fields) ? joinFields(fields) : QString();
}

QString PackageRequestReadMemData::makePackageReply() const
{
    QStringList fields;
    return writeReplyFields(fields) ? joinFields(fields) : QString();
}

bool PackageRequestReadMemData::unPackageRequest(const QString& line)
{
    return readRequestFields(splitLine(line));
}

bool PackageRequestReadMemData::unPackageReply(const QString& line)
{
    return readReplyFields(splitLine(line));
}

bool PackageRequestReadMemData::writeRequestFields(QStringList& fields) const
{
    if (!PackageRequestRead::writeRequestFields(fields))
        return false;
    fields << QString::number(m_offset);
    return true;
}

bool PackageRequestReadMemData::writeReplyFields(QStringList& fields) const
{
    if (!PackageRequestRead::writeReplyFields(fields))
        return false;
    fields << QString::number(m_offset);
    return true;
}

bool PackageRequestReadMemData::readRequestFields(const QStringList& fields)
{
    if (fields.size() < kRequestTotal || !PackageRequestRead::readRequestFields(fields))
        return false;
    m_offset = fieldToInt(fields.at(17));
    return true;
}

bool PackageRequestReadMemData::readReplyFields(const QStringList& fields)
{
    if (fields.size() < kReplyTotal || !PackageRequestRead::readReplyFields(fields))
        return false;
    m_offset = fieldToInt(fields.at(18));
    return true;
}
