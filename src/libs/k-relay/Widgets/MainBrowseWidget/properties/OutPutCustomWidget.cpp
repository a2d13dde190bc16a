/*
 * Edits two rectangles, the cut of the input and the window on the output, through eight spin
 * boxes. load() fills the boxes from the record with their signals blocked and then narrows their
 * ranges; an operator's change runs the box's slot, which adjusts the paired box and writes to the
 * record that target() picks. The record's change signals come back to slotParasChanged(), which
 * reloads unless this widget was the sender. initData() has to supply the records first: until
 * then target() is null and the slots write nothing.
 */
#include "OutPutCustomWidget.h"

#include "KRelayLayoutRules.h"
#include "KRelayPanelSupport.h"
#include "WindowBoxRanges.h"

#include "DeviceSendCardParas.h"
#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"
#include "KRelayGlobals.h"
#include "ScalingParas.h"
#include "controlParas.h"
#include "infoParas.h"
#include "inputParas.h"
#include "outputParas.h"

#include "LabelEx.h"
#include "SpinBoxEx.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace krelay {

namespace LR = KRelayLayoutRules;

using WindowBoxRanges::followOffset;
using WindowBoxRanges::followSize;

OutPutCustomWidget::OutPutCustomWidget(QWidget* parent) : QFrame(parent)
{
    m_pSender = this;
    // Widths step by 2 because their slots pass the value through evenWidth(). The wide range
    // holds until the first load sets the real limits.
    auto box = [this](int step) {
        auto* b = new SpinBoxEx(this);
        b->setFixedSize(60, 20);
        b->setRange(0, 65535);
        b->setSingleStep(step);
        return b;
    };
    m_pCutW = box(2);
    m_pCutH = box(1);
    m_pCutX = box(1);
    m_pCutY = box(1);
    m_pWinW = box(2);
    m_pWinH = box(1);
    m_pWinX = box(1);
    m_pWinY = box(1);
    m_pCutLabel = new LabelEx(this);
    m_pSizeLabel = new LabelEx(this);
    m_pPosLabel = new LabelEx(this);
    for (LabelEx* l : {m_pCutLabel, m_pSizeLabel, m_pPosLabel}) {
        // A caption takes its text's width, at least the design's.
        l->setMinimumWidth(90);
        l->setAlignment(Qt::Alignment(0x86));
    }
    auto letter = [this](const char* text) { return new QLabel(QString::fromLatin1(text), this); };
    // Each part is a widget and the gap after it, 0 for no gap. The stretch at the end keeps the
    // parts to the left when the pane is wider.
    auto row = [](int left, const QList<QPair<QWidget*, int>>& parts) {
        auto* r = new QHBoxLayout;
        r->setSpacing(0);
        r->setContentsMargins(left, 0, 0, 0);
        for (const auto& p : parts) {
            r->addWidget(p.first);
            if (p.second > 0)
                r->addSpacing(p.second);
        }
        r->addStretch();
        return r;
    };
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(15);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row(0, {{m_pCutLabel, 15}, {letter("W"), 10}, {m_pCutW, 40}, {letter("H"), 10}, {m_pCutH, 0}}));
    // This row has no caption. Its margin of 110 puts X under the X of the position row, whose
    // caption of at least 90 and gap of 20 add up to the same.
    layout->addLayout(row(110, {{letter("X"), 10}, {m_pCutX, 40}, {letter("Y"), 10}, {m_pCutY, 0}}));
    layout->addLayout(row(0, {{m_pSizeLabel, 15}, {letter("W"), 10}, {m_pWinW, 40}, {letter("H"), 10}, {m_pWinH, 0}}));
    layout->addLayout(row(0, {{m_pPosLabel, 20}, {letter("X"), 10}, {m_pWinX, 40}, {letter("Y"), 10}, {m_pWinY, 0}}));

    const QList<QPair<SpinBoxEx*, void (OutPutCustomWidget::*)(int)>> boxes = {
        {m_pCutW, &OutPutCustomWidget::slot_cutWidthValueChanged},
        {m_pCutH, &OutPutCustomWidget::slot_cutHeightValueChanged},
        {m_pCutX, &OutPutCustomWidget::slot_cutXValueChanged},
        {m_pCutY, &OutPutCustomWidget::slot_cutYValueChanged},
        {m_pWinW, &OutPutCustomWidget::slot_sizeWidthValueChanged},
        {m_pWinH, &OutPutCustomWidget::slot_sizeHeightValueChanged},
        {m_pWinX, &OutPutCustomWidget::slot_posXValueChanged},
        {m_pWinY, &OutPutCustomWidget::slot_posYValueChanged}};
    // Connected after the boxes have their ranges and steps, so building the widget runs no slot.
    for (const auto& b : boxes)
        connect(b.first, QOverload<int>::of(&QSpinBox::valueChanged), this, b.second);
    updateLanguage();
}

