/*
 * Holds a list of colour triangles with a validity flag and an index, and makes that bundle
 * copyable although it derives from QObject.
 */
#include "TriangleObjecIinitializedEventArgs.h"

TriangleObjecIinitializedEventArgs::TriangleObjecIinitializedEventArgs(QObject* parent)
    : QObject(parent)
{
}

// QObject has no copy constructor, so the base starts fresh without a parent and the assignment
// below fills the fields.
TriangleObjecIinitializedEventArgs::TriangleObjecIinitializedEventArgs(const TriangleObjecIinitializedEventArgs& other)
    : QObject(nullptr)
{
    *this = other;
}

// Both ways of copying end here, so a new field must be added to this list or copies silently keep
// its default. Parent and connections stay those of the target.
TriangleObjecIinitializedEventArgs& TriangleObjecIinitializedEventArgs::operator=(
    const TriangleObjecIinitializedEventArgs& other)
{
    if (this == &other)
        return *this;
    m_lsColorTriangleObject = other.m_lsColorTriangleObject;
    m_isValid = other.m_isValid;
    m_colorIndex = other.m_colorIndex;
    return *this;
}

TriangleObjecIinitializedEventArgs::~TriangleObjecIinitializedEventArgs() = default;

QList<ColorTriangleObject> TriangleObjecIinitializedEventArgs::lsColorTriangleObject() const { return m_lsColorTriangleObject; }
void TriangleObjecIinitializedEventArgs::setLsColorTriangleObject(const QList<ColorTriangleObject>& triangles) { m_lsColorTriangleObject = triangles; }
bool TriangleObjecIinitializedEventArgs::isValid() const { return m_isValid; }
void TriangleObjecIinitializedEventArgs::setIsValid(bool valid) { m_isValid = valid; }
int TriangleObjecIinitializedEventArgs::colorIndex() const { return m_colorIndex; }
void TriangleObjecIinitializedEventArgs::setColorIndex(const int& index) { m_colorIndex = index; }
