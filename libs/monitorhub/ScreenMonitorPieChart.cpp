/*
 * Turns a list of counts into pie slices and paints them with their numbers. setData() stores
 * values and colours and asks for a repaint; paintEvent() then computes the slices afresh, so no
 * geometry is cached. A slice keeps the index of its value, which links it to its colour and
 * number even when zero values in between are left out.
 */
#include "ScreenMonitorPieChart.h"

#include <QPainter>
#include <QtMath>

#include <cmath>

namespace monitorhub {

ScreenMonitorPieChart::ScreenMonitorPieChart(QWidget* parent)
    : QWidget(parent)
{
    // The disc's diameter of 100 plus a margin of 10 on both sides.
    setFixedSize(120, 120);
}

ScreenMonitorPieChart::~ScreenMonitorPieChart() = default;

void ScreenMonitorPieChart::setData(const QList<int>& values, const QList<QColor>& colours)
{
    m_values = values;
    m_colours = colours;
    update();
}

QList<ScreenMonitorPieChart::Slice> ScreenMonitorPieChart::slices(const QList<int>& values)
{
    QList<Slice> out;
    // Wider than the values, so that large counts do not overflow the sum.
    qint64 sum = 0;
    for (int value : values)
        sum += value;
    if (sum <= 0)
        return out;
    // A full circle is 5760 sixteenths of a degree, so 1440 is 90 degrees, the top of the disc.
    // Positive spans run counterclockwise: values 1 and 3 give spans 1440 and 4320, the second
    // starting at 2880.
    int start = 1440;
    for (int i = 0; i < values.size(); ++i) {
        if (values.at(i) <= 0)
            continue;
        const double share = double(values.at(i)) / double(sum);
        Slice slice;
        slice.index = i;
        slice.start = start;
        // Exact comparison works here because a number divided by itself is exactly 1. Such a
        // slice is drawn as an ellipse, without the radius line a pie shape would show.
        if (share == 1.0) {
            slice.full = true;
            slice.span = 5760;
            slice.labelled = true;
            out << slice;
            continue;
        }
        slice.span = int(share * 5760);
        const int middle = start + slice.span / 2;
        const double angle = middle * 6.28 / 5760;
        start += slice.span;
        slice.labelled = share * 100 >= 10;
        // y is subtracted because widget coordinates grow downwards. The centre is (60, 60); 57
        // and 65 shift the text's left baseline point so the number sits around the spot. A first
        // slice of span 1440 has its middle at 2160 and its label at (34, 42).
        slice.label = QPoint(int(57 + 32 * std::cos(angle)), int(65 - 32 * std::sin(angle)));
        out << slice;
    }
    return out;
}

void ScreenMonitorPieChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QRect pie(m_margin, m_margin, m_diameter, m_diameter);
    const QList<Slice> drawn = slices(m_values);
    if (drawn.isEmpty()) {
        painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
        painter.drawEllipse(pie);
        return;
    }
    for (const Slice& slice : drawn) {
        // value() yields a default colour when there are fewer colours than values, where at()
        // would read past the end.
        painter.setBrush(QBrush(m_colours.value(slice.index), Qt::SolidPattern));
        const QString text = QString::number(m_values.at(slice.index));
        if (slice.full) {
            painter.drawEllipse(pie);
            painter.save();
            painter.setPen(QColor(255, 255, 255));
            QFont font(QStringLiteral("Arial"));
            painter.setFont(font);
            const int width = QFontMetrics(font).horizontalAdvance(text);
            painter.drawText(m_margin + (m_diameter - width) / 2, 65, text);
            painter.restore();
            continue;
        }
        painter.drawPie(pie, slice.start, slice.span);
        if (slice.labelled) {
            // The white pen is for the number alone; the next slice needs the black outline back.
            painter.save();
            painter.setPen(QColor(255, 255, 255));
            painter.drawText(slice.label, text);
            painter.restore();
        }
    }
}

} // namespace monitorhub
