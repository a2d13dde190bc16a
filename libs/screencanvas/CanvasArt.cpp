#include "CanvasArt.h"

#include <QHash>
#include <QSvgRenderer>

QSvgRenderer* CanvasArt::offlineIcon()
{
    static QSvgRenderer renderer(QStringLiteral(":/resource/image/toolbar/icon_offline.svg"));
    return &renderer;
}

QImage CanvasArt::image(const QString& path)
{
    static QHash<QString, QImage> cache;
    auto it = cache.constFind(path);
    if (it == cache.constEnd())
        it = cache.insert(path, QImage(path));
    return it.value();
}
