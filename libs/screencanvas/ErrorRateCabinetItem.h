#pragma once

#include "screencanvas_export.h"

#include "CabinetBaseItem.h"

#include <QList>
#include <QPointer>

// A cabinet with a small line chart of its recent error counts and the threshold.
class SCREENCANVAS_EXPORT ErrorRateCabinetItem : public CabinetBaseItem
{
    Q_OBJECT
public:
    enum { Type = QGraphicsItem::UserType + 11 };

    explicit ErrorRateCabinetItem(CabinetInScreenModelData* cabinet);
    ~ErrorRateCabinetItem() override;

    int type() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setListChartData(const QList<int>& counts);
    QList<int> getListChartData() const;
    void setLineValue(int threshold);
    int getLineValue() const;
    QWidget* getWidget() const;
    // The item owns the widget from now on.
    void setWidget(QWidget* widget);

    // The chart's top value from the counts and the threshold.
    void getChartData();
    void drawLineChart(QPainter* painter);
    int chartTop() const;
    // Where a count is plotted: counts of 255 and more sit at the top (127).
    static int chartValue(int count);

private:
    QList<int> m_counts;
    int m_threshold = 0;
    int m_top = 0;
    int m_chartLeft = 10;
    int m_chartWidth = 0;
    int m_chartHeight = 0;
    int m_chartBottom = 0;
    int m_cabinetWidth = 0;
    int m_cabinetHeight = 0;
    int m_pointCount = 5;
    int m_lineInset = 2;
    QPointer<QWidget> m_chartWidget;
};
