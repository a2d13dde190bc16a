/*
 * Turns text into padded DES blocks and back, with Base64 as the outer layer for storage.
 * Encryption runs from the text through its bytes, the padding and the block chain to Base64
 * characters, and decryption walks the same path in reverse. The member functions only prepare
 * bytes and buffer sizes; the static runDes does the chaining and padding and builds its key
 * schedules anew on each call, so no cipher state survives between calls. Bits are held in 64-bit
 * integers with the first byte most significant, a convention that load, store and the permutation
 * tables share.
 */
#include "DesCipher.h"

#include <cstring>
#include <vector>

namespace {

const unsigned char IP[64] = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                              62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                              57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                              61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
const unsigned char FP[64] = {40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
                              38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
                              36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
                              34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9,  49, 17, 57, 25};
const unsigned char E[48] = {32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11,
                             12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
                             22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};
const unsigned char P[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                             2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};
const unsigned char PC1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
                               35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
                               46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
const unsigned char PC2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                               26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                               51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
const unsigned char Shifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
const unsigned char S[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8,  3,  10, 6,  12, 5,  9,  0, 7, 0, 15, 7,  4,  14, 2,  13, 1,  10, 6, 12, 11,
     9,  5,  3,  8, 4,  1,  14, 8,  13, 6,  2,  11, 15, 12, 9, 7, 3, 10, 5,  0,  15, 12, 8,  2,  4,  9, 1,  7,
     5,  11, 3,  14, 10, 0, 6,  13},
    {15, 1,  8,  14, 6,  11, 3,  4,  9,  7, 2,  13, 12, 0, 5,  10, 3,  13, 4,  7, 15, 2,
     8,  14, 12, 0,  1,  10, 6,  9,  11, 5, 0,  14, 7,  11, 10, 4, 13, 1,  5,  8,  12, 6,
     9,  3,  2,  15, 13, 8,  10, 1,  3,  15, 4, 2, 11, 6,  7,  12, 0,  5,  14, 9},
    {10, 0,  9,  14, 6,  3,  15, 5,  1,  13, 12, 7,  11, 4,  2,  8,  13, 7,  0,  9,  3, 4,
     6,  10, 2,  8,  5,  14, 12, 11, 15, 1,  13, 6,  4,  9,  8,  15, 3,  0,  11, 1,  2, 12,
     5,  10, 14, 7,  1,  10, 13, 0,  6,  9,  8,  7,  4,  15, 14, 3,  11, 5,  2,  12},
    {7,  13, 14, 3, 0,  6,  9,  10, 1,  2, 8, 5,  11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
     0,  3,  4,  7, 2,  12, 1,  10, 14, 9, 10, 6, 9,  0,  12, 11, 7, 13, 15, 1,  3, 14,
     5,  2,  8,  4, 3,  15, 0,  6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4,  1,  7,  10, 11, 6, 8,  5,  3,  15, 13, 0, 14, 9,  14, 11, 2,  12, 4, 7,
     13, 1,  5,  0,  15, 10, 3,  9, 8,  6,  4,  2,  1,  11, 10, 13, 7, 8,  15, 9,  12, 5,
     6,  3,  0,  14, 11, 8,  12, 7, 1,  14, 2,  13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6,  8,  0,  13, 3, 4,  14, 7,  5,  11, 10, 15, 4,  2,  7, 12,
     9,  5,  6,  1,  13, 14, 0,  11, 3,  8,  9, 14, 15, 5,  2,  8,  12, 3,  7,  0,  4, 10,
     1,  13, 11, 6,  4,  3,  2,  12, 9,  5,  15, 10, 11, 14, 1, 7,  6,  0,  8,  13},
    {4,  11, 2,  14, 15, 0,  8,  13, 3,  12, 9, 7,  5,  10, 6, 1,  13, 0,  11, 7, 4, 9,
     1,  10, 14, 3,  5,  12, 2,  15, 8,  6,  1, 4,  11, 13, 12, 3, 7,  14, 10, 15, 6, 8,
     0,  5,  9,  2,  6,  11, 13, 8,  1,  4,  10, 7, 9,  5,  0,  15, 14, 2,  3,  12},
    {13, 2,  8,  4, 6,  15, 11, 1,  10, 9, 3,  14, 5,  0,  12, 7,  1,  15, 13, 8,  10, 3,
     7,  4,  12, 5, 6,  11, 0,  14, 9,  2, 7,  11, 4,  1,  9,  12, 14, 2,  0,  6,  10, 13,
     15, 3,  5,  8, 2,  1,  14, 7,  4,  10, 8, 13, 15, 12, 9,  0,  3,  5,  6,  11}};

