#include "MultiBatchPushButton.h"

#include <QEvent>
#include <QFontMetrics>

namespace Tessmate {
namespace MultiBatchUtils {

MultiBatchPushButton::MultiBatchPushButton(QWidget* parent)
    : QPushButton(parent)
{
}

MultiBatchPushButton::~MultiBatchPushButton() = default;

void MultiBatchPushButton::setFixedSize(int w, int h)
{
    QPushButton::setFixedSize(w, h);
    m_fixedWidth = w;
    m_fixedHeight = h;
    m_minWidth = m_maxWidth = w;
}

void MultiBatchPushButton::setFixedWidth(int w)
{
    QPushButton::setFixedWidth(w);
    m_fixedWidth = m_minWidth = m_maxWidth = w;
}

void MultiBatchPushButton::setMinimumSize(int w, int h)
{
    QPushButton::setMinimumSize(w, h);
    m_minWidth = w;
    if (m_maxWidth == 0)
        m_maxWidth = w;
}

void MultiBatchPushButton::setMinimumWidth(int w)
{
    QPushButton::setMinimumWidth(w);
    m_minWidth = w;
    if (m_maxWidth == 0)
        m_maxWidth = w;
}

void MultiBatchPushButton::setMaximumSize(int w, int h)
{
    QPushButton::setMaximumSize(w, h);
    m_maxWidth = w;
    if (m_minWidth == 0)
        m_minWidth = w;
}

void MultiBatchPushButton::setMaximumWidth(int w)
{
    QPushButton::setMaximumWidth(w);
    m_maxWidth = w;
    if (m_minWidth == 0)
        m_minWidth = w;
}

void MultiBatchPushButton::setText(const QString& text)
{
    m_text = text;
    const QFontMetrics metrics(font());
    const int t = metrics.horizontalAdvance(text);
    int w = 0;
    if (t > m_maxWidth) {
        setToolTip(text);
        w = m_maxWidth;
    } else if (t < m_minWidth) {
        setToolTip(QString());
        w = m_minWidth;
    } else {
        setToolTip(QString());
        w = t + 4;
    }
    setFixedWidth(w);
    showFitted();
}

// The label is drawn inside the button's frame: the 4 pixels the width rule
// adds to a text are the room it does not get.
void MultiBatchPushButton::showFitted()
{
    constexpr int FrameRoom = 4;
    const QString shown = QFontMetrics(font()).elidedText(m_text, Qt::ElideRight, qMax(0, width() - FrameRoom));
    QPushButton::setText(shown);
    if (shown != m_text)
        setToolTip(m_text);
}

// A style sheet's font comes after the text was fitted.
void MultiBatchPushButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange && !m_text.isEmpty())
        showFitted();
}

} // namespace MultiBatchUtils
} // namespace Tessmate
