#include "PackageRequestWrite.h"

#include <utility>

namespace {
// Whole-line field counts: base 15/16, then this level's 2/2.
constexpr int kRequestTotal = 15 + 2;
constexpr int kReplyTotal = 16 + 2;
} // namespace

PackageRequestWrite::PackageRequestWrite() = default;

PackageRequestWrite::PackageRequestWrite(QString portName, unsigned char scrAddr, unsigned char desAddr,
                                         unsigned char deviceType, unsigned char portAddr,
                                         unsigned short scanBoardAddr, unsigned short highAddr,
                                         unsigned short lowAddr, unsigned char reserved2, int timeout, QString tag,
                                         CommResults commResult, bool broadcast, WriteTypes writeType)
    : PackageBase(std::move(portName), 0, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr, lowAddr,
                  PackTypes::write, reserved2, timeout, std::move(tag), commResult)
    , m_writeType(writeType)
    , m_broadcast(broadcast)
{
}

PackageRequestWrite::PackageRequestWrite(const PackageRequestWrite& other)
    : PackageBase(other)
    , m_writeType(other.m_writeType)
    , m_broadcast(other.m_broadcast)
{
}

PackageRequestWrite& PackageRequestWrite::operator=(const PackageRequestWrite& other)
{
    PackageBase::operator=(other);
    m_writeType = other.m_writeType;
    m_broadcast = other.m_broadcast;
    return *this;
}

PackageRequestWrite::~PackageRequestWrite() = default;

int PackageRequestWrite::getPackageDataLength() const
{
    return 0;
}

QString PackageRequestWrite::makePackageRequest() const
{
    QStringList fields;
    return writeRequestFields(fields) ? joinFields(fields) : QString();
}

QString PackageRequestWrite::makePackageReply() const
{
    QStringList fields;
    return writeReplyFields(fields) ? joinFields(fields) : QString();
}

bool PackageRequestWrite::unPackageRequest(const QString& line)
{
    return readRequestFields(splitLine(line));
}

bool PackageRequestWrite::unPackageReply(const QString& line)
{
    return readReplyFields(splitLine(line));
}

bool PackageRequestWrite::writeRequestFields(QStringList& fields) const
{
    if (!PackageBase::writeRequestFields(fields))
        return false;
    fields << QString::fromLatin1(m_broadcast ? "true" : "false") << kindText(m_writeType);
    return true;
}

bool PackageRequestWrite::writeReplyFields(QStringList& fields) const
{
    if (!PackageBase::writeReplyFields(fields))
        return false;
    fields << QString::fromLatin1(m_broadcast ? "true" : "false") << kindText(m_writeType);
    return true;
}

void PackageRequestWrite::readOwnFields(const QStringList& fields, int first)
{
    m_broadcast = fields.at(first) == QLatin1String("true");
    const QString& kind = fields.at(first + 1);
    if (kind == QLatin1String("file"))
        m_writeType = WriteTypes::file;
    else if (kind == QLatin1String("memData"))
        m_writeType = WriteTypes::memData;
    else
        m_writeType = WriteTypes::data;
}

bool PackageRequestWrite::readRequestFields(const QStringList& fields)
{
    if (fields.size() < kRequestTotal || !PackageBase::readRequestFields(fields))
        return false;
    readOwnFields(fields, 15);
    return true;
}

bool PackageRequestWrite::readReplyFields(const QStringList& fields)
{
    if (fields.size() < kReplyTotal || !PackageBase::readReplyFields(fields))
        return false;
    readOwnFields(fields, 16);
    return true;
}
