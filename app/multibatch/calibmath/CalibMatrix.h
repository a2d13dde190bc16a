#pragma once

// A small dense matrix of doubles, row by row, that owns its elements.
// Every element starts at 0.0. Not copyable: the calculator hands out new
// matrices that the caller destroys.
class CalibMatrix
{
public:
    // rows x cols above this throws std::length_error and allocates nothing.
    static constexpr long long MaxElements = 0xFE00000;

    CalibMatrix(int rows, int cols);
    ~CalibMatrix();
    CalibMatrix(const CalibMatrix&) = delete;
    CalibMatrix& operator=(const CalibMatrix&) = delete;

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    double* row(int r) { return m_data + static_cast<long long>(r) * m_cols; }
    const double* row(int r) const { return m_data + static_cast<long long>(r) * m_cols; }
    double& at(int r, int c) { return row(r)[c]; }
    double at(int r, int c) const { return row(r)[c]; }

private:
    int m_rows = 0;
    int m_cols = 0;
    double* m_data = nullptr;
};
