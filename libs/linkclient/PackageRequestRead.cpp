#include "PackageRequestRead.h"

#include <utility>

namespace {
// Fields of a whole line down to this level: the base's, then this level's 2.
constexpr int kRequestTotal = 15 + 2;
constexpr int kReplyTotal = 16 + 2;
} // namespace

PackageRequestRead::PackageRequestRead() = default;

PackageRequestRead::PackageRequestRead(QString portName, unsigned char scrAddr, unsigned char desAddr,
                                       unsigned char deviceType, unsigned char portAddr,
                                       unsigned short scanBoardAddr, unsigned short highAddr,
                                       unsigned short lowAddr, unsigned char reserved2, int timeout, QString tag,
                                       CommResults commResult, int replyLength, ReadTypes readType)
    : PackageBase(std::move(portName), 0, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr, lowAddr,
                  PackTypes::read, reserved2, timeout, std::move(tag), commResult)
    , replyLength(replyLength)
    , readType(readType)
{
}

PackageRequestRead::PackageRequestRead(const PackageRequestRead& other)
    : PackageBase(other)
    , replyLength(other.replyLength)
    , readType(other.readType)
{
}

PackageRequestRead& PackageRequestRead::operator=(const PackageRequestRead& other)
{
    PackageBase::operator=(other);
    replyLength = other.replyLength;
    readType = other.readType;
    return *this;
}

PackageRequestRead::~PackageRequestRead() = default;

int PackageRequestRead::getPackageDataLength() const
{
    return replyLength;
}

QString PackageRequestRead::makePackageRequest() const
{
    QStringList fields;
    return writeRequestFields(fields) ? joinFields(fields) : QString();
}

QString PackageRequestRead::makePackageReply() const
{
    QStringList fields;
    return writeReplyFields(fields) ? joinFields(fields) : QString();
}

bool PackageRequestRead::unPackageRequest(const QString& line)
{
    return readRequestFields(splitLine(line));
}

bool PackageRequestRead::unPackageReply(const QString& line)
{
    return readReplyFields(splitLine(line));
}

bool PackageRequestRead::writeRequestFields(QStringList& fields) const
{
    if (!PackageBase::writeRequestFields(fields))
        return false;
    fields << QString::number(replyLength) << kindText(readType);
    return true;
}

bool PackageRequestRead::writeReplyFields(QStringList& fields) const
{
    if (!PackageBase::writeReplyFields(fields))
        return false;
    fields << QString::number(replyLength) << kindText(readType);
    return true;
}

void PackageRequestRead::readOwnFields(const QStringList& fields, int first)
{
    replyLength = fieldToInt(fields.at(first));
    const QString& kind = fields.at(first + 1);
    if (kind == QLatin1String("data"))
        readType = ReadTypes::data;
    else if (kind == QLatin1String("file"))
        readType = ReadTypes::file;
    else
        readType = ReadTypes::memData;
}

bool PackageRequestRead::readRequestFields(const QStringList& fields)
{
    if (fields.size() < kRequestTotal || !PackageBase::readRequestFields(fields))
        return false;
    readOwnFields(fields, 15);
    setPartCount(partsFor(replyLength));
    return true;
}

bool PackageRequestRead::readReplyFields(const QStringList& fields)
{
    if (fields.size() < kReplyTotal || !PackageBase::readReplyFields(fields))
        return false;
    readOwnFields(fields, 16);
    return true;
}
