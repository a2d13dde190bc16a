#pragma once

#include "tessmatecontrols_export.h"

#include <QString>

class QLocale;

// Numbers as the operator reads and types them: in the form of the
// program's language (the default locale, "0,7800" in French), read back in
// that form or in the C form. Files, the link and the logs keep the C form.
namespace ShownNumbers {

// value with at most 6 significant digits ("3,4", "59,94"), without group
// separators.
TESSMATECONTROLS_EXPORT QString text(double value);

// value with decimals digits after the point, without group separators.
TESSMATECONTROLS_EXPORT QString fixed(double value, int decimals);

// A number as typed, in the language's form or the C form, in the C form
// ("0,78" -> "0.78"); any other text trimmed.
TESSMATECONTROLS_EXPORT QString cForm(const QString& typed);

// Makes locale the form of every number shown from now on, also in the
// windows already open (a widget takes its locale when it is made).
TESSMATECONTROLS_EXPORT void setLanguageLocale(const QLocale& locale);

} // namespace ShownNumbers
