/*
 * Holds four chromaticity positions and four luminances as independent values, with no calculation
 * linking them. Setting a position leaves its luminance as it was, so a caller replacing a gamut
 * sets both. Luminances start at 0.
 */
#pragma once

#include "ChromaPoint.h"

#include <vector>

// The primaries and white of one gamut, for drawing and comparison.
class GamutTrianglePoint
{
public:
    ChromaPoint redPos() const { return m_redPos; }
    ChromaPoint greenPos() const { return m_greenPos; }
    ChromaPoint bluePos() const { return m_bluePos; }
    ChromaPoint whitePos() const { return m_whitePos; }
    void setRedPos(const ChromaPoint& p) { m_redPos = p; }
    void setGreenPos(const ChromaPoint& p) { m_greenPos = p; }
    void setBluePos(const ChromaPoint& p) { m_bluePos = p; }
    void setWhitePos(const ChromaPoint& p) { m_whitePos = p; }
    double redLum() const { return m_redLum; }
    double greenLum() const { return m_greenLum; }
    double blueLum() const { return m_blueLum; }
    double whiteLum() const { return m_whiteLum; }
    void setRedLum(double v) { m_redLum = v; }
    void setGreenLum(double v) { m_greenLum = v; }
    void setBlueLum(double v) { m_blueLum = v; }
    void setWhiteLum(double v) { m_whiteLum = v; }
    // Resets positions only; luminances keep their last values.
    void clearPositions();
    // red, green, blue
    std::vector<ChromaPoint> toArray() const;

private:
    // Position and luminance are stored apart, so toArray() carries no luminance and callers read
    // that through the getters.
    ChromaPoint m_redPos;
    ChromaPoint m_greenPos;
    ChromaPoint m_bluePos;
    ChromaPoint m_whitePos;
    double m_redLum = 0;
    double m_greenLum = 0;
    double m_blueLum = 0;
    double m_whiteLum = 0;
};
