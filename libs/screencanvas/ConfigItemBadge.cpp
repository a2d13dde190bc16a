/*
 * Lays out and paints a configuration cabinet's icon, red badge and count. layout() picks one of
 * four arrangements from the cabinet's shorter side and stores the resulting rectangles; paint()
 * and area() only read them. When just the count changes, relayoutCount() moves the text and
 * leaves the rest. The text size comes from caches shared by all badges.
 */
#include "ConfigItemBadge.h"

#include "CanvasArt.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace {

// Measuring and painting must both use this font, or the count would no longer sit in the middle
// of its badge.
QFont countFont()
{
    return QFont(QStringLiteral("SimSun Arial"), 12);
}

const QFontMetrics& countMetrics()
{
    static const QFontMetrics metrics(countFont());
    return metrics;
}

// The width of a count's text: thousands of marks show the same few counts,
// and measuring a text shapes it each time (GUI thread only).
int countWidth(int count)
{
    // The font is fixed, so the count alone is a sufficient key.
    static QHash<int, int> widths;
    auto found = widths.constFind(count);
    if (found == widths.constEnd())
        found = widths.insert(count, countMetrics().horizontalAdvance(QString::number(count)));
    return found.value();
}

// Each metrics query looks the font's engine up again.
int countHeight()
{
    static const int height = countMetrics().ascent() + countMetrics().descent();
    return height;
}

} // namespace

ConfigItemBadge::ConfigItemBadge(const QString& largeIcon, const QString& smallIcon)
    : m_largeIcon(largeIcon)
    , m_smallIcon(smallIcon)
{
}

// The shorter side decides: from 104 the large icon with a badge of radius 11, from 64 the small
// icon with radius 7, from 16 a badge alone, below that only the text. A 40 x 60 cabinet gets a
// badge of radius 18 at (20, 30).
void ConfigItemBadge::layout(int w, int h, int count)
{
    m_width = w;
    m_height = h;
    const int textW = countWidth(count);
    const int textH = countHeight();
    const int s = std::min(w, h);
    const int cy = h / 2;
    m_icon = QImage();
    m_iconPath.clear();
    m_iconRect = QRect();
    if (s >= 64) {
        m_iconPath = s > 103 ? m_largeIcon : m_smallIcon;
        m_icon = CanvasArt::image(m_iconPath);
        const int iconW = m_icon.width();
        const int iconH = m_icon.height();
        m_iconRect = QRect(w / 2 - iconW / 2, cy - iconH / 2, iconW, iconH);
        m_radiusX = m_radiusY = s > 103 ? 11 : 7;
        // The badge is centred on the icon's top right corner: a 48 x 48 icon in a 128 x 128
        // cabinet starts at (40, 40), which puts the badge at (88, 40).
        m_centre = QPoint(m_iconRect.x() + iconW, m_iconRect.y());
    } else if (s >= 16) {
        m_radiusX = m_radiusY = s / 2 - 2;
        m_centre = QPoint(w / 2, cy);
    } else {
        m_radiusX = m_radiusY = 0;
        m_centre = QPoint(0, 0);
        m_textRect = QRect(0, 0, textW, textH);
        return;
    }
    m_textRect = QRect(m_centre.x() - textW / 2, m_centre.y() - textH / 2, textW, textH);
}

// False means nothing was changed and the caller needs a full layout(). The initial size of -1 x
// -1 makes this the answer before the first layout.
bool ConfigItemBadge::relayoutCount(int w, int h, int count)
{
    if (w != m_width || h != m_height)
        return false;
    const int textW = countWidth(count);
    const int textH = countHeight();
    // The smallest cabinets show the text alone at the corner (no badge).
    if (m_radiusX == 0 && m_centre.isNull())
        m_textRect = QRect(0, 0, textW, textH);
    else
        m_textRect = QRect(m_centre.x() - textW / 2, m_centre.y() - textH / 2, textW, textH);
    return true;
}

QRect ConfigItemBadge::area() const
{
    const QRect badge(m_centre.x() - m_radiusX, m_centre.y() - m_radiusY, 2 * m_radiusX + 1, 2 * m_radiusY + 1);
    // A pixel around for antialiasing.
    return m_iconRect.united(badge).united(m_textRect).adjusted(-2, -2, 2, 2);
}

void ConfigItemBadge::paint(QPainter* painter, int count) const
{
    painter->save();
    if (!m_icon.isNull())
        painter->drawImage(m_iconRect, m_icon);
    painter->restore();
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(QColor(249, 64, 64), Qt::SolidPattern));
    // With radius 0 the ellipse is empty and, without a pen, leaves no mark.
    painter->drawEllipse(QRect(m_centre.x() - m_radiusX, m_centre.y() - m_radiusY, 2 * m_radiusX, 2 * m_radiusY));
    painter->restore();
    painter->setPen(QColor(255, 255, 255));
    painter->setFont(countFont());
    painter->drawText(QRectF(m_textRect), QString::number(count), QTextOption());
}
