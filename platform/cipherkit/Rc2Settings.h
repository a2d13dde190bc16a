#pragma once

#include <QByteArray>
#include <QString>

// The built-in key (16 bytes, 128 effective bits) and vector (8 bytes) of
// CryptRc2. The defaults are declared with the settings (StoredSettings); a
// "cipherkit.ini" in the program's folder may replace them (rc2/key and
// rc2/iv, as hex), read once per process. Whatever encrypts and whatever decrypts must agree on
// them. The values are never logged or shown.
class Rc2Settings
{
public:
    static constexpr int KeyLength = 16;
    static constexpr int EffectiveBits = 128;
    static constexpr int VectorLength = 8;
    static const char* const FileName;

    // The settings of this process: the program folder's file when there is
    // an application object, the defaults before that.
    static const Rc2Settings& instance();

    QByteArray key;
    QByteArray vector;

private:
    enum class Source { Defaults, ProgramFolder };
    explicit Rc2Settings(Source source);
    void readFile(const QString& path);
};
