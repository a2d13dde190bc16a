#pragma once

#include "cipherkit_export.h"

#include <QString>
#include <QtGlobal>

enum CRYPTSTYLE : int { CRYPT_ENCRYPT = 0, CRYPT_DECRYPT = 1 };
enum CRYPTTYPE : int { CRYPT_ECB = 0, CRYPT_CFB = 1, CRYPT_CBC_CHUNKED = 2 };

// RC2 (RFC 2268) over buffers and whole files.
//
// The file format of CRYPT_CBC_CHUNKED: the plain data is cut into chunks of
// 1024 bytes (the last one shorter); each chunk is padded as in PKCS #5 (1 to
// 8 bytes of the pad count) and encrypted in CBC mode from the built-in
// vector, which restarts for every chunk. A full chunk is 1032 bytes
// encrypted; empty data stays empty.
//
// The built-in key and vector are settings (Rc2Settings); they obscure the
// files, they do not protect them.
class CIPHERKIT_EXPORT CryptRc2
{
public:
    static constexpr int BlockSize = 8;
    static constexpr int ChunkSize = 1024;
    static constexpr int EncryptedChunkSize = ChunkSize + BlockSize;
    static constexpr int MaxKeyLength = 128;
    static constexpr int MaxEffectiveBits = 1024;
    // Larger inputs are refused rather than read whole into memory.
    static constexpr qint64 MaxFileSize = qint64(1) << 30;

    // The 64 16-bit key words K[0..63] of RFC 2268.
    struct ExpandedKey
    {
        quint16 K[64] = {};
    };

    CryptRc2() = default;

    // RFC 2268 primitives.
    // keyLength 1..128 (a longer key uses its first 128 bytes); effectiveBits
    // outside 1..1024 counts as 1024.
    static void expandKey(ExpandedKey* key, const unsigned char* data, int keyLength, int effectiveBits);
    // One block; in and out may be the same place.
    static void cryptBlock(const unsigned char* in, unsigned char* out, const ExpandedKey& key, CRYPTSTYLE style);
    // CBC chaining from iv; afterwards iv holds the last encrypted block. An
    // encrypted length that is not whole blocks is zero-filled to the next
    // block (out needs room for it); decryption takes whole blocks only.
    static void cryptCbc(const unsigned char* in, unsigned char* out, qint64 length, const ExpandedKey& key,
                         unsigned char* iv, CRYPTSTYLE style);

    // With a key of the caller; each returns 0.
    static int setUserKey(ExpandedKey* key, const unsigned char* data, int keyLength);
    static int encryptEcb(const ExpandedKey* key, unsigned char* buffer, qint64 length);
    static int decryptEcb(const ExpandedKey* key, unsigned char* buffer, qint64 length);
    static int encryptCbc(const ExpandedKey* key, unsigned char* iv, unsigned char* buffer, qint64 length);
    static int decryptCbc(const ExpandedKey* key, unsigned char* iv, unsigned char* buffer, qint64 length);
    // 64-bit feedback from the built-in vector, starting at byte position
    // (0..7) of the first block; the length stays.
    static int encryptCfb(const ExpandedKey* key, int position, unsigned char* buffer, qint64 length);
    static int decryptCfb(const ExpandedKey* key, int position, unsigned char* buffer, qint64 length);
    // XOR with row (row mod 16, from 0 to 15) of the whitening table.
    static int whitenBlock(unsigned char* block, int row);

    // With the built-in key, expanded into this object first.
    // Pads buffer (room for length + 8) and encrypts length + pad bytes in
    // place; the caller adds the pad count 8 - length % 8.
    void encryptPadded(unsigned char* buffer, int length);
    void encryptPaddedIfNotEmpty(unsigned char* buffer, int length);
    // padCount < 0: decrypts all *length bytes (whole blocks), takes the pad
    // count from the padding and lowers *length by it. padCount >= 0: the last
    // block is padding only; it is checked, and only the blocks before it are
    // kept. False when the length is not whole blocks or the padding is not
    // 1..8 bytes of its own count; the buffer is then undefined.
    bool decryptPadded(unsigned char* buffer, int* length, int* padCount);
    void encryptEcbBuiltIn(unsigned char* buffer, qint64 length);
    void decryptEcbBuiltIn(unsigned char* buffer, qint64 length);
    void encryptCfbBuiltIn(unsigned char* buffer, qint64 length);
    void decryptCfbBuiltIn(unsigned char* buffer, qint64 length);

    // Chunked CBC into outPath (replaced whole, or left as it was on failure);
    // *length becomes the written length. False when the data is not in the
    // format or the file cannot be written.
    bool encryptToFile(const unsigned char* data, qint64* length, const QString& outPath);
    bool decryptToFile(const unsigned char* data, qint64* length, const QString& outPath);

    // Reads inPath whole, transforms it and writes the result to outPath.
    bool ReadFileToEncryptOrDecrypt(const QString& inPath, const QString& outPath, CRYPTSTYLE style, CRYPTTYPE type);

private:
    void expandBuiltInKey();

    ExpandedKey m_key;
};
