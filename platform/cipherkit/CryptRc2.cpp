#include "CryptRc2.h"

#include "CipherKitLog.h"
#include "Rc2Settings.h"

#include "SafeFile.h"

#include <QFile>

#include <cstring>
#include <vector>

namespace {

// The PITABLE of RFC 2268: a permutation of 0..255 taken from the digits of pi.
const unsigned char PiTable[256] = {
    0xd9, 0x78, 0xf9, 0xc4, 0x19, 0xdd, 0xb5, 0xed, 0x28, 0xe9, 0xfd, 0x79, 0x4a, 0xa0, 0xd8, 0x9d,
    0xc6, 0x7e, 0x37, 0x83, 0x2b, 0x76, 0x53, 0x8e, 0x62, 0x4c, 0x64, 0x88, 0x44, 0x8b, 0xfb, 0xa2,
    0x17, 0x9a, 0x59, 0xf5, 0x87, 0xb3, 0x4f, 0x13, 0x61, 0x45, 0x6d, 0x8d, 0x09, 0x81, 0x7d, 0x32,
    0xbd, 0x8f, 0x40, 0xeb, 0x86, 0xb7, 0x7b, 0x0b, 0xf0, 0x95, 0x21, 0x22, 0x5c, 0x6b, 0x4e, 0x82,
    0x54, 0xd6, 0x65, 0x93, 0xce, 0x60, 0xb2, 0x1c, 0x73, 0x56, 0xc0, 0x14, 0xa7, 0x8c, 0xf1, 0xdc,
    0x12, 0x75, 0xca, 0x1f, 0x3b, 0xbe, 0xe4, 0xd1, 0x42, 0x3d, 0xd4, 0x30, 0xa3, 0x3c, 0xb6, 0x26,
    0x6f, 0xbf, 0x0e, 0xda, 0x46, 0x69, 0x07, 0x57, 0x27, 0xf2, 0x1d, 0x9b, 0xbc, 0x94, 0x43, 0x03,
    0xf8, 0x11, 0xc7, 0xf6, 0x90, 0xef, 0x3e, 0xe7, 0x06, 0xc3, 0xd5, 0x2f, 0xc8, 0x66, 0x1e, 0xd7,
    0x08, 0xe8, 0xea, 0xde, 0x80, 0x52, 0xee, 0xf7, 0x84, 0xaa, 0x72, 0xac, 0x35, 0x4d, 0x6a, 0x2a,
    0x96, 0x1a, 0xd2, 0x71, 0x5a, 0x15, 0x49, 0x74, 0x4b, 0x9f, 0xd0, 0x5e, 0x04, 0x18, 0xa4, 0xec,
    0xc2, 0xe0, 0x41, 0x6e, 0x0f, 0x51, 0xcb, 0xcc, 0x24, 0x91, 0xaf, 0x50, 0xa1, 0xf4, 0x70, 0x39,
    0x99, 0x7c, 0x3a, 0x85, 0x23, 0xb8, 0xb4, 0x7a, 0xfc, 0x02, 0x36, 0x5b, 0x25, 0x55, 0x97, 0x31,
    0x2d, 0x5d, 0xfa, 0x98, 0xe3, 0x8a, 0x92, 0xae, 0x05, 0xdf, 0x29, 0x10, 0x67, 0x6c, 0xba, 0xc9,
    0xd3, 0x00, 0xe6, 0xcf, 0xe1, 0x9e, 0xa8, 0x2c, 0x63, 0x16, 0x01, 0x3f, 0x58, 0xe2, 0x89, 0xa9,
    0x0d, 0x38, 0x34, 0x1b, 0xab, 0x33, 0xff, 0xb0, 0xbb, 0x48, 0x0c, 0x5f, 0xb9, 0xb1, 0xcd, 0x2e,
    0xc5, 0xf3, 0xdb, 0x47, 0xe5, 0xa5, 0x9c, 0x77, 0x0a, 0xa6, 0x20, 0x68, 0xfe, 0x7f, 0xc1, 0xad,
};

// Rows for whitenBlock; any fixed values do, they only have to stay.
const unsigned char WhiteningTable[16][8] = {
    {0x3a, 0x91, 0x5c, 0xe7, 0x08, 0xb4, 0x6f, 0x22},
    {0xd1, 0x47, 0x9e, 0x0b, 0x73, 0xca, 0x15, 0xf8},
    {0x64, 0xbd, 0x2a, 0x86, 0xf3, 0x59, 0xc0, 0x1e},
    {0x97, 0x0c, 0xe5, 0x71, 0x3b, 0xa8, 0x4d, 0xd6},
    {0x2f, 0xe0, 0x83, 0x5a, 0xc9, 0x16, 0xb7, 0x6c},
    {0xf4, 0x38, 0x6b, 0xa1, 0x5e, 0x07, 0x92, 0xcd},
    {0x41, 0xdb, 0x17, 0xfc, 0x8a, 0x65, 0x2e, 0xb3},
    {0xae, 0x53, 0xc8, 0x34, 0x0f, 0xe9, 0x76, 0x9b},
    {0x1c, 0x85, 0xf6, 0x4f, 0xb2, 0x3d, 0xda, 0x60},
    {0xcb, 0x2d, 0x74, 0x98, 0xe1, 0x0a, 0x5f, 0x37},
    {0x58, 0xf2, 0x09, 0xbe, 0x46, 0x93, 0xac, 0x1d},
    {0x85, 0x6e, 0xd3, 0x21, 0x9c, 0x7a, 0x04, 0xef},
    {0x33, 0xa7, 0x4e, 0xd9, 0x12, 0xc5, 0x88, 0x7b},
    {0xe6, 0x19, 0xb0, 0x63, 0xfd, 0x42, 0x2b, 0x94},
    {0x7f, 0xc4, 0x39, 0x0d, 0xa5, 0xde, 0x51, 0x86},
    {0x0e, 0x5b, 0xa2, 0xf7, 0x6d, 0x28, 0xe3, 0x49},
};

constexpr int MixShift[4] = {1, 2, 3, 5};

inline quint16 rotl(quint16 x, int s)
{
    return quint16((x << s) | (x >> (16 - s)));
}

inline quint16 rotr(quint16 x, int s)
{
    return quint16((x >> s) | (x << (16 - s)));
}

void xorBlock(unsigned char* data, const unsigned char* with, int count)
{
    for (int i = 0; i < count; ++i)
        data[i] ^= with[i];
}

// PKCS #5: 1 to 8 bytes, each the count.
int padCountFor(qint64 length)
{
    return CryptRc2::BlockSize - int(length % CryptRc2::BlockSize);
}

bool validPadding(const unsigned char* end, int count)
{
    if (count < 1 || count > CryptRc2::BlockSize)
        return false;
    for (int i = 1; i <= count; ++i) {
        if (end[-i] != count)
            return false;
    }
    return true;
}

bool writeWhole(const QString& path, const char* data, qint64 length)
{
    QString why;
    if (!SafeFile::write(path, QByteArray::fromRawData(data, int(length)), &why)) {
        qCWarning(lcCipherKit).noquote() << "cannot write" << why;
        return false;
    }
    return true;
}

} // namespace

