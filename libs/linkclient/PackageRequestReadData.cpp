#include "PackageRequestReadData.h"

#include "LinkClientLog.h"

#include <QDebug>
#include <QtGlobal>

#include <utility>

namespace {
// Whole-line field counts: base 15/16, read level 2/2, this level 0/2.
constexpr int kRequestTotal = 15 + 2 + 0;
constexpr int kReplyTotal = 16 + 2 + 2;
} // namespace

PackageRequestReadData::PackageRequestReadData() = default;

PackageRequestReadData::PackageRequestReadData(QString portName, unsigned char scrAddr, unsigned char desAddr,
                                               unsigned char deviceType, unsigned char portAddr,
                                               unsigned short scanBoardAddr, unsigned short highAddr,
                                               unsigned short lowAddr, unsigned char reserved2, int timeout,
                                               QString tag, CommResults commResult, int length)
    : PackageRequestRead(std::move(portName), scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr,
                         lowAddr, reserved2, timeout, std::move(tag), commResult, length, ReadTypes::data)
    , m_dataLength(static_cast<unsigned int>(length))
{
}

PackageRequestReadData::PackageRequestReadData(QString portName, unsigned char scrAddr, unsigned char desAddr,
                                               unsigned char deviceType, unsigned char portAddr,
                                               unsigned short scanBoardAddr, unsigned short highAddr,
                                               unsigned short lowAddr, unsigned char reserved2, int timeout,
                                               QString tag, int length)
    : PackageRequestReadData(std::move(portName), scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr,
                             lowAddr, reserved2, timeout, std::move(tag), CommResults::ok, length)
{
}

PackageRequestReadData::PackageRequestReadData(const PackageRequestReadData& other)
    : PackageRequestRead(other)
    , m_data(other.m_data)
    , m_dataLength(other.m_dataLength)
{
}

PackageRequestReadData& PackageRequestReadData::operator=(const PackageRequestReadData& other)
{
    PackageRequestRead::operator=(other);
    m_data = other.m_data;
    m_dataLength = other.m_dataLength;
    return *this;
}

PackageRequestReadData::~PackageRequestReadData() = default;

QString PackageRequestReadData::makePackageRequest() const
{
    QStringList fields;
    return writeRequestFields(fields) ? joinFields(fields) : QString();
}

QString PackageRequestReadData::makePackageReply() const
{
    QStringList fields;
    return writeReplyFields(fields) ? joinFields(fields) : QString();
}

bool PackageRequestReadData::unPackageRequest(const QString& line)
{
    return readRequestFields(splitLine(line));
}

bool PackageRequestReadData::unPackageReply(const QString& line)
{
    return readReplyFields(splitLine(line));
}

bool PackageRequestReadData::writeRequestFields(QStringList& fields) const
{
    return PackageRequestRead::writeRequestFields(fields);
}

bool PackageRequestReadData::writeReplyFields(QStringList& fields) const
{
    if (!PackageRequestRead::writeReplyFields(fields))
        return false;
    // A request answered locally (the proxy failing it) holds no bytes yet:
    // the line announces only what it carries, so it always reads back.
    const qint64 count = qMin<qint64>(m_dataLength, m_data.size());
    fields << QString::number(uint(count)) << bytesToField(m_data, count);
    return true;
}

bool PackageRequestReadData::readRequestFields(const QStringList& fields)
{
    if (fields.size() < kRequestTotal)
        return false;
    return PackageRequestRead::readRequestFields(fields);
}

bool PackageRequestReadData::readReplyFields(const QStringList& fields)
{
    if (fields.size() < kReplyTotal || !PackageRequestRead::readReplyFields(fields))
        return false;
    m_dataLength = fieldToUInt(fields.at(18));
    const QByteArray bytes = fieldToBytes(fields.at(19));
    if (qint64(bytes.size()) != qint64(m_dataLength)) {
        // The line contradicts itself; callers must not take this reply for
        // data, whatever its other results say.
        qCWarning(lcLinkClient).noquote() << "PackageRequestReadData: reply" << uint(getSerialNum()) << "announces"
                                          << m_dataLength << "bytes but carries" << bytes.size();
        setPackResult(PackageResults::parseFailure);
        return false;
    }
    m_data = bytes;
    return true;
}