OutPutCustomWidget::~OutPutCustomWidget() = default;

void OutPutCustomWidget::updateLanguage()
{
    m_pCutLabel->setText(tr("截取"));
    m_pSizeLabel->setText(tr("输出大小"));
    m_pPosLabel->setText(tr("输出位置"));
}

// The record that edits go to, looked up at each call because the online state and the current
// device can change between two edits.
ScalingParas* OutPutCustomWidget::target() const
{
    if (KRelayGlobals::isOnline())
        return m_pBound;
    // Offline the bound record is not the one edited, but it must still exist: a widget without a
    // device edits nothing.
    if (!m_pBound)
        return nullptr;
    DeviceSendCardParas* current = KRelayPanelSupport::currentParas();
    return current && current->getOutputParas() ? current->getOutputParas()->getScalingParas() : nullptr;
}

void OutPutCustomWidget::setDeviceParas(DeviceSendCardParas* paras)
{
    // With all four records null, load() returns early: the boxes keep their last numbers, but
    // changes to them are no longer written.
    if (!paras) {
        initData(nullptr, nullptr, nullptr, nullptr);
        return;
    }
    initData(paras->getOutputParas() ? paras->getOutputParas()->getScalingParas() : nullptr, paras->getInfoParas(),
             paras->getControlParas(), paras->getInputParas());
}

void OutPutCustomWidget::initData(ScalingParas* scaling, infoParas* info, controlParas* control, inputParas* input)
{
    m_pSender = this;
    m_pBound = scaling;
    m_pInfo = info;
    m_pControl = control;
    m_pInput = input;
    // Needs m_pBound set above, since target() returns null without it. Offline this listens to
    // the current device's record, the one the edits reach, and not to the bound one.
    ScalingParas* listened = KRelayGlobals::isOnline() ? scaling : target();
    // Without this, changes in the previous device's record would still reload the boxes.
    if (m_pConnected && m_pConnected != listened)
        disconnect(m_pConnected, nullptr, this, nullptr);
    m_pConnected = listened;
    if (listened) {
        // The unique connection lets the same record be given again without a second reload for
        // each change.
        connect(listened, &ScalingParas::sigParasChanged, this, &OutPutCustomWidget::slotParasChanged,
                Qt::UniqueConnection);
        connect(listened, &ScalingParas::sigPIPParasChanged, this, &OutPutCustomWidget::slotParasChanged,
                Qt::UniqueConnection);
    }
    load();
}

