#include "Rc2Settings.h"

#include "CipherKitLog.h"
#include "StoredSettings.h"

#include <QCoreApplication>

const char* const Rc2Settings::FileName = "cipherkit.ini";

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
    : key(QByteArray::fromHex(StoredSettings::CipherKey.fallback))
    , vector(QByteArray::fromHex(StoredSettings::CipherVector.fallback))
{
    if (source == Source::ProgramFolder)
        readFile(StoredSettings::path(StoredSettings::CipherKey));
}

void Rc2Settings::readFile(const QString& path)
{
    QString why;
    key = StoredSettings::bytes(StoredSettings::CipherKey, path, &why);
    vector = StoredSettings::bytes(StoredSettings::CipherVector, path);
    if (!why.isEmpty())
        qCWarning(lcCipherKit).noquote() << why << "; the built-in values are used";
}
