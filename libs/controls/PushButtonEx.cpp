#include "PushButtonEx.h"
#include "ElidedCaption.h"

#include <QFontMetrics>

PushButtonEx::PushButtonEx(QWidget* parent)
    : QPushButton(parent)
{
}

void PushButtonEx::setText(const QString& text)
{
    m_fullText = text;
    // Elided once, at the width the button has now; a later resize keeps it.
    const QFontMetrics metrics(font());
    setToolTip(width() < metrics.horizontalAdvance(text) ? text : QString());
    QPushButton::setText(elidedCaption(metrics, text, width()));
}

QString PushButtonEx::text() const
{
    return m_fullText;
}
