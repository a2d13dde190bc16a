#pragma once

#include "chromaplot_export.h"

#include "TrianglePoint.h"

#include <QColor>
#include <QMetaType>
#include <QObject>

// One gamut triangle as the diagram draws it: its vertices and luminances with
// a line colour and width. Crosses the library boundary by value only.
class CHROMAPLOT_EXPORT ColorTriangleObject : public QObject
{
    Q_OBJECT
public:
    explicit ColorTriangleObject(QObject* parent = nullptr);
    ColorTriangleObject(const ColorTriangleObject& other);
    ColorTriangleObject& operator=(const ColorTriangleObject& other);
    ~ColorTriangleObject() override;

    QColor foreColor() const;
    void setForeColor(const QColor& color);
    int trigleLineWidth() const;
    void setTrigleLineWidth(int width);

    TrianglePoint& trianglePoint();
    const TrianglePoint& trianglePoint() const;
    void setTrianglePoint(const TrianglePoint& point);

private:
    TrianglePoint m_trianglePoint;
    QColor m_foreColor = QColor(255, 255, 255, 255);
    int m_trigleLineWidth = 1;
};

Q_DECLARE_METATYPE(ColorTriangleObject)
