#pragma once

#include "ShortcutKeyMap.h"

#include <QList>
#include <QMap>
#include <QString>

// The seam window's shortcut keys as the window reads them, without the
// window: the configured map, the names of the valid keys, and the keys
// taken from the map (the four direction keys, the two-key chords that step
// the factor up and down, the erase keys and the mode chord).
class SeamKeyBindings
{
public:
    // A direction the new map leaves empty, or a step chord of fewer than
    // two keys, keeps the key it had.
    void set(const ShortcutKeyMap& map, const QMap<int, QString>& names);

    const ShortcutKeyMap& map() const { return m_map; }
    // Up, down, left and right; 0 until configured.
    QList<int> directionKeys() const { return {m_direction[0], m_direction[1], m_direction[2], m_direction[3]}; }
    int directionKey(int role) const { return role >= 0 && role < 4 ? m_direction[role] : 0; }
    // The held key (0) and the second key (1) of the step up and of the step down.
    int increaseKey(int index) const { return index >= 0 && index < 2 ? m_increase[index] : 0; }
    int decreaseKey(int index) const { return index >= 0 && index < 2 ? m_decrease[index] : 0; }
    // Whether key is the held key of the step up or of the step down.
    bool startsStep(int key) const { return key != 0 && (key == m_increase[0] || key == m_decrease[0]); }
    // The single keys that erase the selected and all seams, 0 when none.
    int eraseSelectedKey() const;
    int eraseAllKey() const;
    // The chord that switches cabinet and panel mode; empty is no shortcut.
    QList<int> modeChord() const;
    bool hasName(int key) const { return m_names.contains(key); }
    QString nameOf(int key) const { return m_names.value(key); }

private:
    ShortcutKeyMap m_map;
    QMap<int, QString> m_names;
    int m_direction[4] = {0, 0, 0, 0};
    int m_increase[2] = {0, 0};
    int m_decrease[2] = {0, 0};
};
