#ifndef PACKAGEREQUESTWRITE_H
#define PACKAGEREQUESTWRITE_H

#include "linkclient_export.h"
#include "PackageBase.h"

// The write level: writes bytes to a register address of one device, or of
// every device behind the port when broadcast is set.
class LINKCLIENT_EXPORT PackageRequestWrite : public PackageBase
{
public:
    PackageRequestWrite();
    PackageRequestWrite(QString portName, unsigned char scrAddr, unsigned char desAddr, unsigned char deviceType,
                        unsigned char portAddr, unsigned short scanBoardAddr, unsigned short highAddr,
                        unsigned short lowAddr, unsigned char reserved2, int timeout, QString tag,
                        CommResults commResult, bool broadcast, WriteTypes writeType);
    PackageRequestWrite(const PackageRequestWrite& other);
    PackageRequestWrite& operator=(const PackageRequestWrite& other);
    ~PackageRequestWrite() override;

    int getPackageDataLength() const override;
    WriteTypes writeType() const { return m_writeType; }
    bool bBroadcast() const { return m_broadcast; }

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

    WriteTypes m_writeType = WriteTypes::data;
    bool m_broadcast = false;
};

#endif // PACKAGEREQUESTWRITE_H
