#include "Rc2Settings.h"

#include "CipherKitLog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

const char* const Rc2Settings::FileName = "cipherkit.ini";

namespace {

// The one place of the default values.
const unsigned char DefaultKey[Rc2Settings::KeyLength] = {
    0x5e, 0x2b, 0xc7, 0x91, 0x0d, 0x6a, 0xf4, 0x38, 0xa3, 0x17, 0x8e, 0x52, 0xd9, 0x64, 0x0b, 0xbf,
};
const unsigned char DefaultVector[Rc2Settings::VectorLength] = {
    0x47, 0xe1, 0x9c, 0x25, 0x7a, 0xd3, 0x06, 0xb8,
};

// A value of exactly `length` bytes written as hex digits, or an empty array.
QByteArray hexValue(const QSettings& settings, const QString& name, int length)
{
    const QVariant value = settings.value(name);
    if (!value.isValid())
        return QByteArray();
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]*$"));
    const QString text = value.toString().trimmed();
    if (value.type() != QVariant::String || text.size() != 2 * length || !hex.match(text).hasMatch()) {
        // Never the value itself: it is meant to be a secret.
        qCWarning(lcCipherKit).nospace() << Rc2Settings::FileName << ": " << name << " is not " << 2 * length
                                         << " hex digits; the built-in value is used";
        return QByteArray();
    }
    return QByteArray::fromHex(text.toLatin1());
}

} // namespace

const Rc2Settings& Rc2Settings::instance()
{
    if (!QCoreApplication::instance()) {
        static const Rc2Settings defaults(Source::Defaults);
        return defaults;
    }
    static const Rc2Settings settings(Source::ProgramFolder);
    return settings;
}

Rc2Settings::Rc2Settings(Source source)
    : key(reinterpret_cast<const char*>(DefaultKey), KeyLength)
    , vector(reinterpret_cast<const char*>(DefaultVector), VectorLength)
{
    if (source == Source::ProgramFolder)
        readFile(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(FileName));
}

void Rc2Settings::readFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        qCWarning(lcCipherKit) << path << "cannot be read; the built-in values are used";
        return;
    }
    const QByteArray fileKey = hexValue(settings, QStringLiteral("rc2/key"), KeyLength);
    if (!fileKey.isEmpty())
        key = fileKey;
    const QByteArray fileVector = hexValue(settings, QStringLiteral("rc2/iv"), VectorLength);
    if (!fileVector.isEmpty())
        vector = fileVector;
}
