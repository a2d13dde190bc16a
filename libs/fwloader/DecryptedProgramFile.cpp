#include "DecryptedProgramFile.h"

#include "FwLoaderLog.h"

#include "CryptRc2.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace Kv {
namespace NLoad {

const QString DecryptedProgramFile::Suffix = QStringLiteral("_dn");

DecryptedProgramFile::DecryptedProgramFile() = default;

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
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tessmate-fw-XXXXXX"));
    if (!m_dir->isValid()) {
        m_dir.reset();
        return fail(QStringLiteral("no private folder for the decrypted copy of %1").arg(source));
    }
    const QString target = m_dir->filePath(fileName + Suffix);
    CryptRc2 rc2;
    if (!rc2.ReadFileToEncryptOrDecrypt(source, target, CRYPT_DECRYPT, CRYPT_CBC_CHUNKED)) {
        release();
        return fail(QStringLiteral("the program file %1 cannot be decrypted").arg(source));
    }
    m_path = target;
    return true;
}

void DecryptedProgramFile::release()
{
    if (!m_path.isEmpty() && !QFile::remove(m_path) && QFileInfo::exists(m_path))
        qCWarning(lcFwLoader).noquote() << "the decrypted copy" << m_path << "cannot be removed";
    m_path.clear();
    // The folder goes whole, with anything a failed decryption left in it.
    m_dir.reset();
}

} // namespace NLoad
} // namespace Kv
