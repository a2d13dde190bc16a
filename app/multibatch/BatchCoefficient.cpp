/*
 * Moves nine integer coefficients between named fields and an indexed array, and builds copying on
 * that pair so that a copy takes over the numbers alone.
 */
#include "BatchCoefficient.h"

BatchCoefficient::BatchCoefficient(const BatchCoefficient& other)
    : QObject()
{
    setValues(other.toValues());
}

BatchCoefficient& BatchCoefficient::operator=(const BatchCoefficient& other)
{
    if (this != &other)
        setValues(other.toValues());
    return *this;
}

CoefValues BatchCoefficient::toValues() const
{
    CoefValues c;
    const int values[9] = {redRCoef,   redGCoef,  redBCoef,  greenRCoef, greenGCoef,
                           greenBCoef, blueRCoef, blueGCoef, blueBCoef};
    for (int i = 0; i < 9; ++i)
        c[i] = values[i];
    return c;
}

void BatchCoefficient::setValues(const CoefValues& c)
{
    // Keep this order equal to the one in toValues: index 1 is redGCoef and index 3 is greenRCoef,
    // so a mismatch would mix up matrix cells on every copy.
    int* fields[9] = {&redRCoef,   &redGCoef,  &redBCoef,  &greenRCoef, &greenGCoef,
                      &greenBCoef, &blueRCoef, &blueGCoef, &blueBCoef};
    for (int i = 0; i < 9; ++i)
        *fields[i] = c[i];
}
