/*
 * Paints a fixed-size line chart of error readings with a dotted threshold line. The two setters
 * store their data and request a repaint; setListChartData also decides which labels are shown. On
 * painting, the value range is computed first, and the ticks and points are then placed with one
 * shared scale. Raw readings serve as label keys, while heights and label texts use the plotted
 * value.
 */
#include "LineChartWidget.h"

#include "ErrorRateCabinetItem.h"
#include "MonitorHubStyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace monitorhub {

namespace {

const QColor LabelColour(238, 238, 238);

QPen pen(const QColor& colour, int width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen p(colour);
    p.setWidth(width);
    p.setStyle(style);
    return p;
}

} // namespace

LineChartWidget::LineChartWidget(QWidget* parent)
    : QFrame(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The painting works from m_width and m_height, not from the widget's current size, so the
    // size must stay fixed.
    setFixedSize(m_width, m_height);
    setObjectName(QStringLiteral("LineChartWidget"));
    setStyleSheet(MonitorHubStyle::readSheet());
}

LineChartWidget::~LineChartWidget() = default;

int LineChartWidget::plottedValue(int reading)
{
    // The tile's rule: the chart, the tile and the colour show one value.
    return ErrorRateCabinetItem::chartValue(reading);
}

// Call this before setListChartData: the choice to hide the threshold label is made there and is
// not repeated here.
void LineChartWidget::setLineValue(int threshold)
{
    m_threshold = threshold;
    update();
}

void LineChartWidget::setListChartData(const QList<int>& readings)
{
    m_labels.clear();
    m_thresholdLabel = true;
    m_readings = readings;
    m_sorted = readings;
    std::sort(m_sorted.begin(), m_sorted.end());
    // Of several close readings only the lowest is labelled.
    for (int i = 0; i < m_sorted.size(); ++i) {
        const int value = m_sorted.at(i);
        // A repeated reading keeps its first decision; its distance of 0 to its twin would
        // otherwise turn the label off.
        if (m_labels.contains(value))
            continue;
        // The distance is taken to the next lower reading, labelled or not. For 10, 25, 50 the
        // labels are 10 and 50; for 10, 25, 40 only 10 is labelled.
        m_labels.insert(value, i == 0 || value - m_sorted.at(i - 1) > 20);
    }
    for (int value : qAsConst(m_sorted)) {
        // Raw readings are compared with twice the threshold. With a threshold of 50, a reading
        // from 81 to 119 hides the threshold's label.
        if (std::abs(value - 2 * m_threshold) < 20)
            m_thresholdLabel = false;
    }
    update();
}

// The top of the scale is the highest plotted reading or the threshold, whichever is greater, and
// at least 0. A top of 253 is kept, while 254 or more is replaced by 127.
int LineChartWidget::scaleTop() const
{
    int top = 0;
    for (int reading : m_readings)
        top = std::max(top, plottedValue(reading));
    top = std::max(top, m_threshold);
    return top > 253 ? 127 : top;
}

double LineChartWidget::verticalScale() const
{
    const int top = scaleTop();
    // Equal top and bottom, as with no readings and a threshold of 0, would divide by zero, so the
    // scale is 1 then. Otherwise 15 pixels of the height stay free: a plot height of 215 and a
    // range of 100 give 2 pixels per unit.
    return top == m_bottom ? 1.0 : double(m_plotHeight - 15) / double(top - m_bottom);
}

int LineChartWidget::valueY(int value) const
{
    // Widget y grows downwards, so larger values are subtracted from the base line. At 2 pixels
    // per unit and a bottom of 0, a value of 30 lies 60 above it.
    return int((m_originY - m_valueOffset) - std::abs(value - m_bottom) * verticalScale());
}

QPoint LineChartWidget::readingPoint(int index) const
{
    // One step more than there are positions keeps the first point off the axis and the last off
    // the end. A width of 300 with 5 positions gives steps of 50, so index 0 is 50 right of the
    // axis and index 4 is 250. An index outside the readings gets the height of value 0.
    const int step = m_plotWidth / (m_positionCount + 1);
    const int value = index >= 0 && index < m_readings.size() ? plottedValue(m_readings.at(index)) : 0;
    return QPoint(m_originX + step * (index + 1), valueY(value));
}

void LineChartWidget::enterEvent(QEvent* event)
{
    QFrame::enterEvent(event);
    show();
}

// The chart hides itself as soon as the pointer leaves it.
void LineChartWidget::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    hide();
}

void LineChartWidget::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawAxes(painter);
    // Has to precede drawChart, whose tick marks use m_top and m_bottom.
    calcValueRange();
    drawChart(painter);
    drawTitles(painter);
}

