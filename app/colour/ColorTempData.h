/*
 * Holds nine plain doubles, each open both to direct calls and, by property name, to code that
 * works through Qt's meta-object system. Renaming a property therefore changes what such code
 * finds. The setters check no range, so a user of the values has to do that.
 */
#pragma once

#include <QObject>

// The measured red, green and blue primaries of the screen (CIE 1931 x, y
// and luminance at full drive), read from "ColorTempData/ColorData.txt".
class ColorTempData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double RedCx READ getRedCx WRITE setRedCx)
    Q_PROPERTY(double RedCy READ getRedCy WRITE setRedCy)
    Q_PROPERTY(double RedY READ getRedY WRITE setRedY)
    Q_PROPERTY(double GreenCx READ getGreenCx WRITE setGreenCx)
    Q_PROPERTY(double GreenCy READ getGreenCy WRITE setGreenCy)
    Q_PROPERTY(double GreenY READ getGreenY WRITE setGreenY)
    Q_PROPERTY(double BlueCx READ getBlueCx WRITE setBlueCx)
    Q_PROPERTY(double BlueCy READ getBlueCy WRITE setBlueCy)
    Q_PROPERTY(double BlueY READ getBlueY WRITE setBlueY)

public:
    explicit ColorTempData(QObject* parent = nullptr);
    // Written by hand because QObject itself cannot be copied.
    ColorTempData(const ColorTempData& other);
    ColorTempData& operator=(const ColorTempData& other);
    ~ColorTempData() override;

    double getRedCx() const { return m_redCx; }
    void setRedCx(double v) { m_redCx = v; }
    double getRedCy() const { return m_redCy; }
    void setRedCy(double v) { m_redCy = v; }
    double getRedY() const { return m_redY; }
    void setRedY(double v) { m_redY = v; }
    double getGreenCx() const { return m_greenCx; }
    void setGreenCx(double v) { m_greenCx = v; }
    double getGreenCy() const { return m_greenCy; }
    void setGreenCy(double v) { m_greenCy = v; }
    double getGreenY() const { return m_greenY; }
    void setGreenY(double v) { m_greenY = v; }
    double getBlueCx() const { return m_blueCx; }
    void setBlueCx(double v) { m_blueCx = v; }
    double getBlueCy() const { return m_blueCy; }
    void setBlueCy(double v) { m_blueCy = v; }
    double getBlueY() const { return m_blueY; }
    void setBlueY(double v) { m_blueY = v; }

private:
    // These values stand until a setter or an assignment replaces them. In each pair x + y stays
    // below 1, the rest being z: red leaves 1 - 0.69 - 0.30 = 0.01. The three luminances add up to
    // 2897.00 with all primaries at full drive.
    double m_redCx = 0.69;
    double m_redCy = 0.30;
    double m_redY = 809.05;
    double m_greenCx = 0.17;
    double m_greenCy = 0.73;
    double m_greenY = 1796.57;
    double m_blueCx = 0.13;
    double m_blueCy = 0.08;
    double m_blueY = 291.38;
};
