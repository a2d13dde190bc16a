#pragma once

#include "BatchCoefficient.h"
#include "calibmath/CoefValues.h"

#include <QFrame>

class QAbstractButton;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

// The mode of a coefficient slider panel.
enum adjust_Type { Adjust_HSI = 0, Adjust_RGB = 1, Adjust_Balance = 2 };

// Which slider was released: the adjustment kind of the coefficient routines.
enum RodFlag {
    Rod_RedR = 1,
    Rod_RedG,
    Rod_RedB,
    Rod_GreenR,
    Rod_GreenG,
    Rod_GreenB,
    Rod_BlueR,
    Rod_BlueG,
    Rod_BlueB,
    Rod_RSum,
    Rod_GSum,
    Rod_BSum,
    Rod_RedH,
    Rod_RedS,
    Rod_RedI,
    Rod_GreenH,
    Rod_GreenS,
    Rod_GreenI,
    Rod_BlueH,
    Rod_BlueS,
    Rod_BlueI
};

struct CoefPanelValues
{
    int Type = Adjust_RGB;
    int Value1 = 0, Value2 = 0, Value3 = 0, Value4 = 0, Value5 = 0, Value6 = 0;
    int Value7 = 0, Value8 = 0, Value9 = 0, Value10 = 0, Value11 = 0, Value12 = 0;
    int value(int k) const;
    void setValue(int k, int v);

    // A matrix as the RGB panel shows it: the nine coefficients.
    static CoefPanelValues rgbOf(const CoefValues& c);
    // As the HSI panel shows it, hue, saturation and intensity per row;
    // false when a row has no such form.
    static bool hsiOf(const CoefValues& c, CoefPanelValues* out);
};

struct CoefPanelLimits
{
    int Type = Adjust_RGB;
    CoefLimits Limits;
};

// Nine label/slider/spin-box entries for one 3x3 coefficient matrix, one
// row (red, green, blue) visible at a time behind three tabs. A release
// with a new value changes the panel's own copy of the matrix through the
// coefficient routines (or puts the slider back when they refuse) and
// emits signal_valueChanged; dragging only moves the numbers.
class RGBCoefficientAdjustWidget : public QFrame
{
    Q_OBJECT

public:
    static constexpr int DefaultWidth = 276;
    static constexpr int PanelHeight = 138;
    static constexpr int GroupHeight = 106;

    explicit RGBCoefficientAdjustWidget(QWidget* parent = nullptr);
    ~RGBCoefficientAdjustWidget() override;

    void setPanelWidth(int width);
    void setCalcVariant(const int& variant) { m_calcVariant = variant; }
    int getCalcVariant() const { return m_calcVariant; }
    void setLimits(const CoefPanelLimits& limits);
    CoefPanelLimits getLimits() const { return m_limits; }
    void setValues(const CoefPanelValues& values);
    CoefPanelValues getValues() const { return m_values; }
    void setBatchCoefficient(const BatchCoefficient& coef);
    BatchCoefficient getBatchCoefficient() const;
    int getPreviewColor() const { return m_previewColor; }

    // Entry k = 1..9 in row order.
    QLabel* entryLabel(int k) const { return m_labels[k - 1]; }
    QSlider* entrySlider(int k) const { return m_sliders[k - 1]; }
    QSpinBox* entrySpinBox(int k) const { return m_spins[k - 1]; }
    QLabel* getRedRLabel() const { return entryLabel(1); }
    QLabel* getRedGLabel() const { return entryLabel(2); }
    QLabel* getRedBLabel() const { return entryLabel(3); }
    QLabel* getGreenRLabel() const { return entryLabel(4); }
    QLabel* getGreenGLabel() const { return entryLabel(5); }
    QLabel* getGreenBLabel() const { return entryLabel(6); }
    QLabel* getBlueRLabel() const { return entryLabel(7); }
    QLabel* getBlueGLabel() const { return entryLabel(8); }
    QLabel* getBlueBLabel() const { return entryLabel(9); }
    QPushButton* rowTab(int row) const { return m_tabs[row]; }
    QFrame* rowGroup(int row) const { return m_groups[row]; }

    static void setElidedLabelText(QLabel* label, const QString& text);
    static void setElidedButtonText(QAbstractButton* button, const QString& text);
    void retranslateUi();

    // The release handling of entry k, as the slider or spin box triggers it.
    void releaseEntry(int k);

signals:
    void signal_valueChanged(adjust_Type type, RodFlag flag);
    void signal_rgbShowPreview(Qt::GlobalColor color);

public slots:
    void slot_RCoefficentBtnClicked() { showRow(0); }
    void slot_GCoefficentBtnClicked() { showRow(1); }
    void slot_BCoefficentBtnClicked() { showRow(2); }

private:
    void buildRowGroup(int row);
    void showRow(int row);
    void applyLimits();
    void applyValues();
    void setEntry(int k, int value);
    void trace(const char* prefix, const CoefValues& c) const;

    QString m_styleSheet;
    QPushButton* m_tabs[3] = {};
    QFrame* m_container = nullptr;
    QFrame* m_groups[3] = {};
    QLabel* m_labels[9] = {};
    QSlider* m_sliders[9] = {};
    QSpinBox* m_spins[9] = {};
    int m_panelWidth = DefaultWidth;
    CoefPanelValues m_values;
    CoefPanelLimits m_limits;
    CoefValues m_matrix;
    int m_calcVariant = 0;
    Qt::GlobalColor m_previewColor = Qt::red;
    int m_lastReleased[9] = {};
};
