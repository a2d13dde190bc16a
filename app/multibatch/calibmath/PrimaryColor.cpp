/*
 * Maps the stored value to a display name held in a function-local static, so the returned
 * reference outlives the PrimaryColor it came from.
 */
#include "PrimaryColor.h"

const std::string& PrimaryColor::name() const
{
    // Function-local, so no static initialisation order reaches them.
    static const std::string red = "红";
    static const std::string green = "绿";
    static const std::string blue = "蓝";
    static const std::string unknown = "未知";
    switch (m_value) {
    case PrimaryGreen:
        return green;
    case PrimaryBlue:
        return blue;
    case PrimaryUnknown:
        return unknown;
    default:
        return red;
    }
}
