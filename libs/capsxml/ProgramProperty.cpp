/*
 * Copies Content together with its split form, so the copy needs no second split.
 */
#include "ProgramProperty.h"

ProgramProperty::ProgramProperty() = default;

ProgramProperty& ProgramProperty::operator=(const ProgramProperty& other)
{
    if (this == &other)
        return *this;
    Content = other.Content;
    ContentPairs = other.ContentPairs;
    return *this;
}
