// The adjustment-file cipher: the DES known answer, and CBC with PKCS#7
// padding, single and two/three-key EDE, checked against OpenSSL's own DES;
// Base64 as the file reader has always decoded it.

// The low-level DES calls are deprecated in OpenSSL 3, and they are what
// an independent check of single DES needs (no provider is involved).
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/des.h>

#include "DesCipher.h"

#include <QtTest>

#include <cstring>

namespace {

// OpenSSL's DES-CBC (or EDE) with PKCS#7 padding.
QByteArray opensslEncrypt(const QByteArray& key, const QByteArray& iv, const QByteArray& plain)
{
    // The pad is 1 to 8 bytes and never 0: 7 bytes of text get one byte of 1, while 0 or 8 bytes
    // get eight bytes of 8. The unpadder can therefore always read the pad length from the last
    // byte.
    const int pad = 8 - plain.size() % 8;
    QByteArray padded = plain + QByteArray(pad, char(pad));
    QByteArray out(padded.size(), '\0');
    // Copies are needed because the CBC calls write the chaining value back into the vector, and
    // the caller's arrays are const. The key and the iv must each hold at least 8 bytes, as the
    // copies do not check.
    DES_cblock k1, k2, k3, vector;
    std::memcpy(k1, key.constData(), 8);
    // Shorter keys fall back to their first 8 bytes. With 16 bytes k3 equals k1, which is two-key
    // EDE; with 24 all three differ in origin.
    std::memcpy(k2, key.constData() + (key.size() >= 16 ? 8 : 0), 8);
    std::memcpy(k3, key.constData() + (key.size() >= 24 ? 16 : 0), 8);
    std::memcpy(vector, iv.constData(), 8);
    DES_key_schedule s1, s2, s3;
    // The unchecked setter takes the key bytes as they are. The checked one would refuse text keys
    // for parity: the 'e' in "kestrupo" is 0x65, with four bits set, where DES parity wants an odd
    // count.
    DES_set_key_unchecked(&k1, &s1);
    DES_set_key_unchecked(&k2, &s2);
    DES_set_key_unchecked(&k3, &s3);
    if (key.size() >= 16)
        DES_ede3_cbc_encrypt(reinterpret_cast<const unsigned char*>(padded.constData()),
                             reinterpret_cast<unsigned char*>(out.data()), padded.size(), &s1, &s2, &s3, &vector,
                             DES_ENCRYPT);
    else
        DES_ncbc_encrypt(reinterpret_cast<const unsigned char*>(padded.constData()),
                         reinterpret_cast<unsigned char*>(out.data()), padded.size(), &s1, &vector, DES_ENCRYPT);
    return out;
}

} // namespace

// Each slot builds its own ciphers and buffers, so the tests share no state and can run singly or
// in any order.
class TestMultiBatchCipher : public QObject
{
    Q_OBJECT

private slots:
    void knownAnswer();
    // Qt Test pairs this with matchesOpenSsl by the _data suffix, so the two must be renamed
    // together.
    void matchesOpenSsl_data();
    void matchesOpenSsl();
    void roundTripsAndLengths();
    void twoKeyWithEqualHalvesIsSingleDes();
    void base64AsTheReaderDecodes();
    void refusals();
};

