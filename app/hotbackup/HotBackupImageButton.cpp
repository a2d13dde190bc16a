/*
 * Two widgets that paint themselves: a tool button whose colours and images come from a rule text,
 * and a plain ground with optional rounded corners. setLook() parses the text into one State per
 * button condition, and paintEvent() only picks among them, so nothing is parsed while painting.
 * The tool tip gets a real style sheet, set late in event().
 */
#include "HotBackupImageButton.h"

#include "HotBackupImages.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

HotBackupImageButton::HotBackupImageButton(QWidget* parent) : QToolButton(parent)
{
}

void HotBackupImageButton::setLook(const QString& look)
{
    if (m_look == look)
        return;
    m_look = look;
    // Cleared first, so a state that the new text does not mention keeps nothing of the old look.
    for (State& s : m_states)
        s = State();
    // The patterns allow no spaces: "QToolButton:hover{background:rgb(1,2,3)}" is read, while
    // "rgb(1, 2, 3)" gives no colour.
    static const QRegularExpression rule(QStringLiteral("QToolButton(:(\\w+))?\\{([^}]*)\\}"));
    static const QRegularExpression background(QStringLiteral("background:rgb\\((\\d+),(\\d+),(\\d+)\\)"));
    static const QRegularExpression image(QStringLiteral("border-image:url\\(([^)]*)\\)"));
    auto it = rule.globalMatch(look);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString state = m.captured(2).toLower();
        const int index = state.isEmpty() ? Normal
                          : state == QLatin1String("hover") ? Hover
                          : state == QLatin1String("pressed") ? Pressed
                          : state == QLatin1String("disabled") ? Disabled
                                                                : -1;
        // Rules for other states are passed over; their index of -1 must not reach m_states.
        if (index < 0)
            continue;
        const QString body = m.captured(3);
        const QRegularExpressionMatch b = background.match(body);
        if (b.hasMatch())
            m_states[index].background = QColor(b.captured(1).toInt(), b.captured(2).toInt(), b.captured(3).toInt());
        const QRegularExpressionMatch i = image.match(body);
        if (i.hasMatch())
            m_states[index].image = i.captured(1);
    }
    update();
}

bool HotBackupImageButton::event(QEvent* event)
{
    // The tip's look comes with the first tip this button shows.
    if (event->type() == QEvent::ToolTip && styleSheet().isEmpty())
        setStyleSheet(HotBackupImages::toolTipRule());
    // The base class shows the tip, so the style has to be in place before this call.
    return QToolButton::event(event);
}

void HotBackupImageButton::paintEvent(QPaintEvent*)
{
    // The order sets the priority: a button that is disabled and checked shows Disabled, and one
    // pressed under the mouse shows Pressed. The base class paints nothing here, so a text or icon
    // set on the button does not appear.
    int index = Normal;
    if (!isEnabled())
        index = Disabled;
    else if (isDown() || isChecked())
        index = Pressed;
    else if (underMouse())
        index = Hover;
    const State& s = m_states[index];
    QPainter painter(this);
    if (s.background.isValid())
        painter.fillRect(rect(), s.background);
    // A state without an image borrows the normal one; a missing background is not borrowed and
    // stays unpainted.
    const QString path = s.image.isEmpty() ? m_states[Normal].image : s.image;
    const QPixmap pixmap = HotBackupImages::image(path);
    // Stretched smoothly, as a border image is.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!pixmap.isNull())
        painter.drawPixmap(rect(), pixmap);
}

void HotBackupImageButton::enterEvent(QEvent* event)
{
    QToolButton::enterEvent(event);
    // The hover look depends on underMouse(), so entering needs a repaint of its own, as does
    // leaving.
    update();
}

void HotBackupImageButton::leaveEvent(QEvent* event)
{
    QToolButton::leaveEvent(event);
    update();
}

HotBackupGround::HotBackupGround(const QColor& colour, int topRadius, int bottomRadius, QWidget* parent)
    : QWidget(parent), m_colour(colour), m_top(topRadius), m_bottom(bottomRadius)
{
    QFont f = font();
    f.setFamily(QStringLiteral("SimSun Arial"));
    setFont(f);
    // Child widgets inherit this font and text colour unless they set their own.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    setPalette(p);
}

void HotBackupGround::setColour(const QColor& colour)
{
    if (m_colour == colour)
        return;
    m_colour = colour;
    update();
}

void HotBackupGround::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_top == 0 && m_bottom == 0) {
        painter.fillRect(rect(), m_colour);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // As a QRectF, right() and bottom() are the true edges; those of a QRect lie one pixel further
    // in.
    const QRectF r = rect();
    QPainterPath path;
    // arcTo() takes the box of the full circle, hence the diameters. The outline runs clockwise,
    // which is a sweep of -90: with a top radius of 6 the first arc goes from (0, 6) to (6, 0). A
    // radius of 0 skips its arcs and leaves square corners.
    const qreal t = 2 * m_top, b = 2 * m_bottom;
    path.moveTo(r.left(), r.top() + m_top);
    if (m_top > 0)
        path.arcTo(QRectF(r.left(), r.top(), t, t), 180, -90);
    path.lineTo(r.right() - m_top, r.top());
    if (m_top > 0)
        path.arcTo(QRectF(r.right() - t, r.top(), t, t), 90, -90);
    path.lineTo(r.right(), r.bottom() - m_bottom);
    if (m_bottom > 0)
        path.arcTo(QRectF(r.right() - b, r.bottom() - b, b, b), 0, -90);
    path.lineTo(r.left() + m_bottom, r.bottom());
    if (m_bottom > 0)
        path.arcTo(QRectF(r.left(), r.bottom() - b, b, b), -90, -90);
    path.closeSubpath();
    painter.fillPath(path, m_colour);
}
