/*
 * Holds a width, a height and a count as plain values without range checks. A default object is
 * all zero, and two objects are equal only when all three values match, so a different count alone
 * makes them differ.
 */
#pragma once

// How many receiving cards of one size an output port holds.
class CabinetModelCount
{
public:
    CabinetModelCount() = default;
    CabinetModelCount(int width, int height, int count)
        : m_width(width), m_height(height), m_count(count)
    {
    }

    int getWidth() const { return m_width; }
    void setWidth(int value) { m_width = value; }
    int getHeight() const { return m_height; }
    void setHeight(int value) { m_height = value; }
    int getCount() const { return m_count; }
    void setCount(int value) { m_count = value; }

    bool operator==(const CabinetModelCount& other) const
    {
        return m_width == other.m_width && m_height == other.m_height && m_count == other.m_count;
    }

private:
    int m_width = 0;
    int m_height = 0;
    int m_count = 0;
};
