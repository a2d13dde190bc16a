#pragma once

#include "EditorTypes.h"

// Which key means which step of the screen scene. The scene carries the
// steps out in the order of the fields.
namespace KeyCommands {

bool isArrowKey(int key);

struct Press
{
    bool ctrlHeld = false; // a following press only toggles the selection
    bool endLine = false; // the line drawing ends
    bool cut = false; // the selection goes to the clipboard and away
    // Space: the view drags by hand until its release; a held Space repeats
    // the press in the pan mode and means nothing more.
    bool enterPan = false;
    bool repeatInPan = false;
    bool arrowMove = false; // the selection moves one step
};
Press onPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, SceneMode mode);

} // namespace KeyCommands
