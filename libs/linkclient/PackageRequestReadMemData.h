#ifndef PACKAGEREQUESTREADMEMDATA_H
#define PACKAGEREQUESTREADMEMDATA_H

#include "linkclient_export.h"
#include "PackageRequestRead.h"

// A register read that carries a memory offset with it.
class LINKCLIENT_EXPORT PackageRequestReadMemData : public PackageRequestRead
{
public:
    PackageRequestReadMemData();
    PackageRequestReadMemData(QString portName, unsigned char scrAddr, unsigned char desAddr,
                              unsigned char deviceType, unsigned char portAddr, unsigned short scanBoardAddr,
                              unsigned short highAddr, unsigned short lowAddr, unsigned char reserved2, int timeout,
                              QString tag, CommResults commResult, int length, long offset);
    PackageRequestReadMemData(QString portName, unsigned char scrAddr, unsigned char desAddr,
                              unsigned char deviceType, unsigned char portAddr, unsigned short scanBoardAddr,
                              unsigned short highAddr, unsigned short lowAddr, unsigned char reserved2, int timeout,
                              QString tag, int length, long offset);
    ~PackageRequestReadMemData() override;

    long offset() const { return m_offset; }
    void setOffset(long offset) { m_offset = static_cast<qint32>(offset); }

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
    qint32 m_offset = 0;
};

#endif // PACKAGEREQUESTREADMEMDATA_H
