#include "DecryptedProgramFile.h"

#include "FwLoaderLog.h"

#include "CryptRc2.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Kv {
namespace NLoad {

const QString DecryptedProgramFile::Suffix = QStringLiteral("_dn");

DecryptedProgramFile::~DecryptedProgramFile()
{
    release();
}

bool DecryptedProgramFile::isSafeFileName(const QString& fileName)
{
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return false;
    if (fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
        || fileName.contains(QLatin1Char('\0')) || fileName.contains(QLatin1Char(':')))
        return false;
    return !QDir::isAbsolutePath(fileName);
}

bool DecryptedProgramFile::decrypt(const QString& packageFolder, const QString& fileName, QString* error)
{
    release();
    const auto fail = [error](const QString& why) {
        qCWarning(lcFwLoader).noquote() << why;
        if (error)
            *error = why;
        return false;
    };
    if (!isSafeFileName(fileName))
        return fail(QStringLiteral("the program file name \"%1\" does not name a file of the package").arg(fileName));
    const QString source = packageFolder + QLatin1Char('/') + fileName;
    if (!QFileInfo(source).isFile())
        return fail(QStringLiteral("the program file %1 is missing").arg(source));
    const QString target = source + Suffix;
    // A stale copy from an earlier run is not this file's plain text.
    QFile::remove(target);
    CryptRc2 rc2;
    if (!rc2.ReadFileToEncryptOrDecrypt(source, target, CRYPT_DECRYPT, CRYPT_CBC_CHUNKED)) {
        QFile::remove(target);
        return fail(QStringLiteral("the program file %1 cannot be decrypted").arg(source));
    }
    m_path = target;
    return true;
}

void DecryptedProgramFile::release()
{
    if (m_path.isEmpty())
        return;
    if (!QFile::remove(m_path) && QFileInfo::exists(m_path))
        qCWarning(lcFwLoader).noquote() << "the decrypted copy" << m_path << "cannot be removed";
    m_path.clear();
}

} // namespace NLoad
} // namespace Kv
