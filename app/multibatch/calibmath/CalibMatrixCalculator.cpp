/*
 * Implements basic linear algebra on CalibMatrix, returning raw owning pointers that callers wrap
 * in CalibMatrixPtr. Inversion works by row reduction and leaves the object unchanged, while the
 * determinant expands recursively and parks its minors in m_temporaries. determinant empties that
 * list on both success and failure, and the destructor frees whatever direct calls to
 * determinantRecursive have left. adjugate combines the two.
 */
#include "CalibMatrixCalculator.h"

#include "CalibMatrix.h"

#include <utility>

const char* const CalibMatrixCalculator::NotSquareMessage =
    "Parameter exception! The parameter supplied is not square!";

CalibMatrixCalculator::~CalibMatrixCalculator()
{
    clearTemporaries();
}

void CalibMatrixCalculator::clearTemporaries()
{
    for (CalibMatrix* m : m_temporaries)
        delete m;
    m_temporaries.clear();
}

CalibMatrix* CalibMatrixCalculator::negate(const CalibMatrix* a) const
{
    return scale(a, -1.0);
}

// Any operation value other than Difference adds.
CalibMatrix* CalibMatrixCalculator::addOrSubtract(const CalibMatrix* a, const CalibMatrix* b, int operation) const
{
    if (a->cols() != b->cols() || a->rows() != b->rows())
        return nullptr;
    auto* out = new CalibMatrix(a->rows(), a->cols());
    for (int r = 0; r < a->rows(); ++r)
        for (int c = 0; c < a->cols(); ++c)
            out->at(r, c) = operation == Difference ? a->at(r, c) - b->at(r, c) : a->at(r, c) + b->at(r, c);
    return out;
}

CalibMatrix* CalibMatrixCalculator::add(const CalibMatrix* a, const CalibMatrix* b) const
{
    return addOrSubtract(a, b, Sum);
}

CalibMatrix* CalibMatrixCalculator::subtract(const CalibMatrix* a, const CalibMatrix* b) const
{
    return addOrSubtract(a, b, Difference);
}

CalibMatrix* CalibMatrixCalculator::multiply(const CalibMatrix* a, const CalibMatrix* b) const
{
    if (a->cols() != b->rows())
        return nullptr;
    auto* out = new CalibMatrix(a->rows(), b->cols());
    for (int r = 0; r < a->rows(); ++r)
        for (int c = 0; c < b->cols(); ++c) {
            double sum = 0.0;
            for (int k = 0; k < a->cols(); ++k)
                sum += a->at(r, k) * b->at(k, c);
            out->at(r, c) = sum;
        }
    return out;
}

CalibMatrix* CalibMatrixCalculator::scale(const CalibMatrix* a, double k) const
{
    auto* out = new CalibMatrix(a->rows(), a->cols());
    for (int r = 0; r < a->rows(); ++r)
        for (int c = 0; c < a->cols(); ++c)
            out->at(r, c) = a->at(r, c) * k;
    return out;
}

CalibMatrix* CalibMatrixCalculator::inverse(const CalibMatrix* a) const
{
    requireSquare(a);
    const int n = a->rows();
    // w is a working copy that is reduced to the identity; the same row operations turn result
    // from the identity into the inverse. Both are held by smart pointers, so the null return for
    // a singular matrix frees them.
    CalibMatrixPtr w(new CalibMatrix(n, n));
    CalibMatrixPtr result(new CalibMatrix(n, n));
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c)
            w->at(r, c) = a->at(r, c);
        result->at(r, r) = 1.0;
    }
    for (int i = 0; i < n; ++i) {
        int k = i;
        // Without the search a zero on the diagonal would be divided by. For rows (0, 2) and (4,
        // 0) the first column swaps the rows, and the inverse comes out as (0, 0.25) and (0.5, 0).
        while (k < n && w->at(k, i) == 0.0)
            ++k;
        if (k == n)
            return nullptr;
        if (k != i)
            for (int c = 0; c < n; ++c) {
                std::swap(w->at(k, c), w->at(i, c));
                std::swap(result->at(k, c), result->at(i, c));
            }
        // The pivot is saved first, because the loop overwrites w(i, i) with 1 while later columns
        // still need the old value.
        const double p = w->at(i, i);
        for (int c = 0; c < n; ++c) {
            w->at(i, c) /= p;
            result->at(i, c) /= p;
        }
        for (int r = 0; r < n; ++r) {
            if (r == i)
                continue;
            // Taken before the loop for the same reason: w(r, i) is itself cleared during the
            // subtraction.
            const double f = w->at(r, i) / w->at(i, i);
            for (int c = 0; c < n; ++c) {
                w->at(r, c) -= f * w->at(i, c);
                result->at(r, c) -= f * result->at(i, c);
            }
        }
    }
    return result.release();
}

CalibMatrix* CalibMatrixCalculator::transpose(const CalibMatrix* a) const
{
    auto* out = new CalibMatrix(a->cols(), a->rows());
    for (int r = 0; r < out->rows(); ++r)
        for (int c = 0; c < out->cols(); ++c)
            out->at(r, c) = a->at(c, r);
    return out;
}

const CalibMatrix* CalibMatrixCalculator::requireSquare(const CalibMatrix* a) const
{
    // Throws a const char pointer, so a handler for std::exception does not catch it.
    if (a->rows() != a->cols())
        throw NotSquareMessage;
    return a;
}

double CalibMatrixCalculator::determinantRecursive(const CalibMatrix* a)
{
    const int n = a->rows();
    // Stopping at 1x1 also keeps the recursion from asking for a 0x0 minor, which the CalibMatrix
    // constructor rejects.
    if (n == 1)
        return a->at(0, 0);
    if (n == 0)
        return 0.0;
    double sum = 0.0;
    for (int j = 0; j < n; ++j) {
        auto* minor = new CalibMatrix(n - 1, n - 1);
        m_temporaries.push_back(minor);
        // The minor leaves out row 0 and column j: columns before j keep their index, later ones
        // are read one further right. A 3x3 matrix leaves nine minors in the list, three 2x2 and
        // six 1x1.
        for (int r = 1; r < n; ++r)
            for (int c = 0; c < n - 1; ++c)
                minor->at(r - 1, c) = a->at(r, c < j ? c : c + 1);
        const double sign = (j % 2 == 0) ? 1.0 : -1.0;
        sum += sign * a->at(0, j) * determinantRecursive(minor);
    }
    return sum;
}

double CalibMatrixCalculator::determinant(const CalibMatrix* a)
{
    requireSquare(a);
    double d = 0.0;
    try {
        d = determinantRecursive(a);
    } catch (...) {
        // The minors built before an exception are freed here, then the exception goes on to the
        // caller.
        clearTemporaries();
        throw;
    }
    clearTemporaries();
    return d;
}

CalibMatrix* CalibMatrixCalculator::adjugate(const CalibMatrix* a)
{
    // Runs first, so a matrix that is not square throws before anything is allocated.
    const double d = determinant(a);
    CalibMatrixPtr inv(inverse(a));
    if (!inv)
        return nullptr;
    return scale(inv.get(), d);
}
