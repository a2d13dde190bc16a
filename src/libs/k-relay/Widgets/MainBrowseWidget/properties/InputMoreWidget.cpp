/*
 * Shows and edits the blanking, front porch, sync and polarity values of one timing record. The
 * numeric rows are built in a loop over Field, whose order ties together the captions, the maxima
 * and the values that showRecord loads. Offline, each edit takes the record's timing, changes its
 * part and puts it back; online, nothing is written until commitToRecord. The record is held by a
 * QPointer, so once it is destroyed the methods that use it return early.
 */
#include "InputMoreWidget.h"

#include "InputSourceEDIDParam.h"
#include "KRelayPanelSupport.h"

#include "RadioButtonEx.h"
#include "SpinBoxEx.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace krelay {

namespace {
// Indexed by Field, as is timingMaxima below, so a new or moved field has to change in the enum,
// in both tables and in the value list of showRecord. The macro marks the texts for translation
// under this class's context; tr looks them up in updateLanguage.
const char* const timingTexts[] = {
    QT_TRANSLATE_NOOP("krelay::InputMoreWidget", "水平前肩"), QT_TRANSLATE_NOOP("krelay::InputMoreWidget", "水平消隐"),
    QT_TRANSLATE_NOOP("krelay::InputMoreWidget", "水平同步"), QT_TRANSLATE_NOOP("krelay::InputMoreWidget", "垂直前肩"),
    QT_TRANSLATE_NOOP("krelay::InputMoreWidget", "垂直消隐"), QT_TRANSLATE_NOOP("krelay::InputMoreWidget", "垂直同步")};
// The widths of the detailed timing's fields (blanking 12 bits, horizontal
// porch and sync 10, vertical porch and sync 6): a larger value would go
// out cut to its low bits.
const int timingMaxima[] = {1023, 4095, 1023, 63, 4095, 63};
} // namespace

InputMoreWidget::InputMoreWidget(QWidget* parent) : QFrame(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(15);
    grid->setVerticalSpacing(15);
    for (int i = 0; i < FieldCount; ++i) {
        m_labels[i] = new QLabel(this);
        // A caption takes its text's width, at least the design's.
        m_labels[i]->setMinimumWidth(90);
        m_labels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_spins[i] = new SpinBoxEx(this);
        m_spins[i]->setRange(0, timingMaxima[i]);
        m_spins[i]->setFixedSize(80, 20);
        grid->addWidget(m_labels[i], i, 0);
        grid->addWidget(m_spins[i], i, 1);
        // The lambda keeps its own copy of the field, since the loop counter moves on before any
        // edit arrives.
        const Field field = static_cast<Field>(i);
        // valueChanged fires on changes made by code as well as by the operator, which is why
        // showRecord has to block it.
        connect(m_spins[i], QOverload<int>::of(&QSpinBox::valueChanged), this,
                [this, field](int v) { storeOffline(field, v); });
    }
    // Builds one polarity row and hands the new widgets back through the pointer references. The
    // last argument is captured by the click handlers and tells storePolarity which axis to write.
    auto polarityRow = [this, grid](int row, QLabel*& label, RadioButtonEx*& plus, RadioButtonEx*& minus, bool h) {
        label = new QLabel(this);
        // A caption takes its text's width, at least the design's.
        label->setMinimumWidth(90);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Radio buttons exclude each other among siblings of one parent. A frame for each row
        // keeps the two pairs apart; with a common parent, choosing a vertical polarity would
        // clear the horizontal one.
        auto* frame = new QFrame(this);
        auto* l = new QHBoxLayout(frame);
        l->setContentsMargins(0, 0, 0, 0);
        plus = new RadioButtonEx(frame);
        minus = new RadioButtonEx(frame);
        plus->setFixedWidth(50);
        minus->setFixedWidth(50);
        plus->setText(QStringLiteral("+"));
        minus->setText(QStringLiteral("-"));
        l->addWidget(plus);
        l->addWidget(minus);
        l->addStretch();
        grid->addWidget(label, row, 0);
        grid->addWidget(frame, row, 1);
        // clicked follows the operator's action and not setChecked, so showRecord can set the
        // buttons without a blocker. The button state is already updated when the handler reads
        // it.
        connect(plus, &QAbstractButton::clicked, this, [this, h] { storePolarity(h); });
        connect(minus, &QAbstractButton::clicked, this, [this, h] { storePolarity(h); });
    };
    polarityRow(FieldCount, m_pHPolarityLabel, m_pHPositive, m_pHNegative, true);
    polarityRow(FieldCount + 1, m_pVPolarityLabel, m_pVPositive, m_pVNegative, false);
    updateLanguage();
}

