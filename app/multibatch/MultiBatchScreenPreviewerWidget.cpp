/*
 * Paints rectangles over the base window's fill in one of two modes and steps the test colour on a
 * timer. showColorAreas() copies colour, brightness and switching from the shared settings, so a
 * later change to that record is not seen until the next call. The timer slot only moves the
 * current colour on and asks for a repaint; paintEvent() does the drawing from the mode, areas,
 * colour and brightness held at that moment.
 */
#include "MultiBatchScreenPreviewerWidget.h"

#include "MultiBatchPreviewSettings.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace Tessmate {
namespace MultiBatchUtils {

// The order is the order of display, and a wrap returns to the first entry. A colour added here
// also needs a case in displayColor(), or it is painted in the fallback red.
QList<Qt::GlobalColor> MultiBatchScreenPreviewerWidget::colorCycle()
{
    return {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::yellow, Qt::magenta, Qt::white};
}

MultiBatchScreenPreviewerWidget::MultiBatchScreenPreviewerWidget(const QList<CabinetInfo*>& cabinets,
                                                                 const QMap<DeviceBaseInfo*, QPoint>& devicePoints,
                                                                 bool extendMode, QWidget* parent)
    : MultiBatchScreenPreviewerBaseWidget(cabinets, devicePoints, extendMode, parent)
    , m_cycle(colorCycle())
{
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &MultiBatchScreenPreviewerWidget::slot_timeOut);
    m_hint = new QLabel(this);
    m_hint->setAttribute(Qt::WA_TranslucentBackground);
    m_hint->setFont(QFont(QStringLiteral("SimSun Arial")));
    QPalette palette = m_hint->palette();
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(Qt::black));
    m_hint->setPalette(palette);
    m_hint->move(5, 5);
    retranslateUi();
    // The base constructor has already fixed the window's size, so width() and height() are those
    // of the covered area.
    checkHintSize(width(), height());
    setFocusPolicy(Qt::NoFocus);
}

MultiBatchScreenPreviewerWidget::~MultiBatchScreenPreviewerWidget()
{
    // A deleted child takes itself off its parent's list, so the base destructor does not delete
    // the timer again.
    delete m_timer;
}

void MultiBatchScreenPreviewerWidget::retranslateUi()
{
    const QChar slash(QLatin1Char('/'));
    m_hint->setText(tr("[SHIFT+F1]:") + tr("显示") + slash + tr("隐藏提示") + QLatin1Char('\n') + tr("[SHIFT+E]:")
                    + tr("扩屏模式") + slash + tr("复制模式") + QLatin1Char('\n') + tr("[SHIFT+H]:") + tr("显示")
                    + slash + tr("隐藏打屏窗口"));
    // The label is in no layout, so it must be resized here whenever its text changes.
    m_hint->adjustSize();
}

void MultiBatchScreenPreviewerWidget::checkHintSize(int width, int height)
{
    // One short side is enough: 400 x 50 hides the hint because 50 is below 55. The flag is only
    // cleared here, so setHintVisible(true) has no effect from then on.
    if (width < HintMinWidth || height < HintMinHeight) {
        m_hint->hide();
        m_hintAllowed = false;
    }
}

void MultiBatchScreenPreviewerWidget::setHintVisible(bool visible)
{
    m_hint->setVisible(visible && m_hintAllowed);
}

// The brightness goes straight into the channels that make up the colour: yellow at 127 becomes
// (127, 127, 0). It must lie within 0..255 for QColor to be valid. An unlisted colour gives full
// red whatever the brightness.
QColor MultiBatchScreenPreviewerWidget::displayColor(int color, int b)
{
    switch (color) {
    case Qt::red:
        return QColor(b, 0, 0);
    case Qt::green:
        return QColor(0, b, 0);
    case Qt::blue:
        return QColor(0, 0, b);
    case Qt::white:
        return QColor(b, b, b);
    case Qt::cyan:
        return QColor(0, b, b);
    case Qt::magenta:
        return QColor(b, 0, b);
    case Qt::yellow:
        return QColor(b, b, 0);
    default:
        return QColor(255, 0, 0);
    }
}

