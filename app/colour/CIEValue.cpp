/*
 * Stores one colour point and compares it with a small tolerance. The setters round through
 * decimal text, while assignment copies the stored values unrounded.
 */
#include "CIEValue.h"

#include <QString>

#include <cmath>

CIEValue::CIEValue(QObject* parent)
    : QObject(parent)
{
}

CIEValue::CIEValue(const CIEValue& other)
    : QObject()
{
    *this = other;
}

CIEValue& CIEValue::operator=(const CIEValue& other)
{
    m_cx = other.m_cx;
    m_cy = other.m_cy;
    m_y = other.m_y;
    return *this;
}

CIEValue::~CIEValue() = default;

bool CIEValue::operator==(const CIEValue& other) const
{
    // Settles the case of a NaN in the object itself; a copy holding NaN compares unequal.
    if (this == &other)
        return true;
    const double tolerance = double(EqualityTolerance);
    return std::fabs(m_cx - other.m_cx) <= tolerance && std::fabs(m_cy - other.m_cy) <= tolerance
           && std::fabs(m_y - other.m_y) <= tolerance;
}

void CIEValue::setCx(double value)
{
    m_cx = roundValue(value, 4);
}

void CIEValue::setCy(double value)
{
    m_cy = roundValue(value, 4);
}

void CIEValue::setLum(double value)
{
    m_y = roundValue(value, 2);
}

double CIEValue::roundValue(double value, int decimals)
{
    // A non-finite value has no fixed form; it stays as it is.
    if (!std::isfinite(value))
        return value;
    // Goes through text and back: 0.31274 with four decimals becomes 0.3127. Neither step depends
    // on the user's locale.
    return QString::number(value, 'f', decimals).toDouble();
}
