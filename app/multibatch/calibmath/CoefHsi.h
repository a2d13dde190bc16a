#pragma once

// The geometric HSI form of one coefficient row, with the row's hue held
// inside the 30-degree window of its primary.
void rgbToHsi(int r, int g, int b, double& hue, double& saturation, double& intensity);
void hsiToRgb(double hue, double saturation, double intensity, int& r, int& g, int& b);
bool coefRowToHsi(int primary, int r, int g, int b, int triple[3]);
bool hsiToCoefRow(int primary, const int triple[3], int& r, int& g, int& b);
bool coefRowToHsiValues(int primary, int r, int g, int b, int triple[3], double& hue, double& saturation,
                        double& intensity);
bool hsiToCoefRowValues(int primary, const int triple[3], int& r, int& g, int& b, double& hue,
                        double& saturation, double& intensity);
