#pragma once

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>

class QPainter;

namespace monitorhub {

// The error-rate page's pop-up chart of one cabinet: its readings of one
// check as a white polyline over five positions, the screen's threshold as a
// dotted amber line. Painted, without child widgets.
class LineChartWidget : public QFrame
{
    Q_OBJECT
public:
    explicit LineChartWidget(QWidget* parent = nullptr);
    ~LineChartWidget() override;

    void setLineValue(int threshold);
    int getLineValue() const { return m_threshold; }
    void setListChartData(const QList<int>& readings);
    QList<int> getListChartData() const { return m_readings; }

    // What a reading plots as (0..127): halved, a count beyond one byte at
    // the top.
    static int plottedValue(int reading);
    // The geometry the next paint uses, worked out as the paint does.
    int scaleTop() const;
    int valueY(int value) const;
    QPoint readingPoint(int index) const;
    int thresholdY() const { return valueY(m_threshold); }
    bool isValueLabelDrawn(int reading) const { return m_labels.value(reading, false); }
    bool isThresholdLabelDrawn() const { return m_thresholdLabel; }

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void drawAxes(QPainter& painter);
    void calcValueRange();
    void drawChart(QPainter& painter);
    void drawTitles(QPainter& painter);
    void drawValueLabel(QPainter& painter, int value, int y);
    double verticalScale() const;

    QList<int> m_readings;
    int m_top = 0;
    int m_bottom = 0;
    int m_plotWidth = 258;
    int m_plotHeight = 245;
    int m_originX = 65;
    int m_originY = 275;
    int m_threshold = 0;
    QList<int> m_sorted;
    QMap<int, bool> m_labels;
    bool m_thresholdLabel = true;
    QString m_title;
    QString m_xTitle;
    QString m_yTitle;
    int m_height = 315;
    int m_width = 363;
    int m_positionCount = 5;
    int m_valueOffset = 0;
    int m_labelGap = 3;
    int m_yTitleExtra = 3;
    int m_xTitleExtra = 3;
};

} // namespace monitorhub
