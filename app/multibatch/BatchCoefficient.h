/*
 * Stores a 3x3 integer matrix as named Qt properties, with array conversion for code that works by
 * index and a comparison built on the same conversion.
 */
#pragma once

#include "calibmath/CoefValues.h"

#include <QObject>

// One 3x3 coefficient matrix of a receiving-card colour correction, on the
// cards' scale (2047 = 1).
class BatchCoefficient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int redRCoef MEMBER redRCoef)
    Q_PROPERTY(int redGCoef MEMBER redGCoef)
    Q_PROPERTY(int redBCoef MEMBER redBCoef)
    Q_PROPERTY(int greenRCoef MEMBER greenRCoef)
    Q_PROPERTY(int greenGCoef MEMBER greenGCoef)
    Q_PROPERTY(int greenBCoef MEMBER greenBCoef)
    Q_PROPERTY(int blueRCoef MEMBER blueRCoef)
    Q_PROPERTY(int blueGCoef MEMBER blueGCoef)
    Q_PROPERTY(int blueBCoef MEMBER blueBCoef)

public:
    BatchCoefficient() = default;
    BatchCoefficient(const BatchCoefficient& other);
    BatchCoefficient& operator=(const BatchCoefficient& other);

    // Field order: redR, redG, redB, greenR, ... blueB.
    CoefValues toValues() const;
    void setValues(const CoefValues& values);
    // Compares the nine numbers only; parent, object name and connections play no part.
    bool operator==(const BatchCoefficient& other) const { return toValues() == other.toValues(); }

    // A default object is the zero matrix, not the identity, which would need 2047 in redRCoef,
    // greenGCoef and blueBCoef (indices 0, 4 and 8).
    int redRCoef = 0;
    int redGCoef = 0;
    int redBCoef = 0;
    int greenRCoef = 0;
    int greenGCoef = 0;
    int greenBCoef = 0;
    int blueRCoef = 0;
    int blueGCoef = 0;
    int blueBCoef = 0;
};
