#pragma once

// One coefficient matrix as nine integers, row by row (row = displayed
// primary red, green, blue; column = output channel R, G, B). 2047 = 1.0.
struct CoefValues
{
    static constexpr int One = 2047;
    int v[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};

    int& operator[](int i) { return v[i]; }
    int operator[](int i) const { return v[i]; }
    bool operator==(const CoefValues& o) const
    {
        for (int i = 0; i < 9; ++i)
            if (v[i] != o.v[i])
                return false;
        return true;
    }
    bool operator!=(const CoefValues& o) const { return !(*this == o); }
    static CoefValues identity()
    {
        CoefValues c;
        c.v[0] = c.v[4] = c.v[8] = One;
        return c;
    }
};

// Slider limits of the adjustment kinds 1..12: minimum of kind k at k - 1,
// maximum at k + 11.
struct CoefLimits
{
    int v[24] = {};
    int& minOf(int kind) { return v[kind - 1]; }
    int& maxOf(int kind) { return v[kind + 11]; }
};

// Converts as the original code did on its platform: toward zero, and any
// value that does not fit (or is not finite) gives the lowest int.
int truncToInt(double value);
