#include "PictureLoader.h"

#include "SafeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

namespace PictureLoader {
namespace {

QString text(const char* source)
{
    return QCoreApplication::translate("PictureLoader", source);
}

QImage read(QImageReader& reader, QString* error, const Limits& limits)
{
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        *error = text(QT_TRANSLATE_NOOP("PictureLoader", "无法识别的图片格式。"));
        return QImage();
    }
    const QSize size = reader.size();
    // A reader that cannot tell the size before decoding is refused: the
    // cap must hold before the first allocation.
    if (!size.isValid() || size.isEmpty()) {
        *error = text(QT_TRANSLATE_NOOP("PictureLoader", "无法读取图片尺寸。"));
        return QImage();
    }
    if (size.width() > limits.maxSide || size.height() > limits.maxSide
        || qint64(size.width()) * size.height() > limits.maxPixels) {
        *error = text(QT_TRANSLATE_NOOP("PictureLoader", "图片尺寸过大（%1 × %2）。")).arg(size.width()).arg(size.height());
        return QImage();
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        *error = text(QT_TRANSLATE_NOOP("PictureLoader", "图片已损坏，无法读取。"));
        return QImage();
    }
    // A multi-frame or lying header can still decode to another size.
    if (image.width() > limits.maxSide || image.height() > limits.maxSide
        || qint64(image.width()) * image.height() > limits.maxPixels) {
        *error = text(QT_TRANSLATE_NOOP("PictureLoader", "图片尺寸过大（%1 × %2）。")).arg(image.width()).arg(image.height());
        return QImage();
    }
    error->clear();
    return image;
}

}

QImage load(const QString& path, QString* error, const Limits& limits)
{
    QString ignored;
    if (!error)
        error = &ignored;
    // Read through the reader, so that a FIFO or a device is refused before
    // it is opened; the picture is decoded from the bytes read.
    QByteArray bytes;
    switch (path.isEmpty() ? SafeFile::ReadStatus::Missing : SafeFile::read(path, limits.maxFileBytes, &bytes)) {
    case SafeFile::ReadStatus::Ok:
        break;
    case SafeFile::ReadStatus::TooLarge:
        *error = text(QT_TRANSLATE_NOOP("PictureLoader", "图片文件过大。"));
        return QImage();
    default:
        *error = text(QT_TRANSLATE_NOOP("PictureLoader", "无法打开图片文件。"));
        return QImage();
    }
    return loadData(bytes, error, limits);
}

QImage loadData(const QByteArray& data, QString* error, const Limits& limits)
{
    QString ignored;
    if (!error)
        error = &ignored;
    if (data.size() > limits.maxFileBytes) {
        *error = text(QT_TRANSLATE_NOOP("PictureLoader", "图片文件过大。"));
        return QImage();
    }
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return read(reader, error, limits);
}

}
