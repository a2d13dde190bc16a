#pragma once

#include "chromaplot_export.h"

#include "ChromaPointF.h"

#include <QMetaType>
#include <QObject>
#include <QPointF>

#include <vector>

// CIE 1931 (x, y) of a gamut's red, green and blue primaries and of its white,
// with their luminances. A value in practice: copies carry no parent.
class CHROMAPLOT_EXPORT TrianglePoint : public QObject
{
    Q_OBJECT
public:
    explicit TrianglePoint(QObject* parent = nullptr);
    TrianglePoint(const TrianglePoint& other);
    TrianglePoint& operator=(const TrianglePoint& other);
    ~TrianglePoint() override;

    QPointF redPos() const;
    QPointF greenPos() const;
    QPointF bluePos() const;
    QPointF whitePos() const;
    void setRedPos(const QPointF& point);
    void setGreenPos(const QPointF& point);
    void setBluePos(const QPointF& point);
    void setWhitePos(const QPointF& point);

    double redLum() const;
    double greenLum() const;
    double blueLum() const;
    double whiteLum() const;
    void setRedLum(const double& value);
    void setGreenLum(const double& value);
    void setBlueLum(const double& value);
    void setWhiteLum(const double& value);

    // The point narrowed to two floats.
    ChromaPointF convertPointF(QPointF point);
    // Red, green and blue, narrowed; the white is not part of it.
    std::vector<ChromaPointF> toArray();

private:
    QPointF m_redPos;
    QPointF m_greenPos;
    QPointF m_bluePos;
    QPointF m_whitePos;
    double m_redLum = 0;
    double m_greenLum = 0;
    double m_blueLum = 0;
    double m_whiteLum = 0;
};

Q_DECLARE_METATYPE(TrianglePoint)
