#include "SeamKeyBindings.h"

#include "KeyLineEditType.h"

void SeamKeyBindings::set(const ShortcutKeyMap& map, const QMap<int, QString>& names)
{
    m_map = map;
    m_names = names;
    const QMap<int, QList<int>> selection = m_map.value(KeySeamSelect);
    for (int role = 0; role < 4; ++role) {
        const QList<int> keys = selection.value(role);
        if (!keys.isEmpty())
            m_direction[role] = keys.first();
    }
    const QMap<int, QList<int>> adjust = m_map.value(KeySeamAdjust);
    const QList<int> increase = adjust.value(0);
    if (increase.size() > 1) {
        m_increase[0] = increase.at(0);
        m_increase[1] = increase.at(1);
    }
    const QList<int> decrease = adjust.value(1);
    if (decrease.size() > 1) {
        m_decrease[0] = decrease.at(0);
        m_decrease[1] = decrease.at(1);
    }
}

int SeamKeyBindings::eraseSelectedKey() const
{
    return m_map.value(KeyClearSelectedSeam).value(0).value(0);
}

int SeamKeyBindings::eraseAllKey() const
{
    return m_map.value(KeyClearAllSeams).value(0).value(0);
}

QList<int> SeamKeyBindings::modeChord() const
{
    return m_map.value(KeyModeSelect).value(0);
}
