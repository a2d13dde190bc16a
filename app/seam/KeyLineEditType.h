#pragma once

// The five rows of the shortcut key dialog; the value is the row's index
// and the action's key in the shortcut key map.
enum KeyLineEditType {
    KeyModeSelect = 0,
    KeySeamSelect = 1,
    KeySeamAdjust = 2,
    KeyClearSelectedSeam = 3,
    KeyClearAllSeams = 4
};
