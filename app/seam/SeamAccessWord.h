#pragma once

#include <QString>

// The word that switches the seam window into its administrator mode (the
// factory area and the area loads). It is a convenience against slips, not
// protection: a setting of the application, read once per window, never
// logged or shown.
namespace SeamAccessWord {

// The settings key and its default.
QString settingsKey();
QString defaultWord();
// The configured word; the default when none (or an empty one) is set.
QString configured();

} // namespace SeamAccessWord
