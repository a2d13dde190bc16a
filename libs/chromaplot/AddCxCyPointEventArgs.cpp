/*
 * Carries a tag and an x, y pair in a QObject with hand-written copying. The copy constructor
 * starts a fresh QObject and hands the values to the assignment operator, so the list of copied
 * members exists once.
 */
#include "AddCxCyPointEventArgs.h"

AddCxCyPointEventArgs::AddCxCyPointEventArgs(QObject* parent)
    : QObject(parent)
{
}

// The copy gets no parent, even when the source has one, so its creator must manage its lifetime.
AddCxCyPointEventArgs::AddCxCyPointEventArgs(const AddCxCyPointEventArgs& other)
    : QObject(nullptr)
{
    *this = other;
}

AddCxCyPointEventArgs& AddCxCyPointEventArgs::operator=(const AddCxCyPointEventArgs& other)
{
    if (this == &other)
        return *this;
    m_pointTag = other.m_pointTag;
    m_cx = other.m_cx;
    m_cy = other.m_cy;
    return *this;
}

AddCxCyPointEventArgs::~AddCxCyPointEventArgs() = default;

int AddCxCyPointEventArgs::pointTag() const { return m_pointTag; }
void AddCxCyPointEventArgs::setPointTag(const int& tag) { m_pointTag = tag; }
double AddCxCyPointEventArgs::cx() const { return m_cx; }
void AddCxCyPointEventArgs::setCx(double value) { m_cx = value; }
double AddCxCyPointEventArgs::cy() const { return m_cy; }
void AddCxCyPointEventArgs::setCy(double value) { m_cy = value; }
