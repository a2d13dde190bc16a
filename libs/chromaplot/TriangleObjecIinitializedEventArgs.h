#pragma once

#include "ColorTriangleObject.h"

#include <QList>
#include <QMetaType>
#include <QObject>

// Payload of the diagram's check of its triangles after construction: whether
// the target lies in the reference and which vertex failed. Library-internal.
class TriangleObjecIinitializedEventArgs : public QObject
{
    Q_OBJECT
public:
    explicit TriangleObjecIinitializedEventArgs(QObject* parent = nullptr);
    TriangleObjecIinitializedEventArgs(const TriangleObjecIinitializedEventArgs& other);
    TriangleObjecIinitializedEventArgs& operator=(const TriangleObjecIinitializedEventArgs& other);
    ~TriangleObjecIinitializedEventArgs() override;

    QList<ColorTriangleObject> lsColorTriangleObject() const;
    void setLsColorTriangleObject(const QList<ColorTriangleObject>& triangles);
    bool isValid() const;
    void setIsValid(bool valid);
    int colorIndex() const;
    void setColorIndex(const int& index);

private:
    QList<ColorTriangleObject> m_lsColorTriangleObject;
    bool m_isValid = false;
    int m_colorIndex = 3;
};

Q_DECLARE_METATYPE(TriangleObjecIinitializedEventArgs)
