/*
 * Turns an elided label into a clickable one by translating mouse, focus and hover events into
 * signals. Clicks are reported on release, and only inside the label. Entering and leaving swap
 * the whole style sheet between the hover and the normal colours, unless hovering is disabled.
 */
#include "GClickLabel.h"

#include <QMouseEvent>

namespace krelay {

GClickLabel::GClickLabel(QWidget* parent)
    : GElidedLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void GClickLabel::setTextColor(const QColor& color)
{
    m_textColor = color;
    // The hover colour is overwritten too, so a different one has to be set after this call.
    m_hoverTextColor = color;
    setStyleSheet(QStringLiteral("GClickLabel {color: %1;}").arg(color.name()));
}

void GClickLabel::setLabelText(const QString& text)
{
    // Keeps the text as given in a property beside the label's own text.
    setProperty("Text4GTF", text);
    QLabel::setText(text);
}

void GClickLabel::setDefaultCursor()
{
    setCursor(Qt::ArrowCursor);
}

void GClickLabel::setUnderline(bool on)
{
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}

void GClickLabel::mousePressEvent(QMouseEvent* event)
{
    // buttons() is the full set held down, so a right press while the left button is down emits
    // nothing.
    if (event->buttons() == Qt::RightButton)
        emit sigUserSelToolsMenu();
}

void GClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Dragging off the label before releasing cancels the click. At width 80, x = 79 still counts
    // and x = 80 does not.
    if (!QRect(0, 0, width(), height()).contains(event->pos()))
        return;
    if (event->button() == Qt::LeftButton)
        emit clicked();
    else if (event->button() == Qt::RightButton)
        emit rightclicked();
}

void GClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt also delivers the releases around a double click, so listeners get clicked,
    // doubleclicked, then clicked again.
    if (event->button() == Qt::LeftButton && QRect(0, 0, width(), height()).contains(event->pos()))
        emit doubleclicked();
}

void GClickLabel::focusOutEvent(QFocusEvent* event)
{
    Q_UNUSED(event)
    emit sigFocusOutEvent();
}

void GClickLabel::enterEvent(QEvent* event)
{
    Q_UNUSED(event)
    if (m_hoverDisabled)
        return;
    // An empty label keeps its style sheet, but the hover flag and signal still follow.
    if (!text().isEmpty()) {
        setStyleSheet(m_hoverBackgroundColor.isValid()
                          ? QStringLiteral("GClickLabel {color: %1;background-color: %2}")
                                .arg(m_hoverTextColor.name(), m_hoverBackgroundColor.name())
                          : QStringLiteral("GClickLabel {color: %1}").arg(m_hoverTextColor.name()));
    }
    if (m_underlineOnHover)
        setUnderline(true);
    m_hovered = true;
    emit enterLabel();
}

void GClickLabel::leaveEvent(QEvent* event)
{
    Q_UNUSED(event)
    if (m_hoverDisabled)
        return;
    if (!text().isEmpty()) {
        setStyleSheet(m_backgroundColor.isValid()
                          ? QStringLiteral("GClickLabel {color: %1;background-color: %2}")
                                .arg(m_textColor.name(), m_backgroundColor.name())
                          : QStringLiteral("GClickLabel {color: %1;}").arg(m_textColor.name()));
    }
    setUnderline(false);
    m_hovered = false;
    emit leaveLabel();
}

} // namespace krelay
