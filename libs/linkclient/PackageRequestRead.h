#ifndef PACKAGEREQUESTREAD_H
#define PACKAGEREQUESTREAD_H

#include "linkclient_export.h"
#include "PackageBase.h"

// The read level: asks for replyLength bytes at a register address.
class LINKCLIENT_EXPORT PackageRequestRead : public PackageBase
{
    Q_OBJECT

public:
    PackageRequestRead();
    PackageRequestRead(QString portName, unsigned char scrAddr, unsigned char desAddr, unsigned char deviceType,
                       unsigned char portAddr, unsigned short scanBoardAddr, unsigned short highAddr,
                       unsigned short lowAddr, unsigned char reserved2, int timeout, QString tag,
                       CommResults commResult, int replyLength, ReadTypes readType);
    PackageRequestRead(const PackageRequestRead& other);
    PackageRequestRead& operator=(const PackageRequestRead& other);
    ~PackageRequestRead() override;

    int getPackageDataLength() const override;
    int getReplyDataLength() const { return replyLength; }
    ReadTypes getReadType() const { return readType; }

    // Byte form: the base part, then this object's fields.
    QByteArray MackPackageRequest() const override;
    bool UnPackageRequest(QByteArray bytes, int position, int* consumed) override;
    QByteArray MackPackageReply(bool full) const override;
    bool UnPackageReply(QByteArray bytes, int position, int* consumed, bool* full) override;
    void AppendDataToPackage(bool full, QByteArray* bytes) const override;
    bool ParseDataFromPackage(bool full, QByteArray bytes, int position, int* consumed) override;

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
    void readOwnFields(const QStringList& fields, int first);

    int replyLength = 0;
    ReadTypes readType = ReadTypes::data;
};

#endif // PACKAGEREQUESTREAD_H
