/*
 * Stateless helpers that fit a spin box's range and value to each other; the range is always
 * settled before the value, because a spin box clamps a value outside its range.
 */
#include "WindowBoxRanges.h"

#include "SpinBoxEx.h"

#include <QSignalBlocker>

namespace krelay {

namespace WindowBoxRanges {

void setRange(SpinBoxEx* box, const KRelayLayoutRules::Range& range)
{
    // An inverted range collapses onto its minimum: 128 .. 100 becomes 128 .. 128.
    const int maximum = qMax(range.minimum, range.maximum);
    if (box->minimum() != range.minimum || box->maximum() != maximum)
        box->setRange(range.minimum, maximum);
}

void showValue(SpinBoxEx* box, int value, int limit)
{
    if (value < box->minimum() || value > box->maximum())
        box->setRange(0, qMax(0, limit));
    if (box->value() != value)
        box->setValue(value);
}

void keepShown(SpinBoxEx* box, int value)
{
    // Widens only the side in the way, where showValue() replaces both ends.
    if (value > box->maximum())
        box->setMaximum(value);
    if (value < box->minimum())
        box->setMinimum(value);
    if (box->value() != value)
        box->setValue(value);
}

int unknownInputExtent(int full, int cutOffset, int cutSize)
{
    // With full 1920, a cut of 1200 at offset 1000 gives 2200.
    return qMax(full, cutOffset + cutSize);
}

void followSize(SpinBoxEx* offsetBox, double limit, int size)
{
    const QSignalBlocker silent(offsetBox);
    setRange(offsetBox, KRelayLayoutRules::offsetRange(limit, size));
}

void followOffset(SpinBoxEx* sizeBox, double limit, int offset, int minimum)
{
    const QSignalBlocker silent(sizeBox);
    setRange(sizeBox, KRelayLayoutRules::sizeRange(limit, offset, minimum));
}

} // namespace WindowBoxRanges

} // namespace krelay
