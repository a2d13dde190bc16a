/*
 * Plots error counts as a white line with a dashed threshold line inside a cabinet. The setters
 * store values and request a repaint; each paint() then works out the chart's top value with
 * getChartData() before drawLineChart() scales by it. The chart's geometry is taken from the
 * cabinet's size once, on construction.
 */
#include "ErrorRateCabinetItem.h"

#include "CabinetInScreenModelData.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

#include <algorithm>

ErrorRateCabinetItem::ErrorRateCabinetItem(CabinetInScreenModelData* cabinet)
    : CabinetBaseItem(cabinet)
{
    m_cabinetWidth = cabinetWidth();
    m_cabinetHeight = cabinetHeight();
    // Leaves 10 pixels free on each side: a 100 x 80 cabinet gets an 80 x 60 chart with its bottom
    // at 70.
    m_chartWidth = m_cabinetWidth - 20;
    m_chartHeight = m_cabinetHeight - 20;
    m_chartBottom = m_cabinetHeight - 10;
}

ErrorRateCabinetItem::~ErrorRateCabinetItem()
{
    // The pointer clears itself if the widget was destroyed elsewhere, so it is not deleted twice.
    if (m_chartWidget) {
        m_chartWidget->setParent(nullptr);
        delete m_chartWidget.data();
    }
}

int ErrorRateCabinetItem::type() const
{
    return Type;
}

void ErrorRateCabinetItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    CabinetBaseItem::paint(painter, option, widget);
    painter->setRenderHint(QPainter::Antialiasing, true);
    getChartData();
    // Smaller cabinets show no chart, but the top value is still kept current for chartTop().
    if (m_cabinetHeight >= 64 && m_cabinetWidth >= 64)
        drawLineChart(painter);
}

void ErrorRateCabinetItem::setListChartData(const QList<int>& counts)
{
    m_counts = counts;
    update();
}

QList<int> ErrorRateCabinetItem::getListChartData() const { return m_counts; }

void ErrorRateCabinetItem::setLineValue(int threshold)
{
    m_threshold = threshold;
    update();
}

int ErrorRateCabinetItem::getLineValue() const { return m_threshold; }
QWidget* ErrorRateCabinetItem::getWidget() const { return m_chartWidget.data(); }
void ErrorRateCabinetItem::setWidget(QWidget* widget) { m_chartWidget = widget; }
int ErrorRateCabinetItem::chartTop() const { return m_top; }

int ErrorRateCabinetItem::chartValue(int count)
{
    // The chart holds one byte of counts; larger counts are pinned to its top
    // rather than wrapped to their low byte.
    const int b = std::clamp(count, 0, 255);
    // Halves the count: 100 becomes 50. Both 254 and 255 give 127.
    return b == 255 ? 127 : b / 2;
}

// The larger of the highest plotted count and the threshold. Counts 10 and 100 with a threshold of
// 20 give 50.
void ErrorRateCabinetItem::getChartData()
{
    m_top = 0;
    for (int count : m_counts)
        m_top = std::max(m_top, chartValue(count));
    if (m_threshold > m_top)
        m_top = m_threshold;
    // Plotted counts end at 127, so only a large threshold gets here: 300 brings the top back to
    // 127.
    if (m_top > 253)
        m_top = 127;
}

void ErrorRateCabinetItem::drawLineChart(QPainter* painter)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::NoBrush);
    if (m_counts.isEmpty())
        return;
    const double xStep = double(m_chartWidth) / (m_pointCount + 1);
    // Avoids a division by zero when all counts and the threshold are 0. In an 80 pixel high
    // cabinet with top 50 the scale is 55 / 50 = 1.1, so a count of 100 is drawn at 65 - 55 = 10.
    const double yScale = m_top == 0 ? 1.0 : double(m_chartHeight - 5) / m_top;
    QPen pen(QColor(255, 255, 255), 2, Qt::SolidLine);
    painter->setPen(pen);
    const double base = m_chartBottom - 5;
    // Joins neighbouring counts, so a single count draws no line, only the threshold below.
    for (int i = 0; i + 1 < m_counts.size(); ++i) {
        painter->drawLine(int(m_chartLeft + (i + 1) * xStep), int(base - chartValue(m_counts[i]) * yScale),
                          int(m_chartLeft + (i + 2) * xStep), int(base - chartValue(m_counts[i + 1]) * yScale));
    }
    pen.setStyle(Qt::DashLine);
    painter->setPen(pen);
    // A threshold above the chart's top is drawn at the top, inside the cabinet.
    const int threshold = std::clamp(m_threshold, 0, std::max(m_top, 0));
    const int y = int(base - threshold * yScale);
    painter->drawLine(m_chartLeft + m_lineInset, y, m_chartLeft + m_chartWidth - m_lineInset, y);
}
