#pragma once

#include <QRectF>
#include <QString>

// A zone's number on the test pattern: drawn, or painted over.
struct RectZoneNumberMark
{
    QString text;
    QRectF rect;
    bool shown = false;
};
