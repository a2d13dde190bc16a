#include "StoredSettings.h"

#include "CfgSentinelLog.h"
#include "KRelaySharedFiles.h"
#include "SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

namespace StoredSettings {

namespace {

constexpr qint64 SmallIni = 64 * 1024;

// The main program and the plug-in write the shared files as plain UTF-8
// text: read without the codec, "中文(zh-cn)" would come back as Latin-1.
const File LanguageIni{"Language.ini", Place::SharedFolder, "UTF-8", SmallIni};
const File DeviceUpdateIni{"DeviceUpdate.ini", Place::SharedFolder, "UTF-8", SmallIni};
const File VerIni{"Ver.ini", Place::ProgramFolder, "UTF-8", SmallIni};
const File ManufactureSupportIni{"ManufactureSupport.ini", Place::ProgramFolder, nullptr, SmallIni};
const File SeamIni{"seam.ini", Place::UserConfig, nullptr, SmallIni};
const File MultiBatchIni{"multibatch.ini", Place::ProgramFolder, nullptr, SmallIni};
const File CipherKitIni{"cipherkit.ini", Place::ProgramFolder, nullptr, SmallIni};
const File NativeStore{nullptr, Place::Native, nullptr, 0};

} // namespace

const Setting Language{&LanguageIni,
                       "Language",
                       Type::Text,
                       "",
                       0,
                       0,
                       false,
                       "the language both programs show, as \"中文(zh-cn)\"; unset: each program's own default"};
const Setting DeviceHandOver{&DeviceUpdateIni,
                             "Device",
                             Type::Text,
                             "",
                             0,
                             0,
                             false,
                             "the device the main program hands to the plug-in, as the plug-in's device text"};
const Setting ProgramVersion{
    &VerIni,    "Ver",
    Type::Text, "",
    0,          0,
    false,      "the installation's version; another than the configuration knows resets the cabinet limit"};
const Setting SupportsQuen{&ManufactureSupportIni,
                           "IsSupportQUEN",
                           Type::Flag,
                           "false",
                           0,
                           0,
                           false,
                           "whether the installation offers the cabinet types of the factory \"Quenlite\""};
const Setting SeamAccessWord{
    &SeamIni, "Seam/AccessWord", Type::Text, "Qorvy", 0, 0, true, "the word that opens the seam window"};
const Setting AdjustmentFileKey{&MultiBatchIni,
                                "lxy/adjustmentFileKey",
                                Type::Latin1,
                                "kestrupo",
                                8,
                                8,
                                true,
                                "the key of the multi-batch adjustment files (\".lxy\")"};
const Setting CipherKey{&CipherKitIni,
                        "rc2/key",
                        Type::Hex,
                        "5e2bc7910d6af438a3178e52d9640bbf",
                        16,
                        16,
                        true,
                        "the RC2 key of the encrypted files"};
const Setting CipherVector{&CipherKitIni,
                           "rc2/iv",
                           Type::Hex,
                           "47e19c257ad306b8",
                           8,
                           8,
                           true,
                           "the RC2 initialisation vector of the encrypted files"};
const Setting ProgramEditionKey{&NativeStore,
                                "linkclient/programEditionKey",
                                Type::Byte,
                                "0xA5",
                                0,
                                255,
                                false,
                                "the byte that hides a firmware program's bytes from casual reading"};

namespace {

const Setting* const Table[] = {
    &Language,          &DeviceHandOver, &ProgramVersion, &SupportsQuen,      &SeamAccessWord,
    &AdjustmentFileKey, &CipherKey,      &CipherVector,   &ProgramEditionKey, nullptr,
};

QString keyOf(const Setting& setting)
{
    // A heap copy: QSettings keeps the keys of the files it read for the
    // whole process, and a plug-in's text could be unloaded with it.
    return QString::fromLatin1(setting.key);
}

QString shownName(const Setting& setting)
{
    return setting.file->name ? QStringLiteral("%1: %2").arg(QLatin1String(setting.file->name), keyOf(setting))
                              : keyOf(setting);
}

struct Stored
{
    QVariant value; // invalid: not there
    QString why; // a file that is there but could not be read
};

Stored stored(const Setting& setting, const QString& given)
{
    Stored result;
    if (setting.file->place == Place::Native) {
        result.value = QSettings().value(keyOf(setting));
        return result;
    }
    const QString file = given.isEmpty() ? path(setting) : QString(given.constData(), given.size());
    if (file.isEmpty())
        return result;
    // Checked first, without blocking: QSettings would wait for ever on a
    // FIFO in the file's place, and read a huge file whole.
    QString why;
    SafeFile::ReadStatus status = SafeFile::check(file, setting.file->maxBytes, &why);
    if (status == SafeFile::ReadStatus::Ok) {
        status = SafeFile::readSettings(
            file, [&](const QSettings& settings) { result.value = settings.value(keyOf(setting)); }, &why,
            setting.file->codec);
    }
    if (status != SafeFile::ReadStatus::Ok && status != SafeFile::ReadStatus::Missing)
        result.why = why;
    else if (status == SafeFile::ReadStatus::Missing && QFileInfo(file).isSymLink())
        result.why = QStringLiteral("%1: a link that names no file").arg(QDir::toNativeSeparators(file));
    return result;
}

void passOn(const Stored& found, QString* why)
{
    if (why)
        *why = found.why;
}

void outOfRange(const Setting& setting, const QVariant& value, const QString& wanted)
{
    if (setting.secret)
        qCWarning(lcCfgSentinel).noquote()
            << QStringLiteral("%1 is not %2; the default is used").arg(shownName(setting), wanted);
    else
        qCWarning(lcCfgSentinel).noquote() << QStringLiteral("%1 holds \"%2\", not %3; the default is used")
                                                  .arg(shownName(setting), value.toString(), wanted);
}

// The stored text when it is one and in range, else the default.
QString checkedText(const Setting& setting, const QVariant& value)
{
    const QString fallback = QString::fromUtf8(setting.fallback);
    if (!value.isValid())
        return fallback;
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return fallback;
    const bool latin1 = setting.type == Type::Latin1;
    const bool sized = setting.maximum <= 0 || (text.size() >= setting.minimum && text.size() <= setting.maximum);
    if (value.type() != QVariant::String || !sized || (latin1 && QString::fromLatin1(text.toLatin1()) != text)) {
        const QString length = setting.minimum == setting.maximum
                                   ? QString::number(setting.minimum)
                                   : QStringLiteral("%1 to %2").arg(setting.minimum).arg(setting.maximum);
        outOfRange(setting, value,
                   latin1 ? QStringLiteral("%1 Latin-1 characters").arg(length)
                          : QStringLiteral("a text of %1 characters").arg(length));
        return fallback;
    }
    return text;
}

} // namespace

const Setting* const* table()
{
    return Table;
}

const Setting& declared(const QString& key)
{
    for (const Setting* const* s = Table; *s; ++s) {
        if (keyOf(**s) == key)
            return **s;
    }
    qFatal("StoredSettings: %s is not declared in the table of stored settings", qPrintable(key));
}

QString path(const Setting& setting)
{
    QString folder;
    switch (setting.file->place) {
    case Place::ProgramFolder:
        folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
        break;
    case Place::SharedFolder:
        folder = KRelaySharedFiles::folder();
        break;
    case Place::UserConfig:
        folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        break;
    case Place::Native:
        break;
    }
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(setting.file->name);
}

QString text(const Setting& setting, const QString& path, QString* why)
{
    Q_ASSERT(setting.type == Type::Text || setting.type == Type::Latin1);
    const Stored found = stored(setting, path);
    passOn(found, why);
    return checkedText(setting, found.value);
}

bool flag(const Setting& setting, const QString& path, QString* why)
{
    Q_ASSERT(setting.type == Type::Flag);
    const Stored found = stored(setting, path);
    passOn(found, why);
    return (found.value.isValid() ? found.value : QVariant(QString::fromLatin1(setting.fallback))).toBool();
}

int byte(const Setting& setting, const QString& path, QString* why)
{
    Q_ASSERT(setting.type == Type::Byte);
    const Stored found = stored(setting, path);
    passOn(found, why);
    const int fallback = QString::fromLatin1(setting.fallback).toInt(nullptr, 0);
    if (!found.value.isValid())
        return fallback;
    bool ok = false;
    const int value = found.value.toString().trimmed().toInt(&ok, 0);
    if (!ok || value < setting.minimum || value > setting.maximum) {
        outOfRange(setting, found.value, QStringLiteral("a byte value"));
        return fallback;
    }
    return value;
}

QByteArray bytes(const Setting& setting, const QString& path, QString* why)
{
    Q_ASSERT(setting.type == Type::Hex);
    const Stored found = stored(setting, path);
    passOn(found, why);
    const QByteArray fallback = QByteArray::fromHex(setting.fallback);
    if (!found.value.isValid())
        return fallback;
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]*$"));
    const QString text = found.value.toString().trimmed();
    if (found.value.type() != QVariant::String || text.size() != 2 * setting.minimum || !hex.match(text).hasMatch()) {
        outOfRange(setting, found.value, QStringLiteral("%1 hex digits").arg(2 * setting.minimum));
        return fallback;
    }
    return QByteArray::fromHex(text.toLatin1());
}

bool isStored(const Setting& setting, const QString& path)
{
    return stored(setting, path).value.isValid();
}

bool write(const Setting& setting, const QString& value, QString* why, const QString& given)
{
    const QString key = keyOf(setting);
    const QString copy(value.constData(), value.size());
    if (setting.file->place == Place::Native) {
        QSettings settings;
        if (copy.isEmpty())
            settings.remove(key);
        else
            settings.setValue(key, copy);
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            if (why)
                *why = QStringLiteral("%1 was not saved").arg(key);
            return false;
        }
        return true;
    }
    const QString file = given.isEmpty() ? path(setting) : QString(given.constData(), given.size());
    if (file.isEmpty()) {
        if (why)
            *why = QStringLiteral("%1: no folder to keep it in").arg(shownName(setting));
        return false;
    }
    if (setting.file->place == Place::UserConfig)
        QDir().mkpath(QFileInfo(file).path());
    return SafeFile::writeSettings(
        file,
        [&](QSettings& settings) {
            if (copy.isEmpty())
                settings.remove(key);
            else
                settings.setValue(key, copy);
        },
        why, setting.file->codec);
}

} // namespace StoredSettings
