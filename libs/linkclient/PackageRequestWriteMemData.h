/*
 * Declares the write package that describes its data by position and size alone, without holding
 * bytes. The offset and length set by a constructor, a setter or an unPackage method are what the
 * makePackage methods append to the fields of PackageRequestWrite.
 */
#ifndef PACKAGEREQUESTWRITEMEMDATA_H
#define PACKAGEREQUESTWRITEMEMDATA_H

#include "linkclient_export.h"
#include "PackageRequestWrite.h"

// A register write that carries only a memory offset and a valid length.
class LINKCLIENT_EXPORT PackageRequestWriteMemData : public PackageRequestWrite
{
public:
    // The proxy builds reply packages of this class from reply lines.
    PackageRequestWriteMemData();
    PackageRequestWriteMemData(QString portName, unsigned char scrAddr, unsigned char desAddr,
                               unsigned char deviceType, unsigned char portAddr, unsigned short scanBoardAddr,
                               unsigned short highAddr, unsigned short lowAddr, unsigned char reserved2,
                               int timeout, QString tag, CommResults commResult, bool broadcast, long offset,
                               int validDataLength);
    // Same as the form above, with the result set to CommResults::ok.
    PackageRequestWriteMemData(QString portName, unsigned char scrAddr, unsigned char desAddr,
                               unsigned char deviceType, unsigned char portAddr, unsigned short scanBoardAddr,
                               unsigned short highAddr, unsigned short lowAddr, unsigned char reserved2,
                               int timeout, QString tag, bool broadcast, long offset, int validDataLength);
    ~PackageRequestWriteMemData() override;

    int getPackageDataLength() const override;
    long offset() const { return m_offset; }
    // Narrows to 32 bits just as the constructor does, so offset() can differ from the value
    // passed in.
    void setOffset(long offset) { m_offset = static_cast<qint32>(offset); }
    int validDataLength() const { return m_validDataLength; }
    // Leaves the part count alone; in this class only decoding a request sets it from length and
    // offset.
    void setValidDataLength(int length) { m_validDataLength = length; }

    QString makePackageRequest() const;
    QString makePackageReply() const;
    bool unPackageRequest(const QString& line);
    bool unPackageReply(const QString& line);

protected:
    // Both append to fields and return false when the base level refuses.
    bool writeRequestFields(QStringList& fields) const;
    bool writeReplyFields(QStringList& fields) const;
    bool readRequestFields(const QStringList& fields);
    bool readReplyFields(const QStringList& fields);

private:
    qint32 m_offset = 0;
    int m_validDataLength = 0;
};

#endif // PACKAGEREQUESTWRITEMEMDATA_H
