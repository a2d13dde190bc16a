#pragma once

#include <QString>

// What the colour panels share of their look.
namespace ColourPanelStyle {
// The panels' own sheet.
inline const char* const PanelSheet = "color:rgb(230,230,230);font: SimSun Arial;";
// The one-pixel separator line.
inline const char* const SeparatorSheet = "background-color: rgb(75, 80, 87);";
// The panels' sheet with their value boxes: light text on the dark ground
// (without it the boxes kept the light system base under the light text).
QString panelSheet();
// ":/qss/global_style.css" whole, and the channel sliders' grooves.
QString globalStyle();
} // namespace ColourPanelStyle
