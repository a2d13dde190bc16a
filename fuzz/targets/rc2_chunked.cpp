// The chunked CBC files of the RC2 cipher, decrypting: firmware and program
// files come from outside, cut, damaged or made with another key. What
// decrypts is encrypted again and must decrypt to the same bytes.
#include "FuzzSupport.h"

#include "CryptRc2.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    static QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    const QString plainPath = dir.filePath(QStringLiteral("plain"));
    const QString againPath = dir.filePath(QStringLiteral("again"));
    const QString backPath = dir.filePath(QStringLiteral("back"));
    QFile::remove(plainPath);

    CryptRc2 rc2;
    qint64 length = qint64(size);
    const bool decrypted = rc2.decryptToFile(data, &length, plainPath);
    if (decrypted != QFile::exists(plainPath))
        std::abort();
    if (decrypted) {
        QByteArray plain = readAll(plainPath);
        if (plain.size() != length || length > qint64(size))
            std::abort();
        qint64 again = plain.size();
        if (!rc2.encryptToFile(reinterpret_cast<const unsigned char*>(plain.constData()), &again, againPath))
            std::abort();
        const QByteArray encrypted = readAll(againPath);
        qint64 back = encrypted.size();
        if (!rc2.decryptToFile(reinterpret_cast<const unsigned char*>(encrypted.constData()), &back, backPath)
            || readAll(backPath) != plain)
            std::abort();
    }

    // One chunk straight through the padded decryption, both ways of asking.
    unsigned char work[CryptRc2::EncryptedChunkSize];
    const int chunk = int(qMin<size_t>(size, sizeof work));
    for (int padCount : {-1, 0}) {
        if (chunk > 0)
            std::memcpy(work, data, size_t(chunk));
        int workLength = chunk;
        int pad = padCount;
        if (rc2.decryptPadded(work, &workLength, &pad)
            && (workLength < 0 || workLength > chunk || (padCount < 0 && (pad < 1 || pad > 8))))
            std::abort();
    }
    return 0;
}
