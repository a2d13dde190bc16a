#ifndef PICTURELOADER_H
#define PICTURELOADER_H

#include <QImage>
#include <QString>

// Every picture a user picks (a logo, a pre-stored picture, a source
// background) is opened here. The header's size is checked before anything
// is decoded, so a small hostile file that claims a huge canvas costs no
// memory; what cannot be read leaves a message for the user.
namespace PictureLoader {

struct Limits
{
    qint64 maxFileBytes = 256LL * 1024 * 1024;
    int maxSide = 16384;
    qint64 maxPixels = 16384LL * 8192;
};

// The decoded picture, or a null image with *error set.
QImage load(const QString& path, QString* error, const Limits& limits = Limits());

// The same for bytes already in memory (a picture kept in a project).
QImage loadData(const QByteArray& data, QString* error, const Limits& limits = Limits());

}

#endif
