/*
 * Allocates and frees the zeroed element array, computing the count in 64 bits so that large
 * dimensions cannot overflow before the check.
 */
#include "CalibMatrix.h"

#include <stdexcept>

CalibMatrix::CalibMatrix(int rows, int cols)
    : m_rows(rows), m_cols(cols)
{
    const long long count = static_cast<long long>(rows) * cols;
    if (rows < 1 || cols < 1 || count > MaxElements)
        throw std::length_error("CalibMatrix: invalid array length");
    m_data = new double[static_cast<size_t>(count)]();
}

CalibMatrix::~CalibMatrix()
{
    delete[] m_data;
}