RadioButtonEx* InputMoreWidget::polarity(bool horizontal, bool positive) const
{
    if (horizontal)
        return positive ? m_pHPositive : m_pHNegative;
    return positive ? m_pVPositive : m_pVNegative;
}

void InputMoreWidget::updateLanguage()
{
    for (int i = 0; i < FieldCount; ++i)
        m_labels[i]->setText(tr(timingTexts[i]));
    m_pHPolarityLabel->setText(tr("水平极性"));
    m_pVPolarityLabel->setText(tr("垂直极性"));
}

void InputMoreWidget::setRecord(InputSourceEDIDParam* record)
{
    m_pRecord = record;
}

void InputMoreWidget::showRecord()
{
    if (!m_pRecord)
        return;
    const InputSourceEDIDParam::Timing t = m_pRecord->timing();
    // Listed in Field order, because the loop below uses the index for both the value and its box.
    const int values[FieldCount] = {t.hFrontPorch, t.hBlank, t.hSync, t.vFrontPorch, t.vBlank, t.vSync};
    // Showing a record writes nothing into it, nor into any other.
    for (int i = 0; i < FieldCount; ++i) {
        // Without the blocker an offline load would run storeOffline for each changed box, and a
        // changed blanking would mark the record as having its own blankings merely by being
        // shown.
        const QSignalBlocker blocker(m_spins[i]);
        m_spins[i]->setValue(values[i]);
    }
    (t.hPolarity ? m_pHPositive : m_pHNegative)->setChecked(true);
    (t.vPolarity ? m_pVPositive : m_pVNegative)->setChecked(true);
}

// Starts from the record's present timing, so anything in it that has no row here is kept.
// ownBlanking is set in any case, even when the operator left both blankings unchanged.
void InputMoreWidget::commitToRecord()
{
    if (!m_pRecord)
        return;
    InputSourceEDIDParam::Timing t = m_pRecord->timing();
    t.hFrontPorch = m_spins[HFrontPorch]->value();
    t.hBlank = m_spins[HBlank]->value();
    t.hSync = m_spins[HSync]->value();
    t.vFrontPorch = m_spins[VFrontPorch]->value();
    t.vBlank = m_spins[VBlank]->value();
    t.vSync = m_spins[VSync]->value();
    t.ownBlanking = true;
    t.hPolarity = m_pHPositive->isChecked();
    t.vPolarity = m_pVPositive->isChecked();
    m_pRecord->setTiming(t);
}

// Changes one field and leaves the others as the record has them. Only the two blankings set
// ownBlanking: a new horizontal sync of 44 leaves the flag as it was, a new horizontal blanking of
// 280 sets it.
void InputMoreWidget::storeOffline(Field field, int value)
{
    if (KRelayPanelSupport::isOnline() || !m_pRecord)
        return;
    InputSourceEDIDParam::Timing t = m_pRecord->timing();
    switch (field) {
    case HFrontPorch:
        t.hFrontPorch = value;
        break;
    case HBlank:
        t.hBlank = value;
        t.ownBlanking = true;
        break;
    case HSync:
        t.hSync = value;
        break;
    case VFrontPorch:
        t.vFrontPorch = value;
        break;
    case VBlank:
        t.vBlank = value;
        t.ownBlanking = true;
        break;
    case VSync:
        t.vSync = value;
        break;
    // FieldCount is no row, so the record is left without a write.
    default:
        return;
    }
    m_pRecord->setTiming(t);
}

// Both buttons of a row lead here. Reading the positive one is enough, since a click on the
// negative one has unchecked it by then.
void InputMoreWidget::storePolarity(bool horizontal)
{
    if (KRelayPanelSupport::isOnline() || !m_pRecord)
        return;
    if (horizontal)
        m_pRecord->setHPolarity(m_pHPositive->isChecked());
    else
        m_pRecord->setVPolarity(m_pVPositive->isChecked());
}

} // namespace krelay
