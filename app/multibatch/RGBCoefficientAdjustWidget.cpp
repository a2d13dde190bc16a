/*
 * Edits a 3x3 coefficient matrix through nine slider and spin-box pairs, either as raw
 * coefficients or as hue, saturation and intensity per row. Slider and box of an entry mirror each
 * other through setEntry, and a finished change goes to releaseEntry, which asks the coefficient
 * routines for a new matrix and then signals the owner. The displayed numbers (m_values) and the
 * matrix (m_matrix) are separate state: setValues fills one, setBatchCoefficient the other, so a
 * caller loading a matrix needs both. Limits belong before values, because the widgets clip to the
 * range in force.
 */
#include "RGBCoefficientAdjustWidget.h"

#include "MultiBatchController.h"
#include "calibmath/CoefHsi.h"
#include "calibmath/CoefMatrixOps.h"

#include <QAbstractButton>
#include <QDebug>
#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A file that cannot be opened yields an empty string, so its rules are merely missing from the
// joined sheet.
QString readStyleRgb(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

const char* const TabNames[3][2] = {{"NormalRCoefficentBtn", "PressedRCoefficentBtn"},
                                    {"NormalGCoefficentBtn", "PressedGCoefficentBtn"},
                                    {"NormalBCoefficentBtn", "PressedBCoefficentBtn"}};
const char* const TraceLabels[9] = {"m_RedR: ",   "m_RedG: ", "m_RedB: ",  "m_GreenR: ", "m_GreenG: ",
                                    "m_GreenB: ", "m_BlueR: ", "m_BlueG: ", "m_BlueB: "};

CoefValues toValuesRgb(const BatchCoefficient& coef)
{
    CoefValues c;
    batchCoefToArray(coef, c.v);
    return c;
}

} // namespace

// Entries count from 1 and the matrix from 0, so c[0] lands in Value1 and c[8] in Value9; Value10
// to Value12 stay 0.
CoefPanelValues CoefPanelValues::rgbOf(const CoefValues& c)
{
    CoefPanelValues values;
    values.Type = Adjust_RGB;
    for (int k = 1; k <= 9; ++k)
        values.setValue(k, c[k - 1]);
    return values;
}

// All three rows are converted before the check, and out is written only when each succeeded, so a
// false result leaves the caller's values as they were.
bool CoefPanelValues::hsiOf(const CoefValues& c, CoefPanelValues* out)
{
    int triples[3][3] = {};
    bool ok = true;
    for (int row = 0; row < 3; ++row)
        ok = coefRowToHsi(row, c[row * 3], c[row * 3 + 1], c[row * 3 + 2], triples[row]) && ok;
    if (!ok)
        return false;
    out->Type = Adjust_HSI;
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3; ++i)
            out->setValue(row * 3 + i + 1, triples[row][i]);
    return true;
}

// An index outside 1 to 12 reads as 0, and setValue ignores it.
int CoefPanelValues::value(int k) const
{
    const int* fields[12] = {&Value1, &Value2, &Value3, &Value4,  &Value5,  &Value6,
                            &Value7, &Value8, &Value9, &Value10, &Value11, &Value12};
    return k >= 1 && k <= 12 ? *fields[k - 1] : 0;
}

void CoefPanelValues::setValue(int k, int v)
{
    int* fields[12] = {&Value1, &Value2, &Value3, &Value4,  &Value5,  &Value6,
                      &Value7, &Value8, &Value9, &Value10, &Value11, &Value12};
    if (k >= 1 && k <= 12)
        *fields[k - 1] = v;
}