void OutPutCustomWidget::load()
{
    const bool online = KRelayGlobals::isOnline();
    ScalingParas* record = target();
    if (online) {
        // Online all four records are needed for the limits. If one is missing, the boxes and the
        // limits stay as they were.
        if (!record || !m_pInfo || !m_pControl || !m_pInput)
            return;
        m_dLimitW = m_pInfo->getResolutionWidth();
        m_dLimitH = m_pInfo->getResolutionHeight();
        const int code = m_pControl->getMainScreenSource();
        if (LR::isFixedSizeSource(code)) {
            m_dInputW = 1920;
            m_dInputH = 1080;
        } else {
            // Both maps are looked up with the same source code; a miss in either leaves edid null
            // and leads to the estimate below.
            InputSourceParam* source = m_pInput->getInputSourceParamMap().value(code, nullptr);
            InputSourceEDIDParam* edid = source ? source->edidMap().value(code, nullptr) : nullptr;
            if (edid) {
                m_dInputW = edid->getValWidth();
                m_dInputH = edid->getValHeight();
            } else {
                // An unknown source size still shows this device's values:
                // stopping here left the previous device's in the boxes.
                m_dInputW = WindowBoxRanges::unknownInputExtent(1920, record->getInputCutOffsetX(),
                                                                record->getInputCutWidth());
                m_dInputH = WindowBoxRanges::unknownInputExtent(1080, record->getInputCutOffsetY(),
                                                                record->getInputCutHeight());
            }
        }
    } else {
        if (!record)
            return;
        // Offline the limits come from the global screen size instead of the device's info record,
        // and the input counts as 1920 x 1080.
        m_dLimitW = KRelayGlobals::screenWidth();
        m_dLimitH = KRelayGlobals::screenHeight();
        m_dInputW = 1920.0;
        m_dInputH = 1080.0;
    }
    // Silent boxes and open ranges first: a load shows the record and never
    // writes a clamped value back.
    QSignalBlocker b0(m_pCutW), b1(m_pCutH), b2(m_pCutX), b3(m_pCutY), b4(m_pWinW), b5(m_pWinH), b6(m_pWinX),
        b7(m_pWinY);
    WindowBoxRanges::showValue(m_pCutW, record->getInputCutWidth(), int(m_dInputW));
    WindowBoxRanges::showValue(m_pCutH, record->getInputCutHeight(), int(m_dInputH));
    WindowBoxRanges::showValue(m_pCutX, record->getInputCutOffsetX(), int(m_dInputW));
    WindowBoxRanges::showValue(m_pCutY, record->getInputCutOffsetY(), int(m_dInputH));
    WindowBoxRanges::showValue(m_pWinW, record->getWindowWidth(), int(m_dLimitW));
    WindowBoxRanges::showValue(m_pWinH, record->getWindowHeight(), int(m_dLimitH));
    WindowBoxRanges::showValue(m_pWinX, record->getWindowOffsetX(), int(m_dLimitW));
    WindowBoxRanges::showValue(m_pWinY, record->getWindowOffsetY(), int(m_dLimitH));
    // Must follow the values, because the offset ranges and the cut's size ranges are worked out
    // from the numbers now in the boxes.
    updateRanges();
    // A record beyond the screen or the source (a window kept from a larger
    // screen) is shown as it is stored and sent, not cut to the limit; the
    // operator's next change brings it inside.
    WindowBoxRanges::keepShown(m_pCutW, record->getInputCutWidth());
    WindowBoxRanges::keepShown(m_pCutH, record->getInputCutHeight());
    WindowBoxRanges::keepShown(m_pCutX, record->getInputCutOffsetX());
    WindowBoxRanges::keepShown(m_pCutY, record->getInputCutOffsetY());
    WindowBoxRanges::keepShown(m_pWinW, record->getWindowWidth());
    WindowBoxRanges::keepShown(m_pWinH, record->getWindowHeight());
    WindowBoxRanges::keepShown(m_pWinX, record->getWindowOffsetX());
    WindowBoxRanges::keepShown(m_pWinY, record->getWindowOffsetY());
}

// Sizes are limited before the offsets that depend on them, as narrowing a size's range can change
// its value. The minimums 128, 64, 64 and 48 are also passed to followOffset() in the four offset
// slots, so both places must change together.
void OutPutCustomWidget::updateRanges()
{
    // The window's size is ranged with offset 0, the cut's with its current offset. At X = 100 and
    // an extent of 1920, the window asks for sizeRange(1920, 0, 128) and the cut for
    // sizeRange(1920, 100, 64).
    WindowBoxRanges::setRange(m_pWinW, LR::sizeRange(m_dLimitW, 0, 128));
    WindowBoxRanges::setRange(m_pWinH, LR::sizeRange(m_dLimitH, 0, 64));
    WindowBoxRanges::setRange(m_pWinX, LR::offsetRange(m_dLimitW, m_pWinW->value()));
    WindowBoxRanges::setRange(m_pWinY, LR::offsetRange(m_dLimitH, m_pWinH->value()));
    WindowBoxRanges::setRange(m_pCutW, LR::sizeRange(m_dInputW, m_pCutX->value(), 64));
    WindowBoxRanges::setRange(m_pCutH, LR::sizeRange(m_dInputH, m_pCutY->value(), 48));
    WindowBoxRanges::setRange(m_pCutX, LR::offsetRange(m_dInputW, m_pCutW->value()));
    WindowBoxRanges::setRange(m_pCutY, LR::offsetRange(m_dInputH, m_pCutH->value()));
}

