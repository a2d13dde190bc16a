#ifndef PACKAGEREQUESTWRITEFILE_H
#define PACKAGEREQUESTWRITEFILE_H

#include "linkclient_export.h"
#include "PackageRequestWrite.h"

// A register write whose bytes the communication server takes from a local
// file, from offset to its end. Only the path and the offset travel.
class LINKCLIENT_EXPORT PackageRequestWriteFile : public PackageRequestWrite
{
public:
    PackageRequestWriteFile();
    PackageRequestWriteFile(QString portName, unsigned char scrAddr, unsigned char desAddr,
                            unsigned char deviceType, unsigned char portAddr, unsigned short scanBoardAddr,
                            unsigned short highAddr, unsigned short lowAddr, unsigned char reserved2, int timeout,
                            QString tag, CommResults commResult, bool broadcast, QString fileNameWithPath,
                            int offset);
    PackageRequestWriteFile(QString portName, unsigned char scrAddr, unsigned char desAddr,
                            unsigned char deviceType, unsigned char portAddr, unsigned short scanBoardAddr,
                            unsigned short highAddr, unsigned short lowAddr, unsigned char reserved2, int timeout,
                            QString tag, bool broadcast, QString fileNameWithPath, int offset);
    ~PackageRequestWriteFile() override;

    // Size of the named file (kept to 32 bits), 0 when it does not exist.
    int getPackageDataLength() const override;
    QString FileNameWithPaht() const { return m_fileNameWithPath; }
    void setFileNameWithPaht(const QString& path) { m_fileNameWithPath = path; }
    int Offset() const { return m_offset; }

    // Byte form, full only: the write level's fields, the path, the offset.
    void AppendDataToPackage(bool full, QByteArray* bytes) const override;
    bool ParseDataFromPackage(bool full, QByteArray bytes, int position, int* consumed) override;

    // The encoders refuse a path that isTextSafe() rejects.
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
    bool pathIsSafe() const;
    qint64 fileSize() const;

    QString m_fileNameWithPath;
    int m_offset = 0;
};

#endif // PACKAGEREQUESTWRITEFILE_H
