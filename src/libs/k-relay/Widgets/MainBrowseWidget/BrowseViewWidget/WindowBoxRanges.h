#pragma once

#include "KRelayLayoutRules.h"

class SpinBoxEx;

namespace krelay {

// The ranges of a window's (or a cut's) boxes on the output panels follow
// each other: a new size narrows its offset box to 0 .. limit - size, a new
// offset narrows its size box to minimum .. limit - offset. The narrowed box
// is silent, so that a value it clamps is not written into the record.
namespace WindowBoxRanges {

// A range never below its minimum; an unchanged range leaves the box alone
// (a spin box rewrites its text on every range and value it is given).
void setRange(SpinBoxEx* box, const KRelayLayoutRules::Range& range);
// A loaded value: the range is opened to 0 .. limit only when the value lies
// outside it, so that it is never clamped by the previous record's range.
void showValue(SpinBoxEx* box, int value, int limit);
// The range widened where it would cut the value, which is then shown.
void keepShown(SpinBoxEx* box, int value);
void followSize(SpinBoxEx* offsetBox, double limit, int size);
// The input size a cut is bounded by when the device does not tell its
// source's size: the full-HD frame, widened to the stored cut, so that a
// load shows the device's values instead of stopping with the last ones.
int unknownInputExtent(int full, int cutOffset, int cutSize);
void followOffset(SpinBoxEx* sizeBox, double limit, int offset, int minimum);

} // namespace WindowBoxRanges

} // namespace krelay
