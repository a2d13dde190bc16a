/*
 * Carries one colour triangle, a colour temperature, an index and a validity flag from the sender
 * of a signal to its receivers, through plain getters and setters.
 */
#pragma once

#include "ColorTriangleObject.h"

#include <QMetaType>
#include <QObject>

// Payload of the diagram's target signal, sent on every left release. Library-internal.
class TargetInfoChangedEventArgs : public QObject
{
    Q_OBJECT
public:
    explicit TargetInfoChangedEventArgs(QObject* parent = nullptr);
    // QObject cannot be copied, so copying has to be declared here by hand for the payload to
    // travel by value.
    TargetInfoChangedEventArgs(const TargetInfoChangedEventArgs& other);
    TargetInfoChangedEventArgs& operator=(const TargetInfoChangedEventArgs& other);
    ~TargetInfoChangedEventArgs() override;

    ColorTriangleObject colorTriangleObject() const;
    void setColorTriangleObject(const ColorTriangleObject& triangle);
    double colorTemperature() const;
    void setColorTemperature(double kelvin);
    int colorIndex() const;
    void setColorIndex(const int& index);
    bool isValid() const;
    void setIsValid(bool valid);

private:
    ColorTriangleObject m_colorTriangleObject;
    double m_colorTemperature = 0.0;
    int m_colorIndex = 3;
    bool m_isValid = false;
};

// Lets a QVariant hold the payload, which needs the public default constructor, copy constructor
// and destructor.
Q_DECLARE_METATYPE(TargetInfoChangedEventArgs)
