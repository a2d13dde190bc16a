/*
 * Stores the corner points, white point and luminances of a gamut, and hands the corners to the
 * geometry code as floats. Copy construction runs through the assignment operator, so that
 * operator alone decides what a copy contains.
 */
#include "TrianglePoint.h"

TrianglePoint::TrianglePoint(QObject* parent)
    : QObject(parent)
{
}

// The fields first take their in-class defaults and are then overwritten by the assignment.
TrianglePoint::TrianglePoint(const TrianglePoint& other)
    : QObject(nullptr)
{
    *this = other;
}

// Copies the four positions and four luminances only; the QObject part of the target, such as its
// parent and connections, is left alone. A field added to the class has to be added here too.
TrianglePoint& TrianglePoint::operator=(const TrianglePoint& other)
{
    if (this == &other)
        return *this;
    m_redPos = other.m_redPos;
    m_greenPos = other.m_greenPos;
    m_bluePos = other.m_bluePos;
    m_whitePos = other.m_whitePos;
    m_redLum = other.m_redLum;
    m_greenLum = other.m_greenLum;
    m_blueLum = other.m_blueLum;
    m_whiteLum = other.m_whiteLum;
    return *this;
}

TrianglePoint::~TrianglePoint() = default;

QPointF TrianglePoint::redPos() const { return m_redPos; }
QPointF TrianglePoint::greenPos() const { return m_greenPos; }
QPointF TrianglePoint::bluePos() const { return m_bluePos; }
QPointF TrianglePoint::whitePos() const { return m_whitePos; }
void TrianglePoint::setRedPos(const QPointF& point) { m_redPos = point; }
void TrianglePoint::setGreenPos(const QPointF& point) { m_greenPos = point; }
void TrianglePoint::setBluePos(const QPointF& point) { m_bluePos = point; }
void TrianglePoint::setWhitePos(const QPointF& point) { m_whitePos = point; }

double TrianglePoint::redLum() const { return m_redLum; }
double TrianglePoint::greenLum() const { return m_greenLum; }
double TrianglePoint::blueLum() const { return m_blueLum; }
double TrianglePoint::whiteLum() const { return m_whiteLum; }
void TrianglePoint::setRedLum(const double& value) { m_redLum = value; }
void TrianglePoint::setGreenLum(const double& value) { m_greenLum = value; }
void TrianglePoint::setBlueLum(const double& value) { m_blueLum = value; }
void TrianglePoint::setWhiteLum(const double& value) { m_whiteLum = value; }

ChromaPointF TrianglePoint::convertPointF(QPointF point)
{
    return ChromaPointF{static_cast<float>(point.x()), static_cast<float>(point.y())};
}

// The order red, green, blue is fixed, and the three entries are just what isPointInTriangle needs
// as its triangle.
std::vector<ChromaPointF> TrianglePoint::toArray()
{
    return {convertPointF(m_redPos), convertPointF(m_greenPos), convertPointF(m_bluePos)};
}
