#pragma once

#include <QByteArray>
#include <QString>

// DES (single, two-key or three-key EDE by the key length) in CBC mode with
// PKCS#7 padding, and standard Base64 without line breaks, for whole texts.
// It is the format of the adjustment file, not a protection: the key is a
// known default.
class DesCipher
{
public:
    enum Mode { Ecb = 0, Cbc = 1 };
    enum Padding { ZeroPadding = 0, BitPadding = 1, Pkcs7Padding = 2 };

    DesCipher() = default;
    DesCipher(const QString& key, const QString& vector, bool utf8);

    void setKeyAndIv(const QString& key, const QString& vector);
    void setUtf8(bool utf8) { m_utf8 = utf8; }

    // Empty when the key or vector text is empty.
    QString encryptToBase64(const QString& plain) const;
    QString decryptFromBase64(const QString& text) const;
    QByteArray encryptBytes(const QString& plain) const;
    // The trailing padding count is not checked against the pad bytes,
    // as the format has always been read.
    QByteArray decryptBytes(const QByteArray& cipher) const;

    // The routine under the above. `output` holds the padded length on
    // encryption. False (nothing written) for a null or short key or an
    // unknown padding.
    static bool runDes(bool decrypt, int mode, int padding, const unsigned char* vector, const unsigned char* input,
                       unsigned char* output, int inputLength, const unsigned char* key, int keyLength);
    // Writes 4 characters per 3 bytes, "=" padded; returns the characters written.
    static int base64Encode(const unsigned char* input, char* output, int inputLength);
    // Whole groups of four; every character outside the alphabet counts as
    // zero bits. Returns the bytes decoded.
    static int base64Decode(const char* input, unsigned char* output, int inputLength);
    // Zero-terminated forms; the caller frees the result with delete[].
    static char* base64Encode(const char* input);
    static unsigned char* base64Decode(const char* input);

private:
    QByteArray keyBytes() const;
    QByteArray vectorBytes() const;

    QString m_key;
    QString m_vector;
    bool m_utf8 = true;
};
