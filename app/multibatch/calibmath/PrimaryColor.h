#pragma once

#include <string>

enum PrimaryColorKind { PrimaryRed = 0, PrimaryGreen = 1, PrimaryBlue = 2, PrimaryUnknown = 3 };

// The kind of a primary as a small value: set, compared and named.
class PrimaryColor
{
public:
    PrimaryColor() = default;
    PrimaryColor(int value) : m_value(value) {}
    operator int() const { return m_value; }
    int value() const { return m_value; }
    void set(int value) { m_value = value; }
    // "红", "绿", "蓝", "未知"; any other value reads as red.
    const std::string& name() const;

private:
    int m_value = PrimaryRed;
};
