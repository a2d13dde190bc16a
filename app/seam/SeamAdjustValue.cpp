/*
 * Converts between the seam factor and the slider's whole thousandths, and looks up steps and
 * correction bytes; the functions share no changing state, so they can be called in any order.
 */
#include "SeamAdjustValue.h"

#include <QtGlobal>

namespace SeamAdjustValue {

int sliderPosition(double value)
{
    // Rounded, not truncated: 1.005 * 1000 can land just below 1005 in binary.
    return qRound(value * 1000);
}

double valueAt(int position)
{
    return position / 1000.0;
}

int snappedPosition(int position)
{
    // 997 gives tens 99 and rest 7, so 1000; 1003 gives 1005.
    int tens = position / 10;
    int rest = position % 10;
    if (rest >= 1 && rest <= 4) {
        rest = 5;
    } else if (rest >= 6) {
        rest = 0;
        ++tens;
    }
    return 10 * tens + rest;
}

Step precisionStep(int button)
{
    static const Step steps[4] = {{0.005, 5}, {0.001, 1}, {0.01, 10}, {0.002, 2}};
    return steps[button >= 0 && button < 4 ? button : 0];
}

Step realTimeModeStep()
{
    // The spin box and the slider differ here, as they always have.
    return {0.005, 10};
}

bool chordStep(double before, int direction, double singleStep, double& after)
{
    const double limit = direction > 0 ? Maximum : Minimum;
    if (direction == 0 || qFuzzyCompare(before, limit))
        return false;
    after = before + (direction > 0 ? singleStep : -singleStep);
    return true;
}

QByteArray correctionType(int index)
{
    static const char values[3] = {0x00, 0x01, 0x03};
    if (index < 0 || index > 2)
        return QByteArray();
    return QByteArray(1, values[index]);
}

} // namespace SeamAdjustValue
