#pragma once

#include <QFontMetrics>
#include <QString>

// A caption shown in `room` pixels: whole when its advance fits, else cut at
// the right. QFontMetrics::elidedText alone may cut a text that fits exactly
// when fallback fonts are mixed in (Latin and CJK in one caption).
// `advance` is the text's horizontalAdvance, for a caller that needs it too:
// shaping a caption is the dearest part of setting it.
inline QString elidedCaption(const QFontMetrics& metrics, const QString& text, int room, int advance)
{
    if (advance <= room)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, room);
}

inline QString elidedCaption(const QFontMetrics& metrics, const QString& text, int room)
{
    return elidedCaption(metrics, text, room, metrics.horizontalAdvance(text));
}
