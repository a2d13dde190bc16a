/*
 * Lets the operator edit a custom resolution while keeping width, height and refresh rate within
 * the pixel clock allowed for the source. A finished width or height sets the maximum of the other
 * box through updateSizeLimits, and a chosen rate is checked against the clock before it is taken.
 * The limits and the apply both work from m_strAcceptedRate, not from the rate box itself.
 * Offline, finished edits go straight into the record; online they stay in the boxes until
 * applyToParams collects them. setRecord has to come before showTiming, which does nothing without
 * a record.
 */
#include "CustomWidget.h"

#include "InputMoreWidget.h"
#include "InputSourceEDIDParam.h"
#include "KRelayPanelRules.h"
#include "KRelayPanelSupport.h"

#include "SpinBoxEx.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace krelay {

namespace R = KRelayPanelRules;

CustomWidget::CustomWidget(QWidget* parent) : QFrame(parent)
{
    m_pWidthLabel = new QLabel(this);
    m_pHeightLabel = new QLabel(this);
    m_pRateLabel = new QLabel(this);
    m_pSubInputLabel = new QLabel(this);
    for (QLabel* l : {m_pWidthLabel, m_pHeightLabel, m_pRateLabel, m_pSubInputLabel}) {
        // A caption takes its text's width, at least the design's.
        l->setMinimumWidth(90);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    m_pWidth = new SpinBoxEx(this);
    m_pHeight = new SpinBoxEx(this);
    for (SpinBoxEx* s : {m_pWidth, m_pHeight}) {
        s->setRange(R::CustomMinimumSide, R::CustomMaximumSide);
        s->setFixedSize(80, 20);
    }
    m_pRateBox = new QComboBox(this);
    m_pSubInputBox = new QComboBox(this);
    for (QComboBox* box : {m_pRateBox, m_pSubInputBox}) {
        box->setView(new QListView(box));
        box->setFixedSize(180, 30);
    }
    m_pMoreBtn = new QToolButton(this);
    m_pMoreBtn->setCheckable(true);
    m_pMoreBtn->setObjectName(QStringLiteral("MoreToolBtn"));
    m_pMore = new InputMoreWidget(this);
    m_pMore->setVisible(false);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(15);
    grid->setVerticalSpacing(15);
    grid->addWidget(m_pSubInputLabel, 0, 0);
    grid->addWidget(m_pSubInputBox, 0, 1);
    grid->addWidget(m_pWidthLabel, 1, 0);
    grid->addWidget(m_pWidth, 1, 1);
    grid->addWidget(m_pHeightLabel, 2, 0);
    grid->addWidget(m_pHeight, 2, 1);
    grid->addWidget(m_pRateLabel, 3, 0);
    grid->addWidget(m_pRateBox, 3, 1);
    grid->addWidget(m_pMoreBtn, 4, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(15);
    layout->addLayout(grid);
    layout->addWidget(m_pMore);
    // Starts with the sub-input row hidden. This ends in updateHeight, which goes through
    // layout(), so it must follow the creation of the layout above.
    setSubInputs({}, 0);

    connect(m_pWidth, &QAbstractSpinBox::editingFinished, this, &CustomWidget::onWidthFinished);
    connect(m_pHeight, &QAbstractSpinBox::editingFinished, this, &CustomWidget::onHeightFinished);
    // activated comes from the operator's choice and not from setCurrentIndex, so refilling the
    // list or restoring a rate does not run onRateChosen.
    connect(m_pRateBox, QOverload<int>::of(&QComboBox::activated), this, &CustomWidget::onRateChosen);
    connect(m_pMoreBtn, &QToolButton::toggled, this, &CustomWidget::setTimingRowsOpen);
    updateLanguage();
}

void CustomWidget::updateLanguage()
{
    m_pWidthLabel->setText(tr("宽度"));
    m_pHeightLabel->setText(tr("高度"));
    m_pRateLabel->setText(tr("刷新率"));
    m_pSubInputLabel->setText(tr("子输入"));
    m_pMoreBtn->setText(tr("更多"));
    m_pMore->updateLanguage();
}

// The order of the two limit updates matters: the first bounds the height by the current width and
// may lower its value, the second then bounds the width by the height that is left. A step below 1
// is raised to 1, which means no rounding.
void CustomWidget::setSource(int source, int widthStep, int hBlank, int vBlank)
{
    m_iSource = source;
    m_iWidthStep = qMax(1, widthStep);
    m_iHBlank = hBlank;
    m_iVBlank = vBlank;
    updateSizeLimits(true);
    updateSizeLimits(false);
}

void CustomWidget::setRecord(InputSourceEDIDParam* record)
{
    m_pRecord = record;
    m_pMore->setRecord(record);
}

// Both ranges are widened first because setValue clamps to the current maximum, which may still
// come from another source or rate. The wide ranges stay until updateSizeLimits runs again. A
// stored rate missing from the list leaves both the selection and the accepted rate as they were.
void CustomWidget::showTiming()
{
    if (!m_pRecord)
        return;
    const QSignalBlocker a(m_pWidth);
    const QSignalBlocker b(m_pHeight);
    // The stored size shows as it is; the maxima follow it.
    m_pWidth->setRange(R::CustomMinimumSide, R::CustomMaximumSide);
    m_pHeight->setRange(R::CustomMinimumSide, R::CustomMaximumSide);
    m_pWidth->setValue(m_pRecord->getValWidth());
    m_pHeight->setValue(m_pRecord->getValHeight());
    const QString rate = QString::number(m_pRecord->getValRate());
    const int index = m_pRateBox->findText(rate);
    if (index >= 0) {
        const QSignalBlocker c(m_pRateBox);
        m_pRateBox->setCurrentIndex(index);
        m_strAcceptedRate = rate;
    }
    m_pMore->showRecord();
}

// Falls back to the first entry when the wanted rate is not listed. With an empty list the
// accepted rate becomes an empty text, which counts as rate 0: updateSizeLimits then keeps the
// present maxima and applyToParams leaves the record's rate alone. The size maxima are not
// recomputed here.
void CustomWidget::setRefreshRateList(const QStringList& rates, const QString& select)
{
    const QSignalBlocker blocker(m_pRateBox);
    m_pRateBox->clear();
    m_pRateBox->addItems(rates);
    const int index = m_pRateBox->findText(select);
    m_pRateBox->setCurrentIndex(index >= 0 ? index : 0);
    m_strAcceptedRate = m_pRateBox->currentText();
}

void CustomWidget::setSubInputs(const QStringList& names, int firstCode)
{
    const QSignalBlocker blocker(m_pSubInputBox);
    m_pSubInputBox->clear();
    m_pSubInputBox->addItems(names);
    m_iFirstSubCode = firstCode;
    m_pSubInputLabel->setVisible(!names.isEmpty());
    m_pSubInputBox->setVisible(!names.isEmpty());
    updateHeight();
}

// Sub-input codes run on from the first one in list order: with a first code of 32, the second
// entry gives 33. An empty list gives -1.
int CustomWidget::currentSubInputCode() const
{
    return m_pSubInputBox->count() > 0 ? m_iFirstSubCode + m_pSubInputBox->currentIndex() : -1;
}

// The flag names the side that has just changed; the other side gets the new maximum. Lowering a
// maximum also lowers a value above it, but that does not emit editingFinished, so the two sides
// do not trigger each other in a loop.
void CustomWidget::updateSizeLimits(bool widthChanged)
{
    const double rate = m_strAcceptedRate.toDouble();
    // No usable rate: no clock maximum can be computed, the fixed bounds stay.
    if (R::clockRate(rate) <= 0)
        return;
    if (widthChanged) {
        // A result of -1 means no maximum could be computed and the old one stays. A result below
        // the smallest side, even 0, is raised to 256 so that the range never turns over.
        const int maxHeight = R::customMaxHeight(m_iSource, m_pWidth->value(), m_iHBlank, m_iVBlank, rate);
        if (maxHeight >= 0)
            m_pHeight->setMaximum(qMax(R::CustomMinimumSide, maxHeight));
    } else {
        const int maxWidth = R::customMaxWidth(m_iSource, m_pHeight->value(), m_iHBlank, m_iVBlank, rate);
        if (maxWidth >= 0)
            m_pWidth->setMaximum(qMax(R::CustomMinimumSide, maxWidth));
    }
}

void CustomWidget::onWidthFinished()
{
    const int rounded = R::roundUpToStep(m_pWidth->value(), m_iWidthStep);
    if (rounded != m_pWidth->value()) {
        // Blocked so that listeners on the box do not hear the correction as a further change; the
        // rounded width is picked up by the calls below.
        const QSignalBlocker blocker(m_pWidth);
        m_pWidth->setValue(qMin(rounded, m_pWidth->maximum()));
    }
    // A finished width bounds the height, and the other way round.
    updateSizeLimits(true);
    storeOffline();
}

void CustomWidget::onHeightFinished()
{
    updateSizeLimits(false);
    storeOffline();
}

// For source 16 with blankings of 100 and 40, 1920 x 1080 at 60 gives clock 13574, or 135 MHz,
// which is below 165 and accepted. At 75 it gives 16968, or 169 MHz, and is refused.
void CustomWidget::onRateChosen(int index)
{
    const QString text = m_pRateBox->itemText(index);
    const qint64 clock = R::pixelClock(m_pWidth->value(), m_pHeight->value(), m_iHBlank, m_iVBlank, text.toDouble());
    // The rate needs its own test because an unusable one gives clock 0, which fitsCustomClock
    // accepts.
    if (R::clockRate(text.toDouble()) <= 0 || !R::fitsCustomClock(m_iSource, clock)) {
        const QSignalBlocker blocker(m_pRateBox);
        m_pRateBox->setCurrentIndex(m_pRateBox->findText(m_strAcceptedRate));
        // A refusal is reported too, with the old rate, so that listeners end up with the text the
        // box shows again.
        emit sigRefreshRateChanged(m_strAcceptedRate);
        return;
    }
    m_strAcceptedRate = text;
    updateSizeLimits(true);
    updateSizeLimits(false);
    if (!KRelayPanelSupport::isOnline() && m_pRecord)
        m_pRecord->setValRate(text.toDouble());
    emit sigRefreshRateChanged(text);
}

// Stores the two sizes; the rate is written by onRateChosen. Online the record stays untouched
// until applyToParams.
void CustomWidget::storeOffline()
{
    if (KRelayPanelSupport::isOnline() || !m_pRecord)
        return;
    m_pRecord->setValWidth(m_pWidth->value());
    m_pRecord->setValHeight(m_pHeight->value());
}

void CustomWidget::applyToParams(InputSourceEDIDParam* record)
{
    if (!record)
        return;
    record->setValWidth(m_pWidth->value());
    record->setValHeight(m_pHeight->value());
    // The full value is stored, so 59.94 reaches the record as 59.94 although the clock counts it
    // as 59.
    if (R::clockRate(m_strAcceptedRate.toDouble()) > 0)
        record->setValRate(m_strAcceptedRate.toDouble());
    // The timing rows may be showing another record, and commitToRecord writes to the one they
    // hold, so they are committed when it is the target.
    if (m_pMore->record() == record)
        m_pMore->commitToRecord();
}

// Reached from the button's toggled signal and by direct calls. A direct call sets the button
// under a blocker, otherwise toggled would enter this method a second time.
void CustomWidget::setTimingRowsOpen(bool open)
{
    if (m_pMoreBtn->isChecked() != open) {
        const QSignalBlocker blocker(m_pMoreBtn);
        m_pMoreBtn->setChecked(open);
    }
    // Must be read before setVisible. isHidden tells the rows' own state, whereas isVisible would
    // also be false while a parent is not shown yet.
    const bool changed = m_pMore->isHidden() == open;
    m_pMore->setVisible(open);
    if (open)
        m_pMore->showRecord();
    if (changed) {
        updateHeight();
        emit siganls_moreBtnClicked();
    }
}

void CustomWidget::updateHeight()
{
    // Hidden rows (sub-input, timing) take no room.
    layout()->activate();
    setFixedHeight(layout()->sizeHint().height());
}

bool CustomWidget::timingRowsOpen() const
{
    return m_pMoreBtn->isChecked();
}

} // namespace krelay
