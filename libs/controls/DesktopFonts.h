#pragma once

#include "tessmatecontrols_export.h"

#include <QStringList>

// The style sheets and a few widgets name Windows fonts ("SimSun", "Arial",
// "Microsoft Yahei"). On a Linux desktop fontconfig takes each to a face of
// its own choice, SimSun to a serif, so that one window showed two faces.
// At the start of every program with widgets they are mapped to the
// desktop's own user-interface family (the platform theme's general font);
// Chinese text falls back from it to the desktop's CJK face. A Windows font
// that is installed keeps its own name.
namespace DesktopFonts {

TESSMATECONTROLS_EXPORT QStringList windowsFamilies();
// Maps the families; called once at start (also again after a theme change).
TESSMATECONTROLS_EXPORT void mapWindowsFamilies();

} // namespace DesktopFonts
