/*
 * Edits how a large screen is divided, in two editors that share one record, and moves the values
 * between the spin boxes and that record. refresh brings the record to the screen, coupleRanges
 * keeps the spin boxes consistent with one another when a value changes, and writeTo or
 * storeOfflineEntry carries the values back. Online they wait in the spin boxes for the apply
 * button; offline the radios and finished entries write to the current aggregate straight away.
 * The order of Spin ties captions, spin boxes and the choice of editor together, so it must not
 * change alone.
 */
#include "SpliceShowWidget.h"
#include "KRelaySnapshot.h"

#include "DeviceSendCardParas.h"
#include "KRelayPanelRules.h"
#include "KRelayPanelSupport.h"
#include "MosaicParas.h"
#include "outputParas.h"

#include "PushButtonEx.h"
#include "RadioButtonEx.h"
#include "SpinBoxEx.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace krelay {

using namespace KRelayPanelSupport;
namespace R = KRelayPanelRules;

namespace {
// Modes as the record holds them; refresh takes any value other than EqualMode as unequal.
constexpr int EqualMode = 2;
constexpr int UnequalMode = 1;
// One caption per Spin value, in the enum's order, as updateLanguage indexes it with the same
// number. The texts are merely marked here and translated by tr() there, so a language change can
// fetch them again.
const char* const spliceTexts[] = {QT_TRANSLATE_NOOP("krelay::SpliceShowWidget", "水平总点数"),
                                   QT_TRANSLATE_NOOP("krelay::SpliceShowWidget", "垂直总点数"),
                                   QT_TRANSLATE_NOOP("krelay::SpliceShowWidget", "拼接行数"),
                                   QT_TRANSLATE_NOOP("krelay::SpliceShowWidget", "拼接列数"),
                                   QT_TRANSLATE_NOOP("krelay::SpliceShowWidget", "带载区域位置"),
                                   QT_TRANSLATE_NOOP("krelay::SpliceShowWidget", "水平总点数"),
                                   QT_TRANSLATE_NOOP("krelay::SpliceShowWidget", "垂直总点数"),
                                   QT_TRANSLATE_NOOP("krelay::SpliceShowWidget", "带载宽度"),
                                   QT_TRANSLATE_NOOP("krelay::SpliceShowWidget", "带载高度"),
                                   QT_TRANSLATE_NOOP("krelay::SpliceShowWidget", "起始X"),
                                   QT_TRANSLATE_NOOP("krelay::SpliceShowWidget", "起始Y")};

// Narrowing a range moves a value outside it to the nearest bound, and that move emits
// valueChanged, so one call can set off further coupling.
void setRange(SpinBoxEx* spin, const R::Range& range)
{
    spin->setRange(range.minimum, range.maximum);
}
} // namespace

