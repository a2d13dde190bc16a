// Pictures a user picks: readable ones decode, hostile headers are refused
// before anything is allocated, and every refusal leaves a message.

#include "PictureLoader.h"
#include "fixtures/PngCrc.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The 8 x 4 size gives 32 pixels, which the pixel limit test below counts on. One flat colour lets
// a single pixel stand for the whole picture, even after JPEG compression.
QImage smallPicture()
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    return image;
}

// A valid PNG whose header claims another size, its checksum made to match.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray png = encoded(smallPicture(), "PNG");
    // A PNG opens with an 8-byte signature, then the header chunk: length at 8, type at 12, width
    // at 16, height at 20, the numbers big-endian.
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    // The checksum covers the chunk type and its 13 data bytes, 17 bytes from offset 12, so it has
    // to be computed after both sizes are written. With the old checksum a decoder could reject
    // the file as damaged before its size matters.
    qToBigEndian(pngtest::crc32(png.mid(12, 17)), png.data() + 29);
    return png;
}

QByteArray bmpClaiming(qint32 width, qint32 height)
{
    QByteArray bmp = encoded(smallPicture(), "BMP");
    // BMP keeps width and height little-endian at offsets 18 and 22, with no checksum to renew.
    qToLittleEndian(width, bmp.data() + 18);
    qToLittleEndian(height, bmp.data() + 22);
    return bmp;
}

}

class TestPictureLoader : public QObject
{
    Q_OBJECT
private slots:
    void loadsOrRefuses_data();
    void loadsOrRefuses();
    void refusesMissingAndOversizedFiles();
};

void TestPictureLoader::loadsOrRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("tooLarge"); // refused on the header's size, before decoding

    const QByteArray png = encoded(smallPicture(), "PNG");
    QTest::newRow("png") << png << QSize(8, 4) << false;
    QTest::newRow("jpeg") << encoded(smallPicture(), "JPG") << QSize(8, 4) << false;
    QTest::newRow("bmp") << encoded(smallPicture(), "BMP") << QSize(8, 4) << false;
    QTest::newRow("png claiming 20000 x 20000") << pngClaiming(20000, 20000) << QSize() << true;
    // This is only 100000 pixels, so the row covers an extreme side rather than an extreme area.
    QTest::newRow("png claiming one long side") << pngClaiming(100000, 1) << QSize() << true;
    QTest::newRow("bmp claiming 12000 x 12000") << bmpClaiming(12000, 12000) << QSize() << true;
    QTest::newRow("truncated png") << png.left(png.size() / 2) << QSize() << false;
    // 33 bytes are the signature (8) and the complete header chunk (4 + 4 + 13 + 4): the size can
    // be read and is acceptable, but no pixel data follows.
    QTest::newRow("header only") << png.left(33) << QSize() << false;
    QTest::newRow("not a picture") << QByteArray("<html>no picture</html>") << QSize() << false;
    QTest::newRow("empty") << QByteArray() << QSize() << false;
}

void TestPictureLoader::loadsOrRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(bool, tooLarge);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picked.img"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    for (int fromMemory = 0; fromMemory < 2; ++fromMemory) {
        // The old text shows that the loader writes the message in both cases: success has to
        // clear it, refusal has to replace it.
        QString error = QStringLiteral("stale");
        const QImage image = fromMemory ? PictureLoader::loadData(bytes, &error) : PictureLoader::load(path, &error);
        if (size.isValid()) {
            QCOMPARE(image.size(), size);
            QVERIFY(error.isEmpty());
            QCOMPARE(image.pixelColor(3, 2), QColor(10, 200, 30));
        } else {
            QVERIFY(image.isNull());
            QVERIFY2(!error.isEmpty() && error != QLatin1String("stale"), qPrintable(error));
            // The multiplication sign appears only in the message about dimensions, so it tells a
            // refusal by size from a failed decode.
            QCOMPARE(error.contains(QStringLiteral("×")), tooLarge);
        }
    }
}

void TestPictureLoader::refusesMissingAndOversizedFiles()
{
    QString error;
    QVERIFY(PictureLoader::load(QStringLiteral("/nonexistent/picture.png"), &error).isNull());
    QVERIFY(!error.isEmpty());

    QTemporaryDir dir;
    QVERIFY(PictureLoader::load(dir.path(), &error).isNull());
    QVERIFY(!error.isEmpty());

    // The limits are the caller's: a file over its byte cap is not opened.
    const QByteArray png = encoded(smallPicture(), "PNG");
    const QString path = dir.filePath(QStringLiteral("p.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(png);
    file.close();
    PictureLoader::Limits tight;
    tight.maxFileBytes = png.size() - 1;
    QVERIFY(PictureLoader::load(path, &error, tight).isNull());
    QVERIFY(!error.isEmpty());
    QVERIFY(PictureLoader::loadData(png, &error, tight).isNull());

    // Fresh limits lift the byte cap, so that only the pixel count decides: 8 x 4 = 32 is refused
    // at 31 and accepted at 32, the limit itself being allowed.
    tight = PictureLoader::Limits();
    tight.maxPixels = 31;
    QVERIFY(PictureLoader::load(path, &error, tight).isNull());
    tight.maxPixels = 32;
    QCOMPARE(PictureLoader::load(path, &error, tight).size(), QSize(8, 4));
}

QTEST_GUILESS_MAIN(TestPictureLoader)
#include "tst_picture_loader.moc"
