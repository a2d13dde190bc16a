/*
 * Copies the support flag and the number of a template record, nothing of QObject.
 */
#include "TemplateProperty.h"

TemplateProperty::TemplateProperty() = default;

TemplateProperty& TemplateProperty::operator=(const TemplateProperty& other)
{
    if (this == &other)
        return *this;
    IsSupport = other.IsSupport;
    Number = other.Number;
    return *this;
}
