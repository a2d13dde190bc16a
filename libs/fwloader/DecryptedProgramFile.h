#pragma once

#include "fwloader_export.h"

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

    DecryptedProgramFile();
    DecryptedProgramFile(const DecryptedProgramFile&) = delete;
    DecryptedProgramFile& operator=(const DecryptedProgramFile&) = delete;
    ~DecryptedProgramFile();

    // False, with no copy left behind, when the name leaves the folder
    // (absolute, a separator or ".."), the file cannot be read, or it does
    // not decrypt.
    bool decrypt(const QString& packageFolder, const QString& fileName, QString* error = nullptr);
    // The copy's path; empty when there is none.
    QString path() const { return m_path; }
    void release();

    // A plain file name inside the package folder.
    static bool isSafeFileName(const QString& fileName);

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

} // namespace NLoad
} // namespace Kv
