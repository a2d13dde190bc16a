/*
 * Keeps the whole text in m_fullText and gives QLabel only what fits the present width. Both
 * setText() and a resize go through showElided(), which starts from the whole text each time, so a
 * label that widens regains what it had lost. Mouse events are turned into signals.
 */
#include "LabelEx.h"
#include "ElidedCaption.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QTextDocument>

LabelEx::LabelEx(QWidget* parent)
    : QLabel(parent)
{
    // Host style sheets select the kit's labels by this property.
    setProperty("isLabelEx", true);
}

void LabelEx::setText(const QString& text)
{
    m_fullText = text;
    showElided();
    // The size hint depends on the whole text, which can change even when the elided string shown
    // does not.
    updateGeometry();
}

// Elided at the width of this moment; a resize elides it again.
void LabelEx::showElided()
{
    // A wrapping label has the lines for its text.
    if (wordWrap() || Qt::mightBeRichText(m_fullText)) {
        setToolTip(QString());
        QLabel::setText(m_fullText);
        return;
    }
    const QFontMetrics metrics(font());
    const int room = contentsRect().width() - 2 * margin();
    const int advance = metrics.horizontalAdvance(m_fullText);
    setToolTip(room < advance ? m_fullText : QString());
    QLabel::setText(elidedCaption(metrics, m_fullText, room, advance));
}

QSize LabelEx::sizeHint() const
{
    const QSize shown = QLabel::sizeHint();
    if (wordWrap() || Qt::mightBeRichText(m_fullText))
        return shown;
    const QMargins margins = contentsMargins();
    // Measured from the whole text, since a hint taken from the elided one would hold the label at
    // its cut width.
    const int whole = fontMetrics().horizontalAdvance(m_fullText) + margins.left() + margins.right() + 2 * margin();
    return QSize(qMax(shown.width(), whole), shown.height());
}

void LabelEx::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // With no text set, calling QLabel::setText() would clear other content, such as a pixmap.
    if (!m_fullText.isEmpty())
        showElided();
}

QString LabelEx::text() const
{
    return m_fullText;
}

void LabelEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit signal_mouseclicked();
    QLabel::mousePressEvent(event);
}

void LabelEx::enterEvent(QEvent*)
{
    emit signal_mouseenter();
}

void LabelEx::leaveEvent(QEvent*)
{
    emit signal_mouseleave();
}