void CryptRc2::expandKey(ExpandedKey* key, const unsigned char* data, int keyLength, int effectiveBits)
{
    keyLength = qBound(1, keyLength, MaxKeyLength);
    if (effectiveBits < 1 || effectiveBits > MaxEffectiveBits)
        effectiveBits = MaxEffectiveBits;

    unsigned char L[128];
    std::memcpy(L, data, size_t(keyLength));
    for (int i = keyLength; i < 128; ++i)
        L[i] = PiTable[(L[i - 1] + L[i - keyLength]) & 0xff];
    const int t8 = (effectiveBits + 7) / 8;
    const unsigned tm = 0xffu >> (8 * t8 - effectiveBits);
    L[128 - t8] = PiTable[L[128 - t8] & tm];
    for (int i = 127 - t8; i >= 0; --i)
        L[i] = PiTable[L[i + 1] ^ L[i + t8]];
    for (int i = 0; i < 64; ++i)
        key->K[i] = quint16(L[2 * i] | (L[2 * i + 1] << 8));
    std::memset(L, 0, sizeof L);
}

void CryptRc2::cryptBlock(const unsigned char* in, unsigned char* out, const ExpandedKey& key, CRYPTSTYLE style)
{
    quint16 R[4];
    for (int i = 0; i < 4; ++i)
        R[i] = quint16(in[2 * i] | (in[2 * i + 1] << 8));
    const quint16* K = key.K;

    if (style == CRYPT_ENCRYPT) {
        int j = 0;
        const auto mix = [&] {
            for (int i = 0; i < 4; ++i) {
                R[i] = quint16(R[i] + K[j] + (R[(i + 3) & 3] & R[(i + 2) & 3]) + (~R[(i + 3) & 3] & R[(i + 1) & 3]));
                ++j;
                R[i] = rotl(R[i], MixShift[i]);
            }
        };
        const auto mash = [&] {
            for (int i = 0; i < 4; ++i)
                R[i] = quint16(R[i] + K[R[(i + 3) & 3] & 63]);
        };
        for (int r = 0; r < 5; ++r)
            mix();
        mash();
        for (int r = 0; r < 6; ++r)
            mix();
        mash();
        for (int r = 0; r < 5; ++r)
            mix();
    } else {
        int j = 63;
        const auto rmix = [&] {
            for (int i = 3; i >= 0; --i) {
                R[i] = rotr(R[i], MixShift[i]);
                R[i] = quint16(R[i] - K[j] - (R[(i + 3) & 3] & R[(i + 2) & 3]) - (~R[(i + 3) & 3] & R[(i + 1) & 3]));
                --j;
            }
        };
        const auto rmash = [&] {
            for (int i = 3; i >= 0; --i)
                R[i] = quint16(R[i] - K[R[(i + 3) & 3] & 63]);
        };
        for (int r = 0; r < 5; ++r)
            rmix();
        rmash();
        for (int r = 0; r < 6; ++r)
            rmix();
        rmash();
        for (int r = 0; r < 5; ++r)
            rmix();
    }

    for (int i = 0; i < 4; ++i) {
        out[2 * i] = static_cast<unsigned char>(R[i] & 0xff);
        out[2 * i + 1] = static_cast<unsigned char>(R[i] >> 8);
    }
}

