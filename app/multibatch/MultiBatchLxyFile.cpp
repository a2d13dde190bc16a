#include "MultiBatchFileIO.h"

#include "AdjustmentFileSettings.h"
#include "ColorGamutInfo.h"
#include "ColorGamutInfoXml.h"
#include "DesCipher.h"
#include "MultiBatchLog.h"
#include "NullDomNodeException.h"

#include "SafeFile.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>

// The adjustment file: the adjustment document, DES-encrypted under the
// configured key and Base64-encoded. A compatibility format, not a
// protection: the key is a setting and the default is public.

namespace {

// An adjustment file is a few kilobytes; anything far larger is not one.
constexpr qint64 MaxLxySize = 16 * 1024 * 1024;

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The reason a file is refused, as the box that names the file says it.
QString readRefused(SafeFile::ReadStatus status)
{
    switch (status) {
    case SafeFile::ReadStatus::Missing:
        return QCoreApplication::translate("MultiBatchFileIO", "文件不存在");
    case SafeFile::ReadStatus::NotRegular:
        return QCoreApplication::translate("MultiBatchFileIO", "不是普通文件");
    case SafeFile::ReadStatus::TooLarge:
        return QCoreApplication::translate("MultiBatchFileIO", "文件过大，不是调整文件");
    case SafeFile::ReadStatus::Unreadable:
    case SafeFile::ReadStatus::Ok:
        break;
    }
    return QCoreApplication::translate("MultiBatchFileIO", "文件无法读取");
}

QString notAnAdjustmentFile()
{
    return QCoreApplication::translate("MultiBatchFileIO", "该文件不是调整文件，或由其他密钥写入");
}

DesCipher fileCipher()
{
    const QString key = AdjustmentFileSettings::adjustmentFileKey();
    return DesCipher(key, key, true);
}

} // namespace

QString MultiBatchFileIO::encryptText(const QString& text)
{
    return fileCipher().encryptToBase64(text);
}

QString MultiBatchFileIO::decryptText(const QString& text)
{
    return fileCipher().decryptFromBase64(text);
}

bool MultiBatchFileIO::saveLxyFile(const QString& path, const ColorGamutInfo& info, QString* error)
{
    ColorGamutInfoXml codec;
    const QByteArray text = encryptText(codec.toXmlString(info)).toLatin1();
    QString why;
    if (!SafeFile::write(path, text, &why)) {
        setError(error, why);
        return false;
    }
    return true;
}

ColorGamutInfo* MultiBatchFileIO::loadLxyFile(const QString& path, QString* error)
{
    QByteArray bytes;
    QString refused;
    const SafeFile::ReadStatus status = SafeFile::read(path, MaxLxySize, &bytes, &refused);
    if (status != SafeFile::ReadStatus::Ok) {
        qCWarning(lcMultiBatch).noquote() << "adjustment file refused:" << path << refused;
        setError(error, readRefused(status));
        return nullptr;
    }
    const QString plain = decryptText(QString::fromLatin1(bytes));
    if (plain.isEmpty()) {
        // Another key, a damaged file or no adjustment file at all.
        qCWarning(lcMultiBatch).noquote() << "adjustment file refused:" << path << "it does not decrypt";
        setError(error, notAnAdjustmentFile());
        return nullptr;
    }
    if (!QDomDocument().setContent(plain)) {
        qCWarning(lcMultiBatch).noquote() << "adjustment file refused:" << path << "the decrypted text is no document";
        setError(error, notAnAdjustmentFile());
        return nullptr;
    }
    try {
        ColorGamutInfoXml codec;
        return codec.fromXmlString(plain);
    } catch (const NullDomNodeException& e) {
        // Another key, a damaged file or no adjustment file at all.
        qCWarning(lcMultiBatch).noquote() << "adjustment file refused:" << path << e.what();
        setError(error, QCoreApplication::translate("MultiBatchFileIO", "调整文件不完整或已损坏"));
        return nullptr;
    }
}
