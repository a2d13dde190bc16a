/*
 * Converts between the plain rectangle data and its QObject form, and keeps the geometry
 * properties and the inclusive area together. Copies go through operator=, which transfers the
 * values but no parent.
 */
#include "AdjustRectInfo.h"

#include <limits>

AdjustRectInfo::AdjustRectInfo(QObject* parent)
    : QObject(parent)
{
}

AdjustRectInfo::AdjustRectInfo(const QRect& area, float value)
    : AdjustValue(value)
{
    setArea(area);
}

AdjustRectInfo::AdjustRectInfo(const AdjustRectInfo& other)
    : QObject()
{
    *this = other;
}

// Takes the geometry properties and the area as they are, without deriving one from the other, so
// the data must already agree.
AdjustRectInfo::AdjustRectInfo(const AdjustRectData& data)
    : AdjustValue(data.AdjustValue)
    , Y(data.Y)
    , X(data.X)
    , Width(data.Width)
    , Height(data.Height)
    , IsUsed(data.IsUsed)
    , SeamInfoStr(data.SeamInfoStr)
    , IsReCalCul(data.IsReCalCul)
    , m_area(data.area)
{
}

AdjustRectData AdjustRectInfo::data() const
{
    AdjustRectData data;
    data.AdjustValue = AdjustValue;
    data.Y = Y;
    data.X = X;
    data.Width = Width;
    data.Height = Height;
    data.IsUsed = IsUsed;
    data.IsReCalCul = IsReCalCul;
    data.SeamInfoStr = SeamInfoStr;
    data.area = m_area;
    return data;
}

AdjustRectInfo& AdjustRectInfo::operator=(const AdjustRectInfo& other)
{
    if (this == &other)
        return *this;
    AdjustValue = other.AdjustValue;
    Y = other.Y;
    X = other.X;
    Width = other.Width;
    Height = other.Height;
    IsUsed = other.IsUsed;
    SeamInfoStr = other.SeamInfoStr;
    IsReCalCul = other.IsReCalCul;
    m_area = other.m_area;
    return *this;
}

void AdjustRectInfo::setArea(const QRect& area)
{
    m_area = area;
    X = area.left();
    Y = area.top();
    // QRect counts both edges: left 10 and right 14 give a width of 5.
    Width = area.width();
    Height = area.height();
}

void AdjustRectInfo::setGeometry(int x, int y, int width, int height)
{
    X = x;
    Y = y;
    Width = width;
    Height = height;
    // Values from a file may be anything: the far corner is clamped rather
    // than overflowed.
    const auto corner = [](int start, int size) {
        // The sum is done in 64 bits before clamping. Start 10 and size 5 give 14; start
        // 2147483647 and size 10 give 2147483656, which is clamped to 2147483647. Size 0 gives
        // start - 1, which makes an empty QRect.
        return int(
            qBound<qint64>(std::numeric_limits<int>::min(), qint64(start) + size - 1, std::numeric_limits<int>::max()));
    };
    m_area = QRect(QPoint(x, y), QPoint(corner(x, width), corner(y, height)));
}