void CryptRc2::cryptCbc(const unsigned char* in, unsigned char* out, qint64 length, const ExpandedKey& key,
                        unsigned char* iv, CRYPTSTYLE style)
{
    unsigned char block[BlockSize];
    if (style == CRYPT_ENCRYPT) {
        for (qint64 at = 0; at < length; at += BlockSize) {
            const int count = int(qMin<qint64>(BlockSize, length - at));
            std::memset(block, 0, sizeof block);
            std::memcpy(block, in + at, size_t(count));
            xorBlock(block, iv, BlockSize);
            cryptBlock(block, out + at, key, CRYPT_ENCRYPT);
            std::memcpy(iv, out + at, BlockSize);
        }
        return;
    }
    for (qint64 at = 0; at + BlockSize <= length; at += BlockSize) {
        unsigned char cipher[BlockSize];
        std::memcpy(cipher, in + at, BlockSize);
        cryptBlock(cipher, block, key, CRYPT_DECRYPT);
        xorBlock(block, iv, BlockSize);
        std::memcpy(out + at, block, BlockSize);
        std::memcpy(iv, cipher, BlockSize);
    }
}

int CryptRc2::setUserKey(ExpandedKey* key, const unsigned char* data, int keyLength)
{
    keyLength = qBound(1, keyLength, MaxKeyLength);
    expandKey(key, data, keyLength, qMin(8 * keyLength, MaxEffectiveBits));
    return 0;
}

int CryptRc2::encryptEcb(const ExpandedKey* key, unsigned char* buffer, qint64 length)
{
    for (qint64 at = 0; at + BlockSize <= length; at += BlockSize)
        cryptBlock(buffer + at, buffer + at, *key, CRYPT_ENCRYPT);
    return 0;
}

int CryptRc2::decryptEcb(const ExpandedKey* key, unsigned char* buffer, qint64 length)
{
    for (qint64 at = 0; at + BlockSize <= length; at += BlockSize)
        cryptBlock(buffer + at, buffer + at, *key, CRYPT_DECRYPT);
    return 0;
}

int CryptRc2::encryptCbc(const ExpandedKey* key, unsigned char* iv, unsigned char* buffer, qint64 length)
{
    cryptCbc(buffer, buffer, length, *key, iv, CRYPT_ENCRYPT);
    return 0;
}

int CryptRc2::decryptCbc(const ExpandedKey* key, unsigned char* iv, unsigned char* buffer, qint64 length)
{
    cryptCbc(buffer, buffer, length, *key, iv, CRYPT_DECRYPT);
    return 0;
}

