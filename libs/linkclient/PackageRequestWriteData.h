#ifndef PACKAGEREQUESTWRITEDATA_H
#define PACKAGEREQUESTWRITEDATA_H

#include "linkclient_export.h"
#include "PackageRequestWrite.h"

#include <QByteArray>

// A register write that carries its bytes in the package line.
class LINKCLIENT_EXPORT PackageRequestWriteData : public PackageRequestWrite
{
public:
    PackageRequestWriteData();
    // Takes the first length bytes of data. A length below 0 or beyond the
    // array is refused rather than read past the array or cut short: the
    // package then holds no data, dataLength() is -1 (so the proxy, which
    // refuses negative lengths, never sends it) and getPackResult() memErr.
    PackageRequestWriteData(QString portName, unsigned char scrAddr, unsigned char desAddr,
                            unsigned char deviceType, unsigned char portAddr, unsigned short scanBoardAddr,
                            unsigned short highAddr, unsigned short lowAddr, unsigned char reserved2, int timeout,
                            QString tag, CommResults commResult, bool broadcast, QByteArray data, int length);
    PackageRequestWriteData(QString portName, unsigned char scrAddr, unsigned char desAddr,
                            unsigned char deviceType, unsigned char portAddr, unsigned short scanBoardAddr,
                            unsigned short highAddr, unsigned short lowAddr, unsigned char reserved2, int timeout,
                            QString tag, bool broadcast, QByteArray data, int length);
    PackageRequestWriteData(const PackageRequestWriteData& other);
    PackageRequestWriteData& operator=(const PackageRequestWriteData& other);
    ~PackageRequestWriteData() override;

    int getPackageDataLength() const override;
    QByteArray data() const { return m_data; }
    void setData(const QByteArray& data) { m_data = data; }
    int dataLength() const { return m_dataLength; }
    void setDataLength(int length) { m_dataLength = length; }

    // Byte form, full only: the write level's fields, dataLength, the bytes.
    void AppendDataToPackage(bool full, QByteArray* bytes) const override;
    bool ParseDataFromPackage(bool full, QByteArray bytes, int position, int* consumed) override;

    // The request encoder refuses a package whose dataLength is negative or
    // exceeds its bytes. Both reply decoders and the request decoder refuse
    // a byte field that does not hold exactly dataLength bytes.
    QString makePackageRequest() const;
    QString makePackageReply() const;
    bool unPackageRequest(const QString& line);
    bool unPackageReply(const QString& line);

protected:
    bool writeRequestFields(QStringList& fields) const;
    bool writeReplyFields(QStringList& fields) const;
    bool readRequestFields(const QStringList& fields);
    bool readReplyFields(const QStringList& fields);

private:
    QByteArray m_data;
    int m_dataLength = 0;
};

#endif // PACKAGEREQUESTWRITEDATA_H
