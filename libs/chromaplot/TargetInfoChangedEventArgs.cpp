/*
 * Bundles a triangle, a colour temperature, an index and a validity flag into one copyable value,
 * fit for a by-value signal such as the view's signal_targetInfoChanged.
 */
#include "TargetInfoChangedEventArgs.h"

TargetInfoChangedEventArgs::TargetInfoChangedEventArgs(QObject* parent)
    : QObject(parent)
{
}

// QObject can't be copied, so the base starts afresh without a parent and operator= fills the
// fields.
TargetInfoChangedEventArgs::TargetInfoChangedEventArgs(const TargetInfoChangedEventArgs& other)
    : QObject(nullptr)
{
    *this = other;
}

TargetInfoChangedEventArgs& TargetInfoChangedEventArgs::operator=(const TargetInfoChangedEventArgs& other)
{
    if (this == &other)
        return *this;
    // Relies on ColorTriangleObject's own assignment. A field added to this class needs a line
    // here, or copies would lose it.
    m_colorTriangleObject = other.m_colorTriangleObject;
    m_colorTemperature = other.m_colorTemperature;
    m_colorIndex = other.m_colorIndex;
    m_isValid = other.m_isValid;
    return *this;
}

TargetInfoChangedEventArgs::~TargetInfoChangedEventArgs() = default;

ColorTriangleObject TargetInfoChangedEventArgs::colorTriangleObject() const { return m_colorTriangleObject; }
void TargetInfoChangedEventArgs::setColorTriangleObject(const ColorTriangleObject& triangle) { m_colorTriangleObject = triangle; }
double TargetInfoChangedEventArgs::colorTemperature() const { return m_colorTemperature; }
void TargetInfoChangedEventArgs::setColorTemperature(double kelvin) { m_colorTemperature = kelvin; }
int TargetInfoChangedEventArgs::colorIndex() const { return m_colorIndex; }
void TargetInfoChangedEventArgs::setColorIndex(const int& index) { m_colorIndex = index; }
bool TargetInfoChangedEventArgs::isValid() const { return m_isValid; }
// Set by the caller alone; the other setters leave the flag as it is.
void TargetInfoChangedEventArgs::setIsValid(bool valid) { m_isValid = valid; }