QColor MultiBatchScreenPreviewerWidget::getDisplayColor(int color) const
{
    return displayColor(color, m_brightness);
}

int MultiBatchScreenPreviewerWidget::nextCyclePosition(int position, int cycleLength)
{
    return position >= cycleLength - 1 ? 0 : position + 1;
}

bool MultiBatchScreenPreviewerWidget::isTimerRunning() const
{
    return m_timer->isActive();
}

void MultiBatchScreenPreviewerWidget::showColorAreas(const QList<QRect>& rects)
{
    m_displayMode = ColorMode;
    setColorQuietly(QColor(0, 0, 0, 255));
    m_colorAreas = rects;
    const MultiBatchPreviewSettings* settings = MultiBatchPreviewSettings::getInstance();
    m_currentColor = settings->getColor();
    m_brightness = settings->getBrightness();
    // Comes after m_currentColor is set, because the cycle position is looked up from it.
    setAutoSwitch(settings->isAutoSwitch(), settings->getCycle());
    // The new areas show now, not at the next tick: the operator measures them.
    update();
}

void MultiBatchScreenPreviewerWidget::showSelectAreas(const QList<QRect>& rects)
{
    setColorQuietly(QColor(76, 76, 76, 255));
    m_selectAreas = rects;
    m_displayMode = SelectMode;
    update();
}

void MultiBatchScreenPreviewerWidget::setAutoSwitch(bool on, int cycleSeconds)
{
    // Seconds to milliseconds: a cycle of 3 ticks every 3000.
    m_timer->setInterval(cycleSeconds * 1000);
    if (!on) {
        m_timer->stop();
        update();
        return;
    }
    // A colour outside the cycle gives -1, from which the next tick goes to position 0. Starting a
    // running timer again gives the current colour a full period.
    m_cyclePosition = m_cycle.indexOf(Qt::GlobalColor(m_currentColor));
    m_timer->start();
}

void MultiBatchScreenPreviewerWidget::slot_timeOut()
{
    m_cyclePosition = nextCyclePosition(m_cyclePosition, m_cycle.size());
    m_currentColor = m_cycle.at(m_cyclePosition);
    update();
}

void MultiBatchScreenPreviewerWidget::paintEvent(QPaintEvent* event)
{
    // The base fill has to come first, or it would cover the areas.
    MultiBatchScreenPreviewerBaseWidget::paintEvent(event);
    const QColor fill = getColor();
    QPalette palette = m_hint->palette();
    // These are the two fills that colour mode and selection mode set; the hint turns white on
    // them and stays black on the lighter initial grey.
    const bool dark = fill == QColor(0, 0, 0, 255) || fill == QColor(76, 76, 76, 255);
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(dark ? Qt::white : Qt::black));
    m_hint->setPalette(palette);
    QPainter painter(this);
    if (m_displayMode == ColorMode) {
        for (const QRect& r : qAsConst(m_colorAreas))
            painter.fillRect(r, getDisplayColor(m_currentColor));
    } else if (m_displayMode == SelectMode) {
        for (const QRect& r : qAsConst(m_selectAreas)) {
            painter.save();
            painter.setPen(QPen(QBrush(QColor(255, 255, 0, 255)), 2, Qt::DashLine));
            // Two pixels in on every side, so the two-pixel outline stays inside the area: 100 x
            // 50 at (10, 10) is drawn as 96 x 46 at (12, 12).
            const QRect inner(r.x() + 2, r.y() + 2, r.width() - 4, r.height() - 4);
            painter.drawRect(inner);
            painter.fillRect(inner, QColor(127, 127, 127, 255));
            painter.restore();
        }
    }
}

} // namespace MultiBatchUtils
} // namespace Tessmate