SpliceShowWidget::SpliceShowWidget(QWidget* parent) : QFrame(parent)
{
    auto* radios = new QHBoxLayout;
    radios->setContentsMargins(0, 0, 0, 0);
    m_pUnequalRadio = new RadioButtonEx(this);
    m_pEqualRadio = new RadioButtonEx(this);
    m_pUnequalRadio->setMinimumWidth(100);
    m_pEqualRadio->setMinimumWidth(100);
    radios->addWidget(m_pUnequalRadio);
    radios->addWidget(m_pEqualRadio);
    radios->addStretch();
    m_pEqualFrame = new QFrame(this);
    m_pUnequalFrame = new QFrame(this);
    auto* equal = new QGridLayout(m_pEqualFrame);
    auto* unequal = new QGridLayout(m_pUnequalFrame);
    for (QGridLayout* g : {equal, unequal}) {
        g->setContentsMargins(0, 0, 0, 0);
        g->setHorizontalSpacing(15);
        g->setVerticalSpacing(15);
        g->setColumnStretch(2, 1);
    }
    for (int i = 0; i < SpinCount; ++i) {
        // Spins 0 to 4 go to the equal frame, 5 to 10 to the unequal one, where rows start again
        // at 0: StartX is 9 and lands in row 4.
        QFrame* frame = i < UnequalWidth ? m_pEqualFrame : m_pUnequalFrame;
        QGridLayout* grid = i < UnequalWidth ? equal : unequal;
        const int row = i < UnequalWidth ? i : i - UnequalWidth;
        m_labels[i] = new QLabel(frame);
        // A caption takes its text's width, at least the design's.
        m_labels[i]->setMinimumWidth(110);
        m_labels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_spins[i] = new SpinBoxEx(frame);
        m_spins[i]->setFixedSize(80, 20);
        // The ranges couple when an entry is finished: coupled at every
        // keystroke, the digits typed so far clamped the other fields (a
        // total typed as 3, 30, 300, 3000 left an area width of 300).
        m_spins[i]->setKeyboardTracking(false);
        grid->addWidget(m_labels[i], row, 0);
        grid->addWidget(m_spins[i], row, 1);
        const Spin spin = static_cast<Spin>(i);
        connect(m_spins[i], QOverload<int>::of(&QSpinBox::valueChanged), this, [this, spin](int v) { coupleRanges(spin, v); });
        // Leaving a field or pressing Return sends valueChanged before editingFinished, so the
        // neighbours are already clamped when the entry is stored. Arrow steps couple at once but
        // are stored when editing finishes.
        connect(m_spins[i], &QAbstractSpinBox::editingFinished, this, [this, spin] { storeOfflineEntry(spin); });
    }
    // The ranges come after the loop: a value they move runs coupleRanges, which reaches for other
    // spin boxes, and all of them must exist by then.
    for (Spin s : {EqualWidth, EqualHeight, UnequalWidth, UnequalHeight})
        m_spins[s]->setRange(128, 24576);
    for (Spin s : {Rows, Columns, AreaNumber})
        m_spins[s]->setRange(1, 65535);
    m_pApplyBtn = new PushButtonEx(this);
    m_pApplyBtn->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_pApplyBtn->setFixedHeight(30);
    m_pApplyBtn->setMinimumWidth(80);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pApplyBtn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 0, 0, 0);
    layout->setSpacing(15);
    layout->addLayout(radios);
    layout->addWidget(m_pEqualFrame);
    layout->addWidget(m_pUnequalFrame);
    layout->addLayout(buttons);
    m_pUnequalRadio->setChecked(true);
    m_pEqualFrame->setVisible(false);
    // clicked comes from the operator and not from setChecked, so refresh can switch the radios
    // without storing a division.
    connect(m_pEqualRadio, &QAbstractButton::clicked, this, &SpliceShowWidget::slot_divideEquallyRadioClicked);
    connect(m_pUnequalRadio, &QAbstractButton::clicked, this, &SpliceShowWidget::slot_unDivideEquallyRadioClicked);
    connect(m_pApplyBtn, &QPushButton::clicked, this, &SpliceShowWidget::slot_applyBtnClicked);
    updateLanguage();
    updateApplyButtonVisible();
}

void SpliceShowWidget::updateLanguage()
{
    m_pEqualRadio->setText(tr("等分"));
    m_pUnequalRadio->setText(tr("不等分"));
    for (int i = 0; i < SpinCount; ++i)
        m_labels[i]->setText(tr(spliceTexts[i]));
    m_pApplyBtn->setText(tr("应用"));
}

void SpliceShowWidget::updateApplyButtonVisible()
{
    m_pApplyBtn->setVisible(isOnline());
}

