#pragma once

#include "fwloader_export.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QTemporaryDir;

namespace Kv {
namespace NLoad {

// The decrypted working copy of one program file of a package: the file
// FileName inside the package folder, decrypted as FileName + "_dn" into a
// private folder of this object (mode 0700, never beside the package, so
// that no plain firmware is left where others can read it or where a
// read-only package cannot take it). Holds at most one copy: a new
// decrypt() deletes the previous copy first, and the copy and its folder go
// with release() or with this object. The encrypted files are never changed.
class FWLOADER_EXPORT DecryptedProgramFile
{
public:
    static const QString Suffix; // "_dn"

    // Why the last decrypt() failed.
    enum class Fault { None, UnsafeName, Missing, NoPrivateFolder, Undecryptable };

    // A program image as the cards take it and the program read-back writes
    // it: a header of HeaderLength bytes whose bytes 0-3 hold the data length
    // L (little-endian), L data bytes, and CheckLength check bytes, the low 16
    // bits of CheckSeed plus the sum of every header and data byte, low byte
    // first.
    static constexpr int HeaderLength = 256;
    static constexpr int CheckLength = 2;
    static constexpr quint16 CheckSeed = 0x5555;
    enum class ImageFault { None, Unreadable, TooShort, LengthMismatch, CheckMismatch };

    DecryptedProgramFile();
    DecryptedProgramFile(const DecryptedProgramFile&) = delete;
    DecryptedProgramFile& operator=(const DecryptedProgramFile&) = delete;
    ~DecryptedProgramFile();

    // False, with no copy left behind, when the name leaves the folder
    // (absolute, a separator or ".."), the file cannot be read, or it does
    // not decrypt.
    bool decrypt(const QString& packageFolder, const QString& fileName, QString* error = nullptr);
    Fault fault() const { return m_fault; }
    // Whether the copy is a whole program image whose check bytes agree with
    // its bytes; a copy that is not one must not reach a card, which would
    // keep whatever part of it it took.
    ImageFault checkImage(QString* error = nullptr) const;
    static ImageFault checkImageFile(const QString& path, QString* error = nullptr);
    // The two check bytes of header and data.
    static QByteArray checkBytes(const QByteArray& image);
    // The copy's path; empty when there is none.
    QString path() const { return m_path; }
    void release();

    // A plain file name inside the package folder.
    static bool isSafeFileName(const QString& fileName);

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    QString m_fileName;
    Fault m_fault = Fault::None;
};

} // namespace NLoad
} // namespace Kv
