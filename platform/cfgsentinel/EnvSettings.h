#ifndef ENVSETTINGS_H
#define ENVSETTINGS_H

#include "cfgsentinel_export.h"

#include <QString>

// The settings the programs read from the environment, declared in one
// table (EnvSettings.cpp) and read through it: the README's table of them is
// checked against this one (tests/cfgsentinel). An unset, empty or
// out-of-range value means the default. The tests' own variables (read only
// under tests/) are not settings of the programs and are not listed.
namespace EnvSettings {

enum class Kind {
    Number, // an integer of at least the minimum
    Factor, // a decimal number greater than the minimum
    Text, // any text; empty means the default
};

struct Variable
{
    const char* name;
    Kind kind;
    const char* fallback; // the default, as the README's table writes it
    double minimum;
    const char* readBy;
    const char* what;
};

// The table, ending with an entry whose name is null.
CFGSENTINEL_EXPORT const Variable* table();
// The entry of a declared name; reading an undeclared one is a programming
// error (qFatal), so that no variable escapes the table.
CFGSENTINEL_EXPORT const Variable& variable(const char* name);

CFGSENTINEL_EXPORT int number(const char* name);
CFGSENTINEL_EXPORT double factor(const char* name);
// The value, or the default when unset or empty.
CFGSENTINEL_EXPORT QString text(const char* name);

} // namespace EnvSettings

#endif // ENVSETTINGS_H
