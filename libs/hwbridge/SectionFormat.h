#pragma once

#include "hwbridge_export.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// The descriptor of one section of the sectioned software-space layout: its
// type key, where its compressed bytes lie on the card, both lengths, the
// check over the compressed bytes, the content's version and the five LZMA
// property bytes it was compressed with, one Latin-1 character per byte
// (NULs included). The properties are the JSON keys of the section table.
//
// The main program's build (TESSMATE_MAIN_BUILD, see HwBridgeBuild.h)
// declares Addr, SrcLength, DestLength and CheckSum unsigned; the stored
// form is the same.
class HWBRIDGE_EXPORT SectionFormat : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString FileType READ getFileType WRITE setFileType)
#ifdef TESSMATE_MAIN_BUILD
    Q_PROPERTY(uint Addr READ getAddr WRITE setAddr)
    Q_PROPERTY(uint SrcLength READ getSrcLength WRITE setSrcLength)
    Q_PROPERTY(uint DestLength READ getDestLength WRITE setDestLength)
    Q_PROPERTY(uint CheckSum READ getCheckSum WRITE setCheckSum)

public:
    using Number = uint;
#else
    Q_PROPERTY(int Addr READ getAddr WRITE setAddr)
    Q_PROPERTY(int SrcLength READ getSrcLength WRITE setSrcLength)
    Q_PROPERTY(int DestLength READ getDestLength WRITE setDestLength)
    Q_PROPERTY(int CheckSum READ getCheckSum WRITE setCheckSum)

public:
    using Number = int;
#endif
    Q_PROPERTY(QString Version READ getVersion WRITE setVersion)
    Q_PROPERTY(QString DecompressProps READ getDecompressProps WRITE setDecompressProps)

public:
    SectionFormat();
    ~SectionFormat() override;

    // Every field; parent and object name stay.
    void copyFrom(const SectionFormat& other);

    // The property text of `props`: one character per byte, of exactly the
    // bytes' length, NULs included.
    static QString propsText(const QByteArray& props);
    // Character i of DecompressProps as byte i for i < count; 0 where the
    // text is shorter or the character is above 255.
    QByteArray decompressPropsBytes(int count = 5) const;

    QString getFileType() const { return m_fileType; }
    void setFileType(const QString& type);
    Number getAddr() const { return m_addr; }
    void setAddr(Number addr);
    Number getSrcLength() const { return m_srcLength; }
    void setSrcLength(Number length);
    Number getDestLength() const { return m_destLength; }
    void setDestLength(Number length);
    // Held in 16 bits.
    Number getCheckSum() const { return m_checkSum; }
    void setCheckSum(Number check);
    QString getVersion() const { return m_version; }
    void setVersion(const QString& version);
    QString getDecompressProps() const { return m_decompressProps; }
    void setDecompressProps(const QString& props);

private:
    QString m_fileType = QStringLiteral("Type1");
    Number m_addr = 0;
    Number m_srcLength = 0;
    Number m_destLength = 0;
    quint16 m_checkSum = 0x55AA;
    QString m_version = QStringLiteral("1001");
    QString m_decompressProps = QStringLiteral("00000");
};
