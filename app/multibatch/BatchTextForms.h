#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// The text forms the batch records use in their saved properties.
namespace BatchTextForms {

// "(x,y)"; reading takes the text up to the first "," (after a "(" if any)
// and from there up to the first ")"; what is not a number reads as 0.
QString pointToText(const QPoint& p);
QPoint textToPoint(const QString& text);
QString sizeToText(const QSize& s);
QSize textToSize(const QString& text);
// "l,t,w,h|l,t,w,h"; items with fewer than four numbers are skipped.
QString rectsToText(const QList<QRect>& rects);
QList<QRect> textToRects(const QString& text);

} // namespace BatchTextForms