// Passes a changed value on to the fields that depend on it. The two pairs of totals mirror each
// other, and the exchange ends because setValue with an unchanged value emits nothing: 3840 in
// EqualWidth sets UnequalWidth, whose own call sets EqualWidth to 3840 again and stops.
void SpliceShowWidget::coupleRanges(Spin spin, int v)
{
    switch (spin) {
    case EqualWidth:
        setRange(m_spins[AreaWidth], R::spliceAreaWidth(v));
        m_spins[UnequalWidth]->setValue(v);
        // The start range comes after the area's range, so that it is worked out from the area
        // width as clamped to the new total.
        setRange(m_spins[StartX], R::spliceStart(v, m_spins[AreaWidth]->value()));
        setRange(m_spins[Columns], R::spliceColumns(v));
        break;
    case EqualHeight:
        setRange(m_spins[AreaHeight], R::spliceAreaHeight(v));
        m_spins[UnequalHeight]->setValue(v);
        setRange(m_spins[StartY], R::spliceStart(v, m_spins[AreaHeight]->value()));
        setRange(m_spins[Rows], R::spliceRows(v));
        break;
    case UnequalWidth:
        setRange(m_spins[AreaWidth], R::spliceAreaWidth(v));
        setRange(m_spins[StartX], R::spliceStart(v, m_spins[AreaWidth]->value()));
        m_spins[EqualWidth]->setValue(v);
        break;
    case UnequalHeight:
        setRange(m_spins[AreaHeight], R::spliceAreaHeight(v));
        setRange(m_spins[StartY], R::spliceStart(v, m_spins[AreaHeight]->value()));
        m_spins[EqualHeight]->setValue(v);
        break;
    case AreaWidth: setRange(m_spins[StartX], R::spliceStart(m_spins[UnequalWidth]->value(), v)); break;
    case AreaHeight: setRange(m_spins[StartY], R::spliceStart(m_spins[UnequalHeight]->value(), v)); break;
    case Rows: setRange(m_spins[AreaNumber], R::spliceAreaNumber(v, m_spins[Columns]->value())); break;
    case Columns: setRange(m_spins[AreaNumber], R::spliceAreaNumber(m_spins[Rows]->value(), v)); break;
    default: break;
    }
}

// Keeps the record for online use without showing it; refresh does that. The pointer turns null if
// the record is deleted.
void SpliceShowWidget::setMosaicParas(MosaicParas* record)
{
    m_pMosaicParas = record;
}

void SpliceShowWidget::setAverageMosaic(bool supported)
{
    m_pEqualRadio->setVisible(supported);
    m_pUnequalRadio->setVisible(supported);
    for (Spin s : {EqualWidth, EqualHeight, Rows, Columns, AreaNumber})
        m_spins[s]->setEnabled(supported);
}

// Looked up anew on each call, so a change of the current aggregate needs no notice here. Null
// when there is no current aggregate or it has no output record.
MosaicParas* SpliceShowWidget::offlineRecord()
{
    DeviceSendCardParas* current = currentParas();
    return current && current->getOutputParas() ? current->getOutputParas()->getMosaicParas() : nullptr;
}

void SpliceShowWidget::refresh()
{
    MosaicParas* record = isOnline() ? m_pMosaicParas.data() : offlineRecord();
    if (!record)
        return;
    const bool equal = record->getMosaicMode() == EqualMode;
    m_pEqualRadio->setChecked(equal);
    m_pUnequalRadio->setChecked(!equal);
    m_pEqualFrame->setVisible(equal);
    m_pUnequalFrame->setVisible(!equal);
    // Values set here pass through the coupled ranges like typed values.
    m_spins[EqualWidth]->setValue(record->getMosaicTotalWidth());
    m_spins[EqualHeight]->setValue(record->getMosaicTotalHeight());
    // The totals are set before the values they bound; the other way round, a value could be
    // clamped to the range of the previous total.
    if (equal) {
        // Here area width holds the rows, area height the columns and offset X the area number: 2,
        // 3 and 4 mean area 4 of 2 rows by 3 columns.
        m_spins[Rows]->setValue(record->getMosaicAreaWidth());
        m_spins[Columns]->setValue(record->getMosaicAreaHeight());
        m_spins[AreaNumber]->setValue(record->getMosaicAreaOffsetX());
    } else {
        m_spins[AreaWidth]->setValue(record->getMosaicAreaWidth());
        m_spins[AreaHeight]->setValue(record->getMosaicAreaHeight());
        m_spins[StartX]->setValue(record->getMosaicAreaOffsetX());
        m_spins[StartY]->setValue(record->getMosaicAreaOffsetY());
    }
    // Rows and columns that were already right emit no change, so the area number's range is set
    // here in any case.
    setRange(m_spins[AreaNumber], R::spliceAreaNumber(m_spins[Rows]->value(), m_spins[Columns]->value()));
}

