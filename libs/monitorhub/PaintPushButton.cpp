/*
 * Draws the label, turned by 90 degrees, into an image the size of the button and sets that image
 * as its icon. Each setter of a painted property stores its value and repaints at once, as do
 * resizing and showing, so the setters can be called in any order. Nothing is painted until
 * painting is enabled.
 */
#include "PaintPushButton.h"

#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace monitorhub {

PaintPushButton::PaintPushButton(QWidget* parent)
    : QPushButton(parent)
{
}

PaintPushButton::~PaintPushButton() = default;

void PaintPushButton::setPaintEnabled(bool enabled)
{
    // Disabling only stops further painting; an icon already set stays.
    m_paintEnabled = enabled;
    updateTextIcon();
}

void PaintPushButton::setClockwise(bool clockwise)
{
    m_clockwise = clockwise;
    updateTextIcon();
}

void PaintPushButton::setTextColor(const QColor& color)
{
    m_textColor = color;
    updateTextIcon();
}

void PaintPushButton::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    updateTextIcon();
}

void PaintPushButton::setButtonText(const QString& text)
{
    m_text = text;
    updateTextIcon();
}

void PaintPushButton::setElidedText(const QString& text)
{
    const QFontMetrics metrics(font());
    // The limit is the height, not the width: on a button 100 high, a text 120 wide is elided and
    // kept whole as the tooltip. It is measured once, so a later resize does not elide it again.
    if (metrics.horizontalAdvance(text) > height())
        setToolTip(text);
    else
        setToolTip(QString());
    setText(metrics.elidedText(text, Qt::ElideRight, height()));
}

void PaintPushButton::resizeEvent(QResizeEvent* event)
{
    updateTextIcon();
    QWidget::resizeEvent(event);
}

void PaintPushButton::showEvent(QShowEvent* event)
{
    updateTextIcon();
    QWidget::showEvent(event);
}

void PaintPushButton::updateTextIcon()
{
    if (!m_paintEnabled)
        return;
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return;
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(m_backgroundColor);
    {
        // The inner block ends the painter before the image is converted to a pixmap.
        QPainter painter(&image);
        if (m_clockwise) {
            // The painter's own pen and font: the text colour applies only to
            // the other direction.
            painter.rotate(90);
            // After the turn, x runs down the button and y runs leftwards; the shift by the width
            // brings the h by w rectangle back onto the image.
            painter.translate(0, -w);
            painter.drawText(QRect(0, 0, h, w), Qt::AlignCenter, m_text);
        } else {
            painter.setPen(m_textColor);
            // Here the origin moves to the bottom left corner first, so the turned text runs
            // upwards from there.
            painter.translate(0, h);
            painter.rotate(-90);
            painter.setFont(QFont(QStringLiteral("Arial")));
            painter.drawText(QRect(0, 0, h, w), Qt::AlignCenter, m_text);
        }
    }
    setIcon(QIcon(QString()));
    // Without this the icon would be scaled down to the style's default icon size.
    setIconSize(QSize(w, h));
    setIcon(QIcon(QPixmap::fromImage(image)));
}

} // namespace monitorhub
