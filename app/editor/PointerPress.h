#pragma once

#include <QPointF>

// The left button's gesture on the scene, from the press to the release.
struct PointerPress
{
    bool buttonDown = false;
    bool dragged = false; // the pointer moved while the button was down
    // A double click happened and the button has not been released since.
    bool doubleClicked = false;
    QPointF pos;
    bool ctrlHeld = false; // the press only toggles the selection

    // The button is up again: the gesture has ended.
    void lift()
    {
        buttonDown = false;
        dragged = false;
    }
};
