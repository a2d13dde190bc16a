#pragma once

class ColorTempData;
class ColorTempRGBConfig;

// The colour temperature sums of the colour panels, free of any widget.

struct ColourTemperatureRgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
};

// The brightest white of temperature kelvin that the measured primaries can
// mix, each channel on the 0..255 scale of its full drive. The white's
// luminance steps down from the primaries' sum by 1 until no primary is
// asked for more than it gives (the expected values depend on that walk).
// False, with rgb unchanged, for a temperature off the daylight locus or
// primaries that cannot mix a white (a y or luminance at or below 0,
// primaries on one line); channels are clamped to 0..255.
bool calcColorTempRgb(const ColorTempData& primaries, int kelvin, ColourTemperatureRgb& rgb);

// The first table row with these three values gives the temperature; false
// (kelvin unchanged) when none does or there is no table.
bool findColorTempByRgb(const ColorTempRGBConfig* table, int red, int green, int blue, int& kelvin);

// The correlated colour temperature of the white the three channels mix to
// with the measured primaries, in kelvin with the fraction dropped; 0 for
// black or a mix outside the isotemperature table.
int colourTemperatureOfMix(const ColorTempData& primaries, int red, int green, int blue);
