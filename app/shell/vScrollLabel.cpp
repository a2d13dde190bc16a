#include "vScrollLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>
#include <QTimerEvent>

vScrollLabel::vScrollLabel(QWidget* parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
{
}

vScrollLabel::~vScrollLabel() = default;

int vScrollLabel::scrollOffset() const
{
    return m_offset;
}

int vScrollLabel::cycleHeight() const
{
    return m_cycleHeight;
}

bool vScrollLabel::isScrolling() const
{
    return m_timerId != 0;
}

void vScrollLabel::setText(const QString& text)
{
    if (text != QLabel::text()) {
        QLabel::setText(text);
    }
}

int vScrollLabel::metrics()
{
    const QString text = QLabel::text();
    const QFontMetrics fm(font());
    const int lineHeight = fm.height();
    const int available = width();
    int lines = 1;
    int lineWidth = 0;
    QString result;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\n')) {
            result.append(ch);
            ++lines;
            lineWidth = 0;
            continue;
        }
        const int advance = fm.horizontalAdvance(ch);
        lineWidth += advance;
        // A character that exactly fills the line stays on it.
        if (lineWidth <= available || lineWidth == advance) {
            result.append(ch);
        } else {
            result.append(QLatin1Char('\n'));
            result.append(ch);
            ++lines;
            lineWidth = advance;
        }
    }
    setText(result);
    return lineHeight * lines;
}

void vScrollLabel::startScroll()
{
    if (m_timerId != 0) {
        killTimer(m_timerId);
    }
    m_timerId = startTimer(50, Qt::CoarseTimer);
}

void vScrollLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    m_offset = 0;
    m_cycleHeight = metrics() + height();
    if (m_cycleHeight > m_threshold) {
        QTimer::singleShot(500, this, &vScrollLabel::startScroll);
        update();
    }
}

void vScrollLabel::hideEvent(QHideEvent* event)
{
    m_offset = 0;
    if (m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
    QLabel::hideEvent(event);
}

void vScrollLabel::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    if (m_cycleHeight <= 0) {
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    for (int top = -m_offset; top <= height() - 1; top += m_cycleHeight) {
        painter.drawText(QRect(0, top, width(), m_cycleHeight), Qt::AlignLeft | Qt::AlignTop, QLabel::text());
    }
}

void vScrollLabel::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId || m_timerId == 0) {
        QLabel::timerEvent(event);
        return;
    }
    ++m_offset;
    if (m_offset >= m_cycleHeight) {
        m_offset = 0;
    }
    scroll(0, -1);
    update();
}
