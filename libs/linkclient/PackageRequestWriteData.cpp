#include "PackageRequestWriteData.h"

#include "LinkClientLog.h"

#include <QDebug>
#include <QtGlobal>

#include <utility>

namespace {
// Whole-line field counts: base 15/16, write level 2/2, this level 2/2.
constexpr int kRequestTotal = 15 + 2 + 2;
constexpr int kReplyTotal = 16 + 2 + 2;
} // namespace

PackageRequestWriteData::PackageRequestWriteData() = default;

PackageRequestWriteData::PackageRequestWriteData(QString portName, unsigned char scrAddr, unsigned char desAddr,
                                                 unsigned char deviceType, unsigned char portAddr,
                                                 unsigned short scanBoardAddr, unsigned short highAddr,
                                                 unsigned short lowAddr, unsigned char reserved2, int timeout,
                                                 QString tag, CommResults commResult, bool broadcast,
                                                 QByteArray data, int length)
    : PackageRequestWrite(std::move(portName), scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr,
                          lowAddr, reserved2, timeout, std::move(tag), commResult, broadcast, WriteTypes::data)
{
    if (length < 0 || length > data.size()) {
        // Cutting the write short would put a different command on the
        // device; refuse it so the caller gets a send failure instead.
        qCWarning(lcLinkClient).noquote() << "PackageRequestWriteData: refusing package" << uint(getSerialNum())
                                          << "for" << length << "bytes from an array of" << data.size();
        m_dataLength = -1;
        markRefused(PackageResults::memErr);
        return;
    }
    m_data = data.left(length);
    m_dataLength = length;
}

PackageRequestWriteData::PackageRequestWriteData(QString portName, unsigned char scrAddr, unsigned char desAddr,
                                                 unsigned char deviceType, unsigned char portAddr,
                                                 unsigned short scanBoardAddr, unsigned short highAddr,
                                                 unsigned short lowAddr, unsigned char reserved2, int timeout,
                                                 QString tag, bool broadcast, QByteArray data, int length)
    : PackageRequestWriteData(std::move(portName), scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr,
                              lowAddr, reserved2, timeout, std::move(tag), CommResults::ok, broadcast,
                              std::move(data), length)
{
}

PackageRequestWriteData::PackageRequestWriteData(const PackageRequestWriteData& other)
    : PackageRequestWrite(other)
    , m_data(other.m_data)
    , m_dataLength(other.m_dataLength)
{
}

PackageRequestWriteData& PackageRequestWriteData::operator=(const PackageRequestWriteData& other)
{
    PackageRequestWrite::operator=(other);
    m_data = other.m_data;
    m_dataLength = other.m_dataLength;
    return *this;
}

PackageRequestWriteData::~PackageRequestWriteData() = default;

int PackageRequestWriteData::getPackageDataLength() const
{
    return m_dataLength;
}

QString PackageRequestWriteData::makePackageRequest() const
{
    QStringList fields;
    return writeRequestFields(fields) ? joinFields(fields) : QString();
}

QString PackageRequestWriteData::makePackageReply() const
{
    QStringList fields;
    return writeReplyFields(fields) ? joinFields(fields) : QString();
}

bool PackageRequestWriteData::unPackageRequest(const QString& line)
{
    return readRequestFields(splitLine(line));
}

bool PackageRequestWriteData::unPackageReply(const QString& line)
{
    return readReplyFields(splitLine(line));
}

bool PackageRequestWriteData::writeRequestFields(QStringList& fields) const
{
    if (m_dataLength < 0 || m_dataLength > m_data.size()) {
        qCWarning(lcLinkClient).noquote() << "PackageRequestWriteData: refusing to encode package"
                                          << uint(getSerialNum()) << "- it announces" << m_dataLength
                                          << "bytes but holds" << m_data.size();
        return false;
    }
    if (!PackageRequestWrite::writeRequestFields(fields))
        return false;
    fields << QString::number(m_dataLength) << bytesToField(m_data, m_dataLength);
    return true;
}

bool PackageRequestWriteData::writeReplyFields(QStringList& fields) const
{
    if (!PackageRequestWrite::writeReplyFields(fields))
        return false;
    // A reply reports; it announces only the bytes it actually carries.
    const int count = qBound(0, m_dataLength, m_data.size());
    fields << QString::number(count) << bytesToField(m_data, count);
    return true;
}

bool PackageRequestWriteData::readRequestFields(const QStringList& fields)
{
    if (fields.size() < kRequestTotal || !PackageRequestWrite::readRequestFields(fields))
        return false;
    m_dataLength = fieldToInt(fields.at(17));
    const QByteArray bytes = fieldToBytes(fields.at(18));
    if (bytes.size() != m_dataLength) {
        qCWarning(lcLinkClient).noquote() << "PackageRequestWriteData: request" << uint(getSerialNum()) << "announces"
                                          << m_dataLength << "bytes but carries" << bytes.size();
        return false;
    }
    m_data = bytes;
    setPartCount(partsFor(m_dataLength));
    return true;
}

bool PackageRequestWriteData::readReplyFields(const QStringList& fields)
{
    if (fields.size() < kReplyTotal || !PackageRequestWrite::readReplyFields(fields))
        return false;
    m_dataLength = fieldToInt(fields.at(18));
    const QByteArray bytes = fieldToBytes(fields.at(19));
    if (bytes.size() != m_dataLength) {
        qCWarning(lcLinkClient).noquote() << "PackageRequestWriteData: reply" << uint(getSerialNum()) << "announces"
                                          << m_dataLength << "bytes but carries" << bytes.size();
        setPackResult(PackageResults::parseFailure);
        return false;
    }
    m_data = bytes;
    return true;
}
