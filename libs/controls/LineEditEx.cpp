#include "LineEditEx.h"

#include <QKeyEvent>
#include <QTimer>
#include <QToolTip>

namespace {

constexpr int kWarningShownMs = 3000;

bool isForbiddenKey(int key)
{
    switch (key) {
    case Qt::Key_QuoteDbl:
    case Qt::Key_Asterisk:
    case Qt::Key_Slash:
    case Qt::Key_Colon:
    case Qt::Key_Less:
    case Qt::Key_Greater:
    case Qt::Key_Question:
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return true;
    default:
        return false;
    }
}

} // namespace

LineEditEx::LineEditEx(QWidget* parent)
    : QLineEdit(parent)
    , m_timer(new QTimer(this))
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setContextMenuPolicy(Qt::NoContextMenu);
    // One shot per warning: a repeating timer would go on hiding whatever
    // tool tip the application shows, every few seconds, for ever.
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &LineEditEx::slot_timerUpDate);
}

LineEditEx::~LineEditEx()
{
    m_timer->stop();
    delete m_timer;
}

void LineEditEx::setStrToolTips(const QString& text)
{
    m_strToolTips = text;
}

void LineEditEx::keyPressEvent(QKeyEvent* event)
{
    if (!m_strToolTips.isEmpty() && isForbiddenKey(event->key())) {
        m_timer->start(kWarningShownMs);
        const QPoint at = mapToGlobal(cursorRect().topLeft() + QPoint(0, 3));
        QToolTip::showText(at, m_strToolTips, this);
    }
    QLineEdit::keyPressEvent(event);
}

void LineEditEx::slot_timerUpDate()
{
    // Hide our own warning only; another widget's tool tip stays.
    if (QToolTip::isVisible() && QToolTip::text() == m_strToolTips)
        QToolTip::showText(QPoint(), QString());
}
