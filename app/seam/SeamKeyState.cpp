#include "SeamKeyState.h"

namespace {
void addOnce(QList<int>& keys, int key)
{
    if (!keys.contains(key))
        keys << key;
}

// Counts presses up to two: true on the second, and the count starts again.
bool secondPress(int& presses)
{
    presses = presses == 0 ? 1 : 0;
    return presses == 0;
}
} // namespace

void SeamKeyState::setAccessWord(const QString& word)
{
    m_accessWord = word;
    m_accessWordIndex = 0;
}

SeamKeyState::Press SeamKeyState::press(int key)
{
    Press press;
    // A modifier held for a capital letter is no letter of the word.
    const bool modifierKey = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
                             || key == Qt::Key_CapsLock;
    if (!m_accessWord.isEmpty() && !modifierKey) {
        const int expected = m_accessWord.at(m_accessWordIndex).toUpper().unicode();
        if ((key & 0xFFFF) == expected) {
            if (++m_accessWordIndex >= m_accessWord.size()) {
                press.administrator = true;
                m_accessWordIndex = 0;
            }
        } else {
            m_accessWordIndex = 0;
        }
    }

    addOnce(m_chord, key);
    addOnce(m_adjust, key);
    addOnce(m_direction, key);
    addOnce(m_eraseAll, key);
    addOnce(m_eraseSelected, key);

    if (m_direction.size() == 1 && m_bindings.directionKeys().contains(key)) {
        press.direction = true;
        m_direction.clear();
    }
    const int eraseSelectedKey = m_bindings.eraseSelectedKey();
    if (m_eraseSelected.size() == 1 && eraseSelectedKey != 0 && eraseSelectedKey == key) {
        press.eraseSelected = true;
        m_direction.removeAll(key);
        m_adjust.removeAll(key);
        m_eraseSelected.clear();
    }
    const int eraseAllKey = m_bindings.eraseAllKey();
    if (m_eraseAll.size() == 1 && eraseAllKey != 0 && eraseAllKey == key) {
        press.eraseAll = true;
        m_direction.removeAll(key);
        m_adjust.removeAll(key);
        m_eraseAll.clear();
    }
    press.stepKey = m_bindings.startsStep(key);
    return press;
}

SeamKeyState::Release SeamKeyState::release(int key)
{
    Release release;
    release.stepKey = m_bindings.startsStep(key);

    // An empty mode chord is no shortcut.
    const QList<int> chord = m_bindings.modeChord();
    release.modeChord = !chord.isEmpty() && m_chord == chord;
    m_chord.clear();

    m_direction.removeAll(key);
    m_eraseAll.removeAll(key);
    m_eraseSelected.removeAll(key);

    if (m_adjust.size() >= 2) {
        const int up = m_bindings.increaseKey(0);
        const int down = m_bindings.decreaseKey(0);
        if (up != 0 && m_adjust.at(0) == up && m_adjust.at(1) == m_bindings.increaseKey(1)) {
            m_adjust.removeAll(Qt::Key_Up);
            release.step = 1;
        } else if (down != 0 && m_adjust.at(0) == down && m_adjust.at(1) == m_bindings.decreaseKey(1)) {
            m_adjust.removeAll(Qt::Key_Down);
            release.step = -1;
        }
        m_adjust.removeAll(key);
    } else {
        m_adjust.clear();
    }
    return release;
}

bool SeamKeyState::secondEraseSelectedPress()
{
    return secondPress(m_eraseSelectedPresses);
}

bool SeamKeyState::secondEraseAllPress()
{
    return secondPress(m_eraseAllPresses);
}

int SeamKeyState::nextScreenPosition()
{
    const int position = m_extendedNext ? 1 : 0;
    m_extendedNext = !m_extendedNext;
    return position;
}
