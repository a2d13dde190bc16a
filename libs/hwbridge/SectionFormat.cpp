/*
 * Stores the fields of one section descriptor and converts its property bytes to text and back:
 * propsText makes the text that setDecompressProps keeps, and decompressPropsBytes turns that text
 * into bytes again.
 */
#include "SectionFormat.h"

SectionFormat::SectionFormat() = default;

SectionFormat::~SectionFormat() = default;

void SectionFormat::copyFrom(const SectionFormat& other)
{
    if (this == &other)
        return;
    m_fileType = other.m_fileType;
    m_addr = other.m_addr;
    m_srcLength = other.m_srcLength;
    m_destLength = other.m_destLength;
    m_checkSum = other.m_checkSum;
    m_version = other.m_version;
    m_decompressProps = other.m_decompressProps;
}

QString SectionFormat::propsText(const QByteArray& props)
{
    // fromLatin1 with the explicit length: the bytes hold NULs.
    return QString::fromLatin1(props.constData(), props.size());
}

// The array starts as count zero bytes, so a short text leaves the rest 0, and a negative count
// gives an empty array. The initial text "00000" yields five bytes of 0x30, the code of the digit,
// not five zeros.
QByteArray SectionFormat::decompressPropsBytes(int count) const
{
    QByteArray bytes(qMax(count, 0), '\0');
    for (int i = 0; i < bytes.size() && i < m_decompressProps.size(); ++i) {
        const ushort code = m_decompressProps.at(i).unicode();
        bytes[i] = code > 255 ? '\0' : char(code);
    }
    return bytes;
}

void SectionFormat::setFileType(const QString& type) { m_fileType = type; }
void SectionFormat::setAddr(Number addr) { m_addr = addr; }
void SectionFormat::setSrcLength(Number length) { m_srcLength = length; }
void SectionFormat::setDestLength(Number length) { m_destLength = length; }
// The cast keeps the low 16 bits: 0x12345 is stored as 0x2345.
void SectionFormat::setCheckSum(Number check) { m_checkSum = quint16(check); }
void SectionFormat::setVersion(const QString& version) { m_version = version; }
void SectionFormat::setDecompressProps(const QString& props) { m_decompressProps = props; }
