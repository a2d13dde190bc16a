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
    m_ownerMinWidth = m_ownerMaxWidth = w;
}

void MultiBatchPushButton::setFixedWidth(int w)
{
    QPushButton::setFixedWidth(w);
    m_fixedWidth = m_minWidth = m_maxWidth = w;
    m_ownerMinWidth = m_ownerMaxWidth = w;
}

void MultiBatchPushButton::setMinimumSize(int w, int h)
{
    QPushButton::setMinimumSize(w, h);
    m_minWidth = w;
    if (m_maxWidth == 0)
        m_maxWidth = w;
    m_ownerMinWidth = m_minWidth;
    m_ownerMaxWidth = m_maxWidth;
}

void MultiBatchPushButton::setMinimumWidth(int w)
{
    QPushButton::setMinimumWidth(w);
    m_minWidth = w;
    if (m_maxWidth == 0)
        m_maxWidth = w;
    m_ownerMinWidth = m_minWidth;
    m_ownerMaxWidth = m_maxWidth;
}

void MultiBatchPushButton::setMaximumSize(int w, int h)
{
    QPushButton::setMaximumSize(w, h);
    m_maxWidth = w;
    if (m_minWidth == 0)
        m_minWidth = w;
    m_ownerMinWidth = m_minWidth;
    m_ownerMaxWidth = m_maxWidth;
}

void MultiBatchPushButton::setMaximumWidth(int w)
{
    QPushButton::setMaximumWidth(w);
    m_maxWidth = w;
    if (m_minWidth == 0)
        m_minWidth = w;
    m_ownerMinWidth = m_minWidth;
    m_ownerMaxWidth = m_maxWidth;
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
    // Both ends of the range become the width; the owner's bounds stay for
    // the next language.
    QPushButton::setFixedWidth(w);
    m_fixedWidth = m_minWidth = m_maxWidth = w;
    showFitted();
}

void MultiBatchPushButton::retranslate(const QString& text)
{
    m_minWidth = m_ownerMinWidth;
    m_maxWidth = m_ownerMaxWidth;
    setText(text);
}

// The label is drawn inside the button's frame: the 4 pixels the width rule
// adds to a text are the room it does not get.
void MultiBatchPushButton::showFitted()
{
    constexpr int FrameRoom = 4;
    const QFontMetrics metrics(font());
    const int room = qMax(0, width() - FrameRoom);
    // Whole when its width as the rule measures it fits: the eliding
    // measures fractions and would cut a text the rule made room for.
    const QString shown
        = metrics.horizontalAdvance(m_text) <= room ? m_text : metrics.elidedText(m_text, Qt::ElideRight, room);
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