using Bits = unsigned long long;

// Table entries count bits from 1 = most significant of `width` bits.
Bits permute(Bits in, const unsigned char* table, int outBits, int inBits)
{
    Bits out = 0;
    // The first table entry ends up as the highest output bit. With 64 input bits, entry 58 shifts
    // by 6 and entry 64 by 0; inBits must therefore match the width the table was written for.
    for (int i = 0; i < outBits; ++i)
        out = (out << 1) | ((in >> (inBits - table[i])) & 1);
    return out;
}

struct KeySchedule
{
    Bits sub[16];
};

// Reads exactly 8 bytes at key, so the caller must have checked the length. PC1 picks 56 of the 64
// key bits, which leaves the lowest bit of each byte without effect.
KeySchedule schedule(const unsigned char* key)
{
    Bits k = 0;
    for (int i = 0; i < 8; ++i)
        k = (k << 8) | key[i];
    const Bits cd = permute(k, PC1, 56, 64);
    Bits c = cd >> 28, d = cd & 0xFFFFFFF;
    KeySchedule ks;
    for (int r = 0; r < 16; ++r) {
        // The rotations add up from round to round, so the subkeys have to be derived in this
        // order. Each half is a 28-bit ring: bit 27 re-enters at bit 0, and the mask drops what
        // was shifted beyond the ring.
        for (int s = 0; s < Shifts[r]; ++s) {
            c = ((c << 1) | (c >> 27)) & 0xFFFFFFF;
            d = ((d << 1) | (d >> 27)) & 0xFFFFFFF;
        }
        ks.sub[r] = permute((c << 28) | d, PC2, 48, 56);
    }
    return ks;
}

// Expands the 32-bit half to 48 bits so that it can be mixed with the subkey, then shrinks it back
// to 32 bits through eight table lookups of 4 bits each.
Bits feistel(Bits r, Bits subkey)
{
    const Bits x = permute(r, E, 48, 32) ^ subkey;
    Bits out = 0;
    for (int i = 0; i < 8; ++i) {
        const int six = int((x >> (42 - 6 * i)) & 0x3F);
        // The outer two bits choose the row and the middle four the column. For six = 45 (binary
        // 101101), the row is 2 | 1 = 3 and the column 22 & 15 = 6, hence entry 54 of the table.
        const int row = ((six & 0x20) >> 4) | (six & 1);
        const int col = (six >> 1) & 0xF;
        out = (out << 4) | S[i][row * 16 + col];
    }
    return permute(out, P, 32, 32);
}

// One routine serves both directions: decryption differs only in taking the subkeys from last to
// first.
Bits desBlock(Bits block, const KeySchedule& ks, bool decrypt)
{
    const Bits ip = permute(block, IP, 64, 64);
    Bits l = ip >> 32, r = ip & 0xFFFFFFFF;
    for (int i = 0; i < 16; ++i) {
        const Bits next = l ^ feistel(r, ks.sub[decrypt ? 15 - i : i]);
        l = r;
        r = next;
    }
    // The halves are joined in swapped order, r on top. This makes the rounds their own inverse
    // under reversed subkeys; without the swap, decrypting would not give the block back.
    return permute((r << 32) | l, FP, 64, 64);
}

