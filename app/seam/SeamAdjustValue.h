#pragma once

#include <QByteArray>

// The seam factor as the window's panel shows it: its limits, the slider's
// thousandths, the snapping of a dragged slider, the four precision steps
// and the step of the key chords; and the bytes of the correction types.
namespace SeamAdjustValue {

constexpr double Minimum = 0.3;
constexpr double Maximum = 1.2;
constexpr double Neutral = 1.0;
constexpr int Decimals = 3;

// The slider counts thousandths of the factor.
int sliderPosition(double value);
double valueAt(int position);

// Without real-time sending a dragged slider stops on the nearest 0.005
// above a stray thousandth (1, 2, 3, 4 go up to 5; 6 to 9 go up to the next
// ten).
int snappedPosition(int position);

struct Step
{
    double spin;
    int slider;
};
// The precision buttons in the order of their names (first to fourth);
// the first also when index is out of range.
Step precisionStep(int button);
// The step set when the real-time mode is switched.
Step realTimeModeStep();

// A chord step from before by delta: false when before already stands on the
// limit it goes towards (nothing is sent), else after is the new value.
bool chordStep(double before, int direction, double singleStep, double& after);

// The byte the cards take for the correction type of the combo's index
// (off, chroma, brightness); empty for an unknown index.
QByteArray correctionType(int index);

} // namespace SeamAdjustValue
