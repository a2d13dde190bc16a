#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QWidget>

namespace monitorhub {

// A status pie of one monitored item: warning, normal and error cabinets.
class ScreenMonitorPieChart : public QWidget
{
    Q_OBJECT
public:
    // One drawn slice: angles in sixteenths of a degree, and where its label
    // goes (a full disc labels itself centred).
    struct Slice
    {
        int index = 0;
        int start = 0;
        int span = 0;
        bool full = false;
        bool labelled = false;
        QPoint label;
    };

    explicit ScreenMonitorPieChart(QWidget* parent = nullptr);
    ~ScreenMonitorPieChart() override;

    void setData(const QList<int>& values, const QList<QColor>& colours);
    QList<int> values() const { return m_values; }

    static QList<Slice> slices(const QList<int>& values);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<int> m_values;
    QList<QColor> m_colours;
    int m_diameter = 100;
    int m_margin = 10;
};

} // namespace monitorhub
