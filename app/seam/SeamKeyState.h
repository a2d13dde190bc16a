#pragma once

#include "SeamKeyBindings.h"

#include <QList>
#include <QString>

// What the seam window's keyboard has seen, without the window: the keys
// held for the chords, the progress through the access word and the Shift
// toggles. A press or release says what it asks the window to do; the
// window decides whether it can (a button may be disabled, a send busy).
class SeamKeyState
{
public:
    struct Press
    {
        bool administrator = false; // the last letter of the access word
        bool direction = false; // a direction key pressed alone
        bool eraseSelected = false; // the erase-selected key pressed alone
        bool eraseAll = false; // the erase-all key pressed alone
        bool stepKey = false; // the held key of a step chord
    };
    struct Release
    {
        bool stepKey = false; // the held key of a step chord let go
        bool modeChord = false; // the mode chord completed
        int step = 0; // +1 a step up, -1 a step down, 0 none
    };

    void setBindings(const SeamKeyBindings& bindings) { m_bindings = bindings; }
    const SeamKeyBindings& bindings() const { return m_bindings; }
    // An empty word leaves the administrator mode shut.
    void setAccessWord(const QString& word);

    Press press(int key);
    Release release(int key);
    // A direction key handed to the zone view: the next one counts anew.
    void directionHandled() { m_direction.clear(); }

    // The erase keys ask twice: the first press only warns. True on the
    // second press (the count starts again).
    bool secondEraseSelectedPress();
    bool secondEraseAllPress();
    // Shift+E alternates the pattern between the main and the extended
    // display: the position it goes to now.
    int nextScreenPosition();

private:
    SeamKeyBindings m_bindings;
    QString m_accessWord;
    int m_accessWordIndex = 0;
    QList<int> m_chord;
    QList<int> m_direction;
    QList<int> m_adjust;
    QList<int> m_eraseAll;
    QList<int> m_eraseSelected;
    int m_eraseSelectedPresses = 0;
    int m_eraseAllPresses = 0;
    bool m_extendedNext = true;
};
