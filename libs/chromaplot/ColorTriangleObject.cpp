/*
 * Gives a QObject value semantics: copies carry the points, colour and line width, while parent,
 * object name and connections stay with each object.
 */
#include "ColorTriangleObject.h"

ColorTriangleObject::ColorTriangleObject(QObject* parent)
    : QObject(parent)
{
}

// The copy starts without a parent, so its holder is responsible for its lifetime.
ColorTriangleObject::ColorTriangleObject(const ColorTriangleObject& other)
    : QObject(nullptr)
{
    *this = other;
}

ColorTriangleObject& ColorTriangleObject::operator=(const ColorTriangleObject& other)
{
    if (this == &other)
        return *this;
    m_trianglePoint = other.m_trianglePoint;
    m_foreColor = other.m_foreColor;
    m_trigleLineWidth = other.m_trigleLineWidth;
    return *this;
}

ColorTriangleObject::~ColorTriangleObject() = default;

QColor ColorTriangleObject::foreColor() const { return m_foreColor; }
void ColorTriangleObject::setForeColor(const QColor& color) { m_foreColor = color; }
int ColorTriangleObject::trigleLineWidth() const { return m_trigleLineWidth; }
void ColorTriangleObject::setTrigleLineWidth(int width) { m_trigleLineWidth = width; }
// Hands out the stored points themselves: writing through the reference changes this triangle
// without a setter call.
TrianglePoint& ColorTriangleObject::trianglePoint() { return m_trianglePoint; }
const TrianglePoint& ColorTriangleObject::trianglePoint() const { return m_trianglePoint; }
void ColorTriangleObject::setTrianglePoint(const TrianglePoint& point) { m_trianglePoint = point; }