namespace {

// 64-bit cipher feedback; the register holds the last cipher bytes.
void cfb(const CryptRc2::ExpandedKey& key, int position, unsigned char* buffer, qint64 length, CRYPTSTYLE style)
{
    unsigned char reg[CryptRc2::BlockSize];
    const QByteArray& vector = Rc2Settings::instance().vector;
    std::memcpy(reg, vector.constData(), sizeof reg);
    position = qBound(0, position, CryptRc2::BlockSize - 1);

    // Combines count data bytes with the register from byte `from` on.
    const auto feed = [&](unsigned char* data, int from, int count) {
        for (int i = 0; i < count; ++i) {
            const int k = (from + i) & (CryptRc2::BlockSize - 1);
            const unsigned char input = data[i];
            data[i] = static_cast<unsigned char>(input ^ reg[k]);
            reg[k] = style == CRYPT_ENCRYPT ? data[i] : input;
        }
    };

    qint64 at = 0;
    if (position > 0) {
        const int count = int(qMin<qint64>(CryptRc2::BlockSize - position, length));
        feed(buffer, position, count);
        at = count;
    }
    while (at < length) {
        const int count = int(qMin<qint64>(CryptRc2::BlockSize, length - at));
        CryptRc2::cryptBlock(reg, reg, key, CRYPT_ENCRYPT);
        feed(buffer + at, 0, count);
        at += count;
    }
}

} // namespace

int CryptRc2::encryptCfb(const ExpandedKey* key, int position, unsigned char* buffer, qint64 length)
{
    cfb(*key, position, buffer, length, CRYPT_ENCRYPT);
    return 0;
}

int CryptRc2::decryptCfb(const ExpandedKey* key, int position, unsigned char* buffer, qint64 length)
{
    cfb(*key, position, buffer, length, CRYPT_DECRYPT);
    return 0;
}

int CryptRc2::whitenBlock(unsigned char* block, int row)
{
    const int index = ((row % 16) + 16) % 16;
    xorBlock(block, WhiteningTable[index], BlockSize);
    return 0;
}

void CryptRc2::expandBuiltInKey()
{
    const QByteArray& key = Rc2Settings::instance().key;
    expandKey(&m_key, reinterpret_cast<const unsigned char*>(key.constData()), Rc2Settings::KeyLength,
              Rc2Settings::EffectiveBits);
}

void CryptRc2::encryptPadded(unsigned char* buffer, int length)
{
    expandBuiltInKey();
    const int pad = padCountFor(length);
    std::memset(buffer + length, pad, size_t(pad));
    unsigned char iv[BlockSize];
    std::memcpy(iv, Rc2Settings::instance().vector.constData(), sizeof iv);
    cryptCbc(buffer, buffer, length + pad, m_key, iv, CRYPT_ENCRYPT);
}

void CryptRc2::encryptPaddedIfNotEmpty(unsigned char* buffer, int length)
{
    if (length != 0)
        encryptPadded(buffer, length);
}

bool CryptRc2::decryptPadded(unsigned char* buffer, int* length, int* padCount)
{
    if (*length <= 0 || *length % BlockSize != 0)
        return false;
    expandBuiltInKey();
    unsigned char iv[BlockSize];
    std::memcpy(iv, Rc2Settings::instance().vector.constData(), sizeof iv);
    // The padding block is decrypted too, to check it: a chunk whose padding
    // is wrong was cut, damaged or made with another key.
    cryptCbc(buffer, buffer, *length, m_key, iv, CRYPT_DECRYPT);
    const unsigned char* end = buffer + *length;
    if (*padCount < 0) {
        const int pad = end[-1];
        if (!validPadding(end, pad))
            return false;
        *length -= pad;
        *padCount = pad;
        return true;
    }
    return validPadding(end, BlockSize);
}

void CryptRc2::encryptEcbBuiltIn(unsigned char* buffer, qint64 length)
{
    expandBuiltInKey();
    encryptEcb(&m_key, buffer, length);
}

void CryptRc2::decryptEcbBuiltIn(unsigned char* buffer, qint64 length)
{
    expandBuiltInKey();
    decryptEcb(&m_key, buffer, length);
}

void CryptRc2::encryptCfbBuiltIn(unsigned char* buffer, qint64 length)
{
    expandBuiltInKey();
    encryptCfb(&m_key, 0, buffer, length);
}

void CryptRc2::decryptCfbBuiltIn(unsigned char* buffer, qint64 length)
{
    expandBuiltInKey();
    decryptCfb(&m_key, 0, buffer, length);
}

