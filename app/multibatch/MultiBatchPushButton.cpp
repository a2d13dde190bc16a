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

namespace {
// The label is drawn inside the button's frame: the room it does not get.
constexpr int FrameRoom = 4;
} // namespace

void MultiBatchPushButton::setText(const QString& text)
{
    m_text = text;
    const QFontMetrics metrics(font());
    // The text and its frame, within the owner's bounds.
    const int need = metrics.horizontalAdvance(text) + FrameRoom;
    const int w = need > m_maxWidth ? m_maxWidth : qMax(need, m_minWidth);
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

// Cut to the room, and then whole in the tool tip.
void MultiBatchPushButton::showFitted()
{
    const QFontMetrics metrics(font());
    const int room = qMax(0, width() - FrameRoom);
    // Whole when its width as the rule measures it fits: the eliding
    // measures fractions and would cut a text the rule made room for.
    const QString shown
        = metrics.horizontalAdvance(m_text) <= room ? m_text : metrics.elidedText(m_text, Qt::ElideRight, room);
    QPushButton::setText(shown);
    setToolTip(shown != m_text ? m_text : QString());
}

// A style sheet's font comes after the text was measured: the width rule
// again, within the owner's bounds, so that a wider face gets its room.
void MultiBatchPushButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange && !m_text.isEmpty()) {
        if (m_ownerMaxWidth > 0)
            retranslate(m_text);
        else
            showFitted();
    }
}

} // namespace MultiBatchUtils
} // namespace Tessmate
