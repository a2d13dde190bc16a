#include "FileAccess.h"

#include "SafeFile.h"
#include "SerializerLogging.h"

bool FileAccess::write(const QString& file, const QByteArray& bytes)
{
    QString why;
    if (!SafeFile::write(file, bytes, &why)) {
        qCWarning(lcSerializer).noquote() << "cannot write" << why;
        return false;
    }
    return true;
}

bool FileAccess::read(const QString& file, QByteArray* bytes)
{
    QString why;
    if (SafeFile::read(file, MaxFileBytes, bytes, &why) != SafeFile::ReadStatus::Ok) {
        qCWarning(lcSerializer).noquote() << "cannot read" << why;
        return false;
    }
    // The forms were read in text mode: line ends as written on any system.
    bytes->replace("\r\n", "\n");
    return true;
}
