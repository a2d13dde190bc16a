#ifndef SLIDEREX_H
#define SLIDEREX_H

#include <QSlider>

#include "tessmatecontrols_export.h"

// Horizontal slider that lets the mouse wheel through only on request, so that
// scrolling a panel full of sliders does not change their values by accident.
class TESSMATECONTROLS_EXPORT SliderEx : public QSlider
{
    Q_OBJECT
public:
    explicit SliderEx(QWidget* parent = nullptr);

    void setWheelEventEffective(bool effective);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sliderMouseRealse();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_wheelEffective = false;
};

#endif // SLIDEREX_H
