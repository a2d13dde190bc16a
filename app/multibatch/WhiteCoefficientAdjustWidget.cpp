/*
 * Shows a slider and a spin box for each of red, green and blue and applies a changed brightness
 * to a coefficient matrix. While a control moves, setRow only keeps the pair in step; the matrix
 * changes in releaseRow, when the slider is let go or the spin box edit ends. The owner supplies
 * limits, values and matrix separately, and setBatchCoefficient does not move the controls.
 */
#include "WhiteCoefficientAdjustWidget.h"

#include "MultiBatchController.h"
#include "calibmath/CoefMatrixOps.h"

#include "LabelEx.h"

#include <QHBoxLayout>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

WhiteCoefficientAdjustWidget::WhiteCoefficientAdjustWidget(QWidget* parent)
    : QFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int row = 0; row < 3; ++row) {
        m_labels[row] = new LabelEx(this);
        m_labels[row]->setFixedWidth(112);
        m_labels[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_sliders[row] = new QSlider(Qt::Horizontal, this);
        m_sliders[row]->setFixedHeight(20);
        m_spins[row] = new QSpinBox(this);
        m_spins[row]->setFixedSize(60, 20);
        m_spins[row]->setAttribute(Qt::WA_MacShowFocusRect, false);
        auto* line = new QHBoxLayout;
        line->setSpacing(16);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(m_labels[row]);
        line->addWidget(m_sliders[row]);
        line->addWidget(m_spins[row]);
        layout->addLayout(line);
        connect(m_sliders[row], &QSlider::valueChanged, this, [this, row](int v) { setRow(row, v); });
        connect(m_spins[row], QOverload<int>::of(&QSpinBox::valueChanged), this, [this, row](int v) { setRow(row, v); });
        connect(m_sliders[row], &QSlider::sliderReleased, this, [this, row] { releaseRow(row); });
        connect(m_spins[row], &QSpinBox::editingFinished, this, [this, row] { releaseRow(row); });
    }
    // Needs the labels, so it comes after the loop that creates them.
    retranslateUi();
    setFixedHeight(PanelHeight);
}

WhiteCoefficientAdjustWidget::~WhiteCoefficientAdjustWidget() = default;

void WhiteCoefficientAdjustWidget::retranslateUi()
{
    m_labels[0]->setText(tr("Red Brightness"));
    m_labels[1]->setText(tr("Green Brightness"));
    m_labels[2]->setText(tr("Blue Brightness"));
}

// Each setValue signals back into this method, but Qt emits valueChanged only on a real change, so
// the exchange stops once both controls agree.
void WhiteCoefficientAdjustWidget::setRow(int row, int value)
{
    m_sliders[row]->setValue(value);
    m_spins[row]->setValue(value);
}

// Belongs before setValues, because the controls clamp to their current range: 500 set under Qt's
// default range of 0 to 99 shows as 99.
void WhiteCoefficientAdjustWidget::setLimits(const CoefPanelLimits& limits)
{
    m_limits = limits;
    applyLimits();
}

void WhiteCoefficientAdjustWidget::applyLimits()
{
    CoefLimits l = m_limits.Limits;
    const int kinds[3] = {1, 4, 7};
    for (int row = 0; row < 3; ++row) {
        m_sliders[row]->setRange(l.minOf(kinds[row]), l.maxOf(kinds[row]));
        m_spins[row]->setRange(l.minOf(kinds[row]), l.maxOf(kinds[row]));
    }
}

void WhiteCoefficientAdjustWidget::setValues(const CoefPanelValues& values)
{
    m_values = values;
    applyValues();
}

void WhiteCoefficientAdjustWidget::applyValues()
{
    for (int row = 0; row < 3; ++row) {
        m_sliders[row]->setValue(m_values.value(row + 1));
        m_spins[row]->setValue(m_values.value(row + 1));
        // Read back from the spin box, so a clamped value does not count as an edit at the next
        // release.
        m_lastReleased[row] = m_spins[row]->value();
    }
}

void WhiteCoefficientAdjustWidget::setBatchCoefficient(const BatchCoefficient& coef)
{
    batchCoefToArray(coef, m_matrix.v);
}

BatchCoefficient WhiteCoefficientAdjustWidget::getBatchCoefficient() const
{
    BatchCoefficient coef;
    arrayToBatchCoef(m_matrix.v, coef);
    return coef;
}

// Rows count from 0 while m_values counts from 1, and the kind is Rod_RSum plus the row, so the
// flags must stay consecutive in red, green, blue order.
void WhiteCoefficientAdjustWidget::releaseRow(int row)
{
    // editingFinished comes on Enter and again on focus loss; the second call stops here.
    if (m_lastReleased[row] == m_spins[row]->value())
        return;
    const int triple[3] = {m_sliders[0]->value(), m_sliders[1]->value(), m_sliders[2]->value()};
    const RodFlag kind = RodFlag(Rod_RSum + row);
    // Works on a copy, so a refused change leaves m_matrix as it was and the row returns to its
    // last accepted value. The signal is sent in both cases.
    CoefValues changed = m_matrix;
    if (setCoefWithSumByKind(kind, triple, changed)) {
        m_values.setValue(row + 1, triple[row]);
        m_matrix = changed;
    } else {
        setRow(row, m_values.value(row + 1));
    }
    emit signal_valueChanged(adjust_Type(m_limits.Type), kind);
    // Taken after the signal, so it includes a value that a directly connected slot has set.
    m_lastReleased[row] = m_spins[row]->value();
}