void TestMultiBatchCipher::knownAnswer()
{
    const QByteArray key = QByteArray::fromHex("133457799BBCDFF1");
    const QByteArray block = QByteArray::fromHex("0123456789ABCDEF");
    QByteArray out(8, '\0');
    // No key and zero lengths must be reported as false.
    QVERIFY(DesCipher::runDes(false, DesCipher::Ecb, DesCipher::ZeroPadding, nullptr,
                              reinterpret_cast<const unsigned char*>(block.constData()),
                              reinterpret_cast<unsigned char*>(out.data()), 0, nullptr, 0)
            == false);
    // One block encrypted by ECB: the padding block follows it, the first is the answer.
    QByteArray padded(16, '\0');
    // Eight bytes in need sixteen bytes out, since this padding adds a whole block even to a full
    // one. ECB does no chaining, so the vector is null.
    QVERIFY(DesCipher::runDes(false, DesCipher::Ecb, DesCipher::ZeroPadding, nullptr,
                              reinterpret_cast<const unsigned char*>(block.constData()),
                              reinterpret_cast<unsigned char*>(padded.data()), 8,
                              reinterpret_cast<const unsigned char*>(key.constData()), 8));
    QCOMPARE(padded.left(8).toHex().toUpper(), QByteArray("85E813540F0AB405"));
    QByteArray back(16, '\0');
    // Both cipher blocks go back in, so the output needs 16 bytes too. Only the first block is
    // compared, as the second comes from the padding.
    QVERIFY(DesCipher::runDes(true, DesCipher::Ecb, DesCipher::ZeroPadding, nullptr,
                              reinterpret_cast<const unsigned char*>(padded.constData()),
                              reinterpret_cast<unsigned char*>(back.data()), 16,
                              reinterpret_cast<const unsigned char*>(key.constData()), 8));
    QCOMPARE(back.left(8), block);
}

void TestMultiBatchCipher::matchesOpenSsl_data()
{
    // The rows cover the padding lengths as well as the keys: "seven b" takes one pad byte,
    // "three-key EDE" (13 bytes) takes three, and the 0, 8 and 16 byte texts take a full block.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("plain");
    QTest::newRow("empty") << QStringLiteral("kestrupo") << QString();
    QTest::newRow("one block") << QStringLiteral("kestrupo") << QStringLiteral("12345678");
    QTest::newRow("document") << QStringLiteral("kestrupo")
                              << QStringLiteral("<?xml version=\"1.0\"?><ColorGamutInfo>批次一</ColorGamutInfo>");
    QTest::newRow("other key") << QStringLiteral("AbCdEfGh") << QStringLiteral("seven b");
    QTest::newRow("two keys") << QStringLiteral("0123456789abcdef") << QStringLiteral("two-key EDE text");
    QTest::newRow("three keys") << QStringLiteral("0123456789abcdefFEDCBA98") << QStringLiteral("three-key EDE");
}

void TestMultiBatchCipher::matchesOpenSsl()
{
    QFETCH(QString, key);
    QFETCH(QString, plain);
    // The first 8 key characters serve as the vector, which both sides must share for the bytes to
    // agree.
    const QByteArray iv = key.toLatin1().left(8);
    const DesCipher cipher(key, QString::fromLatin1(iv), true);
    const QByteArray expected = opensslEncrypt(key.toLatin1(), iv, plain.toUtf8());
    QCOMPARE(cipher.encryptBytes(plain).toHex(), expected.toHex());
    QCOMPARE(cipher.encryptToBase64(plain), QString::fromLatin1(expected.toBase64()));
    // The text decrypted here is OpenSSL's output, not the cipher's own, so matching mistakes in
    // encryption and decryption cannot cancel out.
    QCOMPARE(cipher.decryptFromBase64(QString::fromLatin1(expected.toBase64())), plain);
}

void TestMultiBatchCipher::roundTripsAndLengths()
{
    const DesCipher cipher(QStringLiteral("kestrupo"), QStringLiteral("kestrupo"), true);
    const QString empty = cipher.encryptToBase64(QString());
    // Empty text still encrypts to one 8-byte pad block. Base64 turns 8 bytes into three groups of
    // four characters, the last ending in a single '='.
    QCOMPARE(empty.size(), 12);
    QVERIFY(empty.endsWith(QLatin1Char('=')));
    QCOMPARE(cipher.decryptFromBase64(empty), QString());
    QCOMPARE(cipher.encryptBytes(QStringLiteral("12345678")).size(), 16);
    // 16 cipher bytes make six Base64 groups, the last holding one byte: 24 characters.
    QCOMPARE(cipher.encryptToBase64(QStringLiteral("12345678")).size(), 24);
    const QString chinese = QStringLiteral("批次名称 Ω");
    QCOMPARE(cipher.decryptFromBase64(cipher.encryptToBase64(chinese)), chinese);
    DesCipher latin(QStringLiteral("kestrupo"), QStringLiteral("kestrupo"), false);
    // With the last constructor argument false, this text must not survive the round trip; with
    // true it does.
    QVERIFY(latin.decryptFromBase64(latin.encryptToBase64(chinese)) != chinese);
}

