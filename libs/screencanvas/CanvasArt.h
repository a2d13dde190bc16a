#pragma once

#include "screencanvas_export.h"

#include <QImage>
#include <QString>

class QSvgRenderer;

// The pictures the cabinet items draw, loaded once per process and shared by
// every item: a screen of thousands of cabinets parses the offline icon once
// and holds each configuration icon once.
class SCREENCANVAS_EXPORT CanvasArt
{
public:
    // The offline icon, parsed on first use; never null.
    static QSvgRenderer* offlineIcon();
    // The image at the resource path, loaded on first use (a null image when missing).
    static QImage image(const QString& path);
};
