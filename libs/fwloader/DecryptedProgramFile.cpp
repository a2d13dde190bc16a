#include "DecryptedProgramFile.h"

#include "FwLoaderLog.h"

#include "CryptRc2.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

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
    m_fault = Fault::None;
    const auto fail = [this, error](Fault fault, const QString& why) {
        qCWarning(lcFwLoader).noquote() << why;
        m_fault = fault;
        if (error)
            *error = why;
        return false;
    };
    if (!isSafeFileName(fileName))
        return fail(Fault::UnsafeName,
                    QStringLiteral("the program file name \"%1\" does not name a file of the package").arg(fileName));
    const QString source = packageFolder + QLatin1Char('/') + fileName;
    if (!QFileInfo(source).isFile())
        return fail(Fault::Missing, QStringLiteral("the program file %1 is missing").arg(source));
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tessmate-fw-XXXXXX"));
    if (!m_dir->isValid()) {
        m_dir.reset();
        return fail(Fault::NoPrivateFolder,
                    QStringLiteral("no private folder for the decrypted copy of %1").arg(source));
    }
    const QString target = m_dir->filePath(fileName + Suffix);
    CryptRc2 rc2;
    if (!rc2.ReadFileToEncryptOrDecrypt(source, target, CRYPT_DECRYPT, CRYPT_CBC_CHUNKED)) {
        release();
        return fail(Fault::Undecryptable, QStringLiteral("the program file %1 cannot be decrypted").arg(source));
    }
    m_path = target;
    m_fileName = fileName;
    return true;
}

QByteArray DecryptedProgramFile::checkBytes(const QByteArray& image)
{
    quint32 sum = CheckSeed;
    for (const char c : image)
        sum += quint8(c);
    QByteArray check(CheckLength, '\0');
    check[0] = char(sum & 0xFF);
    check[1] = char((sum >> 8) & 0xFF);
    return check;
}

DecryptedProgramFile::ImageFault DecryptedProgramFile::checkImage(QString* error) const
{
    const ImageFault fault = checkImageFile(m_path, error);
    if (fault != ImageFault::None && error)
        *error = QStringLiteral("%1: %2").arg(m_fileName, *error);
    return fault;
}

DecryptedProgramFile::ImageFault DecryptedProgramFile::checkImageFile(const QString& path, QString* error)
{
    const auto fail = [error](ImageFault fault, const QString& why) {
        if (error)
            *error = why;
        return fault;
    };
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return fail(ImageFault::Unreadable, QStringLiteral("no decrypted copy to check"));
    const qint64 size = file.size();
    if (size < HeaderLength + CheckLength)
        return fail(ImageFault::TooShort, QStringLiteral("%1 bytes, less than a program header").arg(size));
    const QByteArray lengthField = file.read(4);
    if (lengthField.size() != 4)
        return fail(ImageFault::Unreadable, QStringLiteral("the header cannot be read"));
    const qint64 whole = HeaderLength + qint64(qFromLittleEndian<quint32>(lengthField.constData())) + CheckLength;
    if (size != whole)
        return fail(ImageFault::LengthMismatch,
                    QStringLiteral("%1 bytes where its header makes a program image of %2").arg(size).arg(whole));
    // Summed in chunks: an image may be larger than is worth holding twice.
    quint32 sum = CheckSeed;
    for (const char c : lengthField)
        sum += quint8(c);
    qint64 left = size - 4 - CheckLength;
    constexpr qint64 Chunk = 64 * 1024;
    while (left > 0) {
        const QByteArray chunk = file.read(qMin(left, Chunk));
        if (chunk.isEmpty())
            return fail(ImageFault::Unreadable, QStringLiteral("the image cannot be read to its end"));
        for (const char c : chunk)
            sum += quint8(c);
        left -= chunk.size();
    }
    const QByteArray stored = file.read(CheckLength);
    const quint16 expected = quint16(sum & 0xFFFF);
    if (stored.size() != CheckLength || quint8(stored.at(0)) != (expected & 0xFF)
        || quint8(stored.at(1)) != (expected >> 8))
        return fail(ImageFault::CheckMismatch,
                    QStringLiteral("its check bytes %1 do not agree with its bytes, which give %2%3")
                        .arg(QString::fromLatin1(stored.toHex()))
                        .arg(expected & 0xFF, 2, 16, QLatin1Char('0'))
                        .arg(expected >> 8, 2, 16, QLatin1Char('0')));
    return ImageFault::None;
}

void DecryptedProgramFile::release()
{
    if (!m_path.isEmpty() && !QFile::remove(m_path) && QFileInfo::exists(m_path))
        qCWarning(lcFwLoader).noquote() << "the decrypted copy" << m_path << "cannot be removed";
    m_path.clear();
    m_fileName.clear();
    // The folder goes whole, with anything a failed decryption left in it.
    m_dir.reset();
}

} // namespace NLoad
} // namespace Kv
