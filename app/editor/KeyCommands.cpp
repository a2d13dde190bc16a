#include "KeyCommands.h"

namespace KeyCommands {

bool isArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

Press onPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, SceneMode mode)
{
    Press press;
    press.ctrlHeld = modifiers == Qt::ControlModifier;
    press.cut = press.ctrlHeld && key == Qt::Key_X;
    const bool space = key == Qt::Key_Space;
    // Ending the line leaves the line mode: it ends once, whichever key
    // asked for it first.
    press.endLine = mode == AddLineMode && (press.ctrlHeld || key == Qt::Key_Escape || space);
    press.repeatInPan = space && autoRepeat && mode == PanMode;
    press.enterPan = space && !press.repeatInPan;
    press.arrowMove = !space && isArrowKey(key);
    return press;
}

} // namespace KeyCommands