Bits load(const unsigned char* p)
{
    Bits v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | p[i];
    return v;
}

void store(Bits v, unsigned char* p)
{
    for (int i = 7; i >= 0; --i) {
        p[i] = static_cast<unsigned char>(v & 0xFF);
        v >>= 8;
    }
}

// Single DES or EDE by the key length.
class BlockCipher
{
public:
    BlockCipher(const unsigned char* key, int keyLength)
    {
        // Key bytes beyond the last full 8-byte part are ignored: 20 bytes work as a two-key
        // cipher on the first 16. Needs at least 8 bytes, which runDes checks before constructing.
        m_count = keyLength >= 24 ? 3 : keyLength >= 16 ? 2 : 1;
        m_ks[0] = schedule(key);
        if (m_count >= 2)
            m_ks[1] = schedule(key + 8);
        // With two keys the first one also serves the third step. With one key, m_ks[1] stays
        // unset, and encrypt and decrypt return before they would read it.
        m_ks[2] = m_count == 3 ? schedule(key + 16) : m_ks[0];
    }
    Bits encrypt(Bits b) const
    {
        if (m_count == 1)
            return desBlock(b, m_ks[0], false);
        return desBlock(desBlock(desBlock(b, m_ks[0], false), m_ks[1], true), m_ks[2], false);
    }
    Bits decrypt(Bits b) const
    {
        if (m_count == 1)
            return desBlock(b, m_ks[0], true);
        // Undoes encrypt step by step, so both the key order and the direction of each step are
        // reversed.
        return desBlock(desBlock(desBlock(b, m_ks[2], true), m_ks[1], false), m_ks[0], true);
    }

private:
    int m_count = 1;
    KeySchedule m_ks[3];
};

const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(char c)
{
    // strchr also matches the terminating zero of Alphabet, which would give 64, a value that does
    // not fit in six bits. A zero character is therefore sorted out first.
    const char* at = c ? std::strchr(Alphabet, c) : nullptr;
    return at ? int(at - Alphabet) : 0;
}

constexpr int BlockSize = 8;

} // namespace

DesCipher::DesCipher(const QString& key, const QString& vector, bool utf8)
    : m_key(key), m_vector(vector), m_utf8(utf8)
{
}

void DesCipher::setKeyAndIv(const QString& key, const QString& vector)
{
    m_key = key;
    m_vector = vector;
}

QByteArray DesCipher::keyBytes() const
{
    // Gives one byte per character, so the number of characters in the key text decides between
    // one, two and three keys, and fewer than 8 make runDes return false.
    return m_key.toLatin1();
}

QByteArray DesCipher::vectorBytes() const
{
    // runDes loads exactly 8 bytes from the vector, so a longer text is cut and a shorter one is
    // filled with zeros: 3 characters get 5 zero bytes.
    QByteArray v = m_vector.toLatin1().left(BlockSize);
    v.append(QByteArray(BlockSize - v.size(), '\0'));
    return v;
}

