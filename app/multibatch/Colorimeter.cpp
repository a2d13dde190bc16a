/*
 * Copies a colorimeter by its name and precision alone; QObject itself cannot be copied, so no
 * parent passes over.
 */
#include "Colorimeter.h"

Colorimeter::Colorimeter(QObject* parent)
    : QObject(parent)
{
}

Colorimeter::Colorimeter(const Colorimeter& other)
    : QObject()
    , m_name(other.m_name)
    , m_precision(other.m_precision)
{
}

Colorimeter& Colorimeter::operator=(const Colorimeter& other)
{
    m_name = other.m_name;
    m_precision = other.m_precision;
    return *this;
}