void LineChartWidget::drawAxes(QPainter& painter)
{
    painter.setPen(pen(QColor(128, 128, 128), 2));
    // Set in by one pixel so that the 2 pixel wide pen stays inside the widget.
    painter.drawRect(QRect(QPoint(1, 1), QPoint(m_width - 2, m_height - 2)));
    painter.setPen(pen(QColor(176, 176, 176), 2));
    painter.drawLine(m_originX, m_originY, m_originX + m_plotWidth, m_originY);
    painter.drawLine(m_originX, m_originY - m_plotHeight, m_originX, m_originY);
}

void LineChartWidget::calcValueRange()
{
    m_bottom = 0;
    m_top = scaleTop();
}

void LineChartWidget::drawValueLabel(QPainter& painter, int value, int y)
{
    const QString text = QString::number(value);
    const QFontMetrics metrics(painter.font());
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    // The text ends m_labelGap left of the axis and is centred on y, so numbers of different
    // length line up on the right.
    painter.drawText(QRect(m_originX - w - m_labelGap, y - h / 2, w, h), text);
}

void LineChartWidget::drawChart(QPainter& painter)
{
    // Without readings only the frame, axes and titles appear, with no ticks and no threshold
    // line.
    if (m_readings.isEmpty())
        return;
    const int step = m_plotWidth / (m_positionCount + 1);
    const double scale = verticalScale();
    painter.setFont(QFont(QStringLiteral("Arial")));
    const QFontMetrics metrics(painter.font());
    for (int k = 1; k <= m_positionCount; ++k) {
        const int x = m_originX + step * k;
        painter.setPen(pen(LabelColour, 2));
        painter.drawLine(x, m_originY - 3, x, m_originY);
        const QString text = QString::number(k);
        const int w = metrics.horizontalAdvance(text);
        painter.setPen(pen(LabelColour, 1));
        painter.drawText(QRect(x - w / 2, m_originY, w, metrics.height()), text);
    }
    painter.setPen(pen(LabelColour, 2));
    for (int k = 1; k <= m_positionCount; ++k) {
        // Tick k marks k fifths of the range: from 0 to 100 the first ticks stand at 20 and 40.
        // The offset and scale match those in valueY, so ticks and points agree.
        const int y = int((m_originY - m_valueOffset) - k * double(m_top - m_bottom) / 5.0 * scale);
        painter.drawLine(m_originX, y, m_originX + 3, y);
    }
    const int yThreshold = thresholdY();
    painter.setPen(pen(QColor(190, 161, 61), 2, Qt::DotLine));
    painter.drawLine(m_originX, yThreshold, m_originX + m_plotWidth, yThreshold);
    if (m_thresholdLabel) {
        painter.setPen(pen(LabelColour, 1));
        drawValueLabel(painter, m_threshold, yThreshold);
    }
    for (int i = 0; i < m_readings.size(); ++i) {
        const QPoint point = readingPoint(i);
        // The last reading has no successor, so n readings are joined by n - 1 segments.
        if (i + 1 < m_readings.size()) {
            painter.setPen(pen(Qt::white, 2));
            painter.drawLine(point, readingPoint(i + 1));
        }
        painter.setPen(pen(Qt::white, 1, Qt::DotLine));
        painter.drawLine(QPoint(m_originX, point.y()), point);
        // The lookup needs the raw reading, the key set in setListChartData; the number drawn is
        // the plotted one.
        if (m_labels.value(m_readings.at(i), false)) {
            painter.setPen(pen(LabelColour, 1));
            drawValueLabel(painter, plottedValue(m_readings.at(i)), point.y());
        }
    }
}

void LineChartWidget::drawTitles(QPainter& painter)
{
    // Translated on every paint, so a language change shows at the next repaint.
    m_title = tr("误码率统计");
    m_xTitle = tr("次数");
    m_yTitle = tr("误码率(个/秒)");
    painter.setPen(pen(LabelColour, 1));
    painter.setFont(QFont(QStringLiteral("Arial")));
    const QFontMetrics metrics(painter.font());
    const int h = metrics.height();
    int w = metrics.horizontalAdvance(m_title);
    painter.drawText(QRect((m_width - w) / 2, 10, w + 30, h + 4), m_title);
    w = metrics.horizontalAdvance(m_xTitle);
    painter.drawText(QRect(m_originX + m_plotWidth / 2 - (w + m_xTitleExtra) / 2, m_originY + 15, w + m_xTitleExtra, h + 4),
                     m_xTitle);
    w = metrics.horizontalAdvance(m_yTitle);
    painter.save();
    // After the turn by -90 degrees the text runs upwards, so it starts half its length below the
    // middle of the plot. A length of 100 with the extra included starts 50 below the middle.
    painter.translate(15, m_originY - m_plotHeight / 2 + (w + m_yTitleExtra) / 2);
    painter.rotate(-90);
    painter.drawText(QRect(0, 0, w + m_yTitleExtra + 30, h + 4), m_yTitle);
    painter.restore();
}

} // namespace monitorhub
