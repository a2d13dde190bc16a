#include "MultiSlider.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr int HandleRadius = 6;
constexpr int TrackHeight = 4;
} // namespace

MultiSlider::MultiSlider(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(false);
    setFocusPolicy(Qt::NoFocus);
    setMinimumHeight(2 * HandleRadius + 4);
}

MultiSlider::~MultiSlider() = default;

void MultiSlider::setMinRange(float value)
{
    m_minRange = value;
    if (m_maxRange < m_minRange)
        std::swap(m_minRange, m_maxRange);
    clampAll();
}

void MultiSlider::setMaxRange(float value)
{
    m_maxRange = value;
    if (m_maxRange < m_minRange)
        std::swap(m_minRange, m_maxRange);
    clampAll();
}

void MultiSlider::setCurRange(float value)
{
    m_curRange = std::min(std::max(value, m_minRange), m_maxRange);
    if (m_values[CurrentHandle] < m_values[LowerHandle] || m_values[CurrentHandle] > m_values[UpperHandle])
        setHandleValue(CurrentHandle, m_curRange);
    update();
}

void MultiSlider::setMinValue(float value) { pushHandleValue(LowerHandle, value); }
void MultiSlider::setMaxValue(float value) { pushHandleValue(UpperHandle, value); }
void MultiSlider::setCurValue(float value) { pushHandleValue(CurrentHandle, value); }

void MultiSlider::pushHandleValue(Handle handle, float value)
{
    if (std::isnan(value))
        return;
    value = std::min(std::max(value, m_minRange), m_maxRange);
    // Neighbours first, the outer one first, so that each fits where it goes.
    for (int i = UpperHandle; i > handle; --i) {
        if (m_values[i] < value)
            setHandleValue(Handle(i), value);
    }
    for (int i = LowerHandle; i < handle; ++i) {
        if (m_values[i] > value)
            setHandleValue(Handle(i), value);
    }
    setHandleValue(handle, value);
}

void MultiSlider::setMultiSliderDisabled(bool disabled)
{
    setDisabled(disabled);
    update();
}

QSize MultiSlider::sizeHint() const { return QSize(200, 2 * HandleRadius + 8); }
QSize MultiSlider::minimumSizeHint() const { return QSize(6 * HandleRadius, 2 * HandleRadius + 4); }

void MultiSlider::setHandleValue(Handle handle, float value)
{
    // A value that is not a number would break the order of the handles.
    if (std::isnan(value))
        return;
    float low = m_minRange;
    float high = m_maxRange;
    if (handle > LowerHandle)
        low = m_values[handle - 1];
    if (handle < UpperHandle)
        high = m_values[handle + 1];
    value = std::min(std::max(value, low), high);
    if (value == m_values[handle])
        return;
    m_values[handle] = value;
    update();
    switch (handle) {
    case LowerHandle: emit minValueChanged(value); break;
    case CurrentHandle: emit curValueChanged(value); break;
    case UpperHandle: emit maxValueChanged(value); break;
    case NoHandle: break;
    }
}

void MultiSlider::clampAll()
{
    // Outward first, so that each handle finds its neighbours in range.
    float values[3];
    for (int i = 0; i < 3; ++i)
        values[i] = std::min(std::max(m_values[i], m_minRange), m_maxRange);
    values[CurrentHandle] = std::min(std::max(values[CurrentHandle], values[LowerHandle]), values[UpperHandle]);
    const bool changed[3] = {values[0] != m_values[0], values[1] != m_values[1], values[2] != m_values[2]};
    std::copy(values, values + 3, m_values);
    m_curRange = std::min(std::max(m_curRange, m_minRange), m_maxRange);
    update();
    if (changed[LowerHandle])
        emit minValueChanged(m_values[LowerHandle]);
    if (changed[CurrentHandle])
        emit curValueChanged(m_values[CurrentHandle]);
    if (changed[UpperHandle])
        emit maxValueChanged(m_values[UpperHandle]);
}

QRectF MultiSlider::trackRect() const
{
    const double top = height() / 2.0 - TrackHeight / 2.0;
    return QRectF(HandleRadius, top, std::max(1, width() - 2 * HandleRadius), TrackHeight);
}

float MultiSlider::valueAt(double x) const
{
    const QRectF track = trackRect();
    const double share = std::min(1.0, std::max(0.0, (x - track.left()) / track.width()));
    return static_cast<float>(m_minRange + share * (m_maxRange - m_minRange));
}

double MultiSlider::positionOf(float value) const
{
    const QRectF track = trackRect();
    const double span = m_maxRange - m_minRange;
    const double share = span > 0 ? (value - m_minRange) / span : 0.0;
    return track.left() + share * track.width();
}

MultiSlider::Handle MultiSlider::nearestHandle(double x) const
{
    Handle best = LowerHandle;
    double bestDistance = std::abs(positionOf(m_values[LowerHandle]) - x);
    for (Handle h : {CurrentHandle, UpperHandle}) {
        const double distance = std::abs(positionOf(m_values[h]) - x);
        // Handles on one spot: the one that can move toward the press wins.
        if (distance < bestDistance || (distance == bestDistance && x > positionOf(m_values[h])))
            best = h, bestDistance = distance;
    }
    return best;
}

void MultiSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool on = isEnabled();
    const QRectF track = trackRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(75, 80, 87));
    painter.drawRoundedRect(track, 2, 2);
    const double low = positionOf(m_values[LowerHandle]);
    const double high = positionOf(m_values[UpperHandle]);
    painter.setBrush(on ? QColor(42, 130, 228) : QColor(100, 104, 110));
    painter.drawRect(QRectF(low, track.top(), high - low, track.height()));
    const QColor handles[3] = {QColor(240, 70, 70), QColor(91, 177, 74), QColor(240, 170, 40)};
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(on ? handles[i] : QColor(120, 124, 130));
        painter.setPen(QPen(QColor(230, 230, 230), 1));
        painter.drawEllipse(QPointF(positionOf(m_values[i]), height() / 2.0), HandleRadius - 1, HandleRadius - 1);
    }
}

void MultiSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragged = nearestHandle(event->localPos().x());
    setHandleValue(m_dragged, valueAt(event->localPos().x()));
    event->accept();
}

void MultiSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragged == NoHandle) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    setHandleValue(m_dragged, valueAt(event->localPos().x()));
    event->accept();
}

void MultiSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragged != NoHandle)
        setHandleValue(m_dragged, valueAt(event->localPos().x()));
    m_dragged = NoHandle;
    event->accept();
}