RGBCoefficientAdjustWidget::RGBCoefficientAdjustWidget(QWidget* parent)
    : QFrame(parent)
{
    setFixedSize(m_panelWidth, PanelHeight);
    auto* tabRow = new QHBoxLayout;
    tabRow->setSpacing(0);
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->addStretch();
    for (int row = 0; row < 3; ++row) {
        m_tabs[row] = new QPushButton(this);
        m_tabs[row]->setFixedSize(90, 30);
        m_tabs[row]->setObjectName(QString::fromLatin1(TabNames[row][row == 0 ? 1 : 0]));
        connect(m_tabs[row], &QPushButton::clicked, this, [this, row] { showRow(row); });
        tabRow->addWidget(m_tabs[row]);
    }
    tabRow->addStretch();

    m_container = new QFrame(this);
    m_container->setFixedWidth(m_panelWidth);
    auto* containerLayout = new QHBoxLayout(m_container);
    containerLayout->setSpacing(0);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    for (int row = 0; row < 3; ++row) {
        m_groups[row] = new QFrame(m_container);
        m_groups[row]->setFrameShape(QFrame::NoFrame);
        m_groups[row]->setFixedSize(m_panelWidth, GroupHeight);
        buildRowGroup(row);
        containerLayout->addWidget(m_groups[row]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(tabRow);
    layout->addWidget(m_container);
    m_groups[1]->hide();
    m_groups[2]->hide();
    retranslateUi();

    m_styleSheet = readStyleRgb(QStringLiteral(":/qss/global_style.css"))
        + readStyleRgb(QStringLiteral(":/multibatchresource/style/multibatchcoefficientadjustwidget.css"));
    setStyleSheet(m_styleSheet);
}

RGBCoefficientAdjustWidget::~RGBCoefficientAdjustWidget() = default;

// Entry numbers run along the rows: row 1, column 2 gives k = 1 * 3 + 2 + 1 = 6, stored at index
// 5.
void RGBCoefficientAdjustWidget::buildRowGroup(int row)
{
    auto* layout = new QVBoxLayout(m_groups[row]);
    layout->setSpacing(10);
    layout->setContentsMargins(0, 16, 0, 0);
    for (int col = 0; col < 3; ++col) {
        const int k = row * 3 + col + 1;
        auto* label = new QLabel(m_groups[row]);
        label->setFixedSize(70, 20);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* slider = new QSlider(Qt::Horizontal, m_groups[row]);
        slider->setFixedHeight(20);
        slider->setRange(0, 2047);
        slider->setSingleStep(1);
        auto* spin = new QSpinBox(m_groups[row]);
        spin->setFixedSize(60, 20);
        spin->setAttribute(Qt::WA_MacShowFocusRect, false);
        spin->setRange(0, 2047);
        spin->setSingleStep(1);
        const int initial = row == col ? 1883 : 0;
        // Set before the signals are connected, so the start values do not run setEntry while this
        // entry's pointers are still unset.
        slider->setValue(initial);
        spin->setValue(initial);
        auto* entry = new QHBoxLayout;
        entry->setSpacing(16);
        entry->setContentsMargins(0, 0, 0, 0);
        entry->addWidget(label);
        entry->addWidget(slider);
        entry->addWidget(spin);
        layout->addLayout(entry);
        m_labels[k - 1] = label;
        m_sliders[k - 1] = slider;
        m_spins[k - 1] = spin;
        m_lastReleased[k - 1] = initial;
        connect(slider, &QSlider::valueChanged, this, [this, k](int v) { setEntry(k, v); });
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, [this, k](int v) { setEntry(k, v); });
        connect(slider, &QSlider::sliderReleased, this, [this, k] { releaseEntry(k); });
        connect(spin, &QSpinBox::editingFinished, this, [this, k] { releaseEntry(k); });
    }
}

void RGBCoefficientAdjustWidget::retranslateUi()
{
    const QString texts[9] = {tr("Red Brightness"),   tr("Green Component"), tr("Blue Component"),
                              tr("Red Component"),    tr("Green Brightness"), tr("Blue Component"),
                              tr("Red Component"),    tr("Green Component"), tr("Blue Brightness")};
    // The captions share the width of the widest, taken from the slider's
    // room (a slider keeps at least 60 pixels beside its 60-pixel box).
    int widest = 70;
    for (const QString& text : texts)
        widest = qMax(widest, m_labels[0]->fontMetrics().horizontalAdvance(text) + 4);
    // At the default width of 276 the cap is 276 - 60 - 60 - 32 = 124, so captions take 70 to 124
    // pixels.
    const int captionWidth = qMin(widest, qMax(70, m_panelWidth - 60 - 60 - 2 * 16));
    for (int i = 0; i < 9; ++i) {
        // The width must be set first, since the elision measures against it.
        m_labels[i]->setFixedWidth(captionWidth);
        setElidedLabelText(m_labels[i], texts[i]);
    }
    setElidedButtonText(m_tabs[0], tr("Red Coefficent"));
    setElidedButtonText(m_tabs[1], tr("Green Coefficent"));
    setElidedButtonText(m_tabs[2], tr("Blue Coefficent"));
}

void RGBCoefficientAdjustWidget::setPanelWidth(int width)
{
    m_panelWidth = width;
    setFixedSize(width, PanelHeight);
    m_container->setFixedWidth(width);
    for (QFrame* group : m_groups)
        group->setFixedSize(width, GroupHeight);
    // The captions' room follows the panel's.
    retranslateUi();
}

void RGBCoefficientAdjustWidget::setLimits(const CoefPanelLimits& limits)
{
    m_limits = limits;
    applyLimits();
}

// Narrowing a range can clip a slider or box, whose valueChanged then carries the clipped number
// to its partner. m_values and m_lastReleased are not refreshed here.
void RGBCoefficientAdjustWidget::applyLimits()
{
    CoefLimits limits = m_limits.Limits;
    for (int k = 1; k <= 9; ++k) {
        m_sliders[k - 1]->setRange(limits.minOf(k), limits.maxOf(k));
        m_spins[k - 1]->setRange(limits.minOf(k), limits.maxOf(k));
    }
}

void RGBCoefficientAdjustWidget::setValues(const CoefPanelValues& values)
{
    m_values = values;
    applyValues();
    QStringList items;
    for (int k = 1; k <= 9; ++k)
        items << QString::fromLatin1(TraceLabels[k - 1]) + QString::number(values.value(k));
    qDebug().noquote() << items.join(QLatin1Char(' '));
}

// The released values are read back from the boxes because those may have clipped: 3000 in a range
// of 0 to 2047 leaves 3000 in m_values but 2047 in m_lastReleased.
void RGBCoefficientAdjustWidget::applyValues()
{
    for (int k = 1; k <= 9; ++k)
        setEntry(k, m_values.value(k));
    for (int k = 1; k <= 9; ++k)
        m_lastReleased[k - 1] = m_spins[k - 1]->value();
}

// Also the slot for both valueChanged signals, so it re-enters itself. That ends because setValue
// with the current number emits nothing: a slider moved from 1883 to 1800 sets the box, whose
// signal finds both at 1800 already.
void RGBCoefficientAdjustWidget::setEntry(int k, int value)
{
    m_sliders[k - 1]->setValue(value);
    m_spins[k - 1]->setValue(value);
}

void RGBCoefficientAdjustWidget::setBatchCoefficient(const BatchCoefficient& coef)
{
    m_matrix = toValuesRgb(coef);
}

BatchCoefficient RGBCoefficientAdjustWidget::getBatchCoefficient() const
{
    BatchCoefficient coef;
    arrayToBatchCoef(m_matrix.v, coef);
    return coef;
}

// Runs on slider release and at the end of box editing. The mode comes from m_limits.Type, not
// m_values.Type. A refused change puts the entry back, and the signal goes out in that case too,
// so a receiver cannot take it as proof that the matrix changed.
void RGBCoefficientAdjustWidget::releaseEntry(int k)
{
    const int released = m_spins[k - 1]->value();
    // editingFinished comes both on Enter and on loss of focus; without this test one edit would
    // be handled twice.
    if (m_lastReleased[k - 1] == released)
        return;
    // For k = 6 this gives row 1, column 2, so the triple is read from sliders 3, 4 and 5 and the
    // new number is triple[2].
    const int row = (k - 1) / 3;
    const int col = (k - 1) % 3;
    const int triple[3] = {m_sliders[row * 3]->value(), m_sliders[row * 3 + 1]->value(),
                           m_sliders[row * 3 + 2]->value()};
    // The routines work on a copy, so a refusal leaves m_matrix unchanged whatever was written.
    CoefValues next = m_matrix;
    int kind = k;
    if (m_limits.Type == Adjust_HSI) {
        // HSI kinds follow the nine coefficient and three sum kinds: k = 5 becomes 17, Rod_GreenS.
        kind = 12 + k;
        if (!setCoefByHsiKind(kind, triple, next)) {
            setEntry(k, m_values.value(k));
        } else {
            m_values.setValue(k, triple[col]);
            m_matrix = next;
            trace(" HSI<<<", m_matrix);
        }
    } else if (m_limits.Type == Adjust_Balance) {
        // This mode falls back to the matrix itself and does not write m_values.
        if (!setCoefByKind(kind, triple, next))
            setEntry(k, m_matrix[k - 1]);
        else
            m_matrix = next;
    } else {
        const bool ok = m_calcVariant == 1 ? setCoefWithSumByKind(kind, triple, next)
                                           : setCoefByKind(kind, triple, next);
        if (!ok) {
            setEntry(k, m_values.value(k));
        } else {
            m_values.setValue(k, triple[col]);
            m_matrix = next;
            trace(" REB<<<", m_matrix);
        }
    }
    emit signal_valueChanged(static_cast<adjust_Type>(m_limits.Type), static_cast<RodFlag>(kind));
    // Read from the box after the signal, so a restored entry, or one moved by a directly
    // connected slot, becomes the new comparison value.
    m_lastReleased[k - 1] = m_spins[k - 1]->value();
}

void RGBCoefficientAdjustWidget::showRow(int row)
{
    for (int r = 0; r < 3; ++r) {
        m_groups[r]->setVisible(r == row);
        m_tabs[r]->setObjectName(QString::fromLatin1(TabNames[r][r == row ? 1 : 0]));
    }
    // A changed object name does not restyle a widget by itself; setting the sheet again makes Qt
    // match its rules anew.
    setStyleSheet(m_styleSheet);
    static const Qt::GlobalColor colors[3] = {Qt::red, Qt::green, Qt::blue};
    m_previewColor = colors[row];
    emit signal_rgbShowPreview(m_previewColor);
}

void RGBCoefficientAdjustWidget::trace(const char* prefix, const CoefValues& c) const
{
    QStringList items;
    for (int k = 0; k < 9; ++k)
        items << QString::fromLatin1(TraceLabels[k]) + QString::number(c[k]);
    qDebug().noquote() << QString::fromLatin1(prefix) + items.join(QLatin1Char(' '));
}

void RGBCoefficientAdjustWidget::setElidedLabelText(QLabel* label, const QString& text)
{
    const QFontMetrics metrics(label->font());
    if (metrics.horizontalAdvance(text) <= label->width()) {
        label->setToolTip(QString());
        label->setText(metrics.elidedText(text, Qt::ElideRight, label->width()));
    } else {
        // With a 70-pixel label, an 80-pixel caption is cut to fit 60 and the tooltip holds it in
        // full.
        label->setToolTip(text);
        label->setText(metrics.elidedText(text, Qt::ElideRight, label->width() - 10));
    }
}

void RGBCoefficientAdjustWidget::setElidedButtonText(QAbstractButton* button, const QString& text)
{
    const QFontMetrics metrics(button->font());
    button->setToolTip(metrics.horizontalAdvance(text) > button->width() ? text : QString());
    button->setText(metrics.elidedText(text, Qt::ElideRight, button->width()));
}
