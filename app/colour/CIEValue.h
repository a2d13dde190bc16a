#pragma once

#include <QObject>

// One primary (or the white point): CIE 1931 chromaticity and luminance.
// The setters round as the gamut tables show the values; the declared
// properties store what they are given, so that a file reads back exactly.
class CIEValue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double Cx READ Cx WRITE storeCx)
    Q_PROPERTY(double Cy READ Cy WRITE storeCy)
    Q_PROPERTY(double Y READ Lum WRITE storeLum)

public:
    // Within the single-precision value of 1e-6.
    static constexpr float EqualityTolerance = 1e-6f;

    explicit CIEValue(QObject* parent = nullptr);
    CIEValue(const CIEValue& other);
    CIEValue& operator=(const CIEValue& other);
    ~CIEValue() override;

    bool operator==(const CIEValue& other) const;
    bool operator!=(const CIEValue& other) const { return !(*this == other); }

    double Cx() const { return m_cx; }
    double Cy() const { return m_cy; }
    double Lum() const { return m_y; }
    // Four decimals for the chromaticity, two for the luminance.
    void setCx(double value);
    void setCy(double value);
    void setLum(double value);

    void storeCx(double value) { m_cx = value; }
    void storeCy(double value) { m_cy = value; }
    void storeLum(double value) { m_y = value; }

    // Fixed notation with the given decimals, read back.
    static double roundValue(double value, int decimals);

    void attachTo(QObject* parent) { setParent(parent); }
    void setParentTree(QObject* parent) { attachTo(parent); }

private:
    double m_cx = 0;
    double m_cy = 0;
    double m_y = 0;
};