bool DesCipher::runDes(bool decrypt, int mode, int padding, const unsigned char* vector, const unsigned char* input,
                       unsigned char* output, int inputLength, const unsigned char* key, int keyLength)
{
    // These checks come before the first write, so a refused call leaves output as it was.
    if (!key || keyLength < BlockSize || padding < ZeroPadding || padding > Pkcs7Padding || inputLength < 0)
        return false;
    const BlockCipher cipher(key, keyLength);
    // A null vector in Cbc mode chains from zero. In any other mode the chain is not mixed into
    // the data, so each block stands alone.
    Bits chain = 0;
    if (mode == Cbc && vector)
        chain = load(vector);
    if (!decrypt) {
        // Lies between 1 and 8, so a full block is added when the input already ends on a
        // boundary: 16 bytes become 24. For 5 bytes, Pkcs7Padding appends 03 03 03, BitPadding 80
        // 00 00 and ZeroPadding 00 00 00.
        const int pad = BlockSize - inputLength % BlockSize;
        std::vector<unsigned char> plain(input, input + inputLength);
        for (int i = 0; i < pad; ++i)
            plain.push_back(padding == Pkcs7Padding ? static_cast<unsigned char>(pad)
                            : (padding == BitPadding && i == 0) ? 0x80 : 0x00);
        for (size_t off = 0; off < plain.size(); off += BlockSize) {
            Bits b = load(plain.data() + off);
            if (mode == Cbc)
                b ^= chain;
            b = cipher.encrypt(b);
            chain = b;
            store(b, output + off);
        }
        return true;
    }
    // An incomplete last block is left out, so 20 input bytes yield 16 output bytes.
    const int whole = inputLength - inputLength % BlockSize;
    for (int off = 0; off < whole; off += BlockSize) {
        const Bits c = load(input + off);
        Bits b = cipher.decrypt(c);
        if (mode == Cbc) {
            b ^= chain;
            // The next block is chained with the ciphertext, not the decrypted text. It was loaded
            // into c before the store, so decrypting in place works as well.
            chain = c;
        }
        store(b, output + off);
    }
    // The function reports no length, so the pad bytes are overwritten with zeros instead of being
    // cut. A count outside 1 to 8 leaves the block as decrypted.
    if (padding == Pkcs7Padding && whole > 0) {
        const int n = output[whole - 1];
        if (n >= 1 && n <= BlockSize)
            std::memset(output + whole - n, 0, size_t(n));
    }
    return true;
}

QByteArray DesCipher::encryptBytes(const QString& plain) const
{
    const QByteArray bytes = m_utf8 ? plain.toUtf8() : plain.toLatin1();
    const QByteArray key = keyBytes();
    const QByteArray iv = vectorBytes();
    // Must equal the padded length that runDes writes: 13 bytes need 16, 16 bytes need 24.
    QByteArray out(bytes.size() - bytes.size() % BlockSize + BlockSize, '\0');
    runDes(false, Cbc, Pkcs7Padding, reinterpret_cast<const unsigned char*>(iv.constData()),
           reinterpret_cast<const unsigned char*>(bytes.constData()), reinterpret_cast<unsigned char*>(out.data()),
           bytes.size(), reinterpret_cast<const unsigned char*>(key.constData()), key.size());
    return out;
}

QByteArray DesCipher::decryptBytes(const QByteArray& cipher) const
{
    const QByteArray key = keyBytes();
    const QByteArray iv = vectorBytes();
    const int whole = cipher.size() - cipher.size() % BlockSize;
    QByteArray out(whole, '\0');
    // ZeroPadding makes runDes leave the decrypted tail alone. With Pkcs7Padding it would zero the
    // pad bytes, and the count read below would be 0, so nothing would be cut off.
    if (!runDes(true, Cbc, ZeroPadding, reinterpret_cast<const unsigned char*>(iv.constData()),
                reinterpret_cast<const unsigned char*>(cipher.constData()), reinterpret_cast<unsigned char*>(out.data()),
                whole, reinterpret_cast<const unsigned char*>(key.constData()), key.size()))
        return QByteArray();
    if (!out.isEmpty()) {
        const int n = static_cast<unsigned char>(out.at(out.size() - 1));
        if (n >= 1 && n <= BlockSize)
            out.chop(n);
    }
    return out;
}

QString DesCipher::encryptToBase64(const QString& plain) const
{
    if (m_key.isEmpty() || m_vector.isEmpty())
        return QString();
    const QByteArray cipher = encryptBytes(plain);
    QByteArray text(4 * ((cipher.size() + 2) / 3), '\0');
    const int n = base64Encode(reinterpret_cast<const unsigned char*>(cipher.constData()), text.data(), cipher.size());
    return QString::fromLatin1(text.constData(), n);
}

