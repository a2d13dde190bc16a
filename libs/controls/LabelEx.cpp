#include "LabelEx.h"
#include "ElidedCaption.h"

#include <QFontMetrics>
#include <QMouseEvent>

LabelEx::LabelEx(QWidget* parent)
    : QLabel(parent)
{
    // Host style sheets select the kit's labels by this property.
    setProperty("isLabelEx", true);
}

void LabelEx::setText(const QString& text)
{
    m_fullText = text;
    // A wrapping label has the lines for its text.
    if (wordWrap()) {
        setToolTip(QString());
        QLabel::setText(text);
        return;
    }
    // Elided at the width of this moment; a later resize keeps the elision
    // until the text is set again.
    const QFontMetrics metrics(font());
    setToolTip(width() < metrics.horizontalAdvance(text) ? text : QString());
    QLabel::setText(elidedCaption(metrics, text, width()));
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
