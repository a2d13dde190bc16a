#pragma once

#include "RGBCoefficientAdjustWidget.h"

#include <QFrame>

class LabelEx;
class QSlider;
class QSpinBox;

// The white step of the balance dialog: the red, green and blue brightness
// of white, i.e. the three column sums of the matrix. A released sum moves
// only the column's diagonal coefficient; a sum the diagonal cannot reach
// puts the row back on its remembered sum. Like the RGB panel it keeps its
// own matrix and emits signal_valueChanged after each handled release.
class WhiteCoefficientAdjustWidget : public QFrame
{
    Q_OBJECT

public:
    static constexpr int PanelHeight = 102;

    explicit WhiteCoefficientAdjustWidget(QWidget* parent = nullptr);
    ~WhiteCoefficientAdjustWidget() override;

    // Ranges of the three sums in the slots of kinds 1, 4 and 7.
    void setLimits(const CoefPanelLimits& limits);
    CoefPanelLimits getLimits() const { return m_limits; }
    // Value1..Value3: the red, green and blue sums.
    void setValues(const CoefPanelValues& values);
    CoefPanelValues getValues() const { return m_values; }
    void setBatchCoefficient(const BatchCoefficient& coef);
    BatchCoefficient getBatchCoefficient() const;
    int getPreviewColor() const { return m_previewColor; }
    void retranslateUi();

    // Row 0 red, 1 green, 2 blue.
    LabelEx* rowLabel(int row) const { return m_labels[row]; }
    QSlider* rowSlider(int row) const { return m_sliders[row]; }
    QSpinBox* rowSpinBox(int row) const { return m_spins[row]; }

signals:
    void signal_valueChanged(adjust_Type type, RodFlag flag);

public slots:
    void slot_RBrightnessValueChanged(int value) { setRow(0, value); }
    void slot_RBrightnessSliderReleased() { releaseRow(0); }
    void slot_GBrightnessValueChanged(int value) { setRow(1, value); }
    void slot_GBrightnessSliderReleased() { releaseRow(1); }
    void slot_BBrightnessValueChanged(int value) { setRow(2, value); }
    void slot_BBrightnessSliderReleased() { releaseRow(2); }

private:
    void setRow(int row, int value);
    void releaseRow(int row);
    void applyLimits();
    void applyValues();

    LabelEx* m_labels[3] = {};
    QSlider* m_sliders[3] = {};
    QSpinBox* m_spins[3] = {};
    CoefPanelValues m_values;
    CoefPanelLimits m_limits;
    CoefValues m_matrix;
    Qt::GlobalColor m_previewColor = Qt::white;
    int m_lastReleased[3] = {};
};
