#pragma once

#include <QLine>
#include <QRectF>

// The lamp points of one adjust seam on the test pattern with its factor.
// Collected on every change and emptied at the next refresh: nothing is
// drawn from them (the LED screen itself shows the corrected seam).
struct SeamAdjustPreview
{
    QRectF rect;
    QLine line;
    float adjustValue = 1.0f;
    bool changed = false;
};
