/*
 * Turns a device name into an index and packed glyph data. For a character above 0xFF the path is
 * renderGlyph, then encodeGlyph, which lists the pixels with glyphScanOrder and packs them as bits
 * or as whole bytes. The scan order and the packing must be given the same type values, since
 * eight neighbouring entries of the order become one byte. The only state kept between calls is
 * the font family, settled on first use.
 */
#include "KRelayGlyphs.h"

#include "CharacterDiscription.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace krelay {

QString glyphFontFamily()
{
    static const QString family = [] {
        // Owned text: the substitution table outlives the plug-in and its literals.
        const QString name = QString::fromUtf8("宋体");
        // The device's glyphs are drawn in a Song face; any installed CJK face stands in.
        const QStringList installed = QFontDatabase().families(QFontDatabase::SimplifiedChinese);
        // A substitute is registered only when the wanted family is missing and some simplified
        // Chinese font exists. The static initialiser runs once, so fonts installed later are not
        // picked up.
        if (!installed.contains(name) && !installed.isEmpty())
            QFont::insertSubstitution(name, installed.first());
        return name;
    }();
    return family;
}

// Each larger character adds four index bytes and moves the offset on by its glyph's size. With
// firstOffset 0 and 16 x 16 one-bit glyphs of 32 bytes, the second glyph's entry is CC 20 00 00. A
// repeated character is drawn and stored again. Without a description the entries are still
// written, but no glyph data follows and the offset stands still.
QPair<QByteArray, QByteArray> buildNameGlyphData(const QString& name, const CharacterDiscription* d, int firstOffset)
{
    QByteArray index;
    QByteArray glyphs;
    int offset = firstOffset;
    for (const QChar c : name) {
        if (c.unicode() <= 0xFF) {
            index.append(char(c.unicode()));
            continue;
        }
        QByteArray bytes;
        if (d) {
            QFont font(glyphFontFamily());
            font.setPointSize(qMax(1, d->nameFontPointSize));
            const QBitmap bitmap = renderGlyph(c, d->charWidth, d->charHeight, font, Qt::white, Qt::black);
            encodeGlyph(bitmap, d->threshold, d->highLowBitsType, d->charByteSequenceType, d->byteDataType,
                        d->charWidth, d->charHeight, bytes);
        }
        index.append(char(0xCC));
        index.append(char(offset & 0xFF)).append(char((offset >> 8) & 0xFF)).append(char((offset >> 16) & 0xFF));
        glyphs.append(bytes);
        offset += bytes.size();
    }
    // The count is in bytes, not characters: one Latin letter and one Chinese character give 1 + 4
    // = 5. It is taken before the prepend, so it leaves itself out.
    index.prepend(char(index.size() & 0xFF));
    return {index, glyphs};
}

QBitmap renderGlyph(QChar c, int width, int height, const QFont& font, const QColor& pen, const QColor& background)
{
    // A width or height below 1 is raised to 1, because a painter cannot work on an empty image.
    QImage image(qMax(1, width), qMax(1, height), QImage::Format_RGB32);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(pen, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBackground(QBrush(background));
        painter.fillRect(QRect(0, 0, image.width(), image.height()), background);
        painter.drawText(QRect(0, 0, image.width(), image.height()), Qt::AlignCenter, QString(c));
    }
    // The inner block has ended the painter by now; the image must not be converted while it is
    // still being painted on.
    return QBitmap::fromImage(image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly),
                              Qt::ThresholdDither | Qt::MonoOnly);
}

// Splits the bitmap into groups and lists the groups' pixels. A group is one pixel for dt 1,
// otherwise 1 x 8 (hl above 1) or 8 x 1. seq picks the outer axis and both directions; inside a
// group the pixels always run upwards in x and y. For 16 x 16 with hl 0 and seq 0, the left eight
// columns come row by row from the top, then the right eight.
QVector<QPair<int, int>> glyphScanOrder(int width, int height, int hl, int seq, int dt)
{
    int gw = 1;
    int gh = 1;
    if (dt != 1) {
        if (hl > 1)
            gh = 8;
        else
            gw = 8;
    }
    const auto walk = [](int size, int step, bool forward) {
        QVector<int> starts;
        if (forward) {
            for (int v = 0; v < size; v += step)
                starts.append(v);
        } else {
            for (int v = size - step; v >= 0; v -= step)
                starts.append(v);
        }
        return starts;
    };
    // Unknown sequence values act as 3: columns outside, both axes backwards.
    if (seq < 0 || seq > 7)
        seq = 3;
    const bool columnsOuter = seq <= 3;
    const bool xForward = seq == 0 || seq == 2 || seq == 4 || seq == 5;
    const bool yForward = seq == 0 || seq == 1 || seq == 4 || seq == 6;
    const QVector<int> xs = walk(width, gw, xForward);
    const QVector<int> ys = walk(height, gh, yForward);
    QVector<QPair<int, int>> order;
    const auto group = [&](int x0, int y0) {
        for (int y = y0; y < y0 + gh && y < height; ++y)
            for (int x = x0; x < x0 + gw && x < width; ++x)
                order.append({x, y});
    };
    if (columnsOuter) {
        for (int x0 : xs)
            for (int y0 : ys)
                group(x0, y0);
    } else {
        for (int y0 : ys)
            for (int x0 : xs)
                group(x0, y0);
    }
    return order;
}

void packGlyphBits(const QVector<int>& reds, int threshold, int hl, QByteArray& out)
{
    // True for hl 1 and 3. Bit 1 of hl has already chosen the group shape in glyphScanOrder, so
    // only bit 0 decides here. The first pixel of a group lands in 0x01 when true, in 0x80
    // otherwise.
    const bool lowFirst = (hl & ~2) == 1;
    int at = 0;
    quint8 byte = 0;
    for (int i = 0; i < reds.size(); ++i) {
        if (reds.at(i) <= threshold)
            byte |= quint8(1 << (lowFirst ? i % 8 : 7 - i % 8));
        // A byte is stored only once its eighth pixel is in, and only inside the size the caller
        // gave out.
        if (i % 8 == 7) {
            if (at < out.size())
                out[at] = char(byte);
            ++at;
            byte = 0;
        }
    }
}

void glyphBytePerPixel(const QVector<int>& reds, int threshold, QByteArray& out)
{
    for (int i = 0; i < reds.size() && i < out.size(); ++i)
        out[i] = char(reds.at(i) <= threshold ? 1 : 0);
}

void encodeGlyph(const QBitmap& bitmap, int threshold, int hl, int seq, int dt, int width, int height,
                 QByteArray& out)
{
    const int unit = dt == 1 ? 1 : 8;
    // The packers never grow the buffer, so it gets its full size here: 16 x 16 gives 32 bytes
    // packed, or 256 with one byte per pixel.
    out = QByteArray(bitmap.width() * bitmap.height() / unit, '\0');
    const QImage image = bitmap.toImage().convertToFormat(QImage::Format_RGB32);
    QVector<int> reds;
    // The smaller of the asked and the real size keeps pixel() within the image.
    for (const auto& p : glyphScanOrder(qMin(width, image.width()), qMin(height, image.height()), hl, seq, dt))
        reds.append(qRed(image.pixel(p.first, p.second)));
    if (dt == 1)
        glyphBytePerPixel(reds, threshold, out);
    else
        packGlyphBits(reds, threshold, hl, out);
}

} // namespace krelay
