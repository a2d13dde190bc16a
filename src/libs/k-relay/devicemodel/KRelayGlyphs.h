#pragma once

#include "k-relay_export.h"

#include <QBitmap>
#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QFont>
#include <QPair>
#include <QString>
#include <QVector>

class CharacterDiscription;

namespace krelay {

// The name glyphs a video processor shows: characters above 0xFF are drawn
// by the plug-in into small monochrome bitmaps packed as the device's
// description says.

// The family the device's glyphs are drawn with; mapped to an installed CJK
// font the first time a glyph is drawn.
KRELAY_EXPORT QString glyphFontFamily();
// (character index, glyph data) of a name: a code unit up to 0xFF is one
// index byte; a larger one is 0xCC and its glyph's 24-bit offset, its glyph
// appended to the data. A count byte of the index's length leads the index.
KRELAY_EXPORT QPair<QByteArray, QByteArray> buildNameGlyphData(const QString& name, const CharacterDiscription* d,
                                                               int firstOffset);
// The character centred in a width x height bitmap; the conversion to one bit
// per pixel is a plain threshold, so a glyph is the same on every run.
KRELAY_EXPORT QBitmap renderGlyph(QChar c, int width, int height, const QFont& font, const QColor& pen,
                                  const QColor& background);
KRELAY_EXPORT void encodeGlyph(const QBitmap& bitmap, int threshold, int highLowBitsType, int byteSequenceType,
                               int byteDataType, int width, int height, QByteArray& out);
// The pixel positions of a width x height bitmap in the device's scan order.
KRELAY_EXPORT QVector<QPair<int, int>> glyphScanOrder(int width, int height, int highLowBitsType,
                                                      int byteSequenceType, int byteDataType);
KRELAY_EXPORT void packGlyphBits(const QVector<int>& reds, int threshold, int highLowBitsType, QByteArray& out);
KRELAY_EXPORT void glyphBytePerPixel(const QVector<int>& reds, int threshold, QByteArray& out);

} // namespace krelay