void TestMultiBatchCipher::twoKeyWithEqualHalvesIsSingleDes()
{
    const DesCipher single(QStringLiteral("kestrupo"), QStringLiteral("kestrupo"), true);
    const DesCipher twoKey(QStringLiteral("kestrupokestrupo"), QStringLiteral("kestrupo"), true);
    // EDE encrypts with the first half, decrypts with the second and encrypts with the first
    // again. Equal halves cancel the first two steps and leave one single-DES encryption.
    QCOMPARE(twoKey.encryptBytes(QStringLiteral("same bytes?")), single.encryptBytes(QStringLiteral("same bytes?")));
}

void TestMultiBatchCipher::base64AsTheReaderDecodes()
{
    const DesCipher cipher(QStringLiteral("kestrupo"), QStringLiteral("kestrupo"), true);
    const QString text = cipher.encryptToBase64(QStringLiteral("a text of some length"));
    // A line break is not skipped: the bytes differ from those without it.
    const QString broken = text.left(8) + QLatin1Char('\n') + text.mid(8);
    // The break sits between two four-character groups, so every later character moves one place
    // within its group if the newline is counted.
    QVERIFY(cipher.decryptFromBase64(broken) != QStringLiteral("a text of some length"));
    // The caller owns the returned array and must release it with delete[]. Building a QByteArray
    // from the bare pointer also relies on a terminating zero, here and for the decoded bytes
    // below.
    char* encoded = DesCipher::base64Encode("ab");
    QCOMPARE(QByteArray(encoded), QByteArray("YWI="));
    delete[] encoded;
    unsigned char* decoded = DesCipher::base64Decode("YWJj");
    QCOMPARE(QByteArray(reinterpret_cast<char*>(decoded)), QByteArray("abc"));
    delete[] decoded;
    unsigned char out[6] = {};
    // "YQ==" holds the single byte 'a'. The count of 1 shows that the characters after the padding
    // add nothing.
    QCOMPARE(DesCipher::base64Decode("YQ==xy", out, 6), 1);
}

void TestMultiBatchCipher::refusals()
{
    const unsigned char key[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    unsigned char out[16] = {};
    const unsigned char in[8] = {};
    // The input is one full block in both calls. The first is refused with padding value 3 and a
    // full 8-byte key, the second with a key length of 7, one byte short of a DES key.
    QVERIFY(!DesCipher::runDes(false, DesCipher::Cbc, 3, key, in, out, 8, key, 8));
    QVERIFY(!DesCipher::runDes(false, DesCipher::Cbc, 2, key, in, out, 8, key, 7));
    // An empty key shows up as an empty string. This cannot be mistaken for encrypted empty text,
    // which is 12 characters long.
    QVERIFY(DesCipher(QString(), QStringLiteral("x"), true).encryptToBase64(QStringLiteral("a")).isEmpty());
    // Another key gives no text that reads as the original.
    const DesCipher a(QStringLiteral("kestrupo"), QStringLiteral("kestrupo"), true);
    // Only inequality is checked, because a wrong key may give either garbage or nothing,
    // depending on how the padding happens to decrypt.
    const DesCipher b(QStringLiteral("otherkey"), QStringLiteral("otherkey"), true);
    QVERIFY(b.decryptFromBase64(a.encryptToBase64(QStringLiteral("<ColorGamutInfo/>")))
            != QStringLiteral("<ColorGamutInfo/>"));
}

// The appless main creates no application object, so tests added here cannot rely on one. The moc
// include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestMultiBatchCipher)
#include "tst_multibatch_cipher.moc"
