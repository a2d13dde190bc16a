#pragma once

// The line y = k x + b, or x = b (k = 0) when vertical.
struct EdgeLine
{
    bool vertical = false;
    double k = 0;
    double b = 0;
};
