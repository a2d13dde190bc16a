/*
 * Converts points, sizes and rectangle lists to text and back; points and sizes share one parser
 * for the bracketed pair.
 */
#include "BatchTextForms.h"

#include <QStringList>

namespace BatchTextForms {

namespace {

QPair<int, int> textToPair(const QString& text)
{
    // A missing "(" gives -1, so open + 1 starts at the first character. For "(12,34)" the
    // positions are 0, 3 and 6, which cut out "12" and "34".
    const int open = text.indexOf(QLatin1Char('('));
    const int comma = text.indexOf(QLatin1Char(','));
    // Without a comma the second number is 0: "7" reads as 7 and 0.
    if (comma < 0)
        return {text.mid(open + 1).toInt(), 0};
    const int close = text.indexOf(QLatin1Char(')'), comma);
    const QString first = text.mid(open + 1, comma - open - 1);
    const QString second = close < 0 ? text.mid(comma + 1) : text.mid(comma + 1, close - comma - 1);
    return {first.toInt(), second.toInt()};
}

} // namespace

QString pointToText(const QPoint& p)
{
    return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
}

QPoint textToPoint(const QString& text)
{
    const QPair<int, int> v = textToPair(text);
    return QPoint(v.first, v.second);
}

QString sizeToText(const QSize& s)
{
    return QStringLiteral("(%1,%2)").arg(s.width()).arg(s.height());
}

QSize textToSize(const QString& text)
{
    const QPair<int, int> v = textToPair(text);
    return QSize(v.first, v.second);
}

QString rectsToText(const QList<QRect>& rects)
{
    QString text;
    for (const QRect& r : rects)
        text += QStringLiteral("%1,%2,%3,%4|").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
    // Drops the "|" after the last item; on an empty list it does nothing.
    text.chop(1);
    return text;
}

QList<QRect> textToRects(const QString& text)
{
    QList<QRect> out;
    if (text.isEmpty())
        return out;
    for (const QString& part : text.split(QLatin1Char('|'))) {
        const QStringList n = part.split(QLatin1Char(','));
        if (n.size() < 4)
            continue;
        const int left = n.at(0).toInt(), top = n.at(1).toInt();
        // QRect's corners are inclusive, hence the - 1: "10,20,30,40" spans (10,20) to (39,59) and
        // has width 30 again.
        out.append(QRect(QPoint(left, top), QPoint(left + n.at(2).toInt() - 1, top + n.at(3).toInt() - 1)));
    }
    return out;
}

} // namespace BatchTextForms