void OutPutCustomWidget::resetOutputWindow()
{
    if (!m_pInfo)
        return;
    // The position first: a window still at an offset would cut the new size.
    m_pWinX->setValue(0);
    m_pWinY->setValue(0);
    // Each setValue() that changes its box runs the slot as an operator's edit would, so the
    // record gets up to four separate writes. A box already at the value emits nothing.
    m_pWinW->setValue(m_pInfo->getResolutionWidth());
    m_pWinH->setValue(m_pInfo->getResolutionHeight());
}

void OutPutCustomWidget::slot_cutWidthValueChanged(int value)
{
    const int even = LR::evenWidth(value);
    if (even != value) {
        // The nested setValue() runs this slot again with the even value, and that run does the
        // write. Returning here keeps the uneven width out of the record.
        m_pCutW->setValue(even);
        return;
    }
    followSize(m_pCutX, m_dInputW, value);
    // The widget names itself as the sender, the pointer slotParasChanged() compares to skip
    // reloading its own edit.
    if (ScalingParas* t = target())
        t->setInputCutWidth(this, value);
}

void OutPutCustomWidget::slot_cutHeightValueChanged(int value)
{
    // Heights have no even rule, so any value in the range goes straight on.
    followSize(m_pCutY, m_dInputH, value);
    if (ScalingParas* t = target())
        t->setInputCutHeight(this, value);
}

void OutPutCustomWidget::slot_cutXValueChanged(int value)
{
    // An offset change adjusts the size, the reverse of the size slots, with the same minimum of
    // 64 that updateRanges() uses.
    followOffset(m_pCutW, m_dInputW, value, 64);
    if (ScalingParas* t = target())
        t->setInputCutOffsetX(this, value);
}

void OutPutCustomWidget::slot_cutYValueChanged(int value)
{
    followOffset(m_pCutH, m_dInputH, value, 48);
    if (ScalingParas* t = target())
        t->setInputCutOffsetY(this, value);
}

void OutPutCustomWidget::slot_sizeWidthValueChanged(int value)
{
    const int even = LR::evenWidth(value);
    if (even != value) {
        m_pWinW->setValue(even);
        return;
    }
    followSize(m_pWinX, m_dLimitW, value);
    ScalingParas* t = target();
    // writing() is false only while slotParasChanged() handles another sender's change, so a value
    // that came from the record is not written back to it.
    if (t && writing())
        t->setWindowWidth(this, value);
}

void OutPutCustomWidget::slot_sizeHeightValueChanged(int value)
{
    ScalingParas* t = target();
    // Without a record the Y box is left alone as well, where the width slot still adjusts its X
    // box.
    if (!t)
        return;
    if (writing())
        t->setWindowHeight(this, value);
    followSize(m_pWinY, m_dLimitH, value);
}

void OutPutCustomWidget::slot_posXValueChanged(int value)
{
    ScalingParas* t = target();
    if (!t)
        return;
    followOffset(m_pWinW, m_dLimitW, value, 128);
    if (writing())
        t->setWindowOffsetX(this, value);
}

void OutPutCustomWidget::slot_posYValueChanged(int value)
{
    ScalingParas* t = target();
    if (!t)
        return;
    followOffset(m_pWinH, m_dLimitH, value, 64);
    if (writing())
        t->setWindowOffsetY(this, value);
}

// Sets the sender for the length of the reload and then restores this widget. Were it left at the
// other sender, writing() would stay false and later window edits would not reach the record.
void OutPutCustomWidget::slotParasChanged(void* sender)
{
    m_pSender = sender;
    if (sender != this)
        load();
    m_pSender = this;
}

} // namespace krelay
