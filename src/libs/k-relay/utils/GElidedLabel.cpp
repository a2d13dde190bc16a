/*
 * Wraps a label's text by pixel width into a limited number of lines. Full lines are cut without
 * an ellipsis, and the last one is elided by Qt if the rest doesn't fit.
 */
#include "GElidedLabel.h"

#include <QFontMetrics>
#include <QStringList>

namespace krelay {

GElidedLabel::GElidedLabel(QWidget* parent)
    : QLabel(parent)
{
}

QString GElidedLabel::elidedText(const QFontMetrics& metrics, const QString& text, Qt::TextElideMode mode, int width,
                                 int flags)
{
    if (mode != Qt::ElideNone)
        return metrics.elidedText(text, mode, width, flags);
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QChar ellipsis(0x2026);
    const int extra = metrics.horizontalAdvance(ellipsis);
    // Qt's eliding reserves room for the ellipsis, so the target is widened by it to let the head
    // fill the width. With width 100 and ellipsis 10, a text of 130 is cut at 110; one of 105 is
    // cut at 100, since 110 would return it whole.
    const int target = metrics.horizontalAdvance(text) > width + extra ? width + extra : width;
    QString head = metrics.elidedText(text, Qt::ElideRight, target, flags);
    if (head.endsWith(ellipsis))
        head.chop(1);
    // Never wider than asked, whatever the font's ellipsis measures.
    while (!head.isEmpty() && metrics.horizontalAdvance(head) > width)
        head.chop(1);
    return head;
}

void GElidedLabel::setElidedText(int maxLines, int width)
{
    const int lines = qMax(1, maxLines);
    const int w = width > 0 ? width : this->width();
    const QFontMetrics metrics(font());
    QString rest = text();
    QStringList parts;
    for (int i = 0; i < lines - 1 && !rest.isEmpty(); ++i) {
        QString head = elidedText(metrics, rest, Qt::ElideNone, w);
        // At least one character is taken, so each line uses up text even when the width is too
        // small.
        if (head.isEmpty())
            head = rest.left(1);
        parts.append(head);
        rest = rest.mid(head.size());
    }
    // An empty text still gives one empty part.
    if (!rest.isEmpty() || parts.isEmpty())
        parts.append(metrics.elidedText(rest, Qt::ElideRight, w));
    // The wrapped text replaces the original, so set the full text again before wrapping to
    // another width.
    setText(parts.join(QLatin1Char('\n')));
}

} // namespace krelay
