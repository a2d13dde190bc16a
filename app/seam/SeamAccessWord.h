#pragma once

#include <QString>

// The word that switches the seam window into its administrator mode (the
// factory area and the area loads). It is a convenience against slips, not
// protection: a setting of the application ("Seam/AccessWord" in
// "seam.ini" of the user's configuration folder), read once per window,
// never logged or shown.
namespace SeamAccessWord {

QString settingsPath();
QString settingsKey();
QString defaultWord();
// The configured word; the default when none (or an empty one) is set.
QString configured();
// Sets the word (an empty one brings the default back).
bool store(const QString& word);

} // namespace SeamAccessWord