// Writes the mode and the values of the chosen editor. The record's signals are dropped meanwhile,
// not queued, so listeners to the record hear nothing of it. In equal mode offset Y keeps its old
// value.
void SpliceShowWidget::writeTo(MosaicParas* record, bool equal) const
{
    const QSignalBlocker blocker(record);
    record->setMosaicMode(equal ? EqualMode : UnequalMode);
    if (equal) {
        // Equal division: rows, columns and the area number ride in the area fields.
        record->setMosaicTotalWidth(m_spins[EqualWidth]->value());
        record->setMosaicTotalHeight(m_spins[EqualHeight]->value());
        record->setMosaicAreaWidth(m_spins[Rows]->value());
        record->setMosaicAreaHeight(m_spins[Columns]->value());
        record->setMosaicAreaOffsetX(m_spins[AreaNumber]->value());
    } else {
        record->setMosaicTotalWidth(m_spins[UnequalWidth]->value());
        record->setMosaicTotalHeight(m_spins[UnequalHeight]->value());
        record->setMosaicAreaWidth(m_spins[AreaWidth]->value());
        record->setMosaicAreaHeight(m_spins[AreaHeight]->value());
        record->setMosaicAreaOffsetX(m_spins[StartX]->value());
        record->setMosaicAreaOffsetY(m_spins[StartY]->value());
    }
}

void SpliceShowWidget::storeOfflineDivision()
{
    if (isOnline())
        return;
    if (MosaicParas* record = offlineRecord())
        writeTo(record, m_pEqualRadio->isChecked());
}

// Offline, a finished entry goes into the current aggregate with the values
// its ranges clamped beside it (a total bounds the columns or rows, the area
// size its start), so the stored division is always the one on screen. The
// mode changes only through the radios and the splice check box.
void SpliceShowWidget::storeOfflineEntry(Spin spin)
{
    if (isOnline())
        return;
    MosaicParas* record = offlineRecord();
    if (!record)
        return;
    const QSignalBlocker blocker(record);
    const auto v = [this](Spin s) { return m_spins[s]->value(); };
    // The edited field tells which meaning the shared record fields take: Columns (3) is at most
    // AreaNumber (4) and writes the equal set, AreaWidth (7) the unequal one.
    if (spin <= AreaNumber) {
        record->setMosaicTotalWidth(v(EqualWidth));
        record->setMosaicTotalHeight(v(EqualHeight));
        record->setMosaicAreaWidth(v(Rows));
        record->setMosaicAreaHeight(v(Columns));
        record->setMosaicAreaOffsetX(v(AreaNumber));
    } else {
        record->setMosaicTotalWidth(v(UnequalWidth));
        record->setMosaicTotalHeight(v(UnequalHeight));
        record->setMosaicAreaWidth(v(AreaWidth));
        record->setMosaicAreaHeight(v(AreaHeight));
        record->setMosaicAreaOffsetX(v(StartX));
        record->setMosaicAreaOffsetY(v(StartY));
    }
}

// Takes the state from the radio itself, shows the matching editor and stores before it signals,
// so a receiver finds the offline record up to date.
void SpliceShowWidget::slot_divideEquallyRadioClicked()
{
    const bool equal = m_pEqualRadio->isChecked();
    m_pEqualFrame->setVisible(equal);
    m_pUnequalFrame->setVisible(!equal);
    storeOfflineDivision();
    emit signals_radioBtnVisible();
}

void SpliceShowWidget::slot_unDivideEquallyRadioClicked()
{
    const bool equal = m_pEqualRadio->isChecked();
    m_pEqualFrame->setVisible(equal);
    m_pUnequalFrame->setVisible(!equal);
    storeOfflineDivision();
    emit signals_radioBtnVisible();
}

void SpliceShowWidget::slot_applyBtnClicked()
{
    if (!isOnline() || !m_pMosaicParas)
        return;
    MosaicParas* record = m_pMosaicParas;
    // The record is filled before the request, as the setting takes its snapshot from it.
    writeTo(record, m_pEqualRadio->isChecked());
    requestOperation(record->getOwner(), Tag_SetMosaicParas, [record](ST_AdapterSetting& s) { s.m_pMosaicParas = KRelaySnapshot::snapshot(s, record); });
}

} // namespace krelay