bool CryptRc2::encryptToFile(const unsigned char* data, qint64* length, const QString& outPath)
{
    const qint64 plain = *length;
    if (plain < 0 || plain > MaxFileSize)
        return false;
    const qint64 fullChunks = plain / ChunkSize;
    const int rest = int(plain % ChunkSize);
    const qint64 encrypted = fullChunks * EncryptedChunkSize + (rest ? rest + padCountFor(rest) : 0);

    std::vector<char> out(static_cast<size_t>(encrypted));
    unsigned char work[EncryptedChunkSize];
    qint64 from = 0;
    qint64 to = 0;
    while (from < plain) {
        const int count = int(qMin<qint64>(ChunkSize, plain - from));
        std::memcpy(work, data + from, size_t(count));
        encryptPadded(work, count);
        const int written = count + padCountFor(count);
        std::memcpy(out.data() + to, work, size_t(written));
        from += count;
        to += written;
    }
    std::memset(work, 0, sizeof work);
    if (!writeWhole(outPath, out.data(), encrypted))
        return false;
    *length = encrypted;
    return true;
}

bool CryptRc2::decryptToFile(const unsigned char* data, qint64* length, const QString& outPath)
{
    const qint64 encrypted = *length;
    if (encrypted < 0 || encrypted > MaxFileSize)
        return false;
    const qint64 fullChunks = encrypted / EncryptedChunkSize;
    const int rest = int(encrypted % EncryptedChunkSize);
    if (rest % BlockSize != 0) {
        qCWarning(lcCipherKit) << "encrypted data of" << encrypted << "bytes is not in whole blocks";
        return false;
    }

    // Decrypted whole before anything is written: bad data leaves no file.
    std::vector<char> out(static_cast<size_t>(fullChunks * ChunkSize + rest));
    unsigned char work[EncryptedChunkSize + 1];
    qint64 plain = 0;
    bool ok = true;
    for (qint64 chunk = 0; ok && chunk < fullChunks; ++chunk) {
        std::memcpy(work, data + chunk * EncryptedChunkSize, EncryptedChunkSize);
        int workLength = EncryptedChunkSize;
        int padCount = 0;
        ok = decryptPadded(work, &workLength, &padCount);
        std::memcpy(out.data() + plain, work, ChunkSize);
        plain += ChunkSize;
    }
    if (ok && rest > 0) {
        std::memcpy(work, data + fullChunks * EncryptedChunkSize, size_t(rest));
        int workLength = rest;
        int padCount = -1;
        ok = decryptPadded(work, &workLength, &padCount);
        if (ok) {
            std::memcpy(out.data() + plain, work, size_t(workLength));
            plain += workLength;
        }
    }
    std::memset(work, 0, sizeof work);
    if (!ok) {
        qCWarning(lcCipherKit) << "encrypted data has broken padding: damaged, cut or made with another key";
        std::fill(out.begin(), out.end(), 0);
        return false;
    }
    const bool written = writeWhole(outPath, out.data(), plain);
    std::fill(out.begin(), out.end(), 0);
    if (!written)
        return false;
    *length = plain;
    return true;
}

bool CryptRc2::ReadFileToEncryptOrDecrypt(const QString& inPath, const QString& outPath, CRYPTSTYLE style,
                                          CRYPTTYPE type)
{
    if ((style != CRYPT_ENCRYPT && style != CRYPT_DECRYPT)
        || (type != CRYPT_ECB && type != CRYPT_CFB && type != CRYPT_CBC_CHUNKED)) {
        qCWarning(lcCipherKit) << "unknown cipher style" << int(style) << "or type" << int(type);
        return false;
    }
    // Through the reader: a FIFO or a device is refused before it is
    // opened (an open of a FIFO waits for a writer), a file over the limit
    // before it is read.
    QByteArray buffer;
    QString why;
    if (SafeFile::read(inPath, MaxFileSize, &buffer, &why) != SafeFile::ReadStatus::Ok) {
        qCWarning(lcCipherKit).noquote() << "cannot read" << why;
        return false;
    }

    auto* bytes = reinterpret_cast<unsigned char*>(buffer.data());
    qint64 length = buffer.size();
    bool ok = false;
    if (type == CRYPT_CBC_CHUNKED) {
        ok = style == CRYPT_ENCRYPT ? encryptToFile(bytes, &length, outPath) : decryptToFile(bytes, &length, outPath);
    } else {
        // Block by block or with feedback the length stays; the result goes
        // to the output file as well.
        if (type == CRYPT_ECB)
            style == CRYPT_ENCRYPT ? encryptEcbBuiltIn(bytes, length) : decryptEcbBuiltIn(bytes, length);
        else
            style == CRYPT_ENCRYPT ? encryptCfbBuiltIn(bytes, length) : decryptCfbBuiltIn(bytes, length);
        ok = writeWhole(outPath, buffer.constData(), length);
    }
    buffer.fill('\0');
    return ok;
}
