#ifndef PACKAGEREQUESTREADDATA_H
#define PACKAGEREQUESTREADDATA_H

#include "linkclient_export.h"
#include "PackageRequestRead.h"

#include <QByteArray>

// A register read whose bytes come back in the reply package. In a request
// dataLength is the length asked for; in a reply the number received.
class LINKCLIENT_EXPORT PackageRequestReadData : public PackageRequestRead
{
public:
    PackageRequestReadData();
    PackageRequestReadData(QString portName, unsigned char scrAddr, unsigned char desAddr, unsigned char deviceType,
                           unsigned char portAddr, unsigned short scanBoardAddr, unsigned short highAddr,
                           unsigned short lowAddr, unsigned char reserved2, int timeout, QString tag,
                           CommResults commResult, int length);
    PackageRequestReadData(QString portName, unsigned char scrAddr, unsigned char desAddr, unsigned char deviceType,
                           unsigned char portAddr, unsigned short scanBoardAddr, unsigned short highAddr,
                           unsigned short lowAddr, unsigned char reserved2, int timeout, QString tag, int length);
    PackageRequestReadData(const PackageRequestReadData& other);
    PackageRequestReadData& operator=(const PackageRequestReadData& other);
    ~PackageRequestReadData() override;

    QByteArray data() const { return m_data; }
    void setData(const QByteArray& data) { m_data = data; }
    unsigned int dataLength() const { return m_dataLength; }
    void setDataLength(unsigned int length) { m_dataLength = length; }

    // Byte form: the read level's fields, then dataLength and the bytes
    // (also in a short reply). The reader takes the bytes that follow, up to
    // dataLength: a request carries none. A reply must carry them all; one
    // that does not is refused (false, packResult parseFailure).
    bool UnPackageReply(QByteArray bytes, int position, int* consumed, bool* full) override;
    void AppendDataToPackage(bool full, QByteArray* bytes) const override;
    bool ParseDataFromPackage(bool full, QByteArray bytes, int position, int* consumed) override;

    QString makePackageRequest() const;
    QString makePackageReply() const;
    bool unPackageRequest(const QString& line);
    // A reply whose byte field does not hold exactly dataLength bytes is
    // refused: false, packResult parseFailure, data left as it was.
    bool unPackageReply(const QString& line);

protected:
    bool writeRequestFields(QStringList& fields) const;
    bool writeReplyFields(QStringList& fields) const;
    bool readRequestFields(const QStringList& fields);
    bool readReplyFields(const QStringList& fields);

private:
    QByteArray m_data;
    unsigned int m_dataLength = 0;
};

#endif // PACKAGEREQUESTREADDATA_H
