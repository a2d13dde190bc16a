#include "PushButtonEx.h"
#include "ElidedCaption.h"

#include <QEvent>
#include <QFontMetrics>

PushButtonEx::PushButtonEx(QWidget* parent)
    : QPushButton(parent)
{
}

void PushButtonEx::setText(const QString& text)
{
    m_fullText = text;
    elide();
    updateGeometry();
}

QSize PushButtonEx::sizeHint() const
{
    QSize hint = QPushButton::sizeHint();
    const QFontMetrics metrics(font());
    const int missing = metrics.horizontalAdvance(m_fullText) - metrics.horizontalAdvance(QPushButton::text());
    if (missing > 0)
        hint.rwidth() += missing;
    return hint;
}

// The caption at the button's width and font, whole in the tool tip while it
// is cut.
void PushButtonEx::elide()
{
    const QFontMetrics metrics(font());
    const int advance = metrics.horizontalAdvance(m_fullText);
    const bool cut = width() < advance;
    // A tool tip of the button's own is left to it.
    if (cut)
        setToolTip(m_fullText);
    else if (m_cut || toolTip() == m_fullText)
        setToolTip(QString());
    m_cut = cut;
    m_shown = elidedCaption(metrics, m_fullText, width(), advance);
    QPushButton::setText(m_shown);
}

// Cut again at a new width, and at the font a style sheet gives when the
// button is polished, after its text; not a caption set past setText.
void PushButtonEx::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    if (!m_fullText.isEmpty() && QPushButton::text() == m_shown)
        elide();
}

void PushButtonEx::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange && !m_fullText.isEmpty() && QPushButton::text() == m_shown)
        elide();
}

QString PushButtonEx::text() const
{
    return m_fullText;
}
