#pragma once

#include <QFontMetrics>
#include <QString>

// A caption shown in `room` pixels: whole when its advance fits, else cut at
// the right. QFontMetrics::elidedText alone may cut a text that fits exactly
// when fallback fonts are mixed in (Latin and CJK in one caption).
inline QString elidedCaption(const QFontMetrics& metrics, const QString& text, int room)
{
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, room);
}