QString DesCipher::decryptFromBase64(const QString& text) const
{
    if (m_key.isEmpty() || m_vector.isEmpty())
        return QString();
    const QByteArray chars = text.toLatin1();
    // Sized for three bytes per group, because base64Decode writes all three before it subtracts
    // the "=" places. The truncation then removes those surplus bytes, which would otherwise upset
    // the whole-block count in decryptBytes.
    QByteArray cipher(3 * (chars.size() / 4), '\0');
    const int n = base64Decode(chars.constData(), reinterpret_cast<unsigned char*>(cipher.data()), chars.size());
    cipher.truncate(n);
    QByteArray plain = decryptBytes(cipher);
    // The text ends at the first zero byte, even if more bytes follow it.
    const int zero = plain.indexOf('\0');
    if (zero >= 0)
        plain.truncate(zero);
    return QString::fromUtf8(plain);
}

int DesCipher::base64Encode(const unsigned char* input, char* output, int inputLength)
{
    int o = 0;
    int i = 0;
    for (; i + 2 < inputLength; i += 3) {
        const unsigned v = (unsigned(input[i]) << 16) | (unsigned(input[i + 1]) << 8) | input[i + 2];
        output[o++] = Alphabet[(v >> 18) & 63];
        output[o++] = Alphabet[(v >> 12) & 63];
        output[o++] = Alphabet[(v >> 6) & 63];
        output[o++] = Alphabet[v & 63];
    }
    // One or two bytes are left over here. A single 0x41 gives v = 0x410000 and the sextets 16 and
    // 16, so the output is "QQ==".
    const int rest = inputLength - i;
    if (rest > 0) {
        const unsigned v = (unsigned(input[i]) << 16) | (rest == 2 ? unsigned(input[i + 1]) << 8 : 0);
        output[o++] = Alphabet[(v >> 18) & 63];
        output[o++] = Alphabet[(v >> 12) & 63];
        output[o++] = rest == 2 ? Alphabet[(v >> 6) & 63] : '=';
        output[o++] = '=';
    }
    return o;
}

int DesCipher::base64Decode(const char* input, unsigned char* output, int inputLength)
{
    const int groups = inputLength / 4;
    int o = 0;
    for (int g = 0; g < groups; ++g) {
        const char* c = input + 4 * g;
        const unsigned v = (unsigned(sextet(c[0])) << 18) | (unsigned(sextet(c[1])) << 12)
                           | (unsigned(sextet(c[2])) << 6) | unsigned(sextet(c[3]));
        output[o++] = static_cast<unsigned char>(v >> 16);
        output[o++] = static_cast<unsigned char>(v >> 8);
        output[o++] = static_cast<unsigned char>(v);
    }
    // Only the last group is searched for "=". "QQ==" decodes to three bytes first and then counts
    // as one.
    if (groups > 0) {
        const char* last = input + 4 * (groups - 1);
        o -= (last[2] == '=') + (last[3] == '=');
    }
    return o;
}

char* DesCipher::base64Encode(const char* input)
{
    const int n = input ? int(std::strlen(input)) : 0;
    // The extra byte and the zero fill from the trailing parentheses terminate the text, since the
    // three-argument form writes no terminator. A null input yields an empty string.
    char* out = new char[size_t(4 * ((n + 2) / 3) + 1)]();
    if (input)
        base64Encode(reinterpret_cast<const unsigned char*>(input), out, n);
    return out;
}

unsigned char* DesCipher::base64Decode(const char* input)
{
    const int n = input ? int(std::strlen(input)) : 0;
    // Zero-filled with one spare byte, so the result is terminated even when every group decodes
    // to three full bytes.
    auto* out = new unsigned char[size_t(3 * (n / 4) + 1)]();
    if (input)
        base64Decode(input, out, n);
    return out;
}
