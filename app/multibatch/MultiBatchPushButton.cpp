#include "MultiBatchPushButton.h"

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
    QPushButton::setText(metrics.elidedText(text, Qt::ElideRight, w));
}

} // namespace MultiBatchUtils
} // namespace Tessmate
