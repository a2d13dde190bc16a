#ifndef SLIDEREXMOUSE_H
#define SLIDEREXMOUSE_H

#include "SliderEx.h"
#include "tessmatecontrols_export.h"

// Slider moved only by the mouse: no key or page steps, and a release puts the
// value where the pointer is.
class TESSMATECONTROLS_EXPORT SliderExMouse : public SliderEx
{
    Q_OBJECT
public:
    explicit SliderExMouse(QWidget* parent = nullptr);

signals:
    // Deliberately shadows the base signal: emitted only when a release moved the value.
    void sliderMouseRealse();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

#endif // SLIDEREXMOUSE_H
