#pragma once

#include <memory>
#include <vector>

class CalibMatrix;

// Operations on CalibMatrix. Every matrix returned is new and belongs to the
// caller; arguments are only read. inverse, requireSquare and determinant
// throw the string NotSquareMessage for a matrix that is not square.
class CalibMatrixCalculator
{
public:
    static const char* const NotSquareMessage;
    enum Operation { Sum = 0, Difference = 1 };

    CalibMatrixCalculator() = default;
    ~CalibMatrixCalculator();
    CalibMatrixCalculator(const CalibMatrixCalculator&) = delete;
    CalibMatrixCalculator& operator=(const CalibMatrixCalculator&) = delete;

    CalibMatrix* negate(const CalibMatrix* a) const;
    // Null when the shapes differ.
    CalibMatrix* addOrSubtract(const CalibMatrix* a, const CalibMatrix* b, int operation) const;
    CalibMatrix* add(const CalibMatrix* a, const CalibMatrix* b) const;
    CalibMatrix* subtract(const CalibMatrix* a, const CalibMatrix* b) const;
    // Null when a.cols != b.rows.
    CalibMatrix* multiply(const CalibMatrix* a, const CalibMatrix* b) const;
    CalibMatrix* scale(const CalibMatrix* a, double k) const;
    // Gauss-Jordan with the first non-zero pivot (no magnitude search, so
    // results match files written by earlier versions bit for bit); null when singular.
    CalibMatrix* inverse(const CalibMatrix* a) const;
    CalibMatrix* transpose(const CalibMatrix* a) const;
    const CalibMatrix* requireSquare(const CalibMatrix* a) const;
    // Cofactor expansion; the minors stay in the temporaries until determinant() clears them.
    double determinantRecursive(const CalibMatrix* a);
    double determinant(const CalibMatrix* a);
    // det(a) * inverse(a); null when singular.
    CalibMatrix* adjugate(const CalibMatrix* a);

    int temporaryCount() const { return static_cast<int>(m_temporaries.size()); }

private:
    void clearTemporaries();

    std::vector<CalibMatrix*> m_temporaries;
};

// Owning handle for the matrices the calculator returns.
using CalibMatrixPtr = std::unique_ptr<CalibMatrix>;
