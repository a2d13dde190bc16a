#ifndef PACKAGEREQUESTREADFILE_H
#define PACKAGEREQUESTREADFILE_H

#include "linkclient_export.h"
#include "PackageRequestRead.h"

// A register read meant for a local file. The package only carries the
// path; it never touches the file.
class LINKCLIENT_EXPORT PackageRequestReadFile : public PackageRequestRead
{
public:
    PackageRequestReadFile();
    PackageRequestReadFile(QString portName, unsigned char scrAddr, unsigned char desAddr, unsigned char deviceType,
                           unsigned char portAddr, unsigned short scanBoardAddr, unsigned short highAddr,
                           unsigned short lowAddr, unsigned char reserved2, int timeout, QString tag,
                           CommResults commResult, int length, QString fileNameWithPath);
    PackageRequestReadFile(QString portName, unsigned char scrAddr, unsigned char desAddr, unsigned char deviceType,
                           unsigned char portAddr, unsigned short scanBoardAddr, unsigned short highAddr,
                           unsigned short lowAddr, unsigned char reserved2, int timeout, QString tag, int length,
                           QString fileNameWithPath);
    ~PackageRequestReadFile() override;

    QString fileNameWithPath() const { return m_fileNameWithPath; }
    void setFileNameWithPath(const QString& path) { m_fileNameWithPath = path; }

    // Byte form: the read level's fields, then the path (also in a short
    // reply).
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

    QString m_fileNameWithPath;
};

#endif // PACKAGEREQUESTREADFILE_H
