#pragma once

#include <QMetaType>

// The cursor kinds of the diagram; the type of a view signal kept for callers.
enum MouseCursorStyle { MouseCursorArrow = 0, MouseCursorCross = 1, MouseCursorOpenHand = 2 };

Q_DECLARE_METATYPE(MouseCursorStyle)
