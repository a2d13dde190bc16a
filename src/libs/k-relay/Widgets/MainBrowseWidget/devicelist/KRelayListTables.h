#pragma once

#include "k-relay_export.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace krelay {

// The device list's rules without widgets: which ports a language shows, the
// tree's heights and the check-box click rules of an entry.

// The interface languages by their display names.
KRELAY_EXPORT QStringList krelayLanguageNames();

// Showing a port or announcing a device: "中文(zh-cn)" (exactly) shows models
// of Country 0 and 2, every other name (the empty one too) 1 and 2.
KRELAY_EXPORT bool krelayLanguageShows(const QString& language, int country);
// Selecting an entry: "中文(zh-cn)" rejects only Country 1, the others only 0.
KRELAY_EXPORT bool krelayLanguageSelects(const QString& language, int country);

// Height of the drawer holding `entries` entries with layout spacing
// `spacing`: -1 sizes the whole list, otherwise the sized entry is expanded
// (with its content `contentHeight` high) or collapsed. The tree is 5 higher.
KRELAY_EXPORT int krelayDrawerHeight(int entries, int spacing, int index, bool expanded, int contentHeight);
inline int krelayTreeHeight(int drawerHeight) { return drawerHeight + 5; }

// Height of an entry's content with n check boxes.
inline int krelayContentHeight(int boxes) { return 15 + 35 * boxes; }

// One check box of an entry: checked, last-selected mark, its record's
// selected flag and whether it carries the current sheet.
struct KRelayBoxState
{
    bool checked = false;
    bool last = false;
    bool selected = false;
    bool current = false;

    bool operator==(const KRelayBoxState& o) const
    {
        return checked == o.checked && last == o.last && selected == o.selected && current == o.current;
    }
};

// A click on box `clicked` that left it `nowChecked`. A plain click keeps the
// clicked box as the only checked one (unless it was the only one); with Ctrl
// it toggles the box alone. Every box a click unchecks loses its record's
// selected flag: the flag gates the device's writes and the next rebuild.
KRELAY_EXPORT void krelayApplyClick(QVector<KRelayBoxState>& boxes, int clicked, bool nowChecked, bool ctrl);
// Check-all on or off.
KRELAY_EXPORT void krelayApplyCheckAll(QVector<KRelayBoxState>& boxes, bool checked);
// The box whose device becomes current: the last checked one with the mark; -1 for none.
KRELAY_EXPORT int krelayCurrentBox(const QVector<KRelayBoxState>& boxes);

} // namespace krelay
