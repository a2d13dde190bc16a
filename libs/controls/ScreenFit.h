#pragma once

#include "tessmatecontrols_export.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// A window whose design size is more than a small screen or a large scale
// leaves it (1366x768, QT_SCALE_FACTOR=1.5) is sized and placed within the
// screen's available area, so that its title bar and its buttons stay where
// a click reaches them.
namespace ScreenFit {

// The available area of the screen the rectangle lies on, else the primary's.
TESSMATECONTROLS_EXPORT QRect availableArea(const QRect& near = QRect());
// The wanted size, at most the available area's.
TESSMATECONTROLS_EXPORT QSize within(const QSize& wanted, const QRect& near = QRect());
// The top-left at which a rectangle of that size lies whole in the available
// area, as near to the rectangle's own as it can.
TESSMATECONTROLS_EXPORT QPoint onScreen(const QRect& rect);
// The window centred on its parent's window (where it has one), whole on
// the screen.
TESSMATECONTROLS_EXPORT void centreOnOwner(QWidget* window);

// A window kept beside a part of the screen that another window covers from
// above (a test output where the LED screen takes its picture from the
// desktop): moved, and made smaller down to its layout's least size, into
// the free strip right of, below, left of or above that part where it fits;
// left where it is when none holds it.
TESSMATECONTROLS_EXPORT void keepClear(QWidget* window, const QRect& covered);

} // namespace ScreenFit
