#pragma once

#include "statusutils_export.h"

#include <QWidget>

// Three handles on one float track: a lower limit, a current value and an
// upper limit, kept in that order (lower <= current <= upper) inside the
// range. Every change of a value, by the program or by a drag, is reported
// by its signal; setting a value it already holds reports nothing.
class STATUSUTILS_EXPORT MultiSlider : public QWidget
{
    Q_OBJECT
public:
    enum Handle { LowerHandle = 0, CurrentHandle = 1, UpperHandle = 2, NoHandle = -1 };

    explicit MultiSlider(QWidget* parent = nullptr);
    ~MultiSlider() override;

    // The ends of the track. A range whose ends cross is turned round; the
    // three values are pulled inside it.
    void setMinRange(float value);
    void setMaxRange(float value);
    // Where the current handle rests on a fresh slider; it becomes the
    // current value when that is still outside the limits.
    void setCurRange(float value);
    float minRange() const { return m_minRange; }
    float maxRange() const { return m_maxRange; }
    float curRange() const { return m_curRange; }

    // Each value is limited to the range; a neighbour in the way is pushed
    // along, so the order holds. A drag, instead, stops at the neighbours.
    void setMinValue(float value);
    void setMaxValue(float value);
    void setCurValue(float value);
    float minValue() const { return m_values[LowerHandle]; }
    float maxValue() const { return m_values[UpperHandle]; }
    float curValue() const { return m_values[CurrentHandle]; }

    void setMultiSliderDisabled(bool disabled);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Track geometry, for drags and tests.
    QRectF trackRect() const;
    float valueAt(double x) const;
    double positionOf(float value) const;
    Handle nearestHandle(double x) const;

signals:
    void minValueChanged(float value);
    void maxValueChanged(float value);
    void curValueChanged(float value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setHandleValue(Handle handle, float value);
    void pushHandleValue(Handle handle, float value);
    void clampAll();

    float m_minRange = 0.0f;
    float m_maxRange = 100.0f;
    float m_curRange = 50.0f;
    float m_values[3] = {0.0f, 50.0f, 100.0f};
    Handle m_dragged = NoHandle;
};
